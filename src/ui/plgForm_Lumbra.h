// The base of the maker's planning windows. Besides what every plug-in window
// does, it keeps the host interface of the call, loads the host's code
// settings, gives each window class back the size it had when last closed,
// offers the window's commands in a menu behind a small button, gives every
// labelled control an accelerator letter of its own, and owns the binder of
// the window's edit controls.
#pragma once

#include <memory>

#include "host/Tarvos.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "src/binding/NapojPlg.h"
#include "src/ui/plgForm.h"
#include "src/ui/plgFormAkceleratory.h"

namespace plg {

// Actions of this category stay out of the action menu.
inline constexpr char16_t KategorieMimoMenu[] = u"NO_PopupMenu";

class TfrmPlgPredek_Lumbra : public TfrmPlgPredek {
public:
  // A derived window puts its commands into ActionListEdit while it is built.
  TfrmPlgPredek_Lumbra(plat::TComponent* AOwner, Tarvos aTarvos);

  // The inherited creation (OnCreate included), then the host's code settings.
  void Initialize() override;

  plat::TPopupMenu* PopupMenuEdit;
  plat::TActionList* ActionListEdit;
  plat::TSpeedButton* SpeedButtonAkce;

  // Bound to OnCreate, OnShow and OnDestroy; a derived window that handles
  // these itself overrides them and calls these first.
  virtual void FormCreate(plat::TObject* Sender);
  void FormShow(plat::TObject* Sender) override;
  virtual void FormDestroy(plat::TObject* Sender);

  void doplnLabely();
  void upravKomponenty();
  void SpeedButtonAkceClick(plat::TObject* Sender);

  // Sets the window's texts; a derived window that has texts of its own
  // overrides it and calls this.
  virtual void NastaveniCtiOznamu();
  // For an OK handler: finishes a pending edit by focusing ButtonOK, then asks
  // the binder; a refusal keeps the window open.
  virtual bool Validace(plat::TWinControl* ButtonOK);

protected:
  TMnozinaZnaku Pole;
  Tarvos FTarvos;
  std::unique_ptr<TNapoj> napojovatko;
  TMnozinaZnaku zakazaneZnaky;
  bool SaveHistory = false;

private:
  void ObnovGeometrii();
  void UlozGeometrii();
  void VytvorMenuAkci();
};

}  // namespace plg
