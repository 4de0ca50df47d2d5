// The "catalogue" section of a scenario: what a script that runs changes in
// the described database.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hostsim/ScenarioKatalog.h"
#include "hostsim/SimDatabase.h"

namespace {

using nlohmann::json;
using plat::String;

// A table with a key and a disabled foreign key: CREATE INDEX adds an index,
// an ALTER adds a second foreign key, another switches the first one on, and
// a trigger on a table not described adds that table.
TEST(ScenarioKatalog, AChangeAltersATablePieceByPieceAndAddsWhatIsNotThere) {
  const json catalogue = json::parse(R"({
    "databases": {"Tarvos": {"tables": [{"name": "GTabX",
      "columns": [{"name": "ID", "type": "int"}, {"name": "IDZak", "type": "int"}],
      "constraints": [{"name": "PK__GTabX__ID", "kind": "PK"}],
      "foreignKeys": [{"name": "FK__GTabX__IDZak", "table": "TabZakazka", "columns": ["ID"], "disabled": true}]}]}},
    "changes": [
      {"pattern": "^CREATE NONCLUSTERED INDEX IX__GTabX__IDZak ",
       "tables": [{"name": "GTabX", "indexes": [{"name": "IX__GTabX__IDZak", "columns": ["IDZak"]}]}]},
      {"pattern": "^ALTER TABLE GTabX ADD CONSTRAINT FK__GTabX__ID ",
       "tables": [{"name": "gtabx", "foreignKeys": [{"name": "FK__GTabX__ID", "table": "TabY", "columns": ["ID"]}]}]},
      {"pattern": "^ALTER TABLE GTabX WITH CHECK CHECK CONSTRAINT FK__GTabX__IDZak$",
       "tables": [{"name": "GTabX", "foreignKeys": [{"name": "FK__GTabX__IDZak", "table": "TabZakazka",
                                                      "columns": ["ID"], "disabled": false}]}]},
      {"pattern": "^CREATE TRIGGER et_TabZakazka_X ",
       "tables": [{"name": "TabZakazka", "triggers": [{"name": "et_TabZakazka_X", "definition": "CREATE TRIGGER"}]}]}
    ]})");
  sim::SimKatalog katalog;
  sim::SimDatabase database;
  katalog.Pripoj(database);
  sim::AddCatalogue(catalogue, katalog);
  for (const String& sql : {String(u"CREATE NONCLUSTERED INDEX IX__GTabX__IDZak ON GTabX(IDZak) "),
                            String(u"ALTER TABLE GTabX ADD CONSTRAINT FK__GTabX__ID FOREIGN KEY (ID) REFERENCES TabY (ID)"),
                            String(u"ALTER TABLE GTabX WITH CHECK CHECK CONSTRAINT FK__GTabX__IDZak"),
                            String(u"CREATE TRIGGER et_TabZakazka_X ON TabZakazka FOR INSERT")})
    ASSERT_FALSE(database.Answer(sql).Error) << plat::ToUtf8(sql);

  const sim::SimTabulka* x = katalog.NajdiTabulku(u"Tarvos", u"GTabX");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Sloupce.size(), 2u);
  ASSERT_EQ(x->Omezeni.size(), 1u);
  ASSERT_EQ(x->Indexy.size(), 1u);
  EXPECT_EQ(x->Indexy[0].Jmeno, u"IX__GTabX__IDZak");
  ASSERT_EQ(x->CiziKlice.size(), 2u);
  EXPECT_EQ(x->CiziKlice[0].Jmeno, u"FK__GTabX__IDZak");
  EXPECT_FALSE(x->CiziKlice[0].Vypnuto);
  EXPECT_EQ(x->CiziKlice[1].CiziTabulka, u"TabY");
  const sim::SimTabulka* zakazka = katalog.NajdiTabulku(u"Tarvos", u"TabZakazka");
  ASSERT_NE(zakazka, nullptr);
  ASSERT_EQ(zakazka->Triggery.size(), 1u);
  EXPECT_TRUE(zakazka->Sloupce.empty());
}

}  // namespace
