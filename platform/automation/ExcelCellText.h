// What a cell shows and how an assigned value is stored: the number-format
// codes that the model renders (General, "@", "0" and "0.00" style numbers,
// and date and time codes d, m, y, h, s in their runs; "r" is the year in the
// Czech codes), and the application's rules for assigning to a cell.
#pragma once

#include "platform/automation/ExcelModel.h"

namespace plat::xl {

// The cell's Text.
String CellText(const TCell* cell, const TStyle& style);
// The cell's Formula: the formula, or the value as text.
String CellFormula(const TCell* cell);
// Value := value. A text stays a text in a cell formatted as text ("@") and
// becomes a number when it reads as one otherwise; a date becomes its day number.
void AssignValue(TCell& cell, const TStyle& style, const Variant& value);
// Formula := value: a text that begins with "=" is a formula, anything else a value.
void AssignFormula(TCell& cell, const TStyle& style, const Variant& value);
// Whether a number-format code shows dates or times.
bool IsDateFormat(StringView format);

}  // namespace plat::xl
