// Choosing between values, and the Null-or-Empty test of variants.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace plg {

inline plat::Variant IfThenVar(bool podminka, const plat::Variant& a, const plat::Variant& b) {
  return podminka ? a : b;
}

inline plat::String IfThenStr(bool podminka, plat::StringView a, plat::StringView b) {
  return plat::String(podminka ? a : b);
}

inline bool IsNullOrEmpty(const plat::Variant& hodnota) {
  return plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota);
}

// The default for a value that is Null or Empty.
inline plat::Variant Nvl(const plat::Variant& hodnota, const plat::Variant& vychozi) {
  return IsNullOrEmpty(hodnota) ? vychozi : hodnota;
}

}  // namespace plg
