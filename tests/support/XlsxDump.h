// An .xlsx file as an independent reader sees it: tests/support/xlsx_dump.py
// (openpyxl) prints the workbook as JSON.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace tvtest {

inline nlohmann::json DumpXlsx(const std::string& path) {
  const std::string command = "/usr/bin/python3 " TV_SOURCE_DIR "/tests/support/xlsx_dump.py '" + path + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return nullptr;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace tvtest
