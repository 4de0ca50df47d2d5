/*
 * Implements the actions object of an overview. The constructor resolves the overview's main
 * table, registers the standard New, Edit and Delete for each GUID the overview definition fills,
 * and pairs the object with its host instance in the manager; the destructor undoes the pairing.
 * Actions sit in a string list keyed by GUID, with a container object per entry. SpustAkci either
 * returns the registration script for the reserved GUID or runs the first handler whose GUID
 * matches without regard to case. The other methods serve item overviews and editors: they find
 * the header ID through the owning instance, find a free number through a stored procedure, and
 * report field changes.
 */
#include "src/actions/plgAkce.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/actions/plgEditor.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgSpravce.h"

namespace plg {

using plat::String;

namespace {

constexpr TplgTxt kHlaskaNovy = 11;
constexpr TplgTxt kHlaskaOprava = 12;
constexpr TplgTxt kHlaskaZrusit = 13;
constexpr TplgTxt kHlaskaEditace = 10;
// 113, 13 and 46 are the values of VK_F2, VK_RETURN and VK_DELETE (0x71, 0x0D, 0x2E).
constexpr int32_t kKlavesaF2 = 113;
constexpr int32_t kKlavesaEnter = 13;
constexpr int32_t kKlavesaDelete = 46;

TplgTabulka HlavniTabulkaPrehledu(TplgBrowse browse) {
  if (browse == bZadny) return tZadna;
  // at() throws for a browse without a declaration, so such a value fails construction before the
  // object is paired.
  return Declarations().GplgBrowse.at(browse).HlavniTabulka;
}

}  // namespace

TplgAkcePrehledu::TplgAkcePrehledu(const plg::Tarvos& tarvos, TplgBrowse browse,
                                   const TplgEditorClass* editorClass)
    : TComponent(nullptr),
      FBrowse(browse),
      FTabulka(HlavniTabulkaPrehledu(browse)),
      FTarvos(tarvos),
      FPlgEditorClass(editorClass) {
  FSetrideneAtributy = VratSetrideneAtributy(FTabulka);
  PridejStandardniAkce();
  // Paired last: a constructor that fails leaves no destructor to unpair it.
  SpravceTarvosu().NastavAkce(FTarvos, this);
}

TplgAkcePrehledu::~TplgAkcePrehledu() { SpravceTarvosu().NastavAkce(FTarvos, nullptr); }

void TplgAkcePrehledu::PridejStandardniAkce() {
  if (FBrowse == bZadny) return;
  const TplgVychoziNastaveniBrowse& definice = Declarations().GplgBrowse.at(FBrowse);
  // The handlers capture this, so each stored action runs against this object. The GUID references
  // point into the browse declaration.
  const struct {
    const String& guid;
    const char16_t* nazevSys;
    TplgTxt nazev;
    int32_t klavesa;
    TplgJednaAkce akce;
  } standardni[] = {
      {definice.GUID_ActionNew, u"ActionNew", kHlaskaNovy, kKlavesaF2, [this] { ActionNew(); }},
      {definice.GUID_ActionEdit, u"ActionEdit", kHlaskaOprava, kKlavesaEnter, [this] { ActionEdit(); }},
      {definice.GUID_ActionDelete, u"ActionDelete", kHlaskaZrusit, kKlavesaDelete, [this] { ActionDelete(); }},
  };
  for (const auto& s : standardni) {
    // An empty GUID in the definition leaves that standard action out. The three that are added
    // use kHlaskaEditace as their submenu, never write parameters, and are public.
    if (!s.guid.empty())
      PridejAkciTxt(s.nazevSys, s.nazev, s.akce, s.guid, kHlaskaEditace, s.klavesa, kzpNikdy, String(), false, 0,
                    true);
  }
}

void TplgAkcePrehledu::PridejAkci(const String& nazevSys, const String& nazev, TplgJednaAkce akce, const String& guid,
                                  const String& nazevPodmenu, int32_t hotKey, TKdyZapsatParametry kdyZapsatParametry,
                                  const String& parametry, bool verejna) {
  // A GUID that KontrolujGUIDAkce rejects leaves the list unchanged, because nothing has been
  // built yet.
  KontrolujGUIDAkce(guid);
  auto kontejner = std::make_unique<TplgAkctionContainer>();
  kontejner->NazevSys = nazevSys;
  kontejner->Nazev = nazev;
  kontejner->Akce = std::move(akce);
  kontejner->GUID = guid;
  kontejner->NazevPodmenu = nazevPodmenu;
  kontejner->HotKey = hotKey;
  kontejner->KdyZapsatParametry = kdyZapsatParametry;
  kontejner->Parametry = parametry;
  kontejner->Verejna = verejna;
  PridejKontejner(std::move(kontejner));
}

void TplgAkcePrehledu::PridejAkciTxt(const String& nazevSys, TplgTxt nazevTxt, TplgJednaAkce akce, const String& guid,
                                     TplgTxt nazevPodmenuTxt, int32_t hotKey, TKdyZapsatParametry kdyZapsatParametry,
                                     const String& parametry, bool pridatOddelovacMenu, TplgTxt napovedaTxt,
                                     bool verejna) {
  KontrolujGUIDAkce(guid);
  auto kontejner = std::make_unique<TplgAkctionContainer>();
  kontejner->NazevSys = nazevSys;
  // The captions are looked up in the catalogue now, and their numbers are kept alongside in
  // NazevTxt and NazevPodmenuTxt.
  kontejner->Nazev = VratHlasku(nazevTxt);
  kontejner->NazevTxt = nazevTxt;
  kontejner->Akce = std::move(akce);
  kontejner->GUID = guid;
  kontejner->NazevPodmenu = VratHlasku(nazevPodmenuTxt);
  kontejner->NazevPodmenuTxt = nazevPodmenuTxt;
  kontejner->HotKey = hotKey;
  kontejner->KdyZapsatParametry = kdyZapsatParametry;
  kontejner->Parametry = parametry;
  kontejner->PridatOddelovacMenu = pridatOddelovacMenu;
  kontejner->NapovedaTxt = napovedaTxt;
  kontejner->Verejna = verejna;
  PridejKontejner(std::move(kontejner));
}

// The list does not refuse a second action with the same GUID: the installer
// checks the GUIDs when it registers them.
void TplgAkcePrehledu::PridejKontejner(std::unique_ptr<TplgAkctionContainer> akce) {
  const String guid = akce->GUID;
  FSeznamAkci.AddObject(guid, akce.release());
}

String TplgAkcePrehledu::SpustAkci(const String& guidAkce) {
  // The reserved GUID short-circuits: no handler runs, and the returned script covers this
  // object's whole list under its class name.
  if (JeGUIDRegistraceAkci(guidAkce)) return RegistraceAkci(FTarvos, FSeznamAkci, ClassName());
  for (int i = 0; i < FSeznamAkci.Count(); ++i) {
    // Only the first matching GUID is considered, since the loop breaks after it. A container
    // without a handler does nothing.
    if (!plat::SameText(FSeznamAkci[i], guidAkce)) continue;
    const auto* akce = static_cast<const TplgAkctionContainer*>(FSeznamAkci.Objects(i));
    if (akce->Akce) akce->Akce();
    break;
  }
  return String();
}

bool TplgAkcePrehledu::GetIDHlavicky(int32_t& idHlavicky) {
  const plg::Tarvos vlastnik = SpravceTarvosu().VratVlastnika(FTarvos);
  if (!vlastnik) {
    FTarvos.ShowError(u"NastavIDHlavickyDoRadku: Není přiřazen TarvosVlastnik!");
    return false;
  }
  // The owner's record in the editor is used only when the owner's actions object has both an
  // editor and a dataset; otherwise the ID is the owner's current row.
  const auto* akceVlastnika = dynamic_cast<const TplgAkcePrehledu*>(SpravceTarvosu().VratAkcePrehledu(vlastnik));
  if (akceVlastnika != nullptr && akceVlastnika->FPlgEditor != nullptr && akceVlastnika->FMemDataSet)
    idHlavicky = akceVlastnika->PoleID().AsInteger();
  else
    idHlavicky = VratAktualniID(vlastnik);
  return true;
}

bool TplgAkcePrehledu::NastavIDHlavickyDoRadku(plat::TField& poleNaRadku) {
  int32_t id = 0;
  if (!GetIDHlavicky(id)) return false;
  poleNaRadku.SetAsInteger(id);
  return true;
}

int32_t TplgAkcePrehledu::NajdiPrvniVolny(TplgTabulka tabulka, const String& atribut, const String& where, int32_t min,
                                          int32_t max, bool plnitMezery) {
  const String jmeno = VratJmenoSysTabulky(tabulka);
  // An empty range, such as min 10 with max 5, or a table without a system name gives -1 without
  // asking the database.
  if (min > max || jmeno.empty()) return -1;
  // Every text argument goes through QuotedStrN. The sixth argument is always 0, and the last is 1
  // or 0 for plnitMezery.
  const plat::Variant volny =
      FTarvos
          .OpenSql(plat::Format(u"EXEC dbo.hp_NajdiPrvniVolny %s,%s,%d,%d,%s,0,%d",
                                {QuotedStrN(jmeno), QuotedStrN(atribut), min, max, QuotedStrN(where), plnitMezery ? 1 : 0}))
          .GetValue(0);
  if (plat::VarIsNull(volny)) return -1;
  const int64_t cislo = volny.AsInt64();
  // The answer is read as 64-bit and checked against the range before narrowing, so a value
  // outside min..max comes back as -1.
  return cislo >= min && cislo <= max ? static_cast<int32_t>(cislo) : -1;
}

bool TplgAkcePrehledu::FieldWasChanged(const plat::TField& pole) const {
  // Without a dataset, no field counts as changed.
  return FMemDataSet && FMemDataSet->Zmeneno(pole);
}

// The class reference for the plain module, built by TridaAkci with TplgAkcePrehledu itself.
const TplgAkcePrehleduBaseClass TplgAkcePrehleduTrida = TridaAkci<TplgAkcePrehledu>();

}  // namespace plg
