/*
 * Keeps one record per class ID in a process-wide vector searched linearly.
 */
#include "platform/com/ComRegistry.h"

#include <algorithm>

#include "platform/com/Guid.h"

namespace plat {

namespace {

// The function-local static is created on the first call to any registry function.
std::vector<ComClassInfo>& Records() {
  static std::vector<ComClassInfo> records;
  return records;
}

// Returns the end iterator when no record has the class ID.
auto RecordOf(const CLSID& classId) {
  return std::find_if(Records().begin(), Records().end(),
                      [&](const ComClassInfo& record) { return record.classId == classId; });
}

}  // namespace

void RegisterComClass(const ComClassInfo& info) {
  // Replacing in place keeps the record's position in the list.
  if (auto record = RecordOf(info.classId); record != Records().end()) {
    *record = info;
  } else {
    Records().push_back(info);
  }
}

void UnregisterComClass(const CLSID& classId) {
  // Unregistering an unknown class ID does nothing.
  if (auto record = RecordOf(classId); record != Records().end()) Records().erase(record);
}

std::optional<ComClassInfo> FindRegisteredComClass(const CLSID& classId) {
  if (auto record = RecordOf(classId); record != Records().end()) return *record;
  return std::nullopt;
}

// Returns a copy, so later registrations do not change the caller's list.
std::vector<ComClassInfo> RegisteredComClasses() { return Records(); }

void ResetComRegistry() { Records().clear(); }

}  // namespace plat
