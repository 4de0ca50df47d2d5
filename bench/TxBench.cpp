// The comparison of the declarations with the catalogue of a large host
// database: N tables of 20 columns, each with its primary key, two DEFAULTs
// and an index, one surplus column per table in the database. One run reads
// the columns, keys, DEFAULTs and indexes through the catalogue readers and
// checks each list against the declarations, as the structure steps do.
#include <benchmark/benchmark.h>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "hostsim/SimKatalog.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Format.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/installer/CteniKatalogu.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/Platnost.h"
#include "src/installer/Tx.h"
#include "src/plugin/ResetProcesu.h"

namespace {

using plat::String;

// Each declared and each catalogue table gets ID plus Sloupec1 to Sloupec19, since the column
// loops start at 1 and stop below this count.
constexpr int SloupcuTabulky = 20;
// Sloupec1 and Sloupec2 (c <= 2) get a DEFAULT of 0 in the declarations and a matching D
// constraint with text ((0)) in the catalogue.
constexpr int SloupcuSDefaultem = 2;

// Deklarace and Katalog both name tables and columns through this with the same patterns, so
// declared and catalogue names agree.
String Jmeno(const char16_t* vzor, int cislo) { return plat::Format(vzor, {cislo}); }

plg::DeclarationStore Deklarace(int tabulek) {
  plg::DeclarationStore s;
  // The first entry is null, so declared tables sit at indices 1 to tabulek.
  s.GplgTabulky.push_back(nullptr);
  for (int t = 1; t <= tabulek; ++t) {
    auto tabulka = std::make_unique<plg::TplgTabulkaDef>();
    tabulka->JmenoSys = Jmeno(u"GTab%.5d", t);
    tabulka->Atributy.push_back({.JmenoSys = u"ID", .Typ = plg::taIdentity, .NULL_ = plg::nNOTNULL,
                                 .PK_UQ = plg::puPrimaryKey});
    for (int c = 1; c < SloupcuTabulky; ++c) {
      tabulka->Atributy.push_back({.JmenoSys = Jmeno(u"Sloupec%d", c),
                                   .Typ = plg::taInt,
                                   .NULL_ = plg::nNOTNULL,
                                   .ServerDEFAULT = c <= SloupcuSDefaultem ? u"0" : u""});
    }
    tabulka->Constraints.push_back({.Typ = plg::coIndex, .Atributy = u"Sloupec1"});
    s.GplgTabulky.push_back(std::move(tabulka));
  }
  // Each of the other declaration lists ends up with exactly one entry, as the table list begins
  // with its null one.
  s.GplgExterniTriggery.resize(1);
  s.GplgUlozeneProcedury.resize(1);
  s.GplgUzivatelskeFunkce.resize(1);
  return s;
}

void Katalog(sim::SimKatalog& katalog, int tabulek) {
  sim::SimKatalogDB& db = katalog.Databaze(u"Tarvos");
  for (int t = 1; t <= tabulek; ++t) {
    sim::SimTabulka tabulka{Jmeno(u"GTab%.5d", t), {}, {}, {}, {}, {}};
    tabulka.Sloupce.push_back({u"ID", u"int", 4, 10, 0, true, false, u""});
    for (int c = 1; c < SloupcuTabulky; ++c) tabulka.Sloupce.push_back({Jmeno(u"Sloupec%d", c), u"int", 4, 10, 0});
    // Every column added so far is made non-nullable to match the NOT NULL declarations; Navic is
    // pushed afterwards and is left out of this.
    for (auto& s : tabulka.Sloupce) s.Nullable = false;
    // Navic has no declaration, so it is the one difference each table is expected to produce.
    tabulka.Sloupce.push_back({u"Navic", u"int", 4, 10, 0});
    tabulka.Omezeni.push_back({u"PK__" + tabulka.Jmeno + u"__ID", u"PK", u"", false});
    for (int c = 1; c <= SloupcuSDefaultem; ++c)
      tabulka.Omezeni.push_back({u"DF__" + tabulka.Jmeno + Jmeno(u"__Sloupec%d", c), u"D", u"((0))", false});
    tabulka.Indexy.push_back({u"IX__" + tabulka.Jmeno + u"__Sloupec1", {u"Sloupec1"}, {}, u"", false, false});
    db.Tabulky.push_back(std::move(tabulka));
  }
}

void BM_PorovnaniKatalogu(benchmark::State& state) {
  const int tabulek = static_cast<int>(state.range(0));
  // Process state is reset before installing and again at the end, so the declarations of one
  // range do not carry into the next.
  plg::ResetStavuProcesu();
  plg::NastavLegislativuInstalatoru(0);
  plg::InstallDeclarations(Deklarace(tabulek));
  plg::DoplnConstraints();
  plat::ComPtr<sim::SimHost> host(new sim::SimHost());
  sim::SimKatalog katalog;
  Katalog(katalog, tabulek);
  katalog.Pripoj(host->Database);
  const plg::Tarvos tarvos(host.Get());
  for (auto _ : state) {
    // A fresh Tx and reader per iteration keep differences from piling up, which the XSL count
    // check below depends on.
    plg::Tx tx(tarvos);
    plg::TCteniKatalogu cteni(tarvos);
    // All four database names point at the database that Katalog filled.
    cteni.FAktDB = cteni.FTestDB = tx.FAktDB = tx.FTestDB = u"Tarvos";
    cteni.CtiSloupce(tx);
    tx.KontrolujOmezeni_PK_UQ(*cteni.CtiKlice());
    tx.KontrolujDefaultyChecky(*cteni.CtiOmezeni());
    tx.KontrolujIndex(*cteni.CtiIndexy());
    // Only the surplus column of each table differs.
    if (tx.XSL().Count() != tabulek) state.SkipWithError("unexpected differences");
    // Clearing the host log each iteration keeps it from growing across iterations.
    host->Log.Clear();
  }
  state.SetComplexityN(tabulek);
  plg::ResetStavuProcesu();
}

BENCHMARK(BM_PorovnaniKatalogu)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
