// The delete script of a record of a plug-in table, as the caller formats it
// with the record's ID and executes it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/plugin/ResetProcesu.h"
#include "src/actions/SkriptSmazani.h"
#include "tests/support/TsqlSyntax.h"

namespace plg {
namespace {

using plat::String;

// Indices into the declared tables; slot 0 holds null, so 1 to 3 name the tables pushed in SetUp.
constexpr TplgTabulka kHlavni = static_cast<TplgTabulka>(1);
constexpr TplgTabulka kSTriggerem = static_cast<TplgTabulka>(2);
constexpr TplgTabulka kBezZamku = static_cast<TplgTabulka>(3);

// Holds "%" and a CR, so it checks that the text passes the ID format and the line breaks
// unchanged.
const String kTrigger =
    u"IF EXISTS(SELECT * FROM GTabPolozky WHERE IDHlavni=@ID AND Nazev LIKE N'%hotovo%')\r"
    u"  SET @Mazat = 0";

// A declared table with the given system names of its attributes and an optional before-delete
// trigger.
std::unique_ptr<TplgTabulkaDef> Tabulka(const char16_t* jmeno, std::initializer_list<const char16_t*> atributy,
                                        const String& trigger = String()) {
  auto t = std::make_unique<TplgTabulkaDef>();
  t->JmenoSys = jmeno;
  for (const char16_t* a : atributy) t->Atributy.push_back({.JmenoSys = a});
  t->TriggerBeforeDelete = trigger;
  return t;
}

class SqlSkriptSmazaniTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    DeclarationStore s;
    // Fills slot 0 so that the table constants index the list directly.
    s.GplgTabulky.push_back(nullptr);
    s.GplgTabulky.push_back(Tabulka(u"GTabHlavni", {u"ID", u"BlokovaniEditoru"}));
    // The lock column is written in lower case here, yet the guard is still expected for this
    // table.
    s.GplgTabulky.push_back(Tabulka(u"GTabSTriggerem", {u"ID", u"blokovanieditoru"}, kTrigger));
    s.GplgTabulky.push_back(Tabulka(u"GTabBezZamku", {u"ID", u"Nazev"}));
    InstallDeclarations(std::move(s));
  }
  void TearDown() override { ResetStavuProcesu(); }
};

// The expected guard, which stops the delete with an error when the record's lock column is not
// null.
String Straz(const String& tabulka) {
  return u"IF EXISTS(SELECT*FROM " + tabulka +
         u" WHERE ID=@ID AND BlokovaniEditoru IS NOT NULL)\rBEGIN\r"
         u"RAISERROR(N'Záznam je blokován jiným uživatelem - nelze smazat!', 16, 1)\rRETURN\rEND\r";
}

// The expected transaction: the trigger can clear @Mazat to skip the delete, and any error jumps
// to a rollback.
String Transakce(const String& tabulka, const String& trigger) {
  return u"\rDECLARE @Mazat BIT\rSET @Mazat = 1\rBEGIN TRANSACTION\r" + trigger +
         u"\rIF @@ERROR <> 0 GOTO CHYBAROLLBACK\rIF @Mazat = 1\rBEGIN\rDELETE " + tabulka +
         u" WHERE ID=@ID\rIF @@ERROR <> 0 GOTO CHYBAROLLBACK\rEND\rIF @@TRANCOUNT <> 0 COMMIT\rRETURN\r"
         u"CHYBAROLLBACK:\rIF @@TRANCOUNT <> 0 ROLLBACK";
}

TEST_F(SqlSkriptSmazaniTest, PlainDeleteWithAndWithoutTheLockGuard) {
  // "%s" is left for the caller's ID. Without a guard, an empty line stands where the guard would
  // be.
  EXPECT_EQ(SkriptSmazaniZaznamu(kHlavni, false), u"DECLARE @ID INT\rSET @ID = %s\r\rDELETE GTabHlavni WHERE ID=@ID");
  EXPECT_EQ(SkriptSmazaniZaznamu(kHlavni, true),
            u"DECLARE @ID INT\rSET @ID = %s\r" + Straz(u"GTabHlavni") + u"\rDELETE GTabHlavni WHERE ID=@ID");
  // A table without the lock column gets no guard even when one is asked for.
  EXPECT_EQ(SkriptSmazaniZaznamu(kBezZamku, true),
            u"DECLARE @ID INT\rSET @ID = %s\r\rDELETE GTabBezZamku WHERE ID=@ID");
}

// The trigger text holds "%": it must reach SQL unchanged through the caller's Format.
TEST_F(SqlSkriptSmazaniTest, TriggerRunsInsideTheTransactionAndSurvivesTheIdFormat) {
  // Formatting with "42" replaces only the ID placeholder; the trigger's "%hotovo%" must come
  // through unchanged.
  const String skript = SkriptSmazaniZaznamu(kSTriggerem, true);
  EXPECT_EQ(plat::Format(skript, {u"42"}),
            u"DECLARE @ID INT\rSET @ID = 42\r" + Straz(u"GTabSTriggerem") + Transakce(u"GTabSTriggerem", kTrigger));
  EXPECT_EQ(plat::Format(SkriptSmazaniZaznamu(kSTriggerem, false), {u"NULL"}),
            u"DECLARE @ID INT\rSET @ID = NULL\r" + Transakce(u"GTabSTriggerem", kTrigger));
}

TEST_F(SqlSkriptSmazaniTest, PercentInTheTableNameSurvivesTheIdFormat) {
  // The "%d" in the table name must survive the format as text.
  Declarations().GplgTabulky[kHlavni]->JmenoSys = u"GTab%dHlavni";
  EXPECT_EQ(plat::Format(SkriptSmazaniZaznamu(kHlavni, true), {u"7"}),
            u"DECLARE @ID INT\rSET @ID = 7\r" + Straz(u"GTab%dHlavni") + u"\rDELETE GTab%dHlavni WHERE ID=@ID");
}

TEST_F(SqlSkriptSmazaniTest, ATableThatIsNotDeclaredIsAnError) {
  // Both tZadna and index 9, which lies past the four declared slots, must throw.
  EXPECT_THROW(SkriptSmazaniZaznamu(tZadna, false), plat::Exception);
  EXPECT_THROW(SkriptSmazaniZaznamu(static_cast<TplgTabulka>(9), true), plat::Exception);
}

// The scripts must be T-SQL the server accepts; the shared syntax check masks
// only GOTO and the label, which its parser does not know.
TEST_F(SqlSkriptSmazaniTest, ScriptsParseAsTsql) {
  // Covers the plain delete, the guarded delete and the guarded trigger script, each formatted
  // with ID 42 before the check.
  const std::pair<TplgTabulka, bool> pripady[] = {{kHlavni, false}, {kHlavni, true}, {kSTriggerem, true}};
  std::vector<String> skripty;
  for (const auto& [tabulka, straz] : pripady) skripty.push_back(plat::Format(SkriptSmazaniZaznamu(tabulka, straz), {u"42"}));
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "skript_smazani"), "");
}

}  // namespace
}  // namespace plg
