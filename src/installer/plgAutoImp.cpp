/*
 * Offers the plug-in's print forms, filters and opisy for import at the end of an installation. A
 * group is offered when its file in the SYSTEM folder beside the module, or that file's language
 * variant, was last written on a later day than the day stored in the plug-in's TabPluginInfo row.
 * AutoImport builds a TAutoImport and the offer window, and Priprava enables and checks the box of
 * each group that has a newer file. The window is shown only when some group has one, and after OK
 * each enabled box goes through ImportDvojice. The tables Druhy (indexed by TDruhImportu) and
 * Dvojice (kinds paired with a check box member) drive every loop, and TestDvojice runs again at
 * import time, so the file and its day are read from disk anew.
 */
#include "src/installer/plgAutoImp.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "platform/ui/WindowSystem.h"
#include "src/installer/IkonaZmenyDB.h"
#include "src/runtime/CestaModulu.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/StavVolani.h"
#include "src/runtime/Zurnal.h"
#include "src/runtime/plgKonfig.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TDateTime;

namespace {

// Appended to the module folder, which already ends with "/"; its own trailing slash lets
// JmenoSouboru add a bare file name.
constexpr StringView SlozkaImportu = u"SYSTEM/";

// The host's import kinds.
constexpr int32_t ImportFormularu = 1;
// Filters and opisy share this host import kind; it reaches FTarvos.ImportFile through
// DruhHostitele.
constexpr int32_t ImportFiltruOpisu = 2;

// The legislations that have files of their own language, and its code.
constexpr int32_t LegislativaSK = 1;
constexpr int32_t LegislativaJazyk7 = 2;
// The code goes into the configuration's language name pattern as JmenoSouboru's second format
// argument.
constexpr int32_t KodJazykaSK = 4;
constexpr int32_t KodJazyka7 = 7;

// Journal type and code of a declined offer, written by ImportDvojice.
constexpr uint8_t TypZurnaluOdmitnuto = 1;
constexpr int32_t KodZurnaluAutoImport = 55;

// The layout: the text and the boxes right of the icon, the buttons at the bottom right.
constexpr int32_t SirkaOkna = 360;
constexpr int32_t VyskaOkna = 270;
constexpr int32_t VedleIkony = 56;
constexpr int32_t Okraj = 8;
constexpr int32_t RadekBoxu = 24;
// The label and the upper bevel are sized to end above this first box; the later boxes follow at
// RadekBoxu steps.
constexpr int32_t PrvniBox = 124;
// The lower bevel sits just above this row.
constexpr int32_t HorniTlacitek = 208;

constexpr TplgTxt HlaskaOK = 1;
constexpr TplgTxt HlaskaStorno = 2;
// Its text takes the plug-in's public name as its one argument.
constexpr TplgTxt HlaskaInfo = 48;

using TJmeno = const String& (TPluginKonfigBase::*)() const;

// Rodina decides whether the kind has a file at all. For the second files it is the first file's
// getter, so a family without a base name yields no second file either. SloupecData is the
// TabPluginInfo column that holds the recorded day.
struct TDefiniceDruhu {
  TJmeno Rodina;  // empty: the family brings no file
  TJmeno Cesky;
  TJmeno Jazyk;
  StringView SloupecData;
  int32_t DruhHostitele;
};

// Druhy.at(druh) indexes by the enum value, so the rows must follow TDruhImportu's order. Both
// filter rows share one date column, and so do both opisy rows, so one recorded day covers both
// files of a pair.
const std::array<TDefiniceDruhu, PocetDruhuImportu> Druhy = {{
    {&TPluginKonfigBase::AutoImp_Formulare_Cesky, &TPluginKonfigBase::AutoImp_Formulare_Cesky,
     &TPluginKonfigBase::AutoImp_Formulare_Jazyk, u"DatumDistribTiskForm", ImportFormularu},
    {&TPluginKonfigBase::AutoImp_Filtry_Cesky, &TPluginKonfigBase::AutoImp_Filtry_Cesky,
     &TPluginKonfigBase::AutoImp_Filtry_Jazyk, u"DatumDistribFiltru", ImportFiltruOpisu},
    {&TPluginKonfigBase::AutoImp_Filtry_Cesky, &TPluginKonfigBase::AutoImp_FiltryN_Cesky,
     &TPluginKonfigBase::AutoImp_FiltryN_Jazyk, u"DatumDistribFiltru", ImportFiltruOpisu},
    {&TPluginKonfigBase::AutoImp_Opisy_Cesky, &TPluginKonfigBase::AutoImp_Opisy_Cesky,
     &TPluginKonfigBase::AutoImp_Opisy_Jazyk, u"DatumDistribOpisu", ImportFiltruOpisu},
    {&TPluginKonfigBase::AutoImp_Opisy_Cesky, &TPluginKonfigBase::AutoImp_OpisyN_Cesky,
     &TPluginKonfigBase::AutoImp_OpisyN_Jazyk, u"DatumDistribOpisu", ImportFiltruOpisu},
}};

// The kinds tested together and the check box that offers them.
struct TDvojice {
  TDruhImportu A;
  TDruhImportu B;
  // A member pointer lets one loop reach each of the window's boxes.
  plat::TCheckBox* TfrmPlgAutoImport::*CheckBox;
  // Caption of the box and text of the decline journal entry.
  TplgTxt Popisek;
};

// Print forms pair with themselves, so TestDvojice tries the same file twice. The constructor
// takes captions from Dvojice[0..2], so this order must match the boxes' order in the window.
const std::array<TDvojice, 3> Dvojice = {{
    {diFormulare, diFormulare, &TfrmPlgAutoImport::chbTiskForm, 45},
    {diFiltry, diFiltryN, &TfrmPlgAutoImport::chbFiltry, 46},
    {diOpisy, diOpisyN, &TfrmPlgAutoImport::chbOpisy, 47},
}};

// Looks a pair up by its first kind; a kind that is first of no pair falls back to the print form
// pair.
const TDvojice& DvojiceDruhu(TDruhImportu A) {
  for (const TDvojice& d : Dvojice) {
    if (d.A == A) return d;
  }
  return Dvojice.front();
}

// Drops the fraction so the stored value compares with DenZapisu's whole-day result.
TDateTime Den(TDateTime cas) { return std::trunc(cas); }

// The error_code overload turns a missing or unreadable path into false instead of an exception; a
// directory counts as absent.
bool SouborExistuje(const String& soubor) {
  std::error_code chyba;
  return std::filesystem::is_regular_file(plat::ToUtf8(soubor), chyba);
}

// The local day of the file's last write.
bool DenZapisu(const String& soubor, TDateTime& den) {
  namespace chr = std::chrono;
  std::error_code chyba;
  const auto zapis = std::filesystem::last_write_time(plat::ToUtf8(soubor), chyba);
  if (chyba) return false;
  const std::time_t sekundy =
      chr::system_clock::to_time_t(chr::time_point_cast<chr::system_clock::duration>(chr::file_clock::to_sys(zapis)));
  std::tm mistni{};
  if (localtime_r(&sekundy, &mistni) == nullptr) return false;
  return plat::TryEncodeDate(mistni.tm_year + 1900, mistni.tm_mon + 1, mistni.tm_mday, den);
}

// Strictly later: a file written on the recorded day is not offered again. `den` may be written
// even when the result is false, so it counts only when the result is true.
bool NovejsiSoubor(const String& soubor, TDateTime ulozenyDen, TDateTime& den) {
  return !soubor.empty() && SouborExistuje(soubor) && DenZapisu(soubor, den) && den > ulozenyDen;
}

// The module's folder with a trailing "/".
String SlozkaModulu() {
  const std::filesystem::path modul(plat::ToUtf8(CestaModulu()));
  return plat::FromUtf8(modul.parent_path().string() + "/");
}

// 0 when the legislation has no language of its own.
int32_t KodJazyka() {
  switch (AktualniLegislativa()) {
    case LegislativaSK: return KodJazykaSK;
    case LegislativaJazyk7: return KodJazyka7;
    default: return 0;
  }
}

// Each box starts disabled. Only Priprava enables one, and AutoImport acts only on enabled boxes.
plat::TCheckBox* VytvorCheckBox(TfrmPlgAutoImport& okno, StringView jmeno, TplgTxt popisek, int32_t nahore) {
  auto* box = VytvorOvladac<plat::TCheckBox>(okno, okno, jmeno);
  box->SetCaption(VratHlasku(popisek));
  box->SetBounds(VedleIkony, nahore, SirkaOkna - VedleIkony - 3 * Okraj, 17);
  box->SetEnabled(false);
  return box;
}

// 75×25 on the button row; the lefts SirkaOkna-172 and SirkaOkna-92 place OK, then Storno, at the
// right.
plat::TButton* VytvorTlacitko(TfrmPlgAutoImport& okno, StringView jmeno, TplgTxt popisek, int32_t vlevo) {
  auto* tlacitko = VytvorOvladac<plat::TButton>(okno, okno, jmeno);
  tlacitko->SetCaption(VratHlasku(popisek));
  tlacitko->SetBounds(vlevo, HorniTlacitek, 75, 25);
  return tlacitko;
}

}  // namespace

// OK and Storno carry modal results, so ShowModal returns mrOk or mrCancel, and AutoImport goes on
// only with mrOk.
TfrmPlgAutoImport::TfrmPlgAutoImport(plat::TComponent* AOwner, Tarvos aTarvos, const String& verejneJmeno)
    : TfrmPlgPredek(AOwner), FTarvos_(std::move(aTarvos)) {
  SetName(u"frmPlgAutoImport");
  SetBorderIcons(plat::biSystemMenu);
  SetBounds(0, 0, SirkaOkna, VyskaOkna);
  SetCaption(Format(u"Import - plugin %s", {verejneJmeno}));

  lbInfo = VytvorOvladac<plat::TLabel>(*this, *this, u"lbInfo");
  lbInfo->SetWordWrap(true);
  lbInfo->SetBounds(VedleIkony, Okraj, SirkaOkna - VedleIkony - 2 * Okraj, PrvniBox - 3 * Okraj);
  lbInfo->SetCaption(Format(VratHlasku(HlaskaInfo), {verejneJmeno}));
  Bevel1 = VytvorOvladac<plat::TBevel>(*this, *this, u"Bevel1");
  Bevel1->SetBounds(Okraj, PrvniBox - Okraj - 4, SirkaOkna - 3 * Okraj, 2);
  chbTiskForm = VytvorCheckBox(*this, u"chbTiskForm", Dvojice[0].Popisek, PrvniBox);
  chbFiltry = VytvorCheckBox(*this, u"chbFiltry", Dvojice[1].Popisek, PrvniBox + RadekBoxu);
  chbOpisy = VytvorCheckBox(*this, u"chbOpisy", Dvojice[2].Popisek, PrvniBox + 2 * RadekBoxu);
  Bevel2 = VytvorOvladac<plat::TBevel>(*this, *this, u"Bevel2");
  Bevel2->SetBounds(Okraj, HorniTlacitek - Okraj - 2, SirkaOkna - 3 * Okraj, 2);
  bOK = VytvorTlacitko(*this, u"bOK", HlaskaOK, SirkaOkna - 172);
  bOK->SetDefault(true);
  bOK->SetModalResult(plat::mrOk);
  bStorno = VytvorTlacitko(*this, u"bStorno", HlaskaStorno, SirkaOkna - 92);
  bStorno->SetCancel(true);
  bStorno->SetModalResult(plat::mrCancel);
  OnCreate = [this](plat::TObject*) { FormCreate(); };
  OnPaint = [this](plat::TObject*) { FormPaint(); };
}

// Brings the offer to the front when it is created.
void TfrmPlgAutoImport::FormCreate() { plat::SetForegroundWindow(Handle()); }

// Draws the icon on every paint into the left strip that VedleIkony leaves free.
void TfrmPlgAutoImport::FormPaint() { NakresliIkonuZmenyDB(Canvas()); }

TAutoImport::TAutoImport(const Tarvos& aTarvos, const TPluginKonfigBase& konfig)
    : FTarvos(aTarvos), FKonfig(konfig), FSlozka(SlozkaModulu() + String(SlozkaImportu)) {}

// Example: a legislation with code 4 prefixes "%s" to the language pattern, and formats it with
// {FSlozka, 4}. If that file exists it wins; otherwise the plain name is returned even when that
// file is absent, because NovejsiSoubor checks existence later. An empty base name gives an empty
// result, which callers read as no file.
String TAutoImport::JmenoSouboru(TDruhImportu druh) const {
  const TDefiniceDruhu& d = Druhy.at(druh);
  if ((FKonfig.*d.Rodina)().empty()) return String();
  if (const int32_t kod = KodJazyka(); kod != 0) {
    const String varianta = Format(u"%s" + (FKonfig.*d.Jazyk)(), {FSlozka, kod});
    if (SouborExistuje(varianta)) return varianta;
  }
  return FSlozka + (FKonfig.*d.Cesky)();
}

// A day never recorded (NULL, or no row) is earlier than any file.
TDateTime TAutoImport::UlozenyDen(TDruhImportu druh) const {
  // One row per plug-in system name; the column comes from Druhy and the name is quoted.
  const TvQuery q = FTarvos.OpenSql(Format(u"SELECT %s FROM TabPluginInfo WHERE NazevSys=%s",
                                           {Druhy.at(druh).SloupecData, QuotedStrN(FKonfig.PluginSystemoveJmeno())}));
  if (q.Eof()) return 0;
  const plat::Variant hodnota = q.GetValue(0);
  return plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota) ? 0 : Den(hodnota.AsDateTime());
}

// Both files are measured against A's day, since a pair shares one date column. A's file wins when
// both are newer. Example: recorded day 10, A written on day 9 and B on day 12, so B is returned
// with `den` 12.
bool TAutoImport::TestDvojice(TDruhImportu A, TDruhImportu B, String& soubor, TDateTime& den) const {
  const String souborA = JmenoSouboru(A);
  const String souborB = JmenoSouboru(B);
  // Neither kind has a name, so the query is skipped.
  if (souborA.empty() && souborB.empty()) return false;
  const TDateTime ulozeny = UlozenyDen(A);
  for (const String& s : {souborA, souborB}) {
    if (NovejsiSoubor(s, ulozeny, den)) {
      soubor = s;
      return true;
    }
  }
  return false;
}

// Every box's state is set on each call, not only turned on; the hint shows the path of the file
// found.
bool TAutoImport::Priprava(TfrmPlgAutoImport& okno) const {
  bool nalezeno = false;
  for (const TDvojice& d : Dvojice) {
    String soubor;
    TDateTime den = 0;
    const bool novejsi = TestDvojice(d.A, d.B, soubor, den);
    plat::TCheckBox& box = *(okno.*d.CheckBox);
    box.SetEnabled(novejsi);
    box.SetChecked(novejsi);
    if (novejsi) box.SetHint(soubor);
    nalezeno = nalezeno || novejsi;
  }
  return nalezeno;
}

// TestDvojice runs again, so nothing newer means nothing is done. A declined file is journaled and
// its day still recorded, so it is not offered again. A failed host import returns before the
// UPDATE and is offered next time. With no row for the plug-in, the UPDATE changes nothing.
void TAutoImport::ImportDvojice(TDruhImportu A, TDruhImportu B, bool Importovat) const {
  String soubor;
  TDateTime den = 0;
  if (!TestDvojice(A, B, soubor, den)) return;
  if (Importovat) {
    if (!FTarvos.ImportFile(Druhy.at(A).DruhHostitele, soubor)) return;
  } else {
    ZapisDoZurnalu(FTarvos, TypZurnaluOdmitnuto, KodZurnaluAutoImport, VratHlasku(DvojiceDruhu(A).Popisek));
  }
  FTarvos.ExecSql(Format(u"UPDATE TabPluginInfo SET %s=%s WHERE NazevSys=%s",
                         {Druhy.at(A).SloupecData, SqlDateOrNull(den), QuotedStrN(FKonfig.PluginSystemoveJmeno())}));
}

// Uses the plug-in's own configuration.
void AutoImport(plat::TComponent* AOwner, const Tarvos& aTarvos) { AutoImport(AOwner, aTarvos, PluginKonfig()); }

void AutoImport(plat::TComponent* AOwner, const Tarvos& aTarvos, const TPluginKonfigBase& konfig) {
  const TAutoImport import(aTarvos, konfig);
  // The installer window owns it, but it lives only for this offer.
  std::unique_ptr<TfrmPlgAutoImport, plat::TComponentDeleter> okno(
      new TfrmPlgAutoImport(AOwner, aTarvos, konfig.PluginVerejneJmeno()));
  // Initialize must precede Priprava, which reads and sets the boxes.
  okno->Initialize();
  if (!import.Priprava(*okno)) return;
  if (okno->ShowModal() != plat::mrOk) return;
  for (const TDvojice& d : Dvojice) {
    const plat::TCheckBox& box = *(okno.get()->*d.CheckBox);
    // A checked box imports; an unchecked but enabled one is journaled as declined. Both record
    // the day.
    if (box.Enabled()) import.ImportDvojice(d.A, d.B, box.Checked());
  }
}

}  // namespace plg
