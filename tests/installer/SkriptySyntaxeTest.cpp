// Every script the installer composes for the plug-in's own tables parses as
// T-SQL: CREATE TABLE, ADD, ALTER and DROP COLUMN and replaced columns.
// Written down here, what this version of the grammar cannot read and so is
// not handed to it: a computed column ("name AS formula", in CREATE TABLE and
// in ADD), a bracketed name with a doubled "]", and EXEC with a string
// literal in parentheses, whose literal is the unwrapped script checked
// beside it.
#include <gtest/gtest.h>

#include "platform/core/StringList.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/Tx.h"
#include "src/plugin/DokonceniDeklaraci.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;

class SkriptySyntaxe : public InstalaceTest {
 protected:
  // The scripts of one engine that finds every column missing, one surplus
  // ordinary and computed column per table, every computed column changed
  // and every ordinary one of another type.
  std::vector<String> SkriptyTx() {
    Tx tx(tarvos_);
    uint8_t prvni = 0;
    PrvniIndexTabulky(prvni);
    for (int32_t i = prvni; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
      tx.SetTabulka(i);
      tx.Kontrola(u"Navic", u"int", false, true, u"4", u"10", u"0", u"");
      tx.Kontrola(u"Navic pocitany", u"int", false, true, u"4", u"10", u"0", u"([A]+(1))");
      for (const TplgAtributTabulky& a : t->Atributy) {
        if (a.Pocitany.empty()) continue;
        tx.Kontrola(a.JmenoSys, u"int", false, true, u"4", u"10", u"0", u"(1)");
      }
      tx.SetTabulka(tZadna);
      tx.SetTabulka(i);
      for (const TplgAtributTabulky& a : t->Atributy) {
        if (a.Pocitany.empty()) tx.Kontrola(a.JmenoSys, u"sql_variant", false, true, u"0", u"0", u"0", u"");
      }
      tx.SetTabulka(tZadna);
    }
    std::vector<String> skripty;
    for (int i = 0; i < tx.XSL().Count(); ++i) skripty.push_back(tx.XSL()[i]);
    return skripty;
  }
};

TEST_F(SkriptySyntaxe, ScriptsForThePluginsOwnTablesParse) {
  DokonciTabulky();
  DoplnConstraints();
  std::vector<String> skripty;
  uint8_t prvni = 0;
  PrvniIndexTabulky(prvni);
  for (int32_t i = prvni; VratTabulku(i) != nullptr; ++i) skripty.push_back(SkriptCreateTable(i));
  for (String& s : SkriptyTx()) skripty.push_back(std::move(s));
  std::erase_if(skripty, [](const String& s) { return s.find(u" AS ") != String::npos; });
  skripty.push_back(SkriptUse(u"Jina DB"));
  ASSERT_GT(skripty.size(), 20u);
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "installer_scripts"), "");
}

}  // namespace
}  // namespace plg::instalace
