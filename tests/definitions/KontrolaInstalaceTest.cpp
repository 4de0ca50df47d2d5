// The validators the installer runs on constraints and on object names.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/String.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "tests/definitions/KontrolaDeklarace.h"

namespace plg {
namespace {

using plat::String;
using testdecl::KontrolaTest;

// Exercises the installer's checks of procedure, function, trigger and constraint names and of
// constraint declarations. Each PripadNazvu holds a label, the check wrapped in a std::function
// and the expected message; Over reinstalls the correct declarations before each one and compares
// what Chyba captures. tabulka_ is the table named GTabPlan that the constraint messages report.
// The two tests that need a prepared Constraints list or a flag carried between calls call Chyba
// themselves instead of going through Over.
struct PripadNazvu {
  const char* nazev;
  std::function<void()> kontrola;
  String chyba;  // empty = passes
};

class KontrolaInstalaceTest : public KontrolaTest {
 protected:
  // An empty expected message means the check must report nothing; SCOPED_TRACE labels each case
  // so that a failure names it.
  void Over(std::initializer_list<PripadNazvu> pripady) {
    for (const PripadNazvu& p : pripady) {
      SCOPED_TRACE(p.nazev);
      Priprav(testdecl::SpravneDeklarace());
      const auto chyba = Chyba(p.kontrola);
      if (p.chyba.empty()) {
        EXPECT_EQ(chyba, std::nullopt);
      } else {
        EXPECT_EQ(chyba, p.chyba);
      }
    }
  }

  // gtest builds a new fixture for each test, so edits to tabulka_ in one test never reach
  // another; Over itself does not reset it.
  TplgTabulkaDef tabulka_{.JmenoSys = u"GTabPlan"};
};

// With no plug-in identifier configured a name needs only the owner and a prefix.
TEST_F(KontrolaInstalaceTest, ProcedureAndFunctionNames) {
  // The owner is matched case-sensitively, so only DBO. in capitals passes. Procedures and
  // functions are each checked for a prefix, and a function may not start with the host's HF_.
  Over({
      {"Procedure", [] { KontrolujNazevProcedury(u"DBO.GEP_GENERUJPLAN"); }, {}},
      {"ProcedureWithoutOwner", [] { KontrolujNazevProcedury(u"GEP_GENERUJPLAN"); },
       u"GEP_GENERUJPLAN - uložená procedura musí mít vlastníka 'dbo.'!"},
      {"OwnerIsCaseSensitive", [] { KontrolujNazevProcedury(u"dbo.GEP_GENERUJPLAN"); },
       u"dbo.GEP_GENERUJPLAN - uložená procedura musí mít vlastníka 'dbo.'!"},
      {"ProcedureWithoutPrefix", [] { KontrolujNazevProcedury(u"DBO.GENERUJPLAN"); },
       u"DBO.GENERUJPLAN - chybí prefix v názvu uložené procedury!"},
      {"FunctionWithoutPrefix", [] { KontrolujNazevFunkce(u"DBO.POSUNDATUM"); },
       u"DBO.POSUNDATUM - chybí prefix v názvu uživatelské funkce!"},
      {"FunctionWithoutOwner", [] { KontrolujNazevFunkce(u"GEF_POSUNDATUM"); },
       u"GEF_POSUNDATUM - uživatelská funkce musí mít vlastníka 'dbo.'!"},
      {"FunctionWithTheHostsPrefix", [] { KontrolujNazevFunkce(u"DBO.HF_POSUNDATUM"); },
       u"DBO.HF_POSUNDATUM - uživatelská funkce nesmí začínat prefixem 'hf_'!"},
      {"Function", [] { KontrolujNazevFunkce(u"DBO.GEF_POSUNDATUM"); }, {}},
  });
}

TEST_F(KontrolaInstalaceTest, NamesCarryThePluginIdentifier) {
  // With identifier Lum, GEP_LUMPLAN passes, so the identifier is found whatever its case. The
  // procedure EP_PLAN needs no identifier, while the function EF_PLAN still does. The L%s case
  // shows that the identifier reaches the message as literal text and is not used as a format.
  Over({
      {"Procedure", [] { KontrolujNazevProcedury(u"DBO.GEP_LUMPLAN", u"Lum"); }, {}},
      {"ProcedureWithoutIdentifier", [] { KontrolujNazevProcedury(u"DBO.GEP_PLAN", u"Lum"); },
       u"DBO.GEP_PLAN - chybí identifikátor 'Lum' v názvu uložené procedury!"},
      {"HostProcedurePrefixesNeedNone", [] { KontrolujNazevProcedury(u"DBO.EP_PLAN", u"Lum"); }, {}},
      {"FunctionWithoutIdentifier", [] { KontrolujNazevFunkce(u"DBO.EF_PLAN", u"Lum"); },
       u"DBO.EF_PLAN - chybí identifikátor 'Lum' v názvu uživatelské funkce!"},
      {"IdentifierWithPercent", [] { KontrolujNazevFunkce(u"DBO.GEF_PLAN", u"L%s"); },
       u"DBO.GEF_PLAN - chybí identifikátor 'L%s' v názvu uživatelské funkce!"},
  });
}

TEST_F(KontrolaInstalaceTest, TriggerNames) {
  // The expected message keeps the \001 characters exactly as the validator writes them.
  Over({
      {"Own", [] { KontrolujNazevTriggeru(u"GT_GTABPLAN_U"); }, {}},
      {"HostTablePrefix", [] { KontrolujNazevTriggeru(u"ET_TABZAKAZKA"); },
       u"ET_TABZAKAZKA - název triggeru nesmí začínat na \001et_\001 !"},
  });
}

TEST_F(KontrolaInstalaceTest, ConstraintNames) {
  // A name made only of blanks counts as no name and passes, and a leading blank before CK__ is
  // also accepted. IX_ with a single underscore and a lower-case ix__ both fail. A named UQ__
  // unique constraint is refused because that name is generated automatically.
  Over({
      {"Unnamed", [this] { KontrolujNazevConstraintu(tabulka_, {.JmenoSys = u"  ", .Typ = coPrimaryKey}); }, {}},
      {"NamedCheck",
       [this] { KontrolujNazevConstraintu(tabulka_, {.JmenoSys = u" CK__GTabPlan__Hodiny", .Typ = coCheck}); },
       {}},
      {"PrefixWithoutSeparator",
       [this] { KontrolujNazevConstraintu(tabulka_, {.JmenoSys = u"IX_GTabPlan", .Typ = coIndex}); },
       u"Tabulka: GTabPlan, Constraint: IX_GTabPlan\rNesoulad integritních omezení!"},
      {"PrefixIsCaseSensitive",
       [this] { KontrolujNazevConstraintu(tabulka_, {.JmenoSys = u"ix__GTabPlan", .Typ = coIndex}); },
       u"Tabulka: GTabPlan, Constraint: ix__GTabPlan\rNesoulad integritních omezení!"},
      {"NamedKey", [this] { KontrolujNazevConstraintu(tabulka_, {.JmenoSys = u"UQ__GTabPlan__Kod", .Typ = coUnique}); },
       u"Tabulka: GTabPlan, Constraint: UQ__GTabPlan__Kod\rIntegritni omezení nesmí mit nadefinováno název - generuje "
       u"se automaticky!"},
  });
}

TEST_F(KontrolaInstalaceTest, DefaultsBelongToColumns) {
  // The DEFAULT entry is reported even though an index entry comes before it in the list.
  tabulka_.Constraints = {{.Typ = coIndex, .Atributy = u"Kod"}, {.Typ = coDefault, .Atributy = u"Kod", .Vyraz = u"0"}};
  EXPECT_EQ(Chyba([this] { KontrolujDefaultyVConstraints(tabulka_); }),
            u"Tabulka: GTabPlan\rIntegritní omezení typu DEFAULT musí byt definovano primo u atributu (ne v poli "
            u"constraints)!");
}

TEST_F(KontrolaInstalaceTest, ConstraintDeclarations) {
  // Each lambda needs its own bool because KontrolujConstraintTabulky takes the clustered-index
  // flag by reference. The messages list the constraint types each rule covers; coIndexUnique with
  // nothing filled in meets no rule and passes.
  Over({
      {"CheckWithoutName",
       [this] {
         bool c = false;
         KontrolujConstraintTabulky(tabulka_, {.Typ = coCheck, .Vyraz = u"1=1"}, c);
       },
       u"Tabulka: GTabPlan\rIntegritní omezení typu CHECK musí mít název!"},
      {"CheckWithoutCondition",
       [this] {
         bool c = false;
         KontrolujConstraintTabulky(tabulka_, {.JmenoSys = u"CK__GTabPlan__X", .Typ = coCheck}, c);
       },
       u"Chybne definovano integritni omezeni - neni vyplnena polozka Vyraz!\rTabulka: GTabPlan (coDefault, coCheck)"},
      {"ForeignKeyWithoutItsTable",
       [this] {
         bool c = false;
         KontrolujConstraintTabulky(tabulka_, {.Typ = coForeignKey, .VlastniAtributy = u"IDZak", .CiziAtributy = u"ID"},
                                    c);
       },
       u"Chybne definovano integritni omezeni - neni vyplneno VlastniAtributy nebo CiziTabulka nebo "
       u"CiziAtributy!\rTabulka: GTabPlan (coForeignKey)"},
      {"IndexWithoutColumns",
       [this] {
         bool c = false;
         KontrolujConstraintTabulky(tabulka_, {.Typ = coIndex}, c);
       },
       u"Chybne definovano integritni omezeni - neni vyplnena polozka Atributy!\rTabulka: GTabPlan (coPrimaryKey, "
       u"coUnique, coIndex, coIndexClustered)"},
      {"UniqueIndexHasNoRule",
       [this] {
         bool c = false;
         KontrolujConstraintTabulky(tabulka_, {.Typ = coIndexUnique}, c);
       },
       {}},
  });
}

// A primary key is the clustered index, so a second clustered one is refused.
TEST_F(KontrolaInstalaceTest, OneClusteredIndexPerTable) {
  // One flag threads through all three calls: a plain index leaves it false, the primary key sets
  // it, and the clustered index that follows is refused.
  bool clusteredUz = false;
  EXPECT_EQ(Chyba([&] { KontrolujConstraintTabulky(tabulka_, {.Typ = coIndex, .Atributy = u"Kod"}, clusteredUz); }),
            std::nullopt);
  EXPECT_FALSE(clusteredUz);
  EXPECT_EQ(Chyba([&] { KontrolujConstraintTabulky(tabulka_, {.Typ = coPrimaryKey, .Atributy = u"ID"}, clusteredUz); }),
            std::nullopt);
  EXPECT_TRUE(clusteredUz);
  EXPECT_EQ(
      Chyba([&] { KontrolujConstraintTabulky(tabulka_, {.Typ = coIndexClustered, .Atributy = u"Kod"}, clusteredUz); }),
      u"Tabulka: GTabPlan\rTabulka nemůže mít více než jeden clustered index (nezapomeň: PRIMARY KEY=clustered "
      u"index)!");
}

}  // namespace
}  // namespace plg
