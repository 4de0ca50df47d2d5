// A query result as the simulated host hands it to the module, positioned on
// its first row.
#pragma once

#include "host/TarvosIntf.h"
#include "hostsim/SimResult.h"
#include "platform/com/ComObject.h"

namespace sim {

// Holds its result as a member moved in at construction, so the rows stay with the query for as
// long as the module keeps it.
class SimQuery : public plat::ComObject<ITvQuery> {
public:
  explicit SimQuery(SimResult result) : result_(std::move(result)) {}

  HRESULT GetValue(int32_t index, VARIANT* value) override;
  HRESULT GetValueByName(BSTR name, VARIANT* value) override;
  HRESULT GetEof(VARIANT_BOOL* eof) override;
  HRESULT Next() override;
  HRESULT First() override;
  HRESULT GetRecordCount(int32_t* count) override;
  HRESULT FindField(BSTR name, IUnknown** field) override;

  // The interface slots that the simulator does not serve answer E_NOTIMPL and leave the cursor
  // untouched.
  HRESULT Reserved09() override { return E_NOTIMPL; }
  HRESULT Reserved10() override { return E_NOTIMPL; }
  HRESULT Reserved11() override { return E_NOTIMPL; }
  HRESULT Reserved12() override { return E_NOTIMPL; }
  HRESULT Reserved14() override { return E_NOTIMPL; }
  HRESULT Reserved15() override { return E_NOTIMPL; }
  HRESULT Reserved16() override { return E_NOTIMPL; }
  HRESULT Reserved17() override { return E_NOTIMPL; }
  HRESULT Reserved18() override { return E_NOTIMPL; }
  HRESULT Reserved19() override { return E_NOTIMPL; }
  HRESULT Reserved20() override { return E_NOTIMPL; }

private:
  int ColumnIndex(const String& name) const;
  const Variant& ValueAt(int index) const;

  SimResult result_;
  // Index of the current row. It equals Rows.size() at the end, which GetEof reads as true.
  size_t row_ = 0;
};

}  // namespace sim
