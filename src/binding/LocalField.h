// The bound value of a binding: a field of the window's dataset, or a value
// held in memory. Every change made through it is written through to the
// field, refills the binding that shows it and tells the window.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/core/Variant.h"
#include "src/binding/NapojTypy.h"
#include "src/binding/Zivot.h"

namespace plat {
class TDataSource;
class TField;
}  // namespace plat

namespace plg {

class TObjNapoj;

class TLocalField {
public:
  // A value in memory; with autoDestroy_ the binding that gets it frees it.
  TLocalField(const plat::Variant& data_, bool autoDestroy_, TProcZmena procZmena_);
  // The dataset field of that name, read at once; the binding frees it. A
  // field the dataset does not have fails with the data-access error.
  TLocalField(plat::StringView field_Name, plat::TDataSource* data_Source, TProcZmena procZmena_);
  TLocalField(const TLocalField&) = delete;
  TLocalField& operator=(const TLocalField&) = delete;

  bool isDB() const { return dataSource != nullptr; }
  // A dataset field whose dataset cannot be changed; a value in memory never is.
  bool isRO() const;
  // Null; for whole numbers also 0 (an ID of 0 is no record).
  bool isNull() const;

  // Takes the field's present value; with WithProcZmena the window is told
  // first when it differs from the value held.
  void updateData(bool WithProcZmena);
  // Writes the value to the field where it can be changed, refills the
  // binding unless bezNaplneni, and tells the window.
  void updateField(bool bezNaplneni);
  // Empties a value that is not empty, as updateField does.
  void clear(bool bezNaplneni);
  // The next assignment takes effect even when it assigns the same value.
  void PriNextSETOffOpti() { FPriNextSETOffOpti = true; }

  int32_t AsInteger() const;
  plat::String AsString() const;
  double AsFloat() const;
  plat::Variant AsVariant() const;
  void SetAsInteger(int32_t value) { SetAsVariant(value); }
  void SetAsString(plat::StringView value) { SetAsVariant(plat::String(value)); }
  void SetAsFloat(double value) { SetAsVariant(value); }
  // A value equal to the one held changes nothing; decimals are compared and
  // kept at the field's precision.
  void SetAsVariant(const plat::Variant& v);

  // Decimal places of a floating-point dataset field, else 6.
  int32_t Precision() const;

  const plat::String& fieldName() const { return FfieldName; }

  bool autoDestroy;
  // The binding refilled after a change; none when no binding shows the value.
  TObjNapoj* ObjectNapojTab = nullptr;

private:
  plat::TField* Pole() const;
  bool JeDesetinne() const;
  // Runs a copy of the callback: the window may free this value in it, and
  // what the callback holds must outlive that.
  void ohlasZmenu() const;

  bool FNula_is_null = true;
  bool FPriNextSETOffOpti = false;
  plat::Variant data;
  plat::String FfieldName;
  TProcZmena procZmena;
  plat::TDataSource* dataSource = nullptr;
  // The window may free the value in any of its handlers that a change runs.
  TZivot FZivot;
};

}  // namespace plg
