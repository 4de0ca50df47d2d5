/*
 * Implements the two commands of the projects overview. The plan command opens the plan editor and
 * then refreshes the overview. The export gathers its inputs in a fixed order, and each step can
 * end it: the marked IDs, the options window, the subordinate projects and stages, and the target
 * folder. It then fills a temporary table with the chosen rows, reads the first marked project and
 * hands the file name to ExportDleEtap or ExportDleUloh, reporting the outcome in a progress list.
 * The table is dropped and the list is shown before any failure is passed on.
 */
#include "src/planning/pdmProjekty.h"

#include <exception>

#include "host/TvQuery.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Application.h"
#include "platform/win/FolderBrowser.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/pfrEditacePlan.h"
#include "src/planning/pfrExpHarm.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/runtime/TempTabulky.h"
#include "src/ui/frAkceList.h"

namespace plg {

using plat::String;
using plat::StringView;

const TplgAkcePrehleduBaseClass TdmProjektyTrida = TridaAkci<TdmProjekty>();

namespace {

constexpr int32_t kPrehledProjektuAEtap = 11803;
// Subtracted from the year to shorten it in the file name: 2024 gives 24.
constexpr int32_t kRokBezStoleti = 2000;
const String kOznaceneProjekty = u"#OznProjektyAEtapy";
const String kNazevSeznamu = u"Export harmonogramu";
constexpr int kSloupecPrubehu = 1;

// 3 gives "03" and 12 gives "12".
String DvemaCislicemi(int cislo) { return (cislo < 10 ? u"0" : u"") + plat::IntToStr(cislo); }

// The project that the export writes: the first row of the marked ones.
struct TProjekt {
  int32_t ID = 0;
  String Cislo;
  bool BezTerminu = false;
};

bool NactiProjekt(const Tarvos& tarvos, const String& IDs, TProjekt& projekt) {
  // The CASE yields 1 when either planned date is missing, and a missing number reads as empty
  // text. IDs goes into IN unchanged. There is no ORDER BY, so among several marked projects the
  // row read is whichever the server returns first.
  const TvQuery q = tarvos.OpenSql(plat::Format(
      u"SELECT ID, isnull(CisloZakazky,''), \r  CASE WHEN (DatumStartPlan IS NULL OR DatumKonecPlan IS NULL) THEN 1 "
      u"ELSE 0 END \rFROM TabGprProjektyView \rWHERE ID IN (%s)",
      {IDs}));
  if (q.Eof()) return false;
  projekt = {q.GetValue(0).AsInteger(), plat::VarToStr(q.GetValue(1)), q.GetValue(2).AsInteger() == 1};
  return true;
}

}  // namespace

// With rok 2024, mesic 3 and den 7 decoded from datum, folder D:\Exp, number P12 and the tasks
// form, the result is D:\Exp\P12_TP_24_03_07_úlohy.xlsx.
String NazevSouboruHarmonogramu(StringView slozka, StringView cisloProjektu, plat::TDateTime datum, int32_t TypExp) {
  int rok = 0, mesic = 0, den = 0;
  plat::DecodeDate(datum, rok, mesic, den);
  return String(slozka) + u"\\" + String(cisloProjektu) + u"_TP_" + plat::IntToStr(rok - kRokBezStoleti) + u"_" +
         DvemaCislicemi(mesic) + u"_" + DvemaCislicemi(den) + (TypExp == kExportDleUloh ? u"_úlohy.xlsx" : u".xlsx");
}

TdmProjekty::TdmProjekty(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass)
    : TplgAkcePrehledu_Lumbra(tarvos, browse, editorClass) {
  PridejAkci(u"ActionExpHarm", u"Export harmonogramu", [this] { ActionExpHarmExecute(); },
             u"{6E8012E2-4837-4463-A6F6-61F47461E8CE}");
  PridejAkci(u"ActionEditacePlanu", u"Editace plánu", [this] { ActionEditacePlanuExecute(); },
             u"{6E407127-7B9D-4064-8D8E-AD91C811FA8D}", u"Plán kapacit");
}

void TdmProjekty::ActionEditacePlanuExecute() {
  TfrmPlgEditacePlanu::go(Tarvos());
  Tarvos().RefreshBrowse(true);
}

// A cancelled window or dialog ends the command silently. The progress list
// stays until the user closes it, also after a failure, whose text then
// leaves the call.
void TdmProjekty::ActionExpHarmExecute() {
  const String IDs = VratOznaceneID(Tarvos());
  if (IDs.empty()) return;
  int32_t TypExp = kExportDleEtap;
  bool bezZmen = false;
  if (!TfrmExpHarm::go(Tarvos(), TypExp, bezZmen)) return;

  // Keeps the rows whose parent number is the number of a marked project. With bezZmen set (%1 =
  // 1), rows whose name contains ZMĚNA are left out as well.
  const String filtr = plat::Format(
      u"TabGprProjektyView.NadrizenaZak IN (SELECT gpv2.CisloZakazky FROM TabGprProjektyView gpv2 WHERE gpv2.ID IN "
      u"(%0:s))\rAND (%1:d=0 OR (%1:d=1 AND CHARINDEX(N'ZMĚNA',TabGprProjektyView.Nazev)=0))",
      {IDs, bezZmen ? 1 : 0});
  plat::Variant vybrane, nazvy;
  if (!Tarvos().SelectFromBrowseEx(kPrehledProjektuAEtap, u"ID", u"Nazev", vybrane, nazvy, filtr,
                                   u"Vyberte konkrétní podřízené projekty a etapy", true, false, 0))
    return;
  String slozka;
  if (!plat::BrowseForFolder({plat::Application().Handle(), u"Vyberte složku", String(), String(),
                              plat::BIF_RETURNONLYFSDIRS},
                             slozka))
    return;

  // Created before the try, so the list exists and is shown by setModalAndKill whatever happens
  // afterwards.
  TVlastnikOkna<TAkceList> seznam =
      TAkceList::CreateAkce(kNazevSeznamu, {u"Číslo projektu", 200, u"Průběh", 500}, 0, 100, nullptr);
  std::exception_ptr chyba;
  try {
    NaplnTempTabulku(Tarvos(), plat::VarToStr(vybrane), kOznaceneProjekty);
    TProjekt projekt;
    if (NactiProjekt(Tarvos(), IDs, projekt)) {
      const String soubor = NazevSouboruHarmonogramu(slozka, projekt.Cislo, plat::Date(), TypExp);
      seznam->AddRadek(TAkceList::FStRuning, {projekt.Cislo});
      // A project without both planned dates gets an error line and no file.
      if (projekt.BezTerminu) {
        seznam->EditLastRadek(TAkceList::FStError, {kSloupecPrubehu},
                              {u"Projekt nemá vyplněné plánované zahájení nebo ukončení - nelze generovat!"});
      } else {
        const bool zapsano = TypExp == kExportDleUloh ? ExportDleUloh(soubor, projekt.ID, bezZmen)
                                                      : ExportDleEtap(soubor, projekt.ID, bezZmen);
        if (zapsano)
          seznam->EditLastRadek(TAkceList::FStOk, {kSloupecPrubehu}, {u"Dokončeno!"});
        else
          seznam->EditLastRadek(TAkceList::FStError, {kSloupecPrubehu},
                                {u"Projekt nemá harmonogram k exportu - nelze generovat!"});
      }
    }
  } catch (...) {
    chyba = std::current_exception();
  }
  // The table is dropped even after a failure. A failure of the drop itself is kept only when
  // nothing failed before, so the first error is the one rethrown.
  try {
    ZrusTempTabulku(Tarvos(), kOznaceneProjekty);
  } catch (...) {
    if (!chyba) chyba = std::current_exception();
  }
  TAkceList::setModalAndKill(seznam, false);
  if (chyba) std::rethrow_exception(chyba);
}

}  // namespace plg
