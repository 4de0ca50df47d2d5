/*
 * Collects change scripts into run-order zones and into the two review trees. Each added script is
 * wrapped by Obal, placed in a zone by Umisti or appended to the program zone, and stored as a
 * tree leaf with exactly the same text, so the review can find it in XSL. XSL is rebuilt from the
 * zones only when a script arrived since the last build. Konec passes the trees and XSL to the
 * review callback.
 */
#include "src/installer/Tx.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/installer/Platnost.h"
#include "src/installer/ShodneVyrazy.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

// A list kept in a tree under `text`, found through `rejstrik` by `klic`.
TStringList& Vetev(TStringList& rodic, std::unordered_map<String, TStringList*>& rejstrik, const String& klic,
                   StringView text) {
  // try_emplace inserts only an absent key, so each branch list is created once and later calls
  // return the same list.
  auto [it, nova] = rejstrik.try_emplace(klic, nullptr);
  if (nova) {
    it->second = new TStringList(true);
    rodic.AddObject(text, it->second);
  }
  return *it->second;
}

void PridejPopis(TStringList& popisy, StringView text, const String& skript) {
  auto* radek = new TStringList();
  radek->Add(skript);
  popisy.AddObject(text, radek);
}

}  // namespace

Tx::Tx(const Tarvos& tarvos) : FTarvos_(tarvos) {}

Tx::~Tx() = default;

String Tx::Obal(StringView skript) const {
  if (!FPrepinat) return String(skript);
  // Switching prefixes the script with a USE of the database under test and runs the script itself
  // as a quoted literal through EXEC, after a CR.
  return plat::Format(u"%s\rEXEC(%s)", {SkriptUse(FTestDB), QuotedStrN(skript)});
}

void Tx::Umisti(const String& skript, int Pridat) {
  switch (Pridat) {
    case umNormalni:
      normalni_.push_back(skript);
      break;
    case umBrzky:
      // The head and early zones push to the front, so the newest script there runs first.
      brzke_.push_front(skript);
      break;
    case umKonec:
      konec_.push_back(skript);
      break;
    case umZacatek:
      zacatek_.push_front(skript);
      break;
    default:
      // Any other value leaves the zones and the cached XSL untouched.
      return;
  }
  // The cached XSL no longer matches the zones.
  XSLPlatny_ = false;
}

TStringList& Tx::PolozkaTabulky(StringView ATab, StringView AAtr) {
  const String tabulka = plat::UpperCase(ATab);
  TStringList& polozky = Vetev(FSL_Tab_, tabulky_, tabulka, ATab);
  // The NUL between table and item keeps keys like "AB"+"C" and "A"+"BC" apart; lookup ignores
  // case, and the tree shows the spelling of the first call.
  return Vetev(polozky, polozky_, tabulka + u'\0' + plat::UpperCase(AAtr), AAtr);
}

TStringList& Tx::ObjektUProc(StringView AUProc) {
  return Vetev(FSL_UProc_, procedury_, plat::UpperCase(AUProc), AUProc);
}

void Tx::PridejDoSL_Tab(StringView ATab, StringView AAtr, StringView AText, StringView ASQL, int Pridat) {
  const String skript = Obal(ASQL);
  Umisti(skript, Pridat);
  PridejPopis(PolozkaTabulky(ATab, AAtr), AText, skript);
}

void Tx::PridejDoSL_UProc(StringView AUProc, StringView AText, StringView ASQL) {
  const String skript = Obal(ASQL);
  programy_.push_back(skript);
  XSLPlatny_ = false;
  PridejPopis(ObjektUProc(AUProc), AText, skript);
}

TStringList& Tx::XSL() {
  if (XSLPlatny_) return XSL_;
  XSL_.Clear();
  // Two loops because the first two zones are deques and the rest vectors; the order is head,
  // early, normal, tail, programs.
  for (const auto* zona : {&zacatek_, &brzke_}) {
    for (const String& skript : *zona) XSL_.Add(skript);
  }
  for (const auto* zona : {&normalni_, &konec_, &programy_}) {
    for (const String& skript : *zona) XSL_.Add(skript);
  }
  XSLPlatny_ = true;
  return XSL_;
}

bool Tx::JePrazdny() const {
  return zacatek_.empty() && brzke_.empty() && normalni_.empty() && konec_.empty() && programy_.empty();
}

bool Tx::Konec(bool& ABylAltB, const TZobrazeniZmen& zobraz) {
  ABylAltB = false;
  // With nothing collected the review is skipped and the run counts as done.
  if (JePrazdny()) return true;
  return zobraz(FSL_Tab_, FSL_UProc_, XSL());
}

bool Tx::PlatiTabulkaTestu(const TplgTabulkaDef* tabulka) const {
  return PlatiTabulka(tabulka, FAktDB, FTestDB, false);
}

bool Tx::ShodneVyrazy(StringView databaze, StringView definice) {
  return plg::ShodneVyrazy(databaze, definice, VerzeSqlServeru());
}

int32_t Tx::VerzeSqlServeru() {
  // The host is asked only on the first call; the answer is kept for later ones.
  if (!verzeSqlServeru_) verzeSqlServeru_ = FTarvos_.GetSqlServerVersion();
  return *verzeSqlServeru_;
}

}  // namespace plg
