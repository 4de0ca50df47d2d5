// Between the platform's Variant value and the VARIANT that crosses the binary
// boundary.
#pragma once

#include "platform/com/OleAuto.h"
#include "platform/core/Variant.h"

namespace plat {

OleVariant ToOleVariant(const Variant& value);
// Raises EVariantError for a VARIANT kind that a Variant cannot hold.
Variant FromOleVariant(const OleVariant& value);

}  // namespace plat
