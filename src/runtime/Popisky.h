// Captions of a window's controls replaced by the host's captions of the host
// attributes they stand for.
#pragma once

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// The host's caption for the attribute that a control's design-time caption
// names (prefix "." caption, the caption trimmed and without ":" and "&").
// Empty when the host has none, and then the control keeps its caption.
plat::String PrelozenyPopisek(const Tarvos& tarvos, plat::StringView popisek, plat::StringView prefix);

}  // namespace plg
