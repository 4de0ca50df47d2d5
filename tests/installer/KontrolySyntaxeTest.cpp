// Every script that the constraint, index, trigger and program checks compose
// for the plug-in's own declarations parses as T-SQL: the additions against a
// database that holds the tables alone, the changes, drops and switches
// against one where every object differs. Not handed to the grammar, which
// cannot read them: "GRANT ALL ... TO PUBLIC", "WITH CHECK CHECK CONSTRAINT",
// "ENABLE TRIGGER", "ALTER TRIGGER" and "DROP INDEX table.index" (of a
// rebuild only the CREATE INDEX is checked). The CREATE scripts of
// procedures, functions and triggers are the declarations' own texts, which
// the check of the SQL bodies reads, and their ALTER is the same text with
// ALTER in place of CREATE.
#include <gtest/gtest.h>

#include "platform/core/SysUtils.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/NazvyZTextu.h"
#include "tests/installer/KontrolyTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;

class KontrolySyntaxe : public VlastniDeklaraceTest {
 protected:
  // Each table's constraints, as the catalogue would hold them differing:
  // keys and foreign keys under other names, DEFAULTs and CHECKs with other
  // texts and switched off, indexes renamed and of the other kind.
  void ZmenKatalog() {
    uint8_t prvni = 0;
    PrvniIndexTabulky(prvni);
    for (int32_t i = prvni; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
      sim::SimTabulka& tabulka = katalog_.Tabulka(u"Tarvos", t->JmenoSys);
      tabulka.Omezeni.push_back({u"PK__" + t->JmenoSys + u"__Stary", u"PK", u"", false});
      tabulka.CiziKlice.push_back({u"FK__" + t->JmenoSys + u"__Stary", u"TabJina", {u"ID"}, false});
      for (const TplgConstraintTabulky& c : t->Constraints) {
        if (c.Typ == coDefault) tabulka.Omezeni.push_back({c.JmenoSys, u"D", u"((12345))", false});
        if (c.Typ == coCheck) tabulka.Omezeni.push_back({c.JmenoSys, u"C", u"([Jiny]>(0))", true});
        if (c.Typ == coForeignKey) tabulka.CiziKlice.push_back({c.JmenoSys, c.CiziTabulka, {c.CiziAtributy}, true});
        if (c.Typ == coIndex || c.Typ == coIndexClustered || c.Typ == coIndexUnique) {
          TStringList sloupce;
          sloupce.SetCommaText(c.Atributy);
          tabulka.Indexy.push_back({u"IX_Stary" + c.JmenoSys, Polozky(sloupce), {}, u"", c.Typ != coIndexClustered});
        }
      }
    }
    for (int32_t i = 1; const TplgExterniTrigger* e = VratExtTrigger(i); ++i) {
      const String nazev = NazevTriggeru(e->TriggerSkript);
      katalog_.Tabulka(u"Tarvos", e->JmenoTabulky)
          .Triggery.push_back({nazev, plat::StringReplace(e->TriggerSkript, u"AS", u"AS --", {}), true});
      katalog_.Tabulka(u"Tarvos", e->JmenoTabulky)
          .Triggery.push_back({u"et_" + e->JmenoTabulky + u"_Stary", u"CREATE TRIGGER x ON y FOR INSERT AS", false});
    }
    const auto zmeneny = [&](const String& text, String (*nazev)(plat::StringView, int32_t&), const char16_t* typ) {
      int32_t pozice = 0;
      katalog_.Databaze(u"Tarvos").Moduly.push_back({nazev(text, pozice).substr(4), typ, text + u"\r\n-- jinak"});
    };
    for (int32_t i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i)
      zmeneny(p->Text, NazevProcedury, u"P");
    for (int32_t i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i)
      zmeneny(f->Text, NazevFunkce, u"FN");
  }

  // The scripts of a run that the grammar can read.
  std::vector<String> Skripty() {
    std::vector<String> skripty = Beh();
    std::erase_if(skripty, [](const String& s) {
      for (const char16_t* zacatek : {u"GRANT ALL ON", u"ALTER PROCEDURE", u"ALTER FUNCTION", u"ALTER TRIGGER",
                                     u"CREATE PROCEDURE", u"CREATE FUNCTION", u"CREATE TRIGGER"}) {
        if (s.starts_with(zacatek)) return true;
      }
      return s.find(u" WITH CHECK CHECK CONSTRAINT ") != String::npos || s.find(u" ENABLE TRIGGER ") != String::npos;
    });
    for (String& s : skripty) {
      if (s.starts_with(u"DROP INDEX ")) s.erase(0, s.find(u'\r') + 1);
    }
    return skripty;
  }
};

TEST_F(KontrolySyntaxe, ScriptsOfTheChecksParse) {
  std::vector<String> skripty = Skripty();
  const size_t pridani = skripty.size();
  ZmenKatalog();
  for (String& s : Skripty()) skripty.push_back(std::move(s));
  ASSERT_GT(pridani, 10u);
  ASSERT_GT(skripty.size(), pridani + 10);
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "check_scripts"), "");
}

}  // namespace
}  // namespace plg::instalace
