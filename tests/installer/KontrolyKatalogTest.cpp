// The checks against the catalogue fixture, on the plug-in's own
// declarations: a database that holds the tables alone gets its keys,
// constraints, indexes, triggers and program objects; once the scripts have
// made their changes (as the server stores them), a second run finds nothing.
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/SysUtils.h"
#include "src/installer/NazvyZTextu.h"
#include "tests/installer/KontrolyTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;

std::vector<String> Carky(const String& text) {
  TStringList seznam;
  seznam.SetCommaText(text);
  return Polozky(seznam);
}

class KontrolyKatalogTest : public VlastniDeklaraceTest {
 protected:
  // What a script leaves in the catalogue, stored as the server stores it:
  // a DEFAULT or CHECK in parentheses, an index's columns as a list.
  void Proved(const String& skript) {
    static const std::wregex klic(LR"(^ALTER TABLE (\w+) ADD CONSTRAINT (\w+) (PRIMARY KEY|UNIQUE) \(.*\)$)");
    static const std::wregex dflt(LR"(^ALTER TABLE (\w+) ADD CONSTRAINT (\w+) DEFAULT (.*) FOR \w+$)");
    static const std::wregex check(LR"(^ALTER TABLE (\w+) ADD CONSTRAINT (\w+) CHECK \((.*)\)$)");
    static const std::wregex fk(LR"(^ALTER TABLE (\w+) ADD CONSTRAINT (\w+) FOREIGN KEY \(.*\) REFERENCES (\w+) \((.*)\)$)");
    static const std::wregex index(LR"(^CREATE (UNIQUE )?(NONCLUSTERED|CLUSTERED) INDEX (\w+) ON (\w+)\((.*)\) ?(INCLUDE \((.*)\))? ?(WHERE (.*))?$)");
    const std::wstring s(skript.begin(), skript.end());
    const auto text = [](const std::wssub_match& m) { return String(m.first, m.second); };
    std::wsmatch m;
    if (std::regex_match(s, m, klic)) {
      Tabulka(text(m[1])).Omezeni.push_back({text(m[2]), m[3] == L"UNIQUE" ? u"UQ" : u"PK", u"", false});
    } else if (std::regex_match(s, m, dflt)) {
      Tabulka(text(m[1])).Omezeni.push_back({text(m[2]), u"D", u"(" + text(m[3]) + u")", false});
    } else if (std::regex_match(s, m, check)) {
      Tabulka(text(m[1])).Omezeni.push_back({text(m[2]), u"C", u"(" + text(m[3]) + u")", false});
    } else if (std::regex_match(s, m, fk)) {
      Tabulka(text(m[1])).CiziKlice.push_back({text(m[2]), text(m[3]), Carky(text(m[4])), false});
    } else if (std::regex_match(s, m, index)) {
      Tabulka(text(m[4])).Indexy.push_back(
          {text(m[3]), Carky(text(m[5])), Carky(text(m[7])), text(m[9]), m[2] == L"CLUSTERED", m[1].matched});
    } else if (skript.starts_with(u"CREATE TRIGGER")) {
      Tabulka(BezDbo(TabulkaZaON(skript))).Triggery.push_back({NazevTriggeru(skript), skript, false});
    } else if (skript.starts_with(u"CREATE PROCEDURE") || skript.starts_with(u"CREATE FUNCTION")) {
      int32_t pozice = 0;
      const bool procedura = skript.starts_with(u"CREATE PROCEDURE");
      const String nazev = procedura ? NazevProcedury(skript, pozice) : NazevFunkce(skript, pozice);
      katalog_.Databaze(u"Tarvos").Moduly.push_back({nazev.substr(4), procedura ? u"P" : u"FN", skript});
    } else {
      ADD_FAILURE() << "a script the fixture does not know: " << plat::ToUtf8(skript);
    }
  }

  static String BezDbo(const String& tabulka) { return tabulka.starts_with(u"DBO.") ? tabulka.substr(4) : tabulka; }
  sim::SimTabulka& Tabulka(const String& jmeno) { return katalog_.Tabulka(u"Tarvos", jmeno); }
};

TEST_F(KontrolyKatalogTest, ASecondRunAfterTheScriptsFindsNothing) {
  const std::vector<String> prvni = Beh();
  ASSERT_GT(prvni.size(), 10u);
  for (const String& skript : prvni) {
    if (!skript.starts_with(u"GRANT ALL ON")) Proved(skript);
  }
  EXPECT_EQ(Beh(), std::vector<String>{});
}

}  // namespace
}  // namespace plg::instalace
