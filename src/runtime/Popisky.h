// Captions of a window's controls replaced by the host's captions of the host
// attributes they stand for.
#pragma once

#include "platform/core/String.h"

namespace plat {
class TCustomForm;
class TWinControl;
}  // namespace plat

namespace plg {

class Tarvos;

// The host's caption for the attribute that a control's design-time caption
// names (prefix "." caption, the caption trimmed and without ":" and "&").
// Empty when the host has none, and then the control keeps its caption.
plat::String PrelozenyPopisek(const Tarvos& tarvos, plat::StringView popisek, plat::StringView prefix);

// Gives the control's caption the host's caption of its attribute: a check box
// with a caption of its own speaks for itself, any other control through the
// window's first label that focuses it. Without such a caption, or when the
// host knows no better one, the caption stays.
void PrelozPopisek(const Tarvos& tarvos, const plat::TCustomForm* form, plat::TWinControl* control,
                   plat::StringView prefix);

}  // namespace plg
