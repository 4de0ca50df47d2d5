/*
 * Forwards each TvQuery call to its ITvQuery slot through Checked and OleCheck, as the host
 * wrapper does, converting names to BSTRs and VARIANTs back to Variants.
 */
#include "host/TvQuery.h"

#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/com/VariantConv.h"
#include "platform/core/Exception.h"

namespace plg {

using plat::OleCheck;

ITvQuery* TvQuery::Checked() const {
  if (!query_) throw plat::Exception(u"Query is not assigned");
  return query_.Get();
}

plat::Variant TvQuery::GetValue(int index) const {
  plat::OleVariant value;
  OleCheck(Checked()->GetValue(index, value.OutParam()));
  return plat::FromOleVariant(value);
}

plat::Variant TvQuery::GetValueByName(const plat::String& name) const {
  plat::WideString column(name);
  plat::OleVariant value;
  OleCheck(Checked()->GetValueByName(column.Get(), value.OutParam()));
  return plat::FromOleVariant(value);
}

bool TvQuery::Eof() const {
  // Starts at true, so if the host succeeds without writing the flag, a read loop stops instead of
  // running on.
  VARIANT_BOOL eof = VARIANT_TRUE;
  OleCheck(Checked()->GetEof(&eof));
  return eof != VARIANT_FALSE;
}

void TvQuery::Next() const { OleCheck(Checked()->Next()); }

void TvQuery::First() const { OleCheck(Checked()->First()); }

int TvQuery::RecordCount() const {
  int32_t count = 0;
  OleCheck(Checked()->GetRecordCount(&count));
  return count;
}

// A failing HRESULT throws; a successful call that returns no field object gives false.
bool TvQuery::HasField(const plat::String& name) const {
  plat::WideString column(name);
  plat::ComPtr<IUnknown> field;
  OleCheck(Checked()->FindField(column.Get(), field.OutParam()));
  return static_cast<bool>(field);
}

}  // namespace plg
