// The actions of an overview: the commands that the plug-in adds to a host
// overview, each with a GUID and a handler, and for the plug-in's own tables
// the standard New, Edit and Delete, which edit one record of the overview's
// main table in memory, hold it locked in the database while it is open and
// write it back.
//
// An actions object lives for one host call. While it lives it is paired with
// the calling host instance, so that item overviews opened from its windows
// find it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/Tarvos.h"
#include "platform/core/StringList.h"
#include "platform/core/Variant.h"
#include "platform/ui/Component.h"
#include "platform/ui/DataSource.h"
#include "src/actions/plgQuery.h"
#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgEnums.h"

namespace plg {

class TfrmPlgEditor;

// When the parameters of an action are written to the host's command table.
enum TKdyZapsatParametry : uint8_t { kzpNikdy, kzpInsert, kzpInsertUpdate };

// The handler of an action.
using TplgJednaAkce = std::function<void()>;

// One registered action.
class TplgAkctionContainer : public plat::TObject {
public:
  plat::String NazevSys;
  plat::String Nazev;
  TplgTxt NazevTxt = 0;  // 0: the caption is given as text
  TplgJednaAkce Akce;
  plat::String GUID;  // in braces
  int32_t HotKey = 0;  // virtual-key code; 0 = none
  bool Verejna = false;
  plat::String NazevPodmenu;  // empty: no submenu
  TplgTxt NazevPodmenuTxt = 0;
  TKdyZapsatParametry KdyZapsatParametry = kzpNikdy;
  plat::String Parametry;
  bool PridatOddelovacMenu = false;
  plat::String Napoveda;
  TplgTxt NapovedaTxt = 0;
};

class TplgAkcePrehledu : public TplgAkcePrehleduBase, public plat::TComponent {
public:
  // For an overview of the plug-in (`browse`), or bZadny for a host overview.
  TplgAkcePrehledu(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
  ~TplgAkcePrehledu() override;

  TplgBrowse Browse() const { return FBrowse; }
  const plg::Tarvos& Tarvos() const { return FTarvos; }
  TplgTabulka HlavniTabulka() const { return FTabulka; }
  TfrmPlgEditor* PlgEditor() const { return FPlgEditor; }
  const plat::TStringList& SetrideneAtributy() const { return *FSetrideneAtributy; }

  // Runs the action registered under the GUID (compared without regard to
  // case; an unknown GUID does nothing) and returns ''; for the reserved GUID
  // returns the script that registers the actions and runs nothing.
  plat::String SpustAkci(const plat::String& guidAkce) override;

  // The ID of the header record for an item overview: the record open in the
  // editor of the owning host instance, else that instance's current row.
  // Without an owning instance the user is told and the answer is false.
  bool GetIDHlavicky(int32_t& idHlavicky);
  bool NastavIDHlavickyDoRadku(plat::TField& poleNaRadku);
  // The first number from `min` to `max` not used in the column, by the
  // host's procedure; -1 when there is none or the range is empty.
  int32_t NajdiPrvniVolny(TplgTabulka tabulka, const plat::String& atribut, const plat::String& where, int32_t min,
                          int32_t max, bool plnitMezery);
  // Whether the field has been changed since the record was loaded and locked.
  bool FieldWasChanged(const plat::TField& pole) const;

protected:
  // Registers an action whose captions are texts; the reserved GUID raises.
  void PridejAkci(const plat::String& nazevSys, const plat::String& nazev, TplgJednaAkce akce,
                  const plat::String& guid, const plat::String& nazevPodmenu = plat::String(), int32_t hotKey = 0,
                  TKdyZapsatParametry kdyZapsatParametry = kzpNikdy, const plat::String& parametry = plat::String(),
                  bool verejna = true);
  // Registers an action whose captions are catalogue messages.
  void PridejAkciTxt(const plat::String& nazevSys, TplgTxt nazevTxt, TplgJednaAkce akce, const plat::String& guid,
                     TplgTxt nazevPodmenuTxt, int32_t hotKey, TKdyZapsatParametry kdyZapsatParametry,
                     const plat::String& parametry, bool pridatOddelovacMenu, TplgTxt napovedaTxt, bool verejna);

  // Called when a new record has its default values; `prerusit` ends the action.
  virtual void OnNovaVeta(const plat::TFields& pole, bool& prerusit, bool prvniPruchod) {}
  // The standard actions run only on the plug-in's own views.
  virtual bool PovolitStandardniAkce();
  virtual void ActionNew();
  virtual void ActionEdit();
  virtual void ActionDelete();
  // SQL run inside the write transaction after an insert or a changed
  // update, with @ID holding the record's ID; empty: none.
  virtual plat::String AfterInsertSkript() { return plat::String(); }
  virtual plat::String AfterUpdateSkript() { return plat::String(); }

private:
  void PridejKontejner(std::unique_ptr<TplgAkctionContainer> akce);
  void PridejStandardniAkce();
  bool StandardniAkceDostupna(bool sAktualnimRadkem);

  // The steps of the standard New and Edit. The dataset with the mode mark
  // exists, reset, while the body runs.
  bool MaEditor() const;
  void SDatasetem(int32_t znacka, const std::function<void()>& telo);
  void KrokReset();
  void KrokVyprazdneni();
  bool KrokNacteni(const plat::String& id);
  bool KrokZamceni(bool ulozit);
  void ZamkniNovyNeboVolny(bool ulozit);
  void PripojitPredUlozenim();
  void KrokEditoru();
  void ZobrazEditor();
  void ObnovPrehled(bool novy);
  void VyplnVychoziHodnoty();
  void PredUlozenim();
  void PoZruseni();
  plat::String JmenoTabulky() const;
  plat::TField& PoleID() const;

  TplgBrowse FBrowse;
  TplgTabulka FTabulka;
  std::unique_ptr<plat::TStringList> FSetrideneAtributy;
  plat::TStringList FSeznamAkci{true};
  plat::TOwned<plat::TDataSource> FDataSourceEdit;
  plat::TOwned<TplgQuery> FMemDataSet;
  TfrmPlgEditor* FPlgEditor = nullptr;
  plg::Tarvos FTarvos;
  plat::Variant FLastID = plat::Null();
  const TplgEditorClass* FPlgEditorClass;
};

// The class reference of an actions module: both constructors create T; for
// a host overview with bZadny and the external action's editor class.
template <class T>
TplgAkcePrehleduBaseClass TridaAkci() {
  return TplgAkcePrehleduBaseClass{
      [](const Tarvos& tarvos, uint8_t prehled, const TplgEditorClass* editor) -> std::unique_ptr<TplgAkcePrehleduBase> {
        return std::make_unique<T>(tarvos, static_cast<TplgBrowse>(prehled), editor);
      },
      [](const Tarvos& tarvos, const TplgExtAkceDef& definice) -> std::unique_ptr<TplgAkcePrehleduBase> {
        return std::make_unique<T>(tarvos, bZadny, definice.EditorClass);
      }};
}

// The framework's plain module: the standard actions and nothing else.
extern const TplgAkcePrehleduBaseClass TplgAkcePrehleduTrida;

}  // namespace plg
