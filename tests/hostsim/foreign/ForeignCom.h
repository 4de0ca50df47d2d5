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

constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IID_IErrorInfo = {0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xF0, 0xED}};
constexpr GUID IID_ITarvos = {0xB14756BC, 0x2A8D, 0x4697, {0xB7, 0x44, 0x53, 0x0D, 0x82, 0xA6, 0x28, 0xDA}};
constexpr GUID IID_ITvQuery = {0xBF709E36, 0x6321, 0x492B, {0x9D, 0x76, 0x9C, 0x71, 0x25, 0x89, 0xFA, 0x24}};
constexpr GUID IID_ITvPlugin3 = {0xB1368F77, 0xDE3D, 0x4EBD, {0xA2, 0x9C, 0x27, 0x11, 0x5B, 0xD4, 0x54, 0x37}};
constexpr GUID CLSID_Plugin = {0xF19C20AB, 0x052D, 0x4211, {0x8B, 0xC5, 0x02, 0xC7, 0x6F, 0x24, 0x57, 0xF1}};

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
