// What a COM class is registered as.
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/core/String.h"

namespace plat {

// An in-process server creates a new object for every creation request.
enum class ComInstancing { MultiInstance };

// Every call arrives on the thread that created the object.
enum class ComThreadingModel { Apartment };

struct ComClassInfo {
  CLSID classId{};
  String className;
  String description;
  ComInstancing instancing = ComInstancing::MultiInstance;
  ComThreadingModel threadingModel = ComThreadingModel::Apartment;
};

}  // namespace plat
