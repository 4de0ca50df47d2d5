// The readers of triggers, stored procedures and user functions.
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/installer/CteniKatalogu.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/NazvyZTextu.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr StringView Vlastnik = u"dbo.";
// DelkaVlastnika is the length of Vlastnik. Names are matched in the catalogue without it and
// keyed again with it prepended.
constexpr size_t DelkaVlastnika = 4;

String DotazTriggeru(StringView tabulky, StringView podminka) {
  // The first column concatenates the parent table and trigger names to form the key. The tables
  // are put in here, while podminka keeps %s slots for the caller's Format.
  return Radky({u"SELECT o2.name + sys.objects.name,", u"sys.sql_modules.definition,",
                u"OBJECTPROPERTY(sys.objects.object_id,'ExecIsTriggerDisabled'),", u"sys.objects.name",
                u"FROM sys.objects", u"JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id",
                u"JOIN sys.objects o2 ON o2.object_id = sys.objects.parent_object_id", u"AND sys.objects.type='TR'",
                Format(u"AND o2.name IN(%s)", {tabulky}), podminka});
}

}  // namespace

std::unique_ptr<TStringList> TCteniKatalogu::CtiTriggery() {
  String hostitelske;
  TStringList jmena;
  // The scan runs from entry 1 until VratExtTrigger returns null. It collects the host tables and
  // trigger names of the external triggers valid for the installer.
  for (int i = 1; const TplgExterniTrigger* trigger = VratExtTrigger(i); ++i) {
    if (!PlatiProInstalator(trigger->Legislativa)) continue;
    hostitelske += (hostitelske.empty() ? u"" : u",") + QuotedStrN(trigger->JmenoTabulky);
    jmena.Add(NazevTriggeru(trigger->TriggerSkript));
  }
  // Sorting comes after the list is filled, which allows the Find at 759.
  jmena.SetSorted(true);
  TabulkyTestovaneDB();
  auto seznam = std::make_unique<TStringList>(true);
  const auto pridej = [&](const TvQuery& q) {
    auto radky = RadkyOdCreate(TextHodnoty(q, 1));
    // The first line is replaced by the same text carrying the trigger's disabled flag. An empty
    // definition gives no lines and so no flag.
    if (radky->Count() > 0) {
      const String prvni = radky->Strings(0);
      radky->Delete(0);
      radky->InsertObject(0, prvni, new TCeleCislo(CisloHodnoty(q, 2)));
    }
    // The key is the upper-cased table name followed by the trigger name, and the list takes the
    // lines by release.
    seznam->AddObject(plat::UpperCase(TextHodnoty(q, 0)), radky.release());
  };
  if (!FTabWhere.empty()) {
    // For plug-in tables, triggers named et_ or et_ntf_ followed by their table's name are left
    // out. The four literals fill the four %s slots in order.
    const String dotaz = Format(DotazTriggeru(FTabWhere, Radky({u"AND sys.objects.name NOT LIKE %s+o2.name+%s ",
                                                                 u"AND sys.objects.name NOT LIKE %s+o2.name+%s "})),
                                {QuotedStrN(u"et_"), QuotedStrN(u"%"), QuotedStrN(u"et_ntf_"), QuotedStrN(u"%")});
    ProRadky(FTarvos, dotaz, pridej);
  }
  // Host tables are read only when the database under test is the current one. Only their triggers
  // named et_ followed by the table name are read, and of those only ones whose name is in jmena.
  if (!hostitelske.empty() && plat::SameText(FAktDB, FTestDB)) {
    const String dotaz = Format(DotazTriggeru(hostitelske, u"AND sys.objects.name LIKE %s+o2.name+%s "),
                                {QuotedStrN(u"et_"), QuotedStrN(u"%")});
    ProRadky(FTarvos, dotaz, [&](const TvQuery& q) {
      int at = 0;
      if (jmena.Find(plat::UpperCase(TextHodnoty(q, 3)), at)) pridej(q);
    });
  }
  return seznam;
}

// What the reader needs of a procedure or function definition.
struct TPohledProgramu {
  // These are references into the definition, so the view must not outlive the definition it came
  // from.
  const String& Text;
  const TplgMnozinaLegislativa& Legislativa;
  const String& Databaze;
};

template <typename Definice>
std::optional<TPohledProgramu> Pohled(const Definice* definice) {
  // A null definition marks the end of the list and stops the loop in CtiProgramy.
  if (definice == nullptr) return std::nullopt;
  return TPohledProgramu{definice->Text, definice->Legislativa, definice->Databaze};
}

struct TCteniKatalogu::TDruhProgramu {
  std::optional<TPohledProgramu> (*Definice)(int32_t);  // nullopt past the last
  String (*Nazev)(StringView, int32_t&);
  void (*KontrolaNazvu)(const String&);
  StringView Typ;  // the query's condition on the object type
};

TCteniKatalogu::TProgramy TCteniKatalogu::CtiProgramy(const TDruhProgramu& druh) {
  TProgramy programy;
  String seznamJmen;
  // Entry 0 is empty, so the scan starts at 1.
  for (int32_t i = 1; const auto definice = druh.Definice(i); ++i) {
    if (!PlatiProInstalator(definice->Legislativa)) continue;
    // An empty Databaze means the current database, FAktDB.
    const String& databaze = definice->Databaze.empty() ? FAktDB : definice->Databaze;
    if (!plat::SameText(databaze, FTestDB)) continue;
    int32_t pozice = 0;
    const String nazev = druh.Nazev(definice->Text, pozice);
    druh.KontrolaNazvu(nazev);
    String text = definice->Text;
    // Nazev reports in pozice where Vlastnik is to be inserted. A pozice of 0 leaves the text as
    // declared.
    if (pozice > 0) text.insert(static_cast<size_t>(pozice), Vlastnik);
    auto radky = std::make_unique<TStringList>(true);
    radky->SetText(text);
    // Zdrojak is created only on the first matching definition, so it stays nullptr when none is
    // for this database.
    if (!programy.Zdrojak) programy.Zdrojak = std::make_unique<TStringList>(true);
    programy.Zdrojak->AddObject(nazev, radky.release());
    // The catalogue stores names without the owner, so the first DelkaVlastnika characters are
    // dropped for the IN() list.
    seznamJmen += (seznamJmen.empty() ? u"" : u",") + QuotedStrN(nazev.substr(DelkaVlastnika));
  }
  if (seznamJmen.empty()) return programy;
  programy.Databaze = std::make_unique<TStringList>(true);
  const String dotaz = Radky({u"SELECT sys.objects.name,", u"sys.sql_modules.definition", u"FROM sys.objects",
                              u"JOIN sys.sql_modules ON sys.objects.object_id = sys.sql_modules.object_id", druh.Typ,
                              u"AND sys.objects.name IN(%s)"});
  ProRadky(FTarvos, Format(dotaz, {seznamJmen}), [&](const TvQuery& q) {
    // The catalogue name gets Vlastnik prepended and is upper-cased, so it keys the same way as
    // the definition names.
    programy.Databaze->AddObject(plat::UpperCase(String(Vlastnik) + TextHodnoty(q, 0)),
                                 RadkyOdCreate(TextHodnoty(q, 1)).release());
  });
  return programy;
}

TCteniKatalogu::TProgramy TCteniKatalogu::CtiUlozeneProcedury() {
  return CtiProgramy({[](int32_t i) { return Pohled(VratUlozenouProceduru(i)); }, NazevProcedury,
                      [](const String& nazev) { KontrolujNazevProcedury(nazev); }, u"WHERE sys.objects.type = 'P'"});
}

TCteniKatalogu::TProgramy TCteniKatalogu::CtiUzivatelskeFunkce() {
  // The object types are 'FN' scalar, 'IF' inline table-valued and 'TF' table-valued functions.
  return CtiProgramy({[](int32_t i) { return Pohled(VratUzivatelskouFunkci(i)); }, NazevFunkce,
                      [](const String& nazev) { KontrolujNazevFunkce(nazev); },
                      u"WHERE sys.objects.type IN('FN','IF','TF')"});
}

}  // namespace plg
