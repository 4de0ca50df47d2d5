// The steps of the installer window and the run of a range of steps over
// every target database.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/actions/plgSpusteniAkci.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/installer/Platnost.h"
#include "src/installer/Registrace.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/SkriptyVerze.h"
#include "src/installer/Tx.h"
#include "src/installer/plgExtAtributy.h"
#include "src/installer/plgAlter.h"
#include "src/installer/plgInstalace.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/Zurnal.h"
#include "src/runtime/plgVerze.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr TplgTxt HlUpdate = 32;
constexpr TplgTxt HlPocetSkriptu = 33;
constexpr TplgTxt HlPrevodUnicode = 134;
constexpr uint8_t DruhVerzeZaznamu = 6;
constexpr int32_t KodZmenovychSkriptu = 8;
constexpr int32_t KodInstalatoru = 80;
constexpr StringView NeniInstalovan = u"000000000000";
constexpr StringView SkriptUnicode = u"UNICODE";
constexpr int SkriptuNaZmenu = 2;  // the change script and its version record
constexpr char16_t ChybiRegistraceAkci[] =
    u"Není nastaven skript registrace akcí: přehledy nelze zaregistrovat bez jejich akcí!";

}  // namespace

bool TfrmInstalace::ProvedKrokyTx(int od, int po) {
  Tx tx(FTarvos);
  TCteniKatalogu cteni(FTarvos);
  tx.FPrepinat = !FPrepinani.empty();
  tx.FAktDB = FAktDB;
  FLokT = &tx;
  FCteni = &cteni;
  const auto zpet = [this] {
    FLokT = nullptr;
    FCteni = nullptr;
    ProvedUse(FTarvos, FPrepinani);
  };
  try {
    for (int krok = od; krok <= po; ++krok) {
      for (int i = 0; i < FCiloveDB.Count(); ++i) {
        FTestDB = FAktDB;
        if (!FPrepinani.empty()) {
          FTestDB = FCiloveDB[i];
          ProvedUse(FTarvos, FTestDB);
        }
        tx.FTestDB = FTestDB;
        if (!ProvedKrok(krok)) {
          zpet();
          return false;
        }
      }
    }
    bool bylAltB = false;
    const bool provedeno = tx.Konec(bylAltB, [this](TStringList& tabulky, TStringList& programy, TStringList& skripty) {
      return Revize([&] { return ZobrazZmenyStruktury(FTarvos, tabulky, programy, skripty); });
    });
    if (!provedeno) ZapisVysledekInstalace(false);
    zpet();
    return provedeno;
  } catch (...) {
    FLokT = nullptr;
    FCteni = nullptr;
    // The step's own failure is what the user must see; one of the way back
    // would only hide it.
    try {
      ProvedUse(FTarvos, FPrepinani);
    } catch (const plat::Exception&) {
    }
    throw;
  }
}

void TfrmInstalace::NastavCtenare() {
  FCteni->FAktDB = FAktDB;
  FCteni->FTestDB = FTestDB;
}

// A pass stopped by a "UNICODE" script is followed by another, which meets
// it again and converts the tables. Declared after a newer script, it is
// older than the version that the first pass reached, so no pass meets it
// again: a pass that takes nothing ends the step.
bool TfrmInstalace::KrokZmenoveSkripty() {
  if (FAktVerze <= NeniInstalovan) return true;
  ProvedSql(SkriptEvidenceTriggeru());
  String aktualni = FAktVerze;
  bool unicode = false;
  for (;;) {
    const TPruchod pruchod = ZmenoveSkriptyPruchod(aktualni, unicode);
    if (pruchod == TPruchod::Zrusen) return false;
    if (!unicode || pruchod == TPruchod::NicNevzal) break;
  }
  ProvedSql(SkriptZnovuZakazTriggery());
  return true;
}

// One pass over the change scripts newer than `aktualni`. A "UNICODE" script
// first ends the pass, so that the scripts before it run first; met again
// in the next pass, it converts the tables.
TfrmInstalace::TPruchod TfrmInstalace::ZmenoveSkriptyPruchod(String& aktualni, bool& unicode) {
  TStringList skripty;
  String cil;
  bool vzal = false;
  for (int i = 1; const TplgZmenovySkript* zmena = VratZmenovySkript(i); ++i) {
    const String verze = TextVerzeSkriptu(zmena->PlatiOd);
    if (verze <= aktualni) continue;
    vzal = true;
    if (!plat::SameText(zmena->Skript, SkriptUnicode)) {
      cil = verze;
      skripty.Add(ObalZmenovySkript(verze, zmena->Skript));
      skripty.Add(SkriptVerzePluginu(verze, 0));
    } else if (!unicode) {
      unicode = true;
      break;
    } else {
      PrevodDoUnicode();
      ProvedSql(SkriptVerzePluginu(verze, 0));
      ZapisDoZurnalu(FTarvos, 0, KodInstalatoru, Format(u"%s %s", {verze, VratHlasku(HlPrevodUnicode)}));
      aktualni = verze;
      unicode = false;
    }
  }
  if (skripty.Count() == 0) return vzal ? TPruchod::Vzal : TPruchod::NicNevzal;
  if (!unicode) cil = VratVerziPluginu(DruhVerzeZaznamu);
  const String nadpis = Format(VratHlasku(HlUpdate), {aktualni, cil});
  if (!Revize([&] { return ZobrazZmenoveSkripty(FTarvos, nadpis, skripty); })) return TPruchod::Zrusen;
  ZapisDoZurnalu(FTarvos, 0, KodZmenovychSkriptu,
                 Format(u"%s ", {cil}) + Format(VratHlasku(HlPocetSkriptu), {skripty.Count() / SkriptuNaZmenu}));
  aktualni = cil;
  return TPruchod::Vzal;
}

void TfrmInstalace::PrevodDoUnicode() {
  TStringList databaze;
  CiloveDatabaze(FAktDB, databaze);
  uint8_t prvni = 0;
  const bool jsouTabulky = PrvniIndexTabulky(prvni);
  try {
    for (int d = 0; jsouTabulky && d < databaze.Count(); ++d) {
      std::vector<String> jmena;
      for (int32_t i = prvni; i < static_cast<int32_t>(Declarations().GplgTabulky.size()); ++i) {
        const TplgTabulkaDef* tabulka = VratTabulku(i);
        if (PlatiTabulka(tabulka, FAktDB, databaze[d], true)) jmena.push_back(u"dbo." + tabulka->JmenoSys);
      }
      if (jmena.empty()) continue;
      ProvedUse(FTarvos, databaze[d]);
      String seznam;
      for (const String& jmeno : jmena) {
        const TvQuery q = FTarvos.OpenSql(Format(u"SELECT OBJECT_ID(%s,'U')", {QuotedStrN(jmeno)}));
        if (!plat::VarIsNull(q.GetValue(0))) seznam += (seznam.empty() ? u"" : u",") + jmeno;
      }
      if (!seznam.empty()) FTarvos.ConvertTablesToUnicode(seznam);
    }
  } catch (...) {
    ProvedUse(FTarvos, FAktDB);
    throw;
  }
  ProvedUse(FTarvos, FAktDB);
}

bool TfrmInstalace::ZobrazRegistraci(plat::TStringList& zobrazeni, plat::TStringList& skripty) {
  return Revize([&] { return ZobrazRegistrace(FTarvos, zobrazeni, skripty); });
}

// Unattended, a review whose script fails raises the host's text instead of
// returning false; the run then fails with that text, and the journal gets
// the same ERROR line as for a review the user cancelled.
bool TfrmInstalace::Revize(const std::function<bool()>& zobraz) {
  try {
    return zobraz();
  } catch (const plat::Exception&) {
    // The review's text is what fails the call; a journal that cannot be
    // written must not hide it.
    try {
      ZapisVysledekInstalace(false);
    } catch (const plat::Exception&) {
    }
    throw;
  }
}

bool TfrmInstalace::KrokExterniAtributy() {
  return plg::KrokExterniAtributy(FTarvos, FDPSN_ExtAttrs, [this](TStringList& zobrazeni, TStringList& skripty) {
    return ZobrazRegistraci(zobrazeni, skripty);
  });
}

bool TfrmInstalace::KrokTabulky() {
  NastavCtenare();
  TCteniKatalogu::TChybejiciTabulky chybejici = FCteni->ChybejiciTabulky();
  if (!chybejici.Tabulky) return true;
  TStringList skripty;
  for (const String& skript : chybejici.Skripty) skripty.Add(skript);
  return Revize([&] { return ZobrazChybejiciTabulky(FTarvos, *chybejici.Tabulky, skripty); });
}

bool TfrmInstalace::KrokAtributy() {
  NastavCtenare();
  FCteni->CtiSloupce(*FLokT);
  return true;
}

bool TfrmInstalace::KrokUnikatniKlice() {
  NastavCtenare();
  if (auto seznam = FCteni->CtiKlice()) FLokT->KontrolujOmezeni_PK_UQ(*seznam);
  return true;
}

bool TfrmInstalace::KrokIntegritniOmezeni() {
  NastavCtenare();
  if (auto seznam = FCteni->CtiOmezeni()) FLokT->KontrolujDefaultyChecky(*seznam);
  return true;
}

bool TfrmInstalace::KrokCiziKlice() {
  NastavCtenare();
  if (auto seznam = FCteni->CtiCiziKlice()) FLokT->KontrolujOmezeni_FK(*seznam);
  return true;
}

bool TfrmInstalace::KrokTriggery() {
  NastavCtenare();
  FLokT->KontrolujTriggers(*FCteni->CtiTriggery());
  return true;
}

bool TfrmInstalace::KrokIndexy() {
  NastavCtenare();
  if (auto seznam = FCteni->CtiIndexy()) FLokT->KontrolujIndex(*seznam);
  return true;
}

// Without the script of registered actions every overview would be
// registered without its commands, and the run would still report success.
bool TfrmInstalace::KrokPrehledyAAkce() {
  if (!JeTvurceRegistraceAkci()) throw plat::Exception(ChybiRegistraceAkci);
  TSeznamyRegistraci seznamy;
  SkriptyPrehleduAAkci(
      seznamy, FTarvos, FDPSN_ExtAttrs,
      [&](uint8_t prehled) { return SpustAkciPrehledu(FTarvos, prehled, GUIDRegistraceAkci); },
      [&](int32_t browseID) { return SpustExtAkci(FTarvos, browseID, GUIDRegistraceAkci); });
  return ZobrazRegistraci(seznamy.Zobrazeni, seznamy.Skripty);
}

bool TfrmInstalace::KrokUlozeneProcedury() {
  NastavCtenare();
  TCteniKatalogu::TProgramy programy = FCteni->CtiUlozeneProcedury();
  if (programy.Databaze) FLokT->KontrolujUlozeneProcedury(*programy.Databaze, *programy.Zdrojak);
  return true;
}

bool TfrmInstalace::KrokUzivatelskeFunkce() {
  NastavCtenare();
  TCteniKatalogu::TProgramy programy = FCteni->CtiUzivatelskeFunkce();
  if (programy.Databaze) FLokT->KontrolujUzivatelskeFunkce(*programy.Databaze, *programy.Zdrojak);
  return true;
}

}  // namespace plg
