/*
 * Forwards each wrapper call to its slot on the host interface and turns the result back into
 * plug-in types. Every method first goes through Checked, which throws when no interface is held,
 * then converts arguments: strings become BSTRs through a temporary InText, bools become
 * VARIANT_BOOL and Variants become OleVariants. OleCheck turns a failed HRESULT into an exception,
 * so out values are converted and returned only after a successful call. Methods with in/out
 * Variants write the host's value back into the caller's argument after the call.
 */
#include "host/Tarvos.h"

#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/com/VariantConv.h"
#include "platform/core/Exception.h"

namespace plg {

using plat::OleCheck;
using plat::String;
using plat::Variant;
using plat::WideString;

namespace {

// A BSTR argument that lives for the duration of one call.
struct InText {
  // The WideString is built from the text here and destroyed at the end of the full expression
  // that holds InText(...), so the BSTR stays valid throughout the slot call and no longer.
  explicit InText(const String& text) : value(text) {}
  // The implicit conversion lets an InText temporary be passed straight where a slot takes a BSTR.
  operator BSTR() const { return value.Get(); }
  WideString value;
};

// Any value other than VARIANT_FALSE counts as true, not only VARIANT_TRUE.
bool IsTrue(VARIANT_BOOL value) { return value != VARIANT_FALSE; }
VARIANT_BOOL ToWordBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

// Throws before any call is made through an empty wrapper, such as a default-constructed Tarvos or
// an owner the host did not return.
ITarvos* Tarvos::Checked() const {
  if (!tarvos_) throw plat::Exception(u"Host interface is not assigned");
  return tarvos_.Get();
}

// The id comes back as a Variant, so its type is whatever the host puts into the VARIANT.
Variant Tarvos::GetCurrentId() const {
  plat::OleVariant id;
  OleCheck(Checked()->GetCurrentId(id.OutParam()));
  return plat::FromOleVariant(id);
}

String Tarvos::GetSelectedIds() const {
  WideString ids;
  OleCheck(Checked()->GetSelectedIds(ids.OutParam()));
  return ids.ToString();
}

int32_t Tarvos::GetBrowseId() const {
  int32_t value = 0;
  OleCheck(Checked()->GetBrowseId(&value));
  return value;
}

int32_t Tarvos::GetPeriodId() const {
  int32_t value = 0;
  OleCheck(Checked()->GetPeriodId(&value));
  return value;
}

String Tarvos::GetFontName() const {
  WideString name;
  OleCheck(Checked()->GetFontName(name.OutParam()));
  return name.ToString();
}

int32_t Tarvos::GetFontHeight() const {
  int32_t value = 0;
  OleCheck(Checked()->GetFontHeight(&value));
  return value;
}

int32_t Tarvos::GetFontCharset() const {
  int32_t value = 0;
  OleCheck(Checked()->GetFontCharset(&value));
  return value;
}

void Tarvos::ExecSql(const String& sql) const { OleCheck(Checked()->ExecSql(InText(sql))); }

TvQuery Tarvos::OpenSql(const String& sql) const {
  plat::ComPtr<ITvQuery> query;
  OleCheck(Checked()->OpenSql(InText(sql), query.OutParam()));
  return TvQuery(std::move(query));
}

void Tarvos::RefreshBrowse(bool keepPosition) const {
  OleCheck(Checked()->RefreshBrowse(ToWordBool(keepPosition)));
}

bool Tarvos::LocateRecord(const String& column, const Variant& value) const {
  // The value is converted to an OleVariant that lives until return, and the slot reads it through
  // a const pointer; found stays false unless the host sets it.
  plat::OleVariant v = plat::ToOleVariant(value);
  VARIANT_BOOL found = VARIANT_FALSE;
  OleCheck(Checked()->LocateRecord(InText(column), v.Get(), &found));
  return IsTrue(found);
}

// key is in and out: its value goes to the host and is replaced by what the host leaves in the
// VARIANT; if OleCheck throws, key keeps its old value. Both reserved slot arguments are passed as
// 0.
bool Tarvos::SelectFromBrowse(int32_t browseId, const String& keyColumn, Variant& key,
                              const String& caption) const {
  plat::OleVariant v = plat::ToOleVariant(key);
  VARIANT_BOOL ok = VARIANT_FALSE;
  OleCheck(Checked()->SelectFromBrowse(browseId, InText(keyColumn), v.Get(), 0, InText(caption), 0, &ok));
  key = plat::FromOleVariant(v);
  return IsTrue(ok);
}

int32_t Tarvos::GetMainWindowHandle() const {
  int32_t value = 0;
  OleCheck(Checked()->GetMainWindowHandle(&value));
  return value;
}

int32_t Tarvos::GetIconHandle() const {
  int32_t value = 0;
  OleCheck(Checked()->GetIconHandle(&value));
  return value;
}

void Tarvos::ShowMessage(const String& text) const { OleCheck(Checked()->ShowMessage(InText(text))); }

void Tarvos::ShowError(const String& text) const { OleCheck(Checked()->ShowError(InText(text))); }

bool Tarvos::AskYesNo(const String& text, bool defaultYes) const {
  VARIANT_BOOL yes = VARIANT_FALSE;
  OleCheck(Checked()->AskYesNo(InText(text), ToWordBool(defaultYes), &yes));
  return IsTrue(yes);
}

void Tarvos::OpenBrowse(int32_t browseId, const String& filter) const {
  OleCheck(Checked()->OpenBrowse(browseId, InText(filter)));
}

void Tarvos::EditRecord(int32_t browseId, const String& filter) const {
  OleCheck(Checked()->EditRecord(browseId, InText(filter)));
}

int16_t Tarvos::GetEditorLockValue() const {
  int16_t value = 0;
  OleCheck(Checked()->GetEditorLockValue(&value));
  return value;
}

String Tarvos::GetAttributeCaption(const String& tableAttribute) const {
  WideString caption;
  OleCheck(Checked()->GetAttributeCaption(InText(tableAttribute), caption.OutParam()));
  return caption.ToString();
}

String Tarvos::GetAttributeConversion(const String& tableAttribute) const {
  WideString conversion;
  OleCheck(Checked()->GetAttributeConversion(InText(tableAttribute), conversion.OutParam()));
  return conversion.ToString();
}

int64_t Tarvos::GetVersion() const {
  int64_t value = 0;
  OleCheck(Checked()->GetVersion(&value));
  return value;
}

int32_t Tarvos::GetSqlServerVersion() const {
  int32_t value = 0;
  OleCheck(Checked()->GetSqlServerVersion(&value));
  return value;
}

int32_t Tarvos::GetCommandId() const {
  int32_t value = 0;
  OleCheck(Checked()->GetCommandId(&value));
  return value;
}

String Tarvos::GetBrowseSysName() const {
  WideString name;
  OleCheck(Checked()->GetBrowseSysName(name.OutParam()));
  return name.ToString();
}

// If the host reports success without an owner, the result is an empty Tarvos whose calls throw
// through Checked.
Tarvos Tarvos::GetOwner() const {
  plat::ComPtr<ITarvos> owner;
  OleCheck(Checked()->GetOwner(owner.OutParam()));
  return Tarvos(owner.Get());
}

int32_t Tarvos::GetInstanceId() const {
  int32_t value = 0;
  OleCheck(Checked()->GetInstanceId(&value));
  return value;
}

// Both values are in and out, written back only after a successful call; the reserved argument
// before multiSelect is passed as 0.
bool Tarvos::SelectFromBrowseEx(int32_t browseId, const String& column1, const String& column2,
                                Variant& value1, Variant& value2, const String& filter,
                                const String& caption, bool multiSelect, bool readOnly,
                                int32_t mode) const {
  plat::OleVariant v1 = plat::ToOleVariant(value1);
  plat::OleVariant v2 = plat::ToOleVariant(value2);
  VARIANT_BOOL ok = VARIANT_FALSE;
  OleCheck(Checked()->SelectFromBrowseEx(browseId, InText(column1), InText(column2), v1.Get(), v2.Get(),
                                         InText(filter), InText(caption), 0, ToWordBool(multiSelect),
                                         ToWordBool(readOnly), mode, &ok));
  value1 = plat::FromOleVariant(v1);
  value2 = plat::FromOleVariant(v2);
  return IsTrue(ok);
}

bool Tarvos::ImportFile(int32_t kind, const String& fileName) const {
  VARIANT_BOOL ok = VARIANT_FALSE;
  OleCheck(Checked()->ImportFile(kind, InText(fileName), &ok));
  return IsTrue(ok);
}

String Tarvos::GetConfigDatabaseName() const {
  WideString name;
  OleCheck(Checked()->GetConfigDatabaseName(name.OutParam()));
  return name.ToString();
}

void Tarvos::ConvertTablesToUnicode(const String& tables) const {
  OleCheck(Checked()->ConvertTablesToUnicode(InText(tables)));
}

// The controller pointer goes to the host unchanged, with no conversion or check.
void Tarvos::SetEditorController(IUnknown* controller) const {
  OleCheck(Checked()->SetEditorController(controller));
}

String Tarvos::GetEditorFormId() const {
  WideString id;
  OleCheck(Checked()->GetEditorFormId(id.OutParam()));
  return id.ToString();
}

}  // namespace plg
