// Placing a control on a window as its form resource does: the window owns it,
// it has its name and lies on its parent.
#pragma once

#include "platform/ui/Form.h"

namespace plg {

template <class T>
T* VytvorOvladac(plat::TCustomForm& okno, plat::TWinControl& rodic, plat::StringView jmeno) {
  auto* ovladac = new T(&okno);
  ovladac->SetName(jmeno);
  ovladac->SetParent(&rodic);
  return ovladac;
}

}  // namespace plg
