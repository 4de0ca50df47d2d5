#include "src/runtime/CestaModulu.h"

#include "platform/win/Windows.h"

namespace plg {

namespace {
// Any address inside the module names it.
const char kZnackaModulu = 0;
}  // namespace

plat::String CestaModulu() { return plat::GetModuleFileName(&kZnackaModulu); }

}  // namespace plg
