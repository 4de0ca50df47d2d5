// Calls into the simulated host as the module makes them: through the binary
// interface, with the failure code turned back into an exception by OleCheck.
#pragma once

#include "host/TarvosIntf.h"
#include "platform/com/ComPtr.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/com/VariantConv.h"
#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace simtest {

using plat::String;
using plat::Variant;

inline plat::ComPtr<ITvQuery> OpenSql(ITarvos& host, const String& sql) {
  plat::ComPtr<ITvQuery> query;
  plat::OleCheck(host.OpenSql(plat::WideString(sql).Get(), query.OutParam()));
  return query;
}

inline void ExecSql(ITarvos& host, const String& sql) { plat::OleCheck(host.ExecSql(plat::WideString(sql).Get())); }

inline Variant Value(ITvQuery& query, int32_t index) {
  plat::OleVariant value;
  plat::OleCheck(query.GetValue(index, value.OutParam()));
  return plat::FromOleVariant(value);
}

inline Variant ValueByName(ITvQuery& query, const String& name) {
  plat::OleVariant value;
  plat::OleCheck(query.GetValueByName(plat::WideString(name).Get(), value.OutParam()));
  return plat::FromOleVariant(value);
}

// The text of the exception that a call raises; empty when it raises none.
template <class F>
String FailureText(F&& call) {
  try {
    call();
  } catch (const plat::Exception& e) {
    return e.Message();
  }
  return String();
}

}  // namespace simtest
