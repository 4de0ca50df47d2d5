/*
 * Implements dataset fields and the dataset's field list. A field adds itself to its dataset's
 * list when it is constructed and removes itself when it is destroyed. Its index in that list is
 * the column it reads from the dataset's current record. All typed setters and SetAsString go
 * through SetAsVariant, which checks with the dataset, converts the value through the subclass and
 * then fires OnChange. TFields looks fields up by index, by pointer, or by name without regard to
 * case.
 */
#include "platform/ui/Fields.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/DataSet.h"

namespace plat {

TField::TField(TDataSet& dataSet) : TComponent(&dataSet), dataSet_(&dataSet) {
  // The check comes before push_back, so a refused field is never listed in the dataset.
  if (dataSet.Active()) throw EDatabaseError(u"Cannot perform this operation on an open dataset");
  dataSet.fields_.fields_.push_back(this);
}

TField::~TField() {
  // The records of an open dataset have a value for every field.
  if (dataSet_->Active()) dataSet_->Close();
  // Removing the field shifts every later field down one place, so their Index() values drop by
  // one.
  std::erase(dataSet_->fields_.fields_, this);
}

// A linear search that gives -1 for an unlisted field; every Value() read pays for this scan.
int TField::Index() const { return dataSet_->Fields().IndexOf(this); }

void TField::SetFieldName(StringView name) {
  const TField* taken = dataSet_->FindField(name);
  // The field that already holds the name is allowed, so renaming "Name" to "NAME" on the same
  // field passes. An empty name is never checked for duplicates.
  if (!name.empty() && taken != nullptr && taken != this)
    throw EDatabaseError(Format(u"Duplicate field name '%s'", {name}));
  fieldName_ = String(name);
}

void TField::SetSize(int size) {
  // Like adding a field, this is refused while the dataset is open.
  if (dataSet_->Active()) throw EDatabaseError(u"Cannot perform this operation on an open dataset");
  size_ = size;
}

Variant TField::Value() const { return dataSet_->FieldValue(Index()); }

bool TField::IsNull() const { return VarIsNull(Value()); }

Variant TField::AsVariant() const { return Value(); }

void TField::SetAsVariant(const Variant& value) {
  dataSet_->CheckCanWrite(*this);
  // Null and Empty are stored as Null without calling Convert. If CheckCanWrite or Convert throws,
  // nothing is stored and OnChange does not fire.
  dataSet_->SetFieldValue(Index(), VarIsNull(value) || VarIsEmpty(value) ? Null() : Convert(value));
  if (OnChange) OnChange(*this);
}

void TField::SetAsString(StringView text) { SetAsVariant(String(text)); }

String TField::AsString() const {
  const Variant value = Value();
  // ToText only ever gets a non-null value; null reads as an empty string.
  return VarIsNull(value) ? String() : ToText(value);
}

// Null is answered here as 0 and is never passed to the Variant conversion, as in the getters
// below.
int32_t TField::AsInteger() const { return IsNull() ? 0 : Value().AsInteger(); }

int64_t TField::AsLargeInt() const { return IsNull() ? 0 : Value().AsInt64(); }

double TField::AsFloat() const { return IsNull() ? 0 : Value().AsDouble(); }

bool TField::AsBoolean() const { return IsNull() ? false : Value().AsBoolean(); }

TDateTime TField::AsDateTime() const { return IsNull() ? 0 : Value().AsDateTime(); }

String TField::GetText(bool displayText) const {
  String text = AsString();
  // The handler starts from the kind's own text and may replace it.
  if (OnGetText) OnGetText(*this, text, displayText);
  return text;
}

String TField::DisplayText() const { return GetText(true); }

String TField::Text() const { return GetText(false); }

// An assigned OnSetText replaces the default conversion entirely, so the handler must store the
// value itself.
void TField::SetText(StringView text) {
  if (OnSetText)
    OnSetText(*this, text);
  else
    SetAsString(text);
}

TField& TFields::operator[](int index) const {
  // The bounds are checked before the cast to size_t, so a negative index raises instead of
  // wrapping around.
  if (index < 0 || index >= Count()) throw EDatabaseError(Format(u"Field index out of range (%d)", {index}));
  return *fields_[static_cast<size_t>(index)];
}

int TFields::IndexOf(const TField* field) const {
  const auto found = std::find(fields_.begin(), fields_.end(), field);
  return found == fields_.end() ? -1 : static_cast<int>(found - fields_.begin());
}

TField* TFields::FindField(StringView name) const {
  // An empty name matches no field. Otherwise the first match in column order wins.
  if (name.empty()) return nullptr;
  for (TField* field : fields_)
    if (SameText(field->FieldName(), name)) return field;
  return nullptr;
}

TField& TFields::FieldByName(StringView name) const {
  TField* field = FindField(name);
  if (field == nullptr) throw EDatabaseError(Format(u"Field '%s' not found", {name}));
  return *field;
}

}  // namespace plat
