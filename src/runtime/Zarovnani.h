// Typed codes brought to the form the host stores them in, by the host's
// code-format settings (HGlob()).
#pragma once

#include "platform/core/String.h"

namespace plg {

enum TZarovnani { zrNic, zrTrimOnly, zrNumber, zrPoziceKVazby, zrOperace, zrRegCis, zrByte };

// zrNic leaves the text as it is; every other kind trims it first, and an
// empty trimmed text stays empty. Numbers are read with a decimal point only
// and written as whole numbers (a non-number is 0).
plat::String Zarovnej(TZarovnani zarovnani, plat::StringView text);

}  // namespace plg
