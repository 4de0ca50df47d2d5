// The installer window's scripts: the version record, the wrapper that runs a
// change script once, whole and in a scope of its own, and the bookkeeping of
// the triggers disabled before an upgrade, each typed out line by line, and
// that each parses as T-SQL.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/installer/SkriptyVerze.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/CteniLiteralu.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;

String Spoj(std::initializer_list<const char16_t*> radky) {
  String text;
  for (const char16_t* r : radky) text += (text.empty() ? u"" : u"\r") + String(r);
  return text;
}

class SkriptyVerze : public InstalaceTest {};

TEST_F(SkriptyVerze, TheVersionRecord) {
  const String ocekavany = Spoj({
      u"DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)",
      u"SET @VerzePluginu = N'020020251106'",
      u"SET @NazevSys = N'PlugLumbra121Tirmalunex'",
      u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=@NazevSys)",
      u"UPDATE TabPluginInfo SET",
      u"VerzePluginu=@VerzePluginu,",
      u"NazevObjektu=N'PlugLumbraTirmalunexRun',",
      u"NazevVerejny=N'Plánování kapacit oddělení',",
      u"ZmenyOK=1",
      u"WHERE NazevSys=@NazevSys",
      u"ELSE",
      u"INSERT TabPluginInfo(VerzePluginu,NazevSys,NazevObjektu,NazevVerejny,ZmenyOK)",
      u"VALUES(@VerzePluginu,@NazevSys,N'PlugLumbraTirmalunexRun',N'Plánování kapacit oddělení',1)",
      u"IF COLUMNPROPERTY(OBJECT_ID(N'dbo.TabPluginInfo',N'U'),N'DatumInstalace',N'AllowsNull')IS NOT NULL",
      u"BEGIN",
      u"DECLARE @Skript NVARCHAR(500)",
      u"SET @Skript = N'UPDATE TabPluginInfo SET DatumInstalace = GETDATE() WHERE NazevSys=' + ''''+@NazevSys+'''' ",
      u"EXEC(@Skript)",
      u"END",
  });
  EXPECT_EQ(SkriptVerzePluginu(u"020020251106", 1), ocekavany);
  EXPECT_NE(SkriptVerzePluginu(u"0'1", 0).find(u"SET @VerzePluginu = N'0''1'\r"), String::npos);
}

// A script that tolerates an error of its own: what the declarations warn
// against, since the wrapper's XACT_ABORT makes it fail whole.
const char16_t kSkriptSVlastnimCatch[] =
    u"DECLARE @XactAbort int = 0\r"
    u"BEGIN TRY\r"
    u"DROP TABLE dbo.GTabStara\r"
    u"END TRY\r"
    u"BEGIN CATCH\r"
    u"PRINT ERROR_MESSAGE()\r"
    u"END CATCH";

const String kPredSkriptem = Spoj({
    u"/* skript: 020020250101 */",
    u"DECLARE @ObalZmenovehoSkriptu_XactAbort int = @@OPTIONS & 16384",
    u"SET XACT_ABORT ON",
    u"BEGIN TRY",
    u"BEGIN TRANSACTION",
    u"IF(SELECT VerzePluginu FROM TabPluginInfo WITH(TABLOCKX) WHERE NazevSys=N'PlugLumbra121Tirmalunex')>=N'020020250101'",
    u"BEGIN",
    u"ROLLBACK",
    u"RAISERROR(N'Změnový skript už byl proveden někým jiným - informace by měla být v žurnálu !', 16, 1)",
    u"RETURN",
    u"END",
    u"EXEC sp_executesql ",
});
const String kPoSkriptu = u"\r" + Spoj({
    u"UPDATE TabPluginInfo SET VerzePluginu=N'020020250101' WHERE NazevSys=N'PlugLumbra121Tirmalunex'",
    u"COMMIT",
    u"IF @ObalZmenovehoSkriptu_XactAbort = 0 SET XACT_ABORT OFF",
    u"END TRY",
    u"BEGIN CATCH",
    u"IF @@TRANCOUNT > 0 ROLLBACK",
    u"IF @ObalZmenovehoSkriptu_XactAbort = 0 SET XACT_ABORT OFF;",
    u"THROW;",
    u"END CATCH",
});

// The wrapper around a change script: XACT_ABORT is on before the transaction
// begins, the guard refuses a version already recorded, the script's version
// is written before the COMMIT that lets the guard's lock go, and the
// connection gets its own setting back after the COMMIT and in the CATCH
// block, which the guard's RAISERROR also reaches, with no transaction left
// open. The script itself goes to sp_executesql as one Unicode literal, so
// it runs a scope below the wrapper: a RETURN of its own ends only the
// script, and any error of it reaches the wrapper's CATCH. A script with a
// TRY/CATCH of its own still runs inside the wrapper's transaction, so the
// server dooms the transaction at its first error and the wrapper's CATCH
// rolls it back.
TEST_F(SkriptyVerze, AChangeScriptGuardedByTheRecordedVersion) {
  EXPECT_EQ(ObalZmenovySkript(u"020020250101", u"UPDATE GTabX SET A = 1"),
            kPredSkriptem + u"N'UPDATE GTabX SET A = 1'" + kPoSkriptu);
  EXPECT_EQ(ObalZmenovySkript(u"020020250101", kSkriptSVlastnimCatch),
            kPredSkriptem + u"N'" + kSkriptSVlastnimCatch + u"'" + kPoSkriptu);
}

// The script inside the wrapped text, read as the server reads the literal;
// the text around it must be the wrapper's, unchanged.
String SkriptZObalu(const String& obal) {
  if (!obal.starts_with(kPredSkriptem)) {
    ADD_FAILURE() << "the wrapper does not begin as expected";
    return String();
  }
  size_t konec = kPredSkriptem.size();
  const std::optional<String> skript = tvtest::CtiSqlLiteral(obal, konec);
  if (!skript) {
    ADD_FAILURE() << "no literal where the script stands";
    return String();
  }
  EXPECT_EQ(obal.substr(konec), kPoSkriptu) << "the literal does not end where the script does";
  return *skript;
}

// What a script may hold reaches the server as it was declared: the literal
// doubles each quote and ends after the script's last character, so neither
// a quote in a text or a comment nor a line comment on the last line ends it
// early or swallows the wrapper's COMMIT, and a backslash at the end of a
// line keeps its line break, so a comment does not swallow the next line nor
// a text lose its break. A literal of more than 4,000 characters is an
// nvarchar(max), which sp_executesql takes whole. Whatever the script
// declares lives in its own scope, even the wrapper's variable.
TEST_F(SkriptyVerze, EveryScriptIsReadBackOutOfTheWrapperAsDeclared) {
  String dlouhy;
  while (dlouhy.size() <= 4000) dlouhy += u"UPDATE GTabX SET Nazev = N'Jméno ''x''' WHERE ID = 1\r";
  const std::pair<const char*, String> skripty[] = {
      {"plain", u"UPDATE GTabX SET A = 1"},
      {"quotes in texts", u"UPDATE GTabX SET Nazev = N'O''Brien' WHERE Kod = ''''"},
      {"a quote in comments", u"/* don't */ UPDATE GTabX SET A = 1 -- it's done\rUPDATE GTabX SET B = 2"},
      {"a line comment on the last line, no line break after it", u"UPDATE GTabX SET A = 1\r-- hotovo"},
      {"a backslash before LF in a comment", u"-- data z C:\\Import\\\nUPDATE dbo.GTabX SET A = 1"},
      {"a backslash before CR LF in a comment", u"/* data z C:\\Import\\\r\n*/ UPDATE dbo.GTabX SET A = 1"},
      {"a backslash before LF in a text", u"UPDATE dbo.GTabX SET Cesta = N'C:\\Import\\\nx' WHERE ID = 1"},
      {"a backslash before CR LF in a text", u"UPDATE dbo.GTabX SET Cesta = 'C:\\Import\\\r\nO''Neil' WHERE ID = 1"},
      {"an early RETURN", u"IF COL_LENGTH(N'dbo.GTabX',N'B') IS NOT NULL RETURN\rALTER TABLE dbo.GTabX ADD B INT NULL"},
      {"its own TRY/CATCH", kSkriptSVlastnimCatch},
      {"the wrapper's variable", u"DECLARE @ObalZmenovehoSkriptu_XactAbort int = 1\rSELECT @ObalZmenovehoSkriptu_XactAbort"},
      {"longer than 4,000 characters", dlouhy},
  };
  std::vector<String> obaly;
  for (const auto& [pripad, skript] : skripty) {
    SCOPED_TRACE(pripad);
    obaly.push_back(ObalZmenovySkript(u"020020250101", skript));
    EXPECT_EQ(SkriptZObalu(obaly.back()), skript);
  }
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(obaly, "wrapped_change_scripts"), "");
}

TEST_F(SkriptyVerze, TheTriggerBookkeeping) {
  const String ocekavany = Spoj({
      u"IF OBJECT_ID('dbo.TabTriggeryZakazane') IS NULL CREATE TABLE dbo.TabTriggeryZakazane (ID INT IDENTITY, "
      u"Tabulka SYSNAME, Triger SYSNAME, Datum DATETIME DEFAULT GETDATE())",
      u"IF NOT EXISTS(SELECT * FROM TabTriggeryZakazane)    --Jestlize v tabulce uz nejake zaznamy jsou, tak to je "
      u"puvodni stav a v tom pripade nic nemenime",
      u"INSERT INTO TabTriggeryZakazane(Tabulka, Triger)",
      u"SELECT OBJECT_NAME(parent_id) AS Tabulka, name AS Triger FROM sys.triggers WHERE is_disabled <> 0 AND "
      u"parent_id <> 0 /*DDL trigger*/",
  });
  EXPECT_EQ(SkriptEvidenceTriggeru(), ocekavany);
}

// Disabling the remembered triggers again: the cursor is opened by the name
// it was declared with, the names in the dynamic SQL are quoted as
// identifiers, and the error message survives a failure before the first
// fetch.
TEST_F(SkriptyVerze, TheRedisableScript) {
  const String ocekavany = Spoj({
      u"DECLARE @cmd NVARCHAR(MAX)",
      u"DECLARE @ErrMsg NVARCHAR(4000)",
      u"BEGIN TRY",
      u"DECLARE Trig CURSOR LOCAL FAST_FORWARD",
      u"FOR SELECT N'DISABLE TRIGGER ' + QUOTENAME(Triger) + N' ON ' + QUOTENAME(Tabulka) FROM TabTriggeryZakazane "
      u"WHERE Triger IN (SELECT name FROM sys.triggers WHERE is_disabled = 0) --Zakazame jen triggery, ktere puvodne "
      u"byly zakazane a ted jsou obnovene",
      u"OPEN Trig",
      u"WHILE 1 = 1",
      u"BEGIN",
      u"FETCH Trig INTO @cmd",
      u"IF @@FETCH_STATUS <> 0 BREAK",
      u"EXEC(@cmd)",
      u"END",
      u"CLOSE Trig",
      u"DEALLOCATE Trig",
      u"TRUNCATE TABLE TabTriggeryZakazane  --Kdyz vsechno dobre dopadne, tak promazeme tabulku",
      u"END TRY",
      u"BEGIN CATCH",
      u"SET @ErrMsg = N'Chyba prikazu: \"' + ISNULL(@cmd, N'') + N'\", Cislo: ' + CONVERT(NVARCHAR(10), "
      u"ERROR_NUMBER()) + N', Hlaska: ' + ERROR_MESSAGE()",
      u"RAISERROR(@ErrMsg, 16, 1)",
      u"END CATCH",
  });
  EXPECT_EQ(SkriptZnovuZakazTriggery(), ocekavany);
}

TEST_F(SkriptyVerze, TheRestartRequestAndVersionTexts) {
  EXPECT_EQ(SkriptRestartu(),
            u"IF OBJECT_ID(N'tempdb..#RestartPlease', N'U')IS NULL CREATE TABLE #RestartPlease(ID INT NOT NULL)");
  EXPECT_EQ(TextVerzeSkriptu(0x020020251106), u"020020251106");
  EXPECT_EQ(TextVerzeSkriptu(0x0A0B20250101), u"0A0B20250101");
}

// What this grammar cannot read is left out and written down: FETCH without
// NEXT FROM is given its long form; the guarded change script's RETURN in a
// batch is kept.
TEST_F(SkriptyVerze, EveryTemplateParses) {
  String znovuZakaz = SkriptZnovuZakazTriggery();
  const size_t fetch = znovuZakaz.find(u"FETCH Trig INTO");
  znovuZakaz.replace(fetch, 15, u"FETCH NEXT FROM Trig INTO");
  const std::vector<String> skripty = {SkriptVerzePluginu(u"020020251106", 0),
                                       ObalZmenovySkript(u"020020250101", u"UPDATE GTabX SET A = 1"),
                                       ObalZmenovySkript(u"020020250101", kSkriptSVlastnimCatch),
                                       SkriptEvidenceTriggeru(), znovuZakaz, SkriptRestartu()};
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "installer_window_scripts"), "");
}

}  // namespace
}  // namespace plg::instalace
