// The class references that declarations name: the runtime creates the actions
// module of a command, and the controller of a host editor form, through these
// factories, so the declarations need not know the concrete classes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/com/ComPtr.h"
#include "platform/com/ComTypes.h"
#include "platform/core/String.h"

namespace plg {

class Tarvos;
struct TplgEditorClass;  // an editor window class; nullptr = none
struct TplgExtAkceDef;

// Root of the actions modules.
class TplgAkcePrehleduBase {
public:
  virtual ~TplgAkcePrehleduBase() = default;
  virtual plat::String SpustAkci(const plat::String& guidAkce) = 0;
};

// A class reference with its two virtual constructors: one for an overview of
// the plug-in, one for a host overview bound by an external-action declaration.
struct TplgAkcePrehleduBaseClass {
  std::function<std::unique_ptr<TplgAkcePrehleduBase>(const Tarvos&, uint8_t prehled,
                                                      const TplgEditorClass*)>
      Create;
  std::function<std::unique_ptr<TplgAkcePrehleduBase>(const Tarvos&, const TplgExtAkceDef&)>
      CreateTab;
};

struct TplgEditorControllerBaseClass {
  std::function<plat::ComPtr<IUnknown>(const Tarvos&)> Create;
};

}  // namespace plg
