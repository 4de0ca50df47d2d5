// The callbacks through which a window tells its bindings what they need to
// know only when they need it. Each is unassigned (empty) when not given.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plg {

// Runs after the bound value changed.
using TProcZmena = std::function<void()>;
// An SQL condition composed by the window at the time it is asked for.
using TGetWhereSys = std::function<plat::String()>;
// The caption of the selection dialog.
using TGetTitulekPrenos = std::function<plat::String()>;
// The ID of a goods item.
using TGetIDKmeneZbozi = std::function<int32_t()>;

// When the goods binding offers to change the variant: while editable, never,
// or even when read-only.
enum TJakZobrazitVarianty { jzvAno, jzvNe, jzvAnoVzdy };

}  // namespace plg
