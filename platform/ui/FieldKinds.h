// The kinds of fields: texts, whole numbers, Booleans, floating-point numbers,
// dates and times, and bytes. Each converts what it is given to its own kind;
// a text that does not read as the kind raises EConvertError, a number out of
// the kind's range EDatabaseError.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/Fields.h"

namespace plat {

// Texts. An 8-bit text keeps only what the system's ANSI code page holds
// (other characters become "?"); a sized text is cut to its Size. An empty
// text is a value, not null.
class TTextField : public TField {
protected:
  TTextField(TDataSet& dataSet, bool eightBit, int size);
  Variant Convert(const Variant& value) const override;

private:
  bool eightBit_;
};

class TStringField : public TTextField {
public:
  explicit TStringField(TDataSet& dataSet) : TTextField(dataSet, true, 20) {}
  TFieldType DataType() const override { return ftString; }
};

class TWideStringField : public TTextField {
public:
  explicit TWideStringField(TDataSet& dataSet) : TTextField(dataSet, false, 20) {}
  TFieldType DataType() const override { return ftWideString; }
};

class TMemoField : public TTextField {
public:
  explicit TMemoField(TDataSet& dataSet) : TTextField(dataSet, true, 0) {}
  TFieldType DataType() const override { return ftMemo; }
};

class TWideMemoField : public TTextField {
public:
  explicit TWideMemoField(TDataSet& dataSet) : TTextField(dataSet, false, 0) {}
  TFieldType DataType() const override { return ftWideMemo; }
};

class TGuidField : public TTextField {
public:
  explicit TGuidField(TDataSet& dataSet) : TTextField(dataSet, true, 38) {}
  TFieldType DataType() const override { return ftGuid; }
};

// Whole numbers within the range of their kind; right-aligned. An empty text
// clears the field.
class TWholeNumberField : public TField {
public:
  void SetAsString(StringView text) override;

protected:
  TWholeNumberField(TDataSet& dataSet, int64_t minimum, int64_t maximum);
  Variant Convert(const Variant& value) const override;
  // The number in the kind's own Variant type.
  virtual Variant Store(int64_t value) const = 0;

private:
  int64_t minimum_;
  int64_t maximum_;
};

class TSmallintField : public TWholeNumberField {
public:
  explicit TSmallintField(TDataSet& dataSet) : TWholeNumberField(dataSet, INT16_MIN, INT16_MAX) {}
  TFieldType DataType() const override { return ftSmallint; }

protected:
  Variant Store(int64_t value) const override { return static_cast<int16_t>(value); }
};

class TIntegerField : public TWholeNumberField {
public:
  explicit TIntegerField(TDataSet& dataSet) : TWholeNumberField(dataSet, INT32_MIN, INT32_MAX) {}
  TFieldType DataType() const override { return ftInteger; }

protected:
  Variant Store(int64_t value) const override { return static_cast<int32_t>(value); }
};

class TLargeintField : public TWholeNumberField {
public:
  explicit TLargeintField(TDataSet& dataSet) : TWholeNumberField(dataSet, INT64_MIN, INT64_MAX) {}
  TFieldType DataType() const override { return ftLargeint; }

protected:
  Variant Store(int64_t value) const override { return value; }
};

class TByteField : public TWholeNumberField {
public:
  explicit TByteField(TDataSet& dataSet) : TWholeNumberField(dataSet, 0, UINT8_MAX) {}
  TFieldType DataType() const override { return ftByte; }

protected:
  Variant Store(int64_t value) const override { return static_cast<uint8_t>(value); }
};

// Its texts are the display values "true text;false text" (by default
// "True;False"). A typed text selects the value whose text it begins, the
// false text tried first, without regard to case; an empty text clears it.
class TBooleanField : public TField {
public:
  explicit TBooleanField(TDataSet& dataSet) : TField(dataSet) {}
  TFieldType DataType() const override { return ftBoolean; }

  const String& DisplayValues() const { return displayValues_; }
  void SetDisplayValues(StringView values);
  void SetAsString(StringView text) override;

protected:
  Variant Convert(const Variant& value) const override { return value.AsBoolean(); }
  String ToText(const Variant& value) const override { return value.AsBoolean() ? trueText_ : falseText_; }

private:
  String displayValues_ = u"True;False";
  String trueText_ = u"True";
  String falseText_ = u"False";
};

// Right-aligned; an empty text clears it. The display format and precision
// are kept for the controls that show the value.
class TFloatField : public TField {
public:
  explicit TFloatField(TDataSet& dataSet);
  TFieldType DataType() const override { return ftFloat; }

  const String& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(StringView format) { displayFormat_ = String(format); }
  int Precision() const { return precision_; }
  void SetPrecision(int precision) { precision_ = precision; }
  void SetAsString(StringView text) override;

protected:
  Variant Convert(const Variant& value) const override { return value.AsDouble(); }

private:
  String displayFormat_;
  int precision_ = 15;
};

// A date and time; a text is read as a date, an empty one clears the field.
class TDateTimeField : public TField {
public:
  explicit TDateTimeField(TDataSet& dataSet) : TField(dataSet) {}
  TFieldType DataType() const override { return ftDateTime; }
  void SetAsString(StringView text) override;

protected:
  Variant Convert(const Variant& value) const override { return VarFromDateTime(value.AsDateTime()); }
  String ToText(const Variant& value) const override { return DateTimeToStr(value.AsDateTime()); }
};

// A time of day: the date of a value given to it is dropped.
class TTimeField : public TDateTimeField {
public:
  explicit TTimeField(TDataSet& dataSet) : TDateTimeField(dataSet) {}
  TFieldType DataType() const override { return ftTime; }

protected:
  Variant Convert(const Variant& value) const override;
  String ToText(const Variant& value) const override;
};

// Bytes, kept one byte per 16-bit unit of a text; as a text they read and
// write in the system's ANSI code page.
class TBlobField : public TField {
public:
  explicit TBlobField(TDataSet& dataSet) : TField(dataSet) {}
  TFieldType DataType() const override { return ftBlob; }

  std::vector<uint8_t> AsBytes() const;
  void SetAsBytes(std::span<const uint8_t> bytes);
  void SetAsString(StringView text) override;

protected:
  Variant Convert(const Variant& value) const override;
  String ToText(const Variant& value) const override;
};

}  // namespace plat
