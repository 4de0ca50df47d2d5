// The plug-in side's view of the host interface: each slot as an ordinary call
// that returns its value and throws the host's text on failure.
#pragma once

#include <cstdint>

#include "host/TarvosIntf.h"
#include "host/TvQuery.h"
#include "platform/com/ComPtr.h"
#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace plg {

// A value that holds at most one host interface pointer; an empty one, as default construction
// gives, throws from every forwarding call rather than calling through null.
class Tarvos {
public:
  Tarvos() = default;
  explicit Tarvos(ITarvos* tarvos) : tarvos_(tarvos) {}

  // True when an interface is held, so callers can test for a host before calling.
  explicit operator bool() const { return static_cast<bool>(tarvos_); }
  // Returns the held raw pointer, null for an empty wrapper, without the throw that Checked adds.
  ITarvos* Get() const { return tarvos_.Get(); }
  // The same interface pointer, as the registry of callers compares them.
  bool operator==(const Tarvos& other) const { return Get() == other.Get(); }

  // Each declaration below has a same-named slot in ITarvos and forwards to it; the slot's out
  // parameters become return values or, for in/out Variants, reference arguments.
  plat::Variant GetCurrentId() const;
  plat::String GetSelectedIds() const;
  int32_t GetBrowseId() const;
  int32_t GetPeriodId() const;
  plat::String GetFontName() const;
  int32_t GetFontHeight() const;
  int32_t GetFontCharset() const;
  void ExecSql(const plat::String& sql) const;
  TvQuery OpenSql(const plat::String& sql) const;
  void RefreshBrowse(bool keepPosition) const;
  bool LocateRecord(const plat::String& column, const plat::Variant& value) const;
  bool SelectFromBrowse(int32_t browseId, const plat::String& keyColumn, plat::Variant& key,
                        const plat::String& caption) const;
  int32_t GetMainWindowHandle() const;
  int32_t GetIconHandle() const;
  void ShowMessage(const plat::String& text) const;
  void ShowError(const plat::String& text) const;
  bool AskYesNo(const plat::String& text, bool defaultYes) const;
  void OpenBrowse(int32_t browseId, const plat::String& filter) const;
  void EditRecord(int32_t browseId, const plat::String& filter) const;
  int16_t GetEditorLockValue() const;
  plat::String GetAttributeCaption(const plat::String& tableAttribute) const;
  plat::String GetAttributeConversion(const plat::String& tableAttribute) const;
  int64_t GetVersion() const;
  int32_t GetSqlServerVersion() const;
  int32_t GetCommandId() const;
  plat::String GetBrowseSysName() const;
  // Returns the owning host as another wrapper, which may be empty.
  Tarvos GetOwner() const;
  int32_t GetInstanceId() const;
  bool SelectFromBrowseEx(int32_t browseId, const plat::String& column1, const plat::String& column2,
                          plat::Variant& value1, plat::Variant& value2, const plat::String& filter,
                          const plat::String& caption, bool multiSelect, bool readOnly, int32_t mode) const;
  bool ImportFile(int32_t kind, const plat::String& fileName) const;
  plat::String GetConfigDatabaseName() const;
  void ConvertTablesToUnicode(const plat::String& tables) const;
  void SetEditorController(IUnknown* controller) const;
  plat::String GetEditorFormId() const;

private:
  // Returns the held pointer or throws when none is held; every forwarding method calls it first.
  ITarvos* Checked() const;

  // The only state; all methods are const since they only read this pointer.
  plat::ComPtr<ITarvos> tarvos_;
};

}  // namespace plg
