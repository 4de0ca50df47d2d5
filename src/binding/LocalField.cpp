/*
 * Holds a value that lives either locally or as a mirror of a named field in a data source.
 * updateData pulls the field's value into data and may notify. updateField pushes data to the
 * field, then refills the bound object, then calls the change callback. Each step can reach the
 * window and free this object, so a witness taken from FZivot is checked after each one.
 * SetAsVariant skips writes of an unchanged value and rounds decimals to the field's precision.
 */
#include "src/binding/LocalField.h"

#include <utility>

#include "platform/ui/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/FieldKinds.h"
#include "src/binding/ObjNapoj.h"
#include "src/runtime/Cisla.h"

namespace plg {

using plat::Variant;

namespace {

// Decimals of a value that is neither a float field nor a number of its own.
constexpr int32_t kVychoziPresnost = 6;

// Writable only when the dataset exists, is active and is not read-only.
bool DataSetLzeMenit(const plat::TDataSet* dataSet) {
  return dataSet != nullptr && dataSet->Active() && !dataSet->ReadOnly();
}

// Only these integer kinds count for zero-as-null; doubles and other integer kinds do not.
bool JeCeleCislo(const Variant& v) {
  const plat::TVarType typ = v.VarType();
  return typ == plat::varSmallint || typ == plat::varInteger || typ == plat::varByte;
}

}  // namespace

TLocalField::TLocalField(const Variant& data_, bool autoDestroy_, TProcZmena procZmena_)
    : autoDestroy(autoDestroy_), data(data_), procZmena(std::move(procZmena_)) {}

// A bound field starts as Null and copies the field's value without calling the callback. Pole
// dereferences dataSource, so it must not be null.
TLocalField::TLocalField(plat::StringView field_Name, plat::TDataSource* data_Source, TProcZmena procZmena_)
    : autoDestroy(true), data(plat::Null()), FfieldName(field_Name), procZmena(std::move(procZmena_)),
      dataSource(data_Source) {
  updateData(false);
}

plat::TField* TLocalField::Pole() const {
  plat::TDataSet* dataSet = dataSource->DataSet();
  if (dataSet == nullptr) throw plat::EDatabaseError(u"Missing DataSet property");
  return &dataSet->FieldByName(FfieldName);
}

bool TLocalField::isRO() const { return isDB() && !DataSetLzeMenit(dataSource->DataSet()); }

bool TLocalField::isNull() const {
  if (plat::VarIsNull(data) || plat::VarIsEmpty(data)) return true;
  // With FNula_is_null, an integer 0 counts as null: AsString gives an empty string instead of
  // "0", and AsVariant gives Null.
  return JeCeleCislo(data) && FNula_is_null && data.AsInteger() == 0;
}

void TLocalField::ohlasZmenu() const {
  if (!procZmena) return;
  // The callable is copied so that it stays alive while it runs, even if the call replaces
  // procZmena or frees this object.
  const TProcZmena zmena = procZmena;
  zmena();
}

void TLocalField::updateData(bool WithProcZmena) {
  if (!isDB()) return;
  Variant aktualni = Pole()->AsVariant();
  // The callback fires only when the field's value differs from data. It runs before data is
  // updated, so it still sees the old value. If it frees this object, the method returns without
  // touching members.
  if (WithProcZmena && procZmena && !(aktualni == data)) {
    const TZivot::TSvedek zivy = FZivot.Svedek();
    ohlasZmenu();
    if (!zivy) return;
  }
  data = std::move(aktualni);
}

// The field's own change event, the refill and the callback each reach the
// window.
void TLocalField::updateField(bool bezNaplneni) {
  const TZivot::TSvedek zivy = FZivot.Svedek();
  if (isDB() && DataSetLzeMenit(dataSource->DataSet())) {
    plat::TField* pole = Pole();
    // A read-only field keeps its value, but the refill and the callback still run.
    if (!pole->ReadOnly()) pole->SetAsVariant(data);
    if (!zivy) return;
  }
  // When bezNaplneni is true, the refill of the bound object is skipped.
  if (!bezNaplneni && ObjectNapojTab != nullptr) {
    ObjectNapojTab->napln(true);
    if (!zivy) return;
  }
  ohlasZmenu();
}

void TLocalField::clear(bool bezNaplneni) {
  // An already-null value, including a zero counted as null, is neither written nor announced.
  if (isNull()) return;
  data = plat::Null();
  updateField(bezNaplneni);
}

int32_t TLocalField::AsInteger() const { return isNull() ? 0 : data.AsInteger(); }
plat::String TLocalField::AsString() const { return isNull() ? plat::String() : data.AsString(); }
double TLocalField::AsFloat() const { return isNull() ? 0.0 : data.AsDouble(); }
Variant TLocalField::AsVariant() const { return isNull() ? plat::Null() : data; }

bool TLocalField::JeDesetinne() const {
  const plat::TVarType typ = data.VarType();
  return typ == plat::varDouble || typ == plat::varSingle;
}

int32_t TLocalField::Precision() const {
  if (!isDB()) return kVychoziPresnost;
  const auto* desetinne = dynamic_cast<const plat::TFloatField*>(Pole());
  // Precision comes from a float field only; any other field and any local value use 6.
  return desetinne != nullptr ? desetinne->Precision() : kVychoziPresnost;
}

void TLocalField::SetAsVariant(const Variant& v) {
  // FPriNextSETOffOpti turns off the unchanged-value shortcut for exactly one call; it is reset
  // just below.
  if (!FPriNextSETOffOpti) {
    if (v == data) return;
    // Decimal values that are equal after rounding to Precision() digits count as unchanged.
    if (!isNull() && JeDesetinne() && !plat::VarIsNull(v) &&
        RoundToDigits(Precision(), false, v.AsDouble()) == RoundToDigits(Precision(), false, data.AsDouble()))
      return;
  }
  FPriNextSETOffOpti = false;
  // Rounding depends on the type of the old data, so it applies only when the current value is a
  // double or single. A null old value means the new value is stored as given.
  data = JeDesetinne() && !plat::VarIsNull(v) && !plat::VarIsEmpty(v)
             ? Variant(RoundToDigits(Precision(), false, v.AsDouble()))
             : v;
  updateField(false);
}

}  // namespace plg
