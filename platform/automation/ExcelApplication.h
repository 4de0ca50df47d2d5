// The "Excel.Application" automation server of this platform: the
// application object over the in-memory workbook model, saved to .xlsx files.
#pragma once

#include <memory>

#include "platform/automation/AutoVariant.h"
#include "platform/automation/ExcelModel.h"

namespace plat {

TAutoRef CreateExcelApplication();

// The model behind a workbook object that the server handed out; nullptr for
// any other value.
std::shared_ptr<xl::TWorkbook> ExcelWorkbookModel(const AutoVariant& workbook);

}  // namespace plat
