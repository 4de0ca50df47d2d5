// Host value-conversion texts (lines value=caption) read the other way round.
#pragma once

#include <memory>

#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

// One item caption=value per line value=caption, so that a typed caption
// finds its stored value; a line without "=" becomes the line and "=".
std::unique_ptr<plat::TStringList> ObratSeznamKonverze(plat::StringView text);

}  // namespace plg
