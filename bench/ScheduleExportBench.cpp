// The schedule export's save: a workbook model holding the sheet
// "harmonogram" of 1,000 schedule rows over 260 weeks, written as an .xlsx
// file. Goal: under 1 s and under 200 MB peak memory on one core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "platform/automation/ExcelModel.h"
#include "platform/automation/ExcelXlsx.h"
#include "platform/core/SysUtils.h"

namespace {

using namespace plat::xl;

constexpr int32_t kRows = 1000;
constexpr int32_t kWeeks = 260;
constexpr int32_t kFirstWeek = 6;
constexpr int32_t kFirstRow = 11;
constexpr int32_t kPlan = 0xFF6600, kActual = 0x50B000, kHeader = 0xB09784;

void Fill(TSheet& sheet, int32_t row, int32_t col, int32_t colour) {
  sheet.ChangeStyle({row, col, row, col}, [&](TStyle& s) {
    s.FillColor = colour;
    for (TBorder& b : s.Borders) b.LineStyle = xlContinuous;
  });
}

// Every third row a header with its week numbers, then plan and actual rows
// with runs of coloured weeks, as the export leaves them.
std::unique_ptr<TWorkbook> ScheduleModel() {
  auto book = std::make_unique<TWorkbook>(u"Book1");
  TSheet& sheet = book->ActiveSheet();
  sheet.Name = u"harmonogram";
  for (int32_t w = 0; w < kWeeks; ++w) {
    sheet.At(10, kFirstWeek + w).Value = plat::Variant(plat::IntToStr(w % 52 + 1));
    sheet.ColumnWidths[kFirstWeek + w] = 3;
  }
  for (int32_t year = 0; year < kWeeks / 52; ++year)
    sheet.Merge({9, kFirstWeek + year * 52, 9, kFirstWeek + year * 52 + 51});
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t row = kFirstRow + r;
    for (int32_t c = 1; c <= 5; ++c) sheet.At(row, c).Value = plat::Variant(plat::String(u"Text ") + plat::IntToStr(r));
    for (int32_t w = 0; w < kWeeks; ++w) {
      const int32_t col = kFirstWeek + w;
      if (r % 3 == 0) {
        sheet.At(row, col).Value = plat::Variant(plat::IntToStr(w % 52 + 1));
        Fill(sheet, row, col, kHeader);
      } else if ((w + r) % 7 < 3) {
        Fill(sheet, row, col, r % 3 == 1 ? kPlan : kActual);
      } else {
        Fill(sheet, row, col, plat::xl::xlNone);
      }
    }
  }
  return book;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void BM_ScheduleExportToXlsx(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tv_bench_schedule_" + std::to_string(getpid()) + ".xlsx");
  const std::unique_ptr<TWorkbook> book = ScheduleModel();
  for (auto _ : state) SaveWorkbookXlsx(*book, plat::FromUtf8(file.string()));
  state.counters["peak_MB"] = static_cast<double>(PeakMegabytes());
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(file) / 1024);
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScheduleExportToXlsx)->Unit(benchmark::kMillisecond);

}  // namespace
