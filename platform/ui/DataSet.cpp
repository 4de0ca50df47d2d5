/*
 * Drives the cursor and the change cycle over storage supplied by the Internal methods.
 * BeginChange copies the record, or a row of nulls for an append, into buffer_. Post writes that
 * buffer to storage, and EndChange drops it and returns to browse. bof_ and eof_ are both set
 * whenever the dataset is empty.
 */
#include "platform/ui/DataSet.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace plat {

TDataSet::~TDataSet() {
  // The fields go while the dataset is whole; the storage of a derived
  // dataset is gone by now, so nothing may reach it.
  state_ = dsInactive;
  DestroyComponents();
}

void TDataSet::SetActive(bool active) {
  if (active == Active()) return;
  buffer_.clear();
  modified_ = false;
  if (active) {
    InternalOpen();
    state_ = dsBrowse;
    current_ = IsEmpty() ? -1 : 0;
  } else {
    InternalClose();
    state_ = dsInactive;
    current_ = -1;
  }
  bof_ = true;
  eof_ = IsEmpty();
}

int TDataSet::RecordCount() const { return Active() ? InternalRecordCount() : 0; }

int TDataSet::RecNo() const { return state_ == dsInsert ? 0 : current_ + 1; }

void TDataSet::Append() {
  CheckActive();
  CheckCanModify();
  CheckBrowseMode();
  // CheckBrowseMode first posts or cancels any change in progress; the new record starts with one
  // Null per field.
  BeginChange(dsInsert, std::vector<Variant>(static_cast<size_t>(FieldCount()), Null()));
}

void TDataSet::Edit() {
  if (IsEditMode(state_)) return;
  CheckActive();
  CheckCanModify();
  if (IsEmpty()) {
    Append();
    return;
  }
  BeginChange(dsEdit, InternalRecord(current_));
}

void TDataSet::Post() {
  if (!IsEditMode(state_)) return;
  if (BeforePost) BeforePost(*this);
  // The handler may have ended the change itself.
  if (!IsEditMode(state_)) return;
  // A missing required value raises before anything is stored, leaving the dataset in its edit
  // state.
  CheckRequiredFields();
  if (state_ == dsInsert) {
    InternalAppendRecord(std::move(buffer_));
    // The appended record is last, so it becomes current: when it is the fourth, current_ is 3 and
    // RecNo 4.
    current_ = InternalRecordCount() - 1;
  } else {
    InternalSetRecord(current_, std::move(buffer_));
  }
  EndChange();
}

void TDataSet::Cancel() {
  if (!IsEditMode(state_)) return;
  EndChange();
  if (AfterCancel) AfterCancel(*this);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  CheckCanModify();
  if (IsEmpty()) throw EDatabaseError(u"Cannot perform this operation on an empty dataset");
  const int deleted = current_;
  // An edit in progress on the deleted record is dropped without AfterCancel.
  EndChange();
  InternalDeleteRecord(deleted);
  // The cursor keeps its index, clamped to the new last record: deleting the only record gives
  // min(0, -1), so -1.
  current_ = std::min(deleted, InternalRecordCount() - 1);
  bof_ = eof_ = IsEmpty();
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (!IsEditMode(state_)) return;
  // Moving after Edit without setting a field therefore stores nothing.
  if (modified_)
    Post();
  else
    Cancel();
}

void TDataSet::First() {
  CheckBrowseMode();
  current_ = IsEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = IsEmpty();
}

void TDataSet::Next() {
  CheckBrowseMode();
  bof_ = false;
  // At the last record the cursor stays put and only eof_ is set.
  if (current_ + 1 < InternalRecordCount()) {
    ++current_;
    eof_ = false;
  } else {
    eof_ = true;
  }
}

Variant TDataSet::FieldValue(int index) const {
  // While editing, fields read the buffer rather than storage; with no current record they read
  // Null.
  if (IsEditMode(state_)) return buffer_[static_cast<size_t>(index)];
  if (current_ < 0) return Null();
  return InternalRecord(current_)[static_cast<size_t>(index)];
}

void TDataSet::CheckCanWrite(const TField& field) const {
  if (!IsEditMode(state_)) throw EDatabaseError(u"Dataset not in edit or insert mode");
  if (field.ReadOnly()) throw EDatabaseError(Format(u"Field '%s' cannot be modified", {field.FieldName()}));
}

void TDataSet::SetFieldValue(int index, Variant value) {
  buffer_[static_cast<size_t>(index)] = std::move(value);
  // This flag makes a later CheckBrowseMode post the change rather than cancel it.
  modified_ = true;
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError(u"Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckCanModify() const {
  if (readOnly_) throw EDatabaseError(u"Cannot modify a read-only dataset");
}

void TDataSet::CheckRequiredFields() const {
  for (const TField* field : fields_)
    if (field->Required() && field->IsNull())
      throw EDatabaseError(Format(u"Field '%s' must have a value", {field->FieldName()}));
}

void TDataSet::BeginChange(TDataSetState state, std::vector<Variant> record) {
  buffer_ = std::move(record);
  state_ = state;
  modified_ = false;
}

void TDataSet::EndChange() {
  buffer_.clear();
  state_ = dsBrowse;
  modified_ = false;
  bof_ = eof_ = IsEmpty();
}

}  // namespace plat
