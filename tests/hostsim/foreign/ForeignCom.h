// A host's own declaration of the binary interface, written from the interface
// descriptions alone: nothing here comes from the project's headers. The
// module must work with a host that knows only this much.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foreign {

using HRESULT = int32_t;
using BSTR = char16_t*;         // the characters; a 4-byte byte length precedes them
using VARIANT_BOOL = int16_t;   // 0 or -1

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);

constexpr VARIANT_BOOL kTrue = -1;
constexpr VARIANT_BOOL kFalse = 0;

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
bool operator==(const GUID& a, const GUID& b);

// The IDs as the interface descriptions write them, read by this host's own
// parser when the process starts: a host types them from the text it was given,
// so a byte copied wrongly on the module's side shows as a refused interface.
GUID ParseGuid(const char* text);

inline const GUID IID_IUnknown = ParseGuid("{00000000-0000-0000-C000-000000000046}");
inline const GUID IID_IClassFactory = ParseGuid("{00000001-0000-0000-C000-000000000046}");
inline const GUID IID_IErrorInfo = ParseGuid("{1CF2B120-547D-101B-8E65-08002B2BF0ED}");
inline const GUID IID_ITarvos = ParseGuid("{B14756BC-2A8D-4697-B744-530D82A628DA}");
inline const GUID IID_ITvQuery = ParseGuid("{BF709E36-6321-492B-9D76-9C712589FA24}");
inline const GUID IID_ITvPlugin2 = ParseGuid("{473C7D89-F220-497E-8E8E-9B1905FACB0D}");
inline const GUID IID_ITvPlugin3 = ParseGuid("{B1368F77-DE3D-4EBD-A29C-27115B4D5437}");
inline const GUID CLSID_Plugin = ParseGuid("{F19C20AB-052D-4211-8BC5-02C76F2457F1}");

enum : uint16_t { VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R8 = 5, VT_BSTR = 8, VT_BOOL = 11, VT_I8 = 20 };

// The automation VARIANT: a type code, three reserved words, then a value as
// large as two pointers.
struct VARIANT {
  uint16_t vt;
  uint16_t reserved1;
  uint16_t reserved2;
  uint16_t reserved3;
  union {
    int64_t llVal;
    int32_t lVal;
    int16_t iVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    BSTR bstrVal;
    void* pointers[2];
  };
};
static_assert(offsetof(VARIANT, llVal) == 8);
static_assert(sizeof(VARIANT) == 8 + 2 * sizeof(void*));

struct IUnknown {
  virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;  // 0
  virtual uint32_t AddRef() = 0;                                       // 1
  virtual uint32_t Release() = 0;                                      // 2
};

struct IErrorInfo : IUnknown {
  virtual HRESULT GetGUID(GUID* guid) = 0;                 // 3
  virtual HRESULT GetSource(BSTR* source) = 0;             // 4
  virtual HRESULT GetDescription(BSTR* description) = 0;   // 5
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;         // 6
  virtual HRESULT GetHelpContext(uint32_t* context) = 0;   // 7
};

struct IClassFactory : IUnknown {
  virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;  // 3
  virtual HRESULT LockServer(int32_t lock) = 0;                                          // 4
};

struct ITvQuery : IUnknown {
  virtual HRESULT GetValue(int32_t index, VARIANT* value) = 0;     // 3
  virtual HRESULT GetValueByName(BSTR name, VARIANT* value) = 0;   // 4
  virtual HRESULT GetEof(VARIANT_BOOL* eof) = 0;                   // 5
  virtual HRESULT Next() = 0;                                      // 6
  virtual HRESULT First() = 0;                                     // 7
  virtual HRESULT GetRecordCount(int32_t* count) = 0;              // 8
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT FindField(BSTR name, IUnknown** field) = 0;      // 13
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  virtual HRESULT Slot19() = 0;
  virtual HRESULT Slot20() = 0;
};

// Slots the descriptions leave undescribed are declared by their number only.
#define FOREIGN_SLOT(n) virtual HRESULT Slot##n() = 0;

struct ITarvos : IUnknown {
  virtual HRESULT GetCurrentId(VARIANT* id) = 0;          // 3
  virtual HRESULT GetSelectedIds(BSTR* ids) = 0;          // 4
  virtual HRESULT GetBrowseId(int32_t* overview) = 0;     // 5
  FOREIGN_SLOT(06) FOREIGN_SLOT(07) FOREIGN_SLOT(08) FOREIGN_SLOT(09)
  virtual HRESULT GetPeriodId(int32_t* period) = 0;       // 10
  FOREIGN_SLOT(11) FOREIGN_SLOT(12) FOREIGN_SLOT(13) FOREIGN_SLOT(14)
  virtual HRESULT GetFontName(BSTR* name) = 0;            // 15
  virtual HRESULT GetFontHeight(int32_t* height) = 0;     // 16
  virtual HRESULT GetFontCharset(int32_t* charset) = 0;   // 17
  virtual HRESULT ExecSql(BSTR sql) = 0;                  // 18
  virtual HRESULT OpenSql(BSTR sql, ITvQuery** query) = 0;  // 19
  virtual HRESULT RefreshBrowse(VARIANT_BOOL flag) = 0;   // 20
  virtual HRESULT LocateRecord(BSTR column, const VARIANT* value, VARIANT_BOOL* found) = 0;  // 21
  virtual HRESULT SelectFromBrowse(int32_t overview, BSTR keyColumn, VARIANT* key, int32_t zero1, BSTR caption,
                                   int32_t zero2, VARIANT_BOOL* ok) = 0;  // 22
  virtual HRESULT GetMainWindowHandle(int32_t* handle) = 0;  // 23
  virtual HRESULT GetIconHandle(int32_t* handle) = 0;        // 24
  virtual HRESULT ShowMessage(BSTR text) = 0;                // 25
  virtual HRESULT ShowError(BSTR text) = 0;                  // 26
  virtual HRESULT AskYesNo(BSTR text, VARIANT_BOOL flag, VARIANT_BOOL* yes) = 0;  // 27
  virtual HRESULT OpenBrowse(int32_t overview, BSTR filter) = 0;   // 28
  virtual HRESULT EditRecord(int32_t overview, BSTR filter) = 0;   // 29
  FOREIGN_SLOT(30) FOREIGN_SLOT(31) FOREIGN_SLOT(32)
  virtual HRESULT GetEditorLockValue(int16_t* value) = 0;                      // 33
  virtual HRESULT GetAttributeCaption(BSTR attribute, BSTR* caption) = 0;      // 34
  virtual HRESULT GetAttributeConversion(BSTR attribute, BSTR* conversion) = 0;  // 35
  FOREIGN_SLOT(36)
  virtual HRESULT GetVersion(int64_t* version) = 0;          // 37
  virtual HRESULT GetSqlServerVersion(int32_t* version) = 0; // 38
  virtual HRESULT GetCommandId(int32_t* command) = 0;        // 39
  FOREIGN_SLOT(40) FOREIGN_SLOT(41)
  virtual HRESULT GetBrowseSysName(BSTR* name) = 0;          // 42
  FOREIGN_SLOT(43) FOREIGN_SLOT(44)
  virtual HRESULT GetOwner(ITarvos** owner) = 0;             // 45
  virtual HRESULT GetInstanceId(int32_t* id) = 0;            // 46
  virtual HRESULT SelectFromBrowseEx(int32_t overview, BSTR column1, BSTR column2, VARIANT* value1, VARIANT* value2,
                                     BSTR filter, BSTR caption, int32_t zero, VARIANT_BOOL multi,
                                     VARIANT_BOOL readOnly, int32_t mode, VARIANT_BOOL* ok) = 0;  // 47
  virtual HRESULT ImportFile(int32_t kind, BSTR file, VARIANT_BOOL* ok) = 0;  // 48
  FOREIGN_SLOT(49) FOREIGN_SLOT(50) FOREIGN_SLOT(51) FOREIGN_SLOT(52) FOREIGN_SLOT(53) FOREIGN_SLOT(54)
  FOREIGN_SLOT(55)
  virtual HRESULT GetConfigDatabaseName(BSTR* name) = 0;     // 56
  FOREIGN_SLOT(57) FOREIGN_SLOT(58) FOREIGN_SLOT(59) FOREIGN_SLOT(60) FOREIGN_SLOT(61) FOREIGN_SLOT(62)
  FOREIGN_SLOT(63) FOREIGN_SLOT(64) FOREIGN_SLOT(65) FOREIGN_SLOT(66) FOREIGN_SLOT(67) FOREIGN_SLOT(68)
  FOREIGN_SLOT(69) FOREIGN_SLOT(70) FOREIGN_SLOT(71) FOREIGN_SLOT(72) FOREIGN_SLOT(73)
  virtual HRESULT ConvertTablesToUnicode(BSTR tables) = 0;   // 74
  FOREIGN_SLOT(75) FOREIGN_SLOT(76) FOREIGN_SLOT(77) FOREIGN_SLOT(78) FOREIGN_SLOT(79) FOREIGN_SLOT(80)
  FOREIGN_SLOT(81) FOREIGN_SLOT(82)
  virtual HRESULT SetEditorController(IUnknown* controller) = 0;  // 83
  virtual HRESULT GetEditorFormId(BSTR* formId) = 0;              // 84
};

#undef FOREIGN_SLOT

struct ITvPlugin3 : IUnknown {
  virtual HRESULT Run(ITarvos* tarvos) = 0;                  // 3
  virtual HRESULT GetPartnerIdentification(BSTR* text) = 0;  // 4
  virtual HRESULT GetInterfaceVersion(float* version) = 0;   // 5
};

}  // namespace foreign

// The automation runtime, found in the process as a host finds the system's.
extern "C" {
foreign::BSTR SysAllocString(const char16_t* text);
void SysFreeString(foreign::BSTR text);
uint32_t SysStringLen(foreign::BSTR text);
void VariantInit(foreign::VARIANT* value);
foreign::HRESULT VariantClear(foreign::VARIANT* value);
foreign::HRESULT SetErrorInfo(uint32_t reserved, foreign::IErrorInfo* info);
foreign::HRESULT GetErrorInfo(uint32_t reserved, foreign::IErrorInfo** info);
}

// The module's objects are not of this host's C++ types. A sanitizer that
// checks the dynamic C++ type of an object before a virtual call must stay out
// of calls across the boundary, as a host in any other language has no such check.
#define FOREIGN_BOUNDARY_CALL __attribute__((no_sanitize("vptr")))
