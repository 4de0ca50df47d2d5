// Writing a workbook of the model as an .xlsx file.
#pragma once

#include "platform/automation/ExcelModel.h"

namespace plat::xl {

// Writes a temporary file beside `path` and renames it over `path`, so a
// failed save leaves an existing file as it was. Failures raise the
// application's error.
void SaveWorkbookXlsx(const TWorkbook& book, StringView path);

// The number-format code as the file stores it: the year letter "r" of the
// Czech codes becomes "y"; quoted and bracketed parts stay.
String FileNumberFormat(StringView format);
// A colour with red in the lowest byte as the file's 0xRRGGBB.
uint32_t FileColor(int32_t color);

}  // namespace plat::xl
