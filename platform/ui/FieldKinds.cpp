/*
 * Each field kind overrides Convert to turn a given Variant into its own stored form, raising when
 * it cannot hold the value. Some kinds also read typed text in SetAsString and write the stored
 * value as text in ToText. An empty typed text clears the number, Boolean, float and date fields.
 * Blobs keep one byte per text unit; Convert checks that each unit fits.
 */
#include "platform/ui/FieldKinds.h"

#include <cmath>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/DataSet.h"

namespace plat {

TTextField::TTextField(TDataSet& dataSet, bool eightBit, int size) : TField(dataSet), eightBit_(eightBit) {
  InitSize(size);
}

Variant TTextField::Convert(const Variant& value) const {
  String text = value.AsString();
  if (eightBit_) text = FromAnsi(ToAnsi(text));
  // Size counts UTF-16 units after the code-page round trip: a 20-unit field keeps the first 20 of
  // 25.
  if (Size() > 0 && text.size() > static_cast<size_t>(Size())) text.resize(static_cast<size_t>(Size()));
  return text;
}

TWholeNumberField::TWholeNumberField(TDataSet& dataSet, int64_t minimum, int64_t maximum)
    : TField(dataSet), minimum_(minimum), maximum_(maximum) {
  SetAlignment(taRightJustify);
}

void TWholeNumberField::SetAsString(StringView text) {
  if (text.empty())
    Clear();
  else
    SetAsVariant(StrToInt64(text));
}

Variant TWholeNumberField::Convert(const Variant& value) const {
  const int64_t number = value.AsInt64();
  // The range is checked before Store narrows the value, so 300 in a TByteField raises rather than
  // becoming 44.
  if (number < minimum_ || number > maximum_)
    throw EDatabaseError(Format(u"%d is not a valid value for field '%s'. The allowed range is %d to %d",
                                {static_cast<long long>(number), FieldName(),
                                 static_cast<long long>(minimum_), static_cast<long long>(maximum_)}));
  return Store(number);
}

void TBooleanField::SetDisplayValues(StringView values) {
  const size_t separator = values.find(u';');
  displayValues_ = String(values);
  trueText_ = String(values.substr(0, separator));
  // Without a ';', the whole text is the true text and the false text is empty.
  falseText_ = separator == StringView::npos ? String() : String(values.substr(separator + 1));
}

void TBooleanField::SetAsString(StringView text) {
  if (text.empty()) {
    Clear();
    return;
  }
  const auto begins = [&](const String& valueText) {
    // The typed text must be a prefix of the value text: "t" and "TR" select True, but "Trues" is
    // longer and selects neither.
    return AnsiSameText(text, StringView(valueText).substr(0, text.size()));
  };
  // With "Yes;Yeah", the text "Ye" begins both and selects false.
  if (begins(falseText_))
    SetAsBoolean(false);
  else if (begins(trueText_))
    SetAsBoolean(true);
  else
    throw EDatabaseError(Format(u"'%s' is not a valid boolean value for field '%s'", {text, FieldName()}));
}

TFloatField::TFloatField(TDataSet& dataSet) : TField(dataSet) { SetAlignment(taRightJustify); }

void TFloatField::SetAsString(StringView text) {
  if (text.empty())
    Clear();
  else
    SetAsFloat(StrToFloat(text));
}

void TDateTimeField::SetAsString(StringView text) {
  if (text.empty())
    Clear();
  else
    SetAsDateTime(StrToDate(text));
}

namespace {

// The time of day counts forward from midnight also before 1899-12-30.
TDateTime TimeOf(TDateTime value) {
  const double magnitude = std::fabs(value);
  // Taking fabs first makes -1.25 give 0.25, where value - floor(value) would give 0.75.
  return magnitude - std::floor(magnitude);
}

}  // namespace

Variant TTimeField::Convert(const Variant& value) const { return VarFromDateTime(TimeOf(value.AsDateTime())); }

String TTimeField::ToText(const Variant& value) const {
  return FormatDateTime(FormatSettings().LongTimeFormat, value.AsDateTime());
}

std::vector<uint8_t> TBlobField::AsBytes() const {
  // A null blob reads as no bytes, and each unit is narrowed to one byte.
  const String units = IsNull() ? String() : AsVariant().AsString();
  return std::vector<uint8_t>(units.begin(), units.end());
}

// Each byte becomes one text unit.
void TBlobField::SetAsBytes(std::span<const uint8_t> bytes) { SetAsVariant(String(bytes.begin(), bytes.end())); }

void TBlobField::SetAsString(StringView text) {
  // The code-page bytes are stored one per unit; ToText turns them back with FromAnsi.
  const std::string bytes = ToAnsi(text);
  SetAsBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

Variant TBlobField::Convert(const Variant& value) const {
  String units = value.AsString();
  for (char16_t unit : units)
    if (unit > 0xFF) throw EConvertError(Format(u"The value for field '%s' is not a list of bytes", {FieldName()}));
  return units;
}

String TBlobField::ToText(const Variant& value) const {
  const String units = value.AsString();
  return FromAnsi(std::string(units.begin(), units.end()));
}

}  // namespace plat
