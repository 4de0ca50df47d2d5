/*
 * Holds the process-wide count of live counted COM objects, which ComObject's constructor and
 * destructor change.
 */
#include "platform/com/ComObject.h"

namespace plat {

namespace {
int32_t liveObjects = 0;
}  // namespace

int32_t ComObjectCount() noexcept { return liveObjects; }

void detail::CountComObject(int32_t change) noexcept { liveObjects += change; }

}  // namespace plat
