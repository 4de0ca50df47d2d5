// The trigger check: the triggers of the plug-in's tables and, while the
// current database is under test, the plug-in's triggers on host tables. A
// trigger is known by its table and name; its owner is no part of it, so a
// text written "ON dbo.X" pairs with the catalogue's trigger of X.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/installer/DefiniceKontrol.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/NazvyZTextu.h"
#include "src/installer/Platnost.h"
#include "src/installer/SlouceniSeznamu.h"
#include "src/installer/TextySkriptu.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr TplgTxt HlTriggerChybi = 158;
constexpr TplgTxt HlTriggerPrebyva = 159;
constexpr TplgTxt HlTriggerVypnut = 160;
constexpr TplgTxt HlTriggerZmenen = 161;
constexpr StringView PolozkaTriggeru = u"$TRIGGER$";
constexpr int32_t Vypnuto = 1;

// What the check needs of one trigger's text.
struct TTrigger {
  explicit TTrigger(const TStringList& radky)
      : Text(radky.Text()), Tabulka(TabulkaZaON(Text)), Nazev(NazevTriggeru(Text)) {}
  String Text;
  String Tabulka;  // with its owner when the text names one
  String Nazev;
  String Klic() const { return BezVlastnika(Tabulka) + Nazev; }
  String Polozka() const { return String(PolozkaTriggeru) + Nazev; }
};

bool JeVypnuty(const TStringList& radky) {
  const auto* priznak = radky.Count() > 0 ? static_cast<const TCeleCislo*>(radky.Objects(0)) : nullptr;
  return priznak != nullptr && priznak->Hodnota == Vypnuto;
}

void PridejTrigger(TStringList& seznam, StringView text, bool tabulkovy) {
  auto radky = std::make_unique<TStringList>(true);
  radky->SetText(text);
  const TTrigger trigger(*radky);
  if (tabulkovy) KontrolujNazevTriggeru(trigger.Nazev);
  seznam.AddObject(trigger.Klic(), radky.release());
}

}  // namespace

void Tx::KontrolujTriggers(TStringList& SLdatabaze) {
  TStringList definice(true);
  ProPlatneTabulky(*this, [&](const TplgTabulkaDef& tabulka) {
    if (!tabulka.DefiniceTriggeru.empty()) PridejTrigger(definice, tabulka.DefiniceTriggeru, true);
  });
  if (plat::SameText(FAktDB, FTestDB)) {
    for (int32_t i = 1; const TplgExterniTrigger* trigger = VratExtTrigger(i); ++i) {
      if (PlatiProInstalator(trigger->Legislativa)) PridejTrigger(definice, trigger->TriggerSkript, false);
    }
  }
  definice.Sort();
  SLdatabaze.Sort();
  const auto pridej = [this](const TTrigger& t, TplgTxt popis, const String& skript, int umisteni) {
    PridejDoSL_Tab(BezVlastnika(t.Tabulka), t.Polozka(), VratHlasku(popis), skript, umisteni);
  };
  TSlouceni s;
  s.NejdriveVDefinicich = false;
  s.OdeberPredPridanim = true;
  s.Shoda = [&](int i, int j) {
    if (definice[i] != SLdatabaze[j]) return false;
    const TStringList& katalog = RadkyPolozky(SLdatabaze, j);
    if (TextBezKonce(RadkyPolozky(definice, i)) != TextBezKonce(katalog)) {
      const TTrigger d(RadkyPolozky(definice, i));
      pridej(d, HlTriggerZmenen, CreateNaAlter(d.Text), umKonec);
    }
    if (JeVypnuty(katalog)) {
      const TTrigger k(katalog);
      pridej(k, HlTriggerVypnut,
             Format(u"ALTER TABLE %s ENABLE TRIGGER %s", {NazevDoSkriptu(k.Tabulka), NazevDoSkriptu(k.Nazev)}),
             umNormalni);
    }
    return true;
  };
  s.Pridej = [&](int i) {
    const TTrigger d(RadkyPolozky(definice, i));
    pridej(d, HlTriggerChybi, d.Text, umKonec);
  };
  s.Odeber = [&](int j) {
    const TTrigger k(RadkyPolozky(SLdatabaze, j));
    pridej(k, HlTriggerPrebyva, Format(u"DROP TRIGGER %s", {NazevDoSkriptu(k.Nazev)}), umBrzky);
  };
  SlucSeznamy(definice, SLdatabaze, s);
}

}  // namespace plg
