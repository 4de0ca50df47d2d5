/*
 * Builds the parts shared by the planning windows and drives their life cycle. The constructor
 * creates the popup menu, the action list and the action button, and binds OnCreate and OnDestroy.
 * FormCreate restores the remembered geometry, adjusts edit controls, builds the menu from the
 * action list and creates the binder `napojovatko`. FormShow and Validace use the binder without
 * checking it, so both need FormCreate to have run first. FormDestroy stores the geometry under
 * the class name when SaveHistory is set, and then releases the binder.
 */
#include "src/ui/plgForm_Lumbra.h"

#include <utility>

#include "platform/win/Windows.h"
#include "src/runtime/THGlob.h"
#include "src/controls/DBEditTV.h"
#include "src/ui/plgFormHistorie.h"

namespace plg {

namespace {

using plat::String;

// Only a TCustomAction has a caption; for any other action the submenu gets an empty text.
String Popisek(const plat::TContainedAction& akce) {
  const auto* sPopiskem = dynamic_cast<const plat::TCustomAction*>(&akce);
  return sPopiskem != nullptr ? sPopiskem->Caption() : String();
}

}  // namespace

TfrmPlgPredek_Lumbra::TfrmPlgPredek_Lumbra(plat::TComponent* AOwner, Tarvos aTarvos)
    : TfrmPlgPredek(AOwner), FTarvos(std::move(aTarvos)) {
  SetCaption(u"frmPlgPredek_Lumbra");
  SetBounds(0, 0, 400, 300);
  PopupMenuEdit = new plat::TPopupMenu(this);
  PopupMenuEdit->SetName(u"PopupMenuEdit");
  ActionListEdit = new plat::TActionList(this);
  ActionListEdit->SetName(u"ActionListEdit");
  SpeedButtonAkce = new plat::TSpeedButton(this);
  SpeedButtonAkce->SetName(u"SpeedButtonAkce");
  SpeedButtonAkce->SetParent(this);
  SpeedButtonAkce->SetFlat(true);
  // Places the button 2 pixels from the left and bottom edges of the 400x300 design; the anchors
  // keep it in that corner when the window is resized.
  SpeedButtonAkce->SetBounds(2, ClientHeight() - 22, 20, 20);
  SpeedButtonAkce->SetAnchors(plat::akLeft | plat::akBottom);
  SpeedButtonAkce->OnClick = [this](plat::TObject* Sender) { SpeedButtonAkceClick(Sender); };
  OnCreate = [this](plat::TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](plat::TObject* Sender) { FormDestroy(Sender); };
}

void TfrmPlgPredek_Lumbra::Initialize() {
  TfrmPlgPredek::Initialize();
  HGlob().NactiHGlob(FTarvos);
}

void TfrmPlgPredek_Lumbra::FormCreate(plat::TObject*) {
  // A derived window can clear SaveHistory after calling this, so that its geometry is not stored.
  SaveHistory = true;
  zakazaneZnaky.reset();
  // Created before the geometry and menu steps; FormShow, Validace and FormDestroy depend on it.
  napojovatko = std::make_unique<TNapoj>(FTarvos, this);
  ObnovGeometrii();
  upravKomponenty();
  VytvorMenuAkci();
  // The button is shown only when the menu got at least one item or submenu.
  SpeedButtonAkce->SetVisible(PopupMenuEdit->Items().Count() > 0);
}

// Runs after the remembered geometry was applied, so the remembered position
// gives way to the centring and only the size and maximized state stay.
void TfrmPlgPredek_Lumbra::FormShow(plat::TObject* Sender) {
  TfrmPlgPredek::FormShow(Sender);
  NastaveniCtiOznamu();
  napojovatko->UpdateAndNaplnAll(true, false, false);
  doplnLabely();
}

void TfrmPlgPredek_Lumbra::FormDestroy(plat::TObject*) {
  // The geometry is stored before the binder is released.
  if (SaveHistory) UlozGeometrii();
  napojovatko.reset();
}

void TfrmPlgPredek_Lumbra::ObnovGeometrii() {
  const TPrvekHistorie* prvek = NajdiHistoriiOkna(ClassName());
  // When a class is opened for the first time, the window keeps its designed bounds.
  if (prvek == nullptr) return;
  if (prvek->IsMax)
    SetWindowState(plat::wsMaximized);
  else
    SetBounds(prvek->hLeft, prvek->hTop, prvek->hWidth, prvek->hHeight);
}

void TfrmPlgPredek_Lumbra::UlozGeometrii() {
  // The arguments follow the field order of TPrvekHistorie, height before width. When the window
  // is maximized, only the flag is used on restore.
  UlozHistoriiOkna(ClassName(), TPrvekHistorie{WindowState() == plat::wsMaximized, Left(), Top(), Height(), Width()});
}

// The first action of each category names the category's submenu and is not
// an item of its own; the others follow in the list's order.
void TfrmPlgPredek_Lumbra::VytvorMenuAkci() {
  plat::TMenuItem& koren = PopupMenuEdit->Items();
  String kategorie;
  plat::TMenuItem* podmenu = nullptr;
  for (int i = 0; i < ActionListEdit->ActionCount(); ++i) {
    plat::TContainedAction& akce = *ActionListEdit->Actions(i);
    if (akce.Category() == KategorieMimoMenu) continue;
    // Example: with the categories "", "Edit", "Edit", "View", the first action goes to the root.
    // The first "Edit" action only captions a new submenu, and the second becomes that submenu's
    // item. At "View" the Edit submenu is added to the root and a new submenu is started. A
    // category that comes back later, not next to its earlier actions, gets a second submenu.
    if (akce.Category() != kategorie) {
      // Hands the finished submenu to the root and clears `podmenu` in one step, so an
      // uncategorised action that follows lands in the root.
      if (podmenu != nullptr) koren.Add(std::exchange(podmenu, nullptr));
      kategorie = akce.Category();
      if (!kategorie.empty()) {
        podmenu = new plat::TMenuItem(PopupMenuEdit);
        podmenu->SetCaption(Popisek(akce));
        continue;
      }
    }
    auto* polozka = new plat::TMenuItem(PopupMenuEdit);
    polozka->SetAction(&akce);
    (podmenu != nullptr ? *podmenu : koren).Add(polozka);
  }
  // The submenu of the last category is still open when the loop ends.
  if (podmenu != nullptr) koren.Add(podmenu);
}

void TfrmPlgPredek_Lumbra::doplnLabely() { DoplnAkceleratory(*this, Pole, zakazaneZnaky); }

void TfrmPlgPredek_Lumbra::upravKomponenty() {
  for (int i = 0; i < ComponentCount(); ++i) {
    // Only these two edit types get the auto-size check; every other component is left alone.
    if (auto* combo = dynamic_cast<TComboEditTV*>(Components(i)))
      combo->CheckAutoSize();
    else if (auto* datum = dynamic_cast<TDateEditTV*>(Components(i)))
      datum->CheckAutoSize();
  }
}

void TfrmPlgPredek_Lumbra::SpeedButtonAkceClick(plat::TObject*) {
  plat::TPoint kurzor;
  plat::GetCursorPos(kurzor);
  // The menu opens at the mouse cursor, not under the button.
  PopupMenuEdit->Popup(kurzor.X, kurzor.Y);
}

// Leaves the action button without text.
void TfrmPlgPredek_Lumbra::NastaveniCtiOznamu() { SpeedButtonAkce->SetCaption(String()); }

bool TfrmPlgPredek_Lumbra::Validace(plat::TWinControl* ButtonOK) {
  if (ButtonOK != nullptr && ButtonOK->CanFocus()) ButtonOK->SetFocus();
  const bool platne = napojovatko->AllDataOK();
  // mrNone clears any modal result that is already set, and this is how a refusal keeps the window
  // open.
  if (!platne) SetModalResult(plat::mrNone);
  return platne;
}

}  // namespace plg
