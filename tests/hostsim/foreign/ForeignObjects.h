// The host's own objects behind its interfaces: reference counting, the error
// information it leaves for a failing call, and the query results it hands out.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ForeignCom.h"

namespace foreign {

// Texts cross as BSTRs; these copy them in and out.
std::u16string FromBstr(BSTR text);
BSTR ToBstr(const std::u16string& text);

// One object implementing one interface, counted by references, freed with the last.
template <class Interface>
class Counted : public Interface {
public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  HRESULT QueryInterface(const GUID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!(iid == IID_IUnknown) && !(iid == iid_)) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references_; }
  uint32_t Release() override {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  uint32_t References() const { return references_; }

protected:
  explicit Counted(const GUID& iid) : iid_(iid) {}
  virtual ~Counted() = default;

private:
  GUID iid_;
  uint32_t references_ = 1;  // the creator's
};

// Leaves `text` as this thread's error information and returns the failure code.
HRESULT Fail(const std::u16string& text);

// A query result: one value is NULL, a whole number or a text.
using Cell = std::variant<std::monostate, int32_t, std::u16string>;
struct Table {
  std::vector<std::u16string> columns;
  std::vector<std::vector<Cell>> rows;
};

class ForeignQuery final : public Counted<ITvQuery> {
public:
  explicit ForeignQuery(Table table);
  ~ForeignQuery() override;

  // Results handed out and not yet released by everyone who got them.
  static int Alive();

  HRESULT GetValue(int32_t index, VARIANT* value) override;
  HRESULT GetValueByName(BSTR name, VARIANT* value) override;
  HRESULT GetEof(VARIANT_BOOL* eof) override;
  HRESULT Next() override;
  HRESULT First() override;
  HRESULT GetRecordCount(int32_t* count) override;
  HRESULT FindField(BSTR name, IUnknown** field) override;
  HRESULT Slot09() override { return E_NOTIMPL; }
  HRESULT Slot10() override { return E_NOTIMPL; }
  HRESULT Slot11() override { return E_NOTIMPL; }
  HRESULT Slot12() override { return E_NOTIMPL; }
  HRESULT Slot14() override { return E_NOTIMPL; }
  HRESULT Slot15() override { return E_NOTIMPL; }
  HRESULT Slot16() override { return E_NOTIMPL; }
  HRESULT Slot17() override { return E_NOTIMPL; }
  HRESULT Slot18() override { return E_NOTIMPL; }
  HRESULT Slot19() override { return E_NOTIMPL; }
  HRESULT Slot20() override { return E_NOTIMPL; }

private:
  int Column(const std::u16string& name) const;
  HRESULT Write(int column, VARIANT* value) const;

  Table table_;
  size_t row_ = 0;
};

}  // namespace foreign
