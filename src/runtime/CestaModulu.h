// Where the plug-in's own module was loaded from.
#pragma once

#include "platform/core/String.h"

namespace plg {

// The full file name of the module that holds the plug-in's code, not of the
// host's program.
plat::String CestaModulu();

}  // namespace plg
