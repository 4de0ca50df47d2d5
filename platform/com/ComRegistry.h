// The process-wide record of registered COM classes, standing in for the
// system registry that a server writes on registration and erases on removal.
#pragma once

#include <optional>
#include <vector>

#include "platform/com/ComClassInfo.h"

namespace plat {

// Records a class, replacing an earlier record of the same class ID.
void RegisterComClass(const ComClassInfo& info);
void UnregisterComClass(const CLSID& classId);
std::optional<ComClassInfo> FindRegisteredComClass(const CLSID& classId);
std::vector<ComClassInfo> RegisteredComClasses();

// Forgets every record; for tests only.
void ResetComRegistry();

}  // namespace plat
