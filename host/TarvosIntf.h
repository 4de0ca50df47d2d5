// The host's interfaces as they cross the binary boundary: every method by its
// slot, every result through a last out pointer, every failure an HRESULT with
// its text left in the error info. Slots the host leaves undescribed keep a
// place (named ReservedNN after their position) so later slots stay where they are.
// Input VARIANTs are passed by pointer, as the host passes const OleVariant.
#pragma once

#include <cstdint>

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

// Declared ahead because ITarvos::OpenSql hands back an ITvQuery before that interface is defined
// below.
struct ITvQuery;

// Slots 0 to 2 belong to IUnknown, so the first method here is slot 3; the trailing numbers give
// each slot's position, and adding, removing or reordering any member would shift every later slot
// away from the host's table.
struct ITarvos : IUnknown {
  // The interface id a caller passes to QueryInterface to ask for this interface.
  static constexpr GUID IID = plat::MakeGuid("{B14756BC-2A8D-4697-B744-530D82A628DA}");

  // The host fills the VARIANT; the wrapper receives it into an OleVariant and converts it to a
  // Variant.
  virtual HRESULT GetCurrentId(VARIANT* id) = 0;                                 // 3
  virtual HRESULT GetSelectedIds(BSTR* ids) = 0;                                 // 4
  virtual HRESULT GetBrowseId(int32_t* browseId) = 0;                            // 5
  // Four reserved slots, 6 to 9, so that GetPeriodId lands on slot 10.
  virtual HRESULT Reserved06() = 0;
  virtual HRESULT Reserved07() = 0;
  virtual HRESULT Reserved08() = 0;
  virtual HRESULT Reserved09() = 0;
  virtual HRESULT GetPeriodId(int32_t* periodId) = 0;                            // 10
  // Slots 11 to 14, keeping GetFontName at 15.
  virtual HRESULT Reserved11() = 0;
  virtual HRESULT Reserved12() = 0;
  virtual HRESULT Reserved13() = 0;
  virtual HRESULT Reserved14() = 0;
  virtual HRESULT GetFontName(BSTR* name) = 0;                                   // 15
  virtual HRESULT GetFontHeight(int32_t* height) = 0;                            // 16
  virtual HRESULT GetFontCharset(int32_t* charset) = 0;                          // 17
  // Input BSTRs are lent for the call; the wrapper frees them when its InText temporary ends.
  virtual HRESULT ExecSql(BSTR sql) = 0;                                         // 18
  // On success the host returns the query through the out pointer, which the wrapper takes into a
  // ComPtr.
  virtual HRESULT OpenSql(BSTR sql, ITvQuery** query) = 0;                       // 19
  virtual HRESULT RefreshBrowse(VARIANT_BOOL keepPosition) = 0;                  // 20
  virtual HRESULT LocateRecord(BSTR column, const VARIANT* value, VARIANT_BOOL* found) = 0;  // 21
  // reserved1 and reserved2 are passed as 0 by the wrapper; key is read and may be rewritten by
  // the host.
  virtual HRESULT SelectFromBrowse(int32_t browseId, BSTR keyColumn, VARIANT* key, int32_t reserved1,
                                   BSTR caption, int32_t reserved2, VARIANT_BOOL* ok) = 0;   // 22
  virtual HRESULT GetMainWindowHandle(int32_t* handle) = 0;                      // 23
  virtual HRESULT GetIconHandle(int32_t* handle) = 0;                            // 24
  virtual HRESULT ShowMessage(BSTR text) = 0;                                    // 25
  virtual HRESULT ShowError(BSTR text) = 0;                                      // 26
  virtual HRESULT AskYesNo(BSTR text, VARIANT_BOOL defaultYes, VARIANT_BOOL* yes) = 0;  // 27
  virtual HRESULT OpenBrowse(int32_t browseId, BSTR filter) = 0;                 // 28
  virtual HRESULT EditRecord(int32_t browseId, BSTR filter) = 0;                 // 29
  // Slots 30 to 32, keeping GetEditorLockValue at 33.
  virtual HRESULT Reserved30() = 0;
  virtual HRESULT Reserved31() = 0;
  virtual HRESULT Reserved32() = 0;
  // The only 16-bit result among the slots.
  virtual HRESULT GetEditorLockValue(int16_t* value) = 0;                        // 33
  virtual HRESULT GetAttributeCaption(BSTR tableAttribute, BSTR* caption) = 0;   // 34
  virtual HRESULT GetAttributeConversion(BSTR tableAttribute, BSTR* conversion) = 0;  // 35
  virtual HRESULT Reserved36() = 0;
  // The only 64-bit result among the slots.
  virtual HRESULT GetVersion(int64_t* version) = 0;                              // 37
  virtual HRESULT GetSqlServerVersion(int32_t* version) = 0;                     // 38
  virtual HRESULT GetCommandId(int32_t* commandId) = 0;                          // 39
  // Slots 40 and 41; 43 and 44 follow GetBrowseSysName the same way.
  virtual HRESULT Reserved40() = 0;
  virtual HRESULT Reserved41() = 0;
  virtual HRESULT GetBrowseSysName(BSTR* sysName) = 0;                           // 42
  virtual HRESULT Reserved43() = 0;
  virtual HRESULT Reserved44() = 0;
  virtual HRESULT GetOwner(ITarvos** owner) = 0;                                 // 45
  virtual HRESULT GetInstanceId(int32_t* instanceId) = 0;                        // 46
  // value1 and value2 are in and out like key above; the wrapper passes 0 for reserved.
  virtual HRESULT SelectFromBrowseEx(int32_t browseId, BSTR column1, BSTR column2, VARIANT* value1,
                                     VARIANT* value2, BSTR filter, BSTR caption, int32_t reserved,
                                     VARIANT_BOOL multiSelect, VARIANT_BOOL readOnly, int32_t mode,
                                     VARIANT_BOOL* ok) = 0;                      // 47
  virtual HRESULT ImportFile(int32_t kind, BSTR fileName, VARIANT_BOOL* ok) = 0; // 48
  // Seven reserved slots, 49 to 55.
  virtual HRESULT Reserved49() = 0;
  virtual HRESULT Reserved50() = 0;
  virtual HRESULT Reserved51() = 0;
  virtual HRESULT Reserved52() = 0;
  virtual HRESULT Reserved53() = 0;
  virtual HRESULT Reserved54() = 0;
  virtual HRESULT Reserved55() = 0;
  virtual HRESULT GetConfigDatabaseName(BSTR* name) = 0;                         // 56
  // Seventeen reserved slots, 57 to 73, keeping ConvertTablesToUnicode at 74.
  virtual HRESULT Reserved57() = 0;
  virtual HRESULT Reserved58() = 0;
  virtual HRESULT Reserved59() = 0;
  virtual HRESULT Reserved60() = 0;
  virtual HRESULT Reserved61() = 0;
  virtual HRESULT Reserved62() = 0;
  virtual HRESULT Reserved63() = 0;
  virtual HRESULT Reserved64() = 0;
  virtual HRESULT Reserved65() = 0;
  virtual HRESULT Reserved66() = 0;
  virtual HRESULT Reserved67() = 0;
  virtual HRESULT Reserved68() = 0;
  virtual HRESULT Reserved69() = 0;
  virtual HRESULT Reserved70() = 0;
  virtual HRESULT Reserved71() = 0;
  virtual HRESULT Reserved72() = 0;
  virtual HRESULT Reserved73() = 0;
  virtual HRESULT ConvertTablesToUnicode(BSTR tables) = 0;                       // 74
  // Eight reserved slots, 75 to 82, before the two editor slots that end the table.
  virtual HRESULT Reserved75() = 0;
  virtual HRESULT Reserved76() = 0;
  virtual HRESULT Reserved77() = 0;
  virtual HRESULT Reserved78() = 0;
  virtual HRESULT Reserved79() = 0;
  virtual HRESULT Reserved80() = 0;
  virtual HRESULT Reserved81() = 0;
  virtual HRESULT Reserved82() = 0;
  virtual HRESULT SetEditorController(IUnknown* controller) = 0;                 // 83
  virtual HRESULT GetEditorFormId(BSTR* formId) = 0;                             // 84
};

// Result rows reached through OpenSql, numbered the same way from slot 3.
struct ITvQuery : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{BF709E36-6321-492B-9D76-9C712589FA24}");

  virtual HRESULT GetValue(int32_t index, VARIANT* value) = 0;                   // 3
  virtual HRESULT GetValueByName(BSTR name, VARIANT* value) = 0;                 // 4
  virtual HRESULT GetEof(VARIANT_BOOL* eof) = 0;                                 // 5
  virtual HRESULT Next() = 0;                                                    // 6
  virtual HRESULT First() = 0;                                                   // 7
  virtual HRESULT GetRecordCount(int32_t* count) = 0;                            // 8
  // Reserved slots 9 to 12, keeping FindField at 13.
  virtual HRESULT Reserved09() = 0;
  virtual HRESULT Reserved10() = 0;
  virtual HRESULT Reserved11() = 0;
  virtual HRESULT Reserved12() = 0;
  // The wrapper treats a null field on success as the name being absent.
  virtual HRESULT FindField(BSTR name, IUnknown** field) = 0;                    // 13
  // Reserved slots 14 to 20 close the table after FindField.
  virtual HRESULT Reserved14() = 0;
  virtual HRESULT Reserved15() = 0;
  virtual HRESULT Reserved16() = 0;
  virtual HRESULT Reserved17() = 0;
  virtual HRESULT Reserved18() = 0;
  virtual HRESULT Reserved19() = 0;
  virtual HRESULT Reserved20() = 0;
};

// What the plug-in object answers for.
struct ITvPlugin2 : IUnknown {
  // Interface id of the plug-in object's interface, for QueryInterface.
  static constexpr GUID IID = plat::MakeGuid("{473C7D89-F220-497E-8E8E-9B1905FACB0D}");

  // The host passes its own interface as the argument.
  virtual HRESULT Run(ITarvos* tarvos) = 0;                                      // 3
  virtual HRESULT GetPartnerIdentification(BSTR* text) = 0;                      // 4
};

// Derives from ITvPlugin2, so Run and GetPartnerIdentification keep slots 3 and 4 and
// GetInterfaceVersion comes at 5; an object answering this IID can also be used through
// ITvPlugin2's slots.
struct ITvPlugin3 : ITvPlugin2 {
  static constexpr GUID IID = plat::MakeGuid("{B1368F77-DE3D-4EBD-A29C-27115B4D5437}");

  virtual HRESULT GetInterfaceVersion(float* version) = 0;                       // 5
};
