// The full self-check of the declarations: every kind of rule with the exact
// fault the developer is shown, what passes, and that the check runs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/String.h"
#include "src/runtime/plgHlasky.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "tests/definitions/KontrolaDeklarace.h"

namespace plg {
namespace {

using plat::String;
using testdecl::KontrolaTest;
using testdecl::SpravneDeklarace;
using Uprava = std::function<void(DeclarationStore&)>;

// One rule case: a name for the trace, an edit applied to a copy of SpravneDeklarace(), and the
// exact fault text KontrolaDefinic must raise.
struct Pripad {
  const char* nazev;
  Uprava uprava;
  String chyba;  // empty = the changed set passes
};

// Tabulka dereferences the stored table pointer, so the slot it names must hold a table.
TplgTabulkaDef& Tabulka(DeclarationStore& s, TplgTabulka t) { return *s.GplgTabulky[t]; }
TplgVychoziNastaveniBrowse& Prehled(DeclarationStore& s, TplgBrowse b) { return s.GplgBrowse[b]; }
// Index 1 is the first real entry, because entry 0 of the external attributes must stay undeclared
// (see FirstExtAttributeDeclared).
TplgExterniAtribut& ExtAtribut(DeclarationStore& s) { return s.GplgExterniAtributy[1]; }
// Index 1 is the trigger that SpravneDeklarace appends after the empty entry 0.
TplgExterniTrigger& Trigger(DeclarationStore& s) { return s.GplgExterniTriggery[1]; }

// Each case changes one thing in a passing set, so any fault it raises comes from that rule alone;
// cases with an empty chyba mark edges a rule must allow, such as a temporary '#' table, a
// relation name of exactly 30 UTF-16 units, or the one-letter attribute '_Z'. Lengths count UTF-16
// units, so each Czech letter in the relation name counts as one.
const Pripad kPripady[] = {
    // Prefixes.
    {"TablePrefixIsCaseSensitive",
     [](DeclarationStore& s) { Tabulka(s, tGTabUlohyPerZdrLog).JmenoSys = u"gtabUlohyPerZdrLog"; },
     u"Systémové jméno tabulky musí začínat 'GTab' - unita plgTable (gtabUlohyPerZdrLog) !"},
    {"TemporaryTablePassesThePrefixRule",
     [](DeclarationStore& s) { Tabulka(s, tGTabUlohyPerZdrLog).JmenoSys = u"#UlohyPerZdrLog"; },
     {}},
    {"ViewOfAnotherPlugin",
     [](DeclarationStore& s) { Prehled(s, bGTabUlohyPerZdrLog).JmenoView = u"vw_GTabUlohyPerZdrLog"; },
     u"Systemove jmeno view musi zacinat na 'hvw_' - unita plgBrowse (vw_GTabUlohyPerZdrLog) !"},
    {"ViewNamedByTheHostPasses",
     [](DeclarationStore& s) { Prehled(s, bGTabUlohyPerZdrLog).JmenoView = u"hvw_0123456789ABCDEF0123456789ABCDEF"; },
     {}},
    {"TriggerNotNamedAfterItsTable",
     [](DeclarationStore& s) { Trigger(s).TriggerSkript = u"CREATE TRIGGER et_TabZakazk ON TabZakazka FOR UPDATE"; },
     u"Trigger musi zacinat CREATE TRIGGER et_TabZakazka - unita plgExtTrigger (index: 1) !"},
    {"ProcedureThatIsNoProcedure",
     [](DeclarationStore& s) { s.GplgUlozeneProcedury[1].Text = u"ALTER PROCEDURE dbo.gep_GenerujPlan AS RETURN"; },
     u"Uložená procedura 1 nezačíná CREATE PROC - unita plgUProc!"},
    {"FunctionThatIsNoFunction",
     [](DeclarationStore& s) { s.GplgUzivatelskeFunkce[1].Text = u"CREATE FUNCTIONdbo.gef_X()"; },
     u"Uživatelská funkce 1 nezačíná CREATE FUNCTION  - unita plgFunkce!"},

    // Lengths, counted in UTF-16 units.
    {"ViewNameOver36",
     [](DeclarationStore& s) { Prehled(s, bGTabUlohyPerZdrLog).JmenoView = u"hvw_GTabUlohyPerZdrLogXXXXXXXXXXXXXXX"; },
     u"Systemove jmeno view nesmi byt delsi jak 36 znaku - unita plgBrowse (hvw_GTabUlohyPerZdrLogXXXXXXXXXXXXXXX) !"},
    {"RelationNameOf30",
     [](DeclarationStore& s) { s.GplgVazby[2].NazevPLSys = u"PřehledKapacitOdděleníDetailně"; },
     {}},
    {"RelationNameOf31", [](DeclarationStore& s) { s.GplgVazby[2].NazevPLSys = u"PřehledKapacitOdděleníDetailněX"; },
     u"Vazba '{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C02}' - příliš dlouhý název NazevPLSys (možno max. 30 znaků) - unita "
     u"plgVazby !"},
    {"ExtAttributeNameOf128", [](DeclarationStore& s) { ExtAtribut(s).JmenoSys = u"_" + String(127, u'a'); },
     u"TabZakazka._" + String(127, u'a') + u" - delka systemoveho nazvu atributu nesmi presahovat 127 !"},
    {"ExtAttributeWithoutLength",
     [](DeclarationStore& s) {
       // A VarChar attribute with no Delka fails, while the NVarChar memo in the passing set
       // satisfies the rule with Delka -1.
       ExtAtribut(s).Typ = taVarChar;
       // The editor changes as well, so the rule that limits eaCalcEdit to decimal types does not
       // also apply.
       ExtAtribut(s).TypExtAtr = eaNormal;
     },
     u"Neni zadana Delka atributu - unita plgExtAttr (index: 1) !"},

    // Uniqueness, ignoring case.
    {"TableDeclaredTwice",
     [](DeclarationStore& s) { Tabulka(s, tGTabUlohyPerZdrLog).JmenoSys = u"GTabPOTZAKTERMINYHODINY"; },
     u"Duplicitni definice tabulky - unita plgTable (GTabPOTZAKTERMINYHODINY) !"},
    {"StandardActionTakesAMessageGuid",
     [](DeclarationStore& s) {
       // The GUID collides with one already in use even in lower case, because uniqueness ignores
       // case; the fault names the view.
       Prehled(s, bGTabPotZakTerminyHodiny).GUID_ActionEdit = u"{b24f7317-2850-4e23-84c2-23759e2104bd}";
     },
     u"Duplicitni GUID_ActionEdit - unita plgBrowse (hvw_GTabPotZakTerminyHodiny)!"},
    {"ExternalActionRepeatsAnOverviewsAction",
     [](DeclarationStore& s) { s.GplgExtAkce[1].GUID_ActionNew = Prehled(s, bGTabPotZakTerminyHodiny).GUID_ActionNew; },
     u"Duplicitni GUID_ActionNew - unita plgExtAkce (BrowseID: 10)!"},
    {"ActionsClassOnTwoHostOverviews",
     [](DeclarationStore& s) { s.GplgExtAkce[3].DMAkceClass = s.GplgExtAkce[2].DMAkceClass; },
     u"DMAkceClass musi byt jedinecne - unita plgExtAkce (BID: 30, index: 3) !"},
    {"HostOverviewBoundTwice", [](DeclarationStore& s) { s.GplgExtAkce[4].BrowseID = 20; },
     u"BrowseID musi byt jedinecne - unita plgExtAkce (BID: 20, index: 4) !"},
    {"ExtAttributeAddedTwice", [](DeclarationStore& s) { s.GplgExterniAtributy[2].JmenoSys = u"_ZAKSANCE"; },
     u"Kombinace tabulka/atribut musi byt jedinecna - unita plgExtAttr (index: 2) !"},
    {"RelationGuidsThatDifferOnlyInBraces",
     [](DeclarationStore& s) { s.GplgVazby[2].GUIDVazby = u"6E0F6A0B1B7E4C1FA0C25A3E8B9D0C01"; },
     u"Duplicitní název vazby '6E0F6A0B1B7E4C1FA0C25A3E8B9D0C01' - unita plgVazby !"},
    {"ChangeScriptsOfOneVersion",
     [](DeclarationStore& s) { s.GplgZmenoveSkripty.push_back({.PlatiOd = 0x020020251106, .Skript = u"SELECT 2"}); },
     u"Změnové skripty nejsou unikátní 20020251106 - unita plgZmeny !"},
    // The installer would pass over an older script declared after a newer
    // one, and never convert at a "UNICODE" script declared so.
    {"ChangeScriptDeclaredAfterANewerOne",
     [](DeclarationStore& s) {
       // The fault prints the version's hex digits without the 0x prefix or the leading zero, e.g.
       // 0x020020250404 appears as 20020250404.
       s.GplgZmenoveSkripty.push_back({.PlatiOd = 0x020020250404, .Skript = u"UPDATE GTabA SET Pocet = 4"});
     },
     u"Změnové skripty nejsou seřazeny vzestupně podle verze 20020250404 - unita plgZmeny !"},
    {"UnicodeScriptDeclaredAfterANewerOne",
     [](DeclarationStore& s) { s.GplgZmenoveSkripty.push_back({.PlatiOd = 0x020020250303, .Skript = u"UNICODE"}); },
     u"Změnové skripty nejsou seřazeny vzestupně podle verze 20020250303 - unita plgZmeny !"},
    {"ChangeScriptsInAscendingOrder",
     [](DeclarationStore& s) {
       // Four versions in rising order, including the UNICODE script, pass; the first entry has no
       // Skript at all.
       s.GplgZmenoveSkripty = {{.PlatiOd = 0x010020050210},
                               {.PlatiOd = 0x020020250303, .Skript = u"UNICODE"},
                               {.PlatiOd = 0x020020250404, .Skript = u"UPDATE GTabA SET Pocet = 4"},
                               {.PlatiOd = 0x020020251106, .Skript = u"SELECT 1"}};
     },
     {}},

    // Parsing and identifiers.
    {"ExtAttributeWithABlank", [](DeclarationStore& s) { ExtAtribut(s).JmenoSys = u"_Zak Sance"; },
     u"TabZakazka._Zak Sance - systemovy nazev atributu zrejme obsahuje cesky znak nebo mezeru!"},
    {"ExtAttributeWithTwoUnderscores", [](DeclarationStore& s) { ExtAtribut(s).JmenoSys = u"__ZakSance"; },
     u"Chybne zadano JmenoSys (podtrzitka na zacatku) - unita plgExtAttr (index: 1) !"},
    {"ExtAttributeOfOneUnderscoreAndALetter", [](DeclarationStore& s) { ExtAtribut(s).JmenoSys = u"_Z"; }, {}},
    {"GeneratedRelationNameThatIsNoIdentifier",
     [](DeclarationStore& s) { s.GplgExterniAtributy[2].VazbaNazevCiziSys = u"1Zakázka"; },
     u"VazbaNazevCiziSys neni validni identifikator - unita plgExtAttr (index: 2) !"},
    {"BrowseEditorWithoutTableAndColumn", [](DeclarationStore& s) { s.GplgExterniAtributy[2].ExtEd_Atr = u"ID"; },
     u"Chybne zadano ExtEd_Atr (chybi \"Tabulka.Atribut\") - unita plgExtAttr (index: 2) !"},
    {"CalculatorOnIntegers", [](DeclarationStore& s) { ExtAtribut(s).Typ = taInt; },
     u"TypExtAtr eaCalcEdit muze byt nastaven pouze pro desetinna cisla - unita plgExtAttr (index: 1) !"},
    {"StandardActionOfAnOverviewTakesTheReservedGuid",
     [](DeclarationStore& s) {
       // The reserved GUID is refused in an overview's standard actions as well as in external
       // actions, and in lower case as in upper.
       Prehled(s, bGTabPotZakTerminyHodiny).GUID_ActionDelete = u"{224bfce4-62a1-4990-b723-fcf5bd14f45d}";
     },
     u"GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!"},
    {"StandardActionOfAnExternalActionTakesTheReservedGuid",
     [](DeclarationStore& s) { s.GplgExtAkce[1].GUID_ActionNew = u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}"; },
     u"GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!"},
    {"StandardActionGuidThatIsNoGuid",
     [](DeclarationStore& s) { s.GplgExtAkce[1].GUID_ActionEdit = u"0F6B1C1E-8D0A-4C56-9C39-0C4E8C1D2A04"; },
     u"Chybne GUID GUID_ActionEdit - unita plgExtAkce (BrowseID: 10) !\r'0F6B1C1E-8D0A-4C56-9C39-0C4E8C1D2A04' is not "
     u"a "
     u"GUID of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"},
    {"TriggerOnAnotherTable",
     [](DeclarationStore& s) {
       // The table after ON must be the declared JmenoTabulky; the fault lists the declared and
       // the found table in parentheses.
       Trigger(s).TriggerSkript = u"CREATE TRIGGER et_TabZakazka_X ON TabKmenZbozi\rAFTER UPDATE";
     },
     u"Chybna definice triggeru (jina tabulka) - unita plgExtTrigger (index: 1) !\r(TabZakazka)-(TabKmenZbozi)"},
    {"TriggerAfterInsteadOfFor",
     [](DeclarationStore& s) {
       // AFTER is accepted as well as FOR, and the ON table matches without regard to case.
       Trigger(s).TriggerSkript = u"CREATE TRIGGER et_TabZakazka_X ON tabzakazka AFTER INSERT";
     },
     {}},
    {"TriggerWithoutForOrAfterKeepsItsPercentSigns",
     [](DeclarationStore& s) {
       // Without FOR or AFTER, the fault quotes an upper-cased tail of the script, and the %s in
       // it reaches the text unformatted, as %S.
       Trigger(s).TriggerSkript = u"CREATE TRIGGER et_TabZakazka_X ON TabZakazka INSTEAD OF INSERT AS SELECT '%s'";
     },
     u"Chybna definice triggeru (chybi FOR/AFTER) - unita plgExtTrigger (index: 1) ! \rABZAKAZKA INSTEAD OF INSERT AS "
     u"SELECT '%S'"},
    {"RelationToItselfWithoutMainTable", [](DeclarationStore& s) { s.GplgVazby[1].Join = u"A.ID = B.ID"; },
     u"{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C01} - definice vazby MUSÍ obsahovat specifikátor hlavní tabulky!"},
    {"RelationToItselfBothWays", [](DeclarationStore& s) { s.GplgVazby[1].TypPL = tv11; },
     u"{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C01} - jeden z typů (TypLP, TypPL) musí být tvZadny!"},

    // Order and self-checks.
    {"ParentOverviewDeclaredLater",
     [](DeclarationStore& s) { Prehled(s, bGTabPotZakTerminyHodiny).Predek = bGTabUlohyPerZdrLog; },
     u"Prehled hvw_GTabPotZakTerminyHodiny je definovan drive nez jeho predchudce - unita plgBrowse!"},
    {"ParentOverviewOutsideAFolder",
     [](DeclarationStore& s) { Prehled(s, bGTabUlohyPerZdrLog).Predek = bGTabPotZakTerminyHodiny; },
     u"Predek nema zadan soudek - unita plgBrowse (hvw_GTabUlohyPerZdrLog) !"},
    {"TableOutOfPlace",
     [](DeclarationStore& s) { Tabulka(s, tGTabPotZakTerminyHodiny).SelfIdent = tGTabUlohyPerZdrLog; },
     u"Nesedí self-check - unita plgTable (2,GTabPotZakTerminyHodiny) !"},
    {"TableMissing", [](DeclarationStore& s) { s.GplgTabulky.pop_back(); },
     u"Není definována tabulka - unita plgTable (4) !"},
    {"FirstExtAttributeDeclared", [](DeclarationStore& s) { s.GplgExterniAtributy[0].JmenoTabulky = u"TabZakazka"; },
     u"První ext.atribut (s indexem 0) musí zůstat nedefinován - unita plgExtAttr !"},
    {"ChangeScriptNewerThanThePlugin", [](DeclarationStore& s) { s.GplgZmenoveSkripty[1].PlatiOd = 0x020020251107; },
     u"Změnový skript 20020251107 má verzi vyšší než je ve plgVerze.INC - unita plgZmeny !"},
};

// The untouched set raises no fault and shows no box.
TEST_F(KontrolaTest, SoundDeclarationsPass) { EXPECT_EQ(Chyba(KontrolaDefinic), std::nullopt); }

// Each case builds its own edited copy of the passing set, so one case's edit never carries into
// the next.
TEST_F(KontrolaTest, EachRuleReportsItsFault) {
  for (const Pripad& p : kPripady) {
    SCOPED_TRACE(p.nazev);
    DeclarationStore s = SpravneDeklarace();
    p.uprava(s);
    // Priprav resets the process and the run-once check before installing; without it,
    // KontrolaDefinic would skip its body after the first case and the plug-in would still be
    // stopped by the previous fault.
    Priprav(std::move(s));
    const std::optional<String> chyba = Chyba(KontrolaDefinic);
    // An empty expected text marks a case that must pass.
    if (p.chyba.empty()) {
      EXPECT_EQ(chyba, std::nullopt);
    } else {
      EXPECT_EQ(chyba, p.chyba);
    }
  }
}

// The catalogue is checked by handing an edited copy of GplgHlasky to KontrolujDefinice, so the
// global catalogue is never changed.
TEST_F(KontrolaTest, MessageCatalogueFaults) {
  struct PripadHlasky {
    const char* nazev;
    std::function<void(std::array<TplgHlaska, PocetHlasek>&)> uprava;
    const char16_t* chyba;
  };
  // Each edit breaks one catalogue rule: a GUID or W copied from another entry, a W below 5000000,
  // or a SelfIdent that differs from the entry's position.
  const PripadHlasky pripady[] = {
      {"DuplicateGuid", [](auto& h) { h[5].GUID = h[11].GUID; },
       u"Duplicitní GUID - hláška \"Nový\" (W=5000011) v plgHlasky.GplgHlasky !"},
      {"DuplicateNumber", [](auto& h) { h[3].W = 5000002; },
       u"Duplicitní W - hláška \"Uložit změny ?\" (W=5000002) v plgHlasky.GplgHlasky !"},
      {"NumberTooLow", [](auto& h) { h[7].W = 4999999; },
       u"Hláška nesmí mít číslo menší jak 5000000 !\r\"(není)\" v plgHlasky.GplgHlasky !"},
      {"OutOfPlace", [](auto& h) { h[2].SelfIdent = 3; },
       u"Hláška \"Storno\" (pozice 2) v plgHlasky.GplgHlasky - nesedí self-check !"},
  };
  for (const PripadHlasky& p : pripady) {
    SCOPED_TRACE(p.nazev);
    // Priprav runs per case so the stop left by the previous case's fault is cleared.
    Priprav(SpravneDeklarace());
    auto hlasky = GplgHlasky;
    p.uprava(hlasky);
    // String(p.chyba) turns the char16_t literal into a String so it compares with the
    // optional<String> that Chyba returns.
    EXPECT_EQ(Chyba([&] { KontrolujDefinice(hlasky); }), String(p.chyba));
  }
}

// After one passing run, removing a table goes unnoticed until ResetKontrolyDefinic lets the body
// run again.
TEST_F(KontrolaTest, BodyRunsOnTheFirstCallOnly) {
  ASSERT_EQ(Chyba(KontrolaDefinic), std::nullopt);
  Declarations().GplgTabulky.pop_back();
  EXPECT_EQ(Chyba(KontrolaDefinic), std::nullopt);

  ResetKontrolyDefinic();
  EXPECT_EQ(Chyba(KontrolaDefinic), u"Není definována tabulka - unita plgTable (4) !");
}

// Once stopped, every later call fails with the same fault, without a box.
TEST_F(KontrolaTest, StoppedPluginRefusesEveryLaterCall) {
  // Emptying the Join of relation 1 breaks the main-table rule, and the fault stops the plug-in.
  Declarations().GplgVazby[1].Join.clear();
  const String chyba =
      u"{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C01} - definice vazby MUSÍ obsahovat specifikátor hlavní tabulky!";
  ASSERT_EQ(Chyba(KontrolaDefinic), chyba);

  // okna_ is emptied before the direct call, so the final check shows that the repeated fault
  // raised no second box.
  okna_.clear();
  try {
    // Called outside Chyba, so the exception is caught here and its text compared with the first
    // fault.
    KontrolaDefinic();
    ADD_FAILURE() << "a stopped plug-in ran a call";
  } catch (const EChybaDefinice& e) {
    EXPECT_EQ(e.Message(), chyba);
  }
  EXPECT_TRUE(okna_.empty());
}

}  // namespace
}  // namespace plg
