// The other windows of the application, disabled while a progress window is
// shown; they are enabled again once, at the latest when this object goes.
#pragma once

#include "platform/win/Messages.h"

namespace plg {

class TZakazanaOkna {
public:
  TZakazanaOkna() = default;
  ~TZakazanaOkna() { Povol(); }
  TZakazanaOkna(const TZakazanaOkna&) = delete;
  TZakazanaOkna& operator=(const TZakazanaOkna&) = delete;

  // Every visible, enabled top-level window but `okno`.
  void Zakaz(plat::HWND okno);
  void Povol();

private:
  plat::TTaskWindowList okna_;
};

}  // namespace plg
