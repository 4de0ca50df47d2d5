// The fields of a dataset: one column of its records each, read and written as
// the kind of value the field holds. A field reads the dataset's current
// record; writing needs the dataset in edit or insert state. Reading a null
// value gives the kind's empty value (0, '', False), except AsVariant, which
// gives Null.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/Variant.h"
#include "platform/ui/Component.h"
#include "platform/ui/ControlTypes.h"

namespace plat {

class TDataSet;
class TField;

// A dataset or field used against its state or its definition, e.g.
// "Field 'Nazev' not found", "Dataset not in edit or insert mode".
class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};

enum TFieldType {
  ftUnknown,
  ftString,      // 8-bit text of at most Size characters
  ftWideString,  // 16-bit text of at most Size characters
  ftMemo,        // 8-bit text of any length
  ftWideMemo,    // 16-bit text of any length
  ftGuid,        // a GUID as its 38-character text
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftByte,
  ftBoolean,
  ftFloat,
  ftDateTime,
  ftTime,
  ftBlob,  // bytes
};

using TFieldNotifyEvent = std::function<void(TField& field)>;
// `displayText` is true for the text shown to a reader, false for the text
// to edit.
using TFieldGetTextEvent = std::function<void(const TField& field, String& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField& field, StringView text)>;

class TField : public TComponent {
public:
  // The field belongs to the dataset, which owns it, as its last column. A
  // field cannot be added to an open dataset.
  explicit TField(TDataSet& dataSet);
  ~TField() override;

  virtual TFieldType DataType() const = 0;
  TDataSet& DataSet() const { return *dataSet_; }
  // The position among the dataset's fields.
  int Index() const;

  const String& FieldName() const { return fieldName_; }
  // Names are unique within the dataset, compared without regard to case.
  void SetFieldName(StringView name);
  // Where the value comes from, as table.column.
  const String& Origin() const { return origin_; }
  void SetOrigin(StringView origin) { origin_ = String(origin); }
  // A required field refuses to be posted null.
  bool Required() const { return required_; }
  void SetRequired(bool required) { required_ = required; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  // Characters of a text field; 0 for the other kinds.
  int Size() const { return size_; }
  void SetSize(int size);

  bool IsNull() const;
  void Clear() { SetAsVariant(Null()); }

  Variant AsVariant() const;
  // Null and Empty clear the field; any other value is converted to the
  // field's kind, and a value the kind cannot hold raises an error.
  void SetAsVariant(const Variant& value);
  String AsString() const;
  virtual void SetAsString(StringView text);
  int32_t AsInteger() const;
  void SetAsInteger(int32_t value) { SetAsVariant(value); }
  int64_t AsLargeInt() const;
  void SetAsLargeInt(int64_t value) { SetAsVariant(value); }
  double AsFloat() const;
  void SetAsFloat(double value) { SetAsVariant(value); }
  bool AsBoolean() const;
  void SetAsBoolean(bool value) { SetAsVariant(value); }
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime value) { SetAsVariant(VarFromDateTime(value)); }

  // The text that controls show and the text a person types, through
  // OnGetText and OnSetText when they are assigned.
  String DisplayText() const;
  String Text() const;
  void SetText(StringView text);

  // After every change of the value, also one to the same value.
  TFieldNotifyEvent OnChange;
  TFieldGetTextEvent OnGetText;
  TFieldSetTextEvent OnSetText;

protected:
  // The value in the kind's own representation; Null never reaches it.
  virtual Variant Convert(const Variant& value) const = 0;
  // The text of a value that is not null.
  virtual String ToText(const Variant& value) const { return value.AsString(); }
  Variant Value() const;
  // Sets the size of the kinds that have one, unchecked.
  void InitSize(int size) { size_ = size; }

private:
  String GetText(bool displayText) const;

  TDataSet* dataSet_;
  String fieldName_;
  String origin_;
  bool required_ = false;
  bool readOnly_ = false;
  TAlignment alignment_ = taLeftJustify;
  int size_ = 0;
};

// The fields of a dataset in column order.
class TFields {
public:
  int Count() const { return static_cast<int>(fields_.size()); }
  TField& operator[](int index) const;
  int IndexOf(const TField* field) const;
  // nullptr when no field has the name (compared without regard to case).
  TField* FindField(StringView name) const;
  // Raises EDatabaseError "Field '<name>' not found".
  TField& FieldByName(StringView name) const;

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

private:
  friend class TField;
  std::vector<TField*> fields_;
};

}  // namespace plat
