// Datasets: records of fields with a cursor on one of them, and the states in
// which the current record is read (browse), changed (edit) or made (insert).
// Where the records are kept is the business of the concrete dataset.
//
// Changes are made on a copy of the current record: Post stores it (after
// BeforePost, which may refuse by raising), Cancel drops it (then AfterCancel).
// Moving the cursor, or beginning another record, first posts a modified
// record and cancels an unmodified one. Post and Cancel in browse state do
// nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ui/Component.h"
#include "platform/ui/Fields.h"

namespace plat {

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// A record is being changed or made.
inline bool IsEditMode(TDataSetState state) { return state == dsEdit || state == dsInsert; }

using TDataSetNotifyEvent = std::function<void(TDataSet& dataSet)>;

class TDataSet : public TComponent {
public:
  explicit TDataSet(TComponent* owner) : TComponent(owner) {}
  ~TDataSet() override;

  const TFields& Fields() const { return fields_; }
  int FieldCount() const { return fields_.Count(); }
  TField* FindField(StringView name) const { return fields_.FindField(name); }
  TField& FieldByName(StringView name) const { return fields_.FieldByName(name); }

  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active);
  void Open() { SetActive(true); }
  // Drops a pending change without any event.
  void Close() { SetActive(false); }
  TDataSetState State() const { return state_; }
  // A field of the record being edited or made has been set.
  bool Modified() const { return modified_; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // Begins a new record after the last one.
  void Append();
  // Begins changing the current record; on an empty dataset begins a new one.
  void Edit();
  void Post();
  void Cancel();
  // Deletes the current record; while a new one is being made, cancels it.
  void Delete();
  void CheckBrowseMode();

  void First();
  void Next();
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return RecordCount() == 0; }
  int RecordCount() const;
  // 1-based; 0 when there is no current stored record.
  int RecNo() const;

  TDataSetNotifyEvent BeforePost;
  TDataSetNotifyEvent AfterCancel;

protected:
  void SetModified(bool modified) { modified_ = modified; }

  // The storage of the records, open only while the dataset is.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  virtual int InternalRecordCount() const = 0;
  virtual const std::vector<Variant>& InternalRecord(int index) const = 0;
  virtual void InternalAppendRecord(std::vector<Variant> record) = 0;
  virtual void InternalSetRecord(int index, std::vector<Variant> record) = 0;
  virtual void InternalDeleteRecord(int index) = 0;

private:
  friend class TField;

  Variant FieldValue(int index) const;
  void CheckCanWrite(const TField& field) const;
  void SetFieldValue(int index, Variant value);
  void CheckActive() const;
  void CheckCanModify() const;
  void CheckRequiredFields() const;
  void BeginChange(TDataSetState state, std::vector<Variant> record);
  void EndChange();

  TFields fields_;
  TDataSetState state_ = dsInactive;
  bool modified_ = false;
  bool readOnly_ = false;
  int current_ = -1;  // index of the current stored record, -1 when none
  bool bof_ = true;
  bool eof_ = true;
  std::vector<Variant> buffer_;  // the record being edited or made
};

}  // namespace plat
