#include "src/installer/SkriptyVerze.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/installer/RadkyDotazu.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr TplgTxt HlSkriptUzProveden = 31;
constexpr int CislicVerze = 12;

}  // namespace

String SkriptVerzePluginu(StringView Verze, uint8_t ZmenyOK) {
  const TPluginKonfig& konfig = PluginKonfig();
  const String sablona = Radky({
      u"DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)",
      u"SET @VerzePluginu = %s",
      u"SET @NazevSys = %s",
      u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=@NazevSys)",
      u"UPDATE TabPluginInfo SET",
      u"VerzePluginu=@VerzePluginu,",
      u"NazevObjektu=%s,",
      u"NazevVerejny=%s,",
      u"ZmenyOK=%d",
      u"WHERE NazevSys=@NazevSys",
      u"ELSE",
      u"INSERT TabPluginInfo(VerzePluginu,NazevSys,NazevObjektu,NazevVerejny,ZmenyOK)",
      u"VALUES(@VerzePluginu,@NazevSys,%2:s,%s,%d)",
      u"IF COLUMNPROPERTY(OBJECT_ID(N'dbo.TabPluginInfo',N'U'),N'DatumInstalace',N'AllowsNull')IS NOT NULL",
      u"BEGIN",
      u"DECLARE @Skript NVARCHAR(500)",
      u"SET @Skript = N'UPDATE TabPluginInfo SET DatumInstalace = GETDATE() WHERE NazevSys=' + ''''+@NazevSys+'''' ",
      u"EXEC(@Skript)",
      u"END",
  });
  return Format(sablona, {QuotedStrN(Verze), QuotedStrN(konfig.PluginSystemoveJmeno()),
                          QuotedStrN(konfig.PluginClassName()), QuotedStrN(konfig.PluginVerejneJmeno()),
                          static_cast<int32_t>(ZmenyOK)});
}

// Without XACT_ABORT an error that ends one statement does not end the
// batch, and COMMIT would commit the rest of the script while the version
// stays behind. With it, any error rolls the whole script back: the CATCH
// block (which the guard's RAISERROR reaches too) leaves no transaction open
// and hands the error on. The connection is the host's, so its own
// XACT_ABORT setting is put back on every way out.
//
// The script runs one scope below the wrapper, through sp_executesql, as one
// Unicode literal that the server reads back as the script. Inline, a RETURN
// of the script would end the whole batch past COMMIT and CATCH with the
// transaction and its lock left open, and an error in a name resolved only
// when its statement runs would abort the batch unseen by CATCH. One scope
// down, a RETURN ends only the script, which counts as done, and every error
// of the script reaches the CATCH.
//
// The script's version is written before COMMIT, under the same lock and in
// the same transaction. Recorded only by the next entry of the list, after
// COMMIT has let the lock go, it would leave a moment in which a second
// installer waiting on the lock reads the old version, passes the guard and
// runs the script again; so would a connection lost between the two. The
// record that follows still writes the rest of the row, and ZmenyOK stays
// as the start of the installation set it.
String ObalZmenovySkript(StringView verze, StringView skript) {
  const String sablona = Radky({
      u"/* skript: %s */",
      u"DECLARE @ObalZmenovehoSkriptu_XactAbort int = @@OPTIONS & 16384",
      u"SET XACT_ABORT ON",
      u"BEGIN TRY",
      u"BEGIN TRANSACTION",
      u"IF(SELECT VerzePluginu FROM TabPluginInfo WITH(TABLOCKX) WHERE NazevSys=%s)>=%s",
      u"BEGIN",
      u"ROLLBACK",
      u"RAISERROR(%s, 16, 1)",
      u"RETURN",
      u"END",
      u"EXEC sp_executesql %s",
      u"UPDATE TabPluginInfo SET VerzePluginu=%s WHERE NazevSys=%s",
      u"COMMIT",
      u"IF @ObalZmenovehoSkriptu_XactAbort = 0 SET XACT_ABORT OFF",
      u"END TRY",
      u"BEGIN CATCH",
      u"IF @@TRANCOUNT > 0 ROLLBACK",
      u"IF @ObalZmenovehoSkriptu_XactAbort = 0 SET XACT_ABORT OFF;",
      u"THROW;",
      u"END CATCH",
  });
  const String nazevSys = QuotedStrN(PluginKonfig().PluginSystemoveJmeno());
  const String verzeSql = QuotedStrN(verze);
  return Format(sablona, {verze, nazevSys, verzeSql, QuotedStrN(VratHlasku(HlSkriptUzProveden)), QuotedStrN(skript),
                          verzeSql, nazevSys});
}

String SkriptEvidenceTriggeru() {
  return Radky({
      u"IF OBJECT_ID('dbo.TabTriggeryZakazane') IS NULL CREATE TABLE dbo.TabTriggeryZakazane (ID INT IDENTITY, "
      u"Tabulka SYSNAME, Triger SYSNAME, Datum DATETIME DEFAULT GETDATE())",
      u"IF NOT EXISTS(SELECT * FROM TabTriggeryZakazane)    --Jestlize v tabulce uz nejake zaznamy jsou, tak to je "
      u"puvodni stav a v tom pripade nic nemenime",
      u"INSERT INTO TabTriggeryZakazane(Tabulka, Triger)",
      u"SELECT OBJECT_NAME(parent_id) AS Tabulka, name AS Triger FROM sys.triggers WHERE is_disabled <> 0 AND "
      u"parent_id <> 0 /*DDL trigger*/",
  });
}

// The remembered names reach the dynamic SQL quoted as identifiers, and the
// message of a failure names the command even when none was fetched yet.
String SkriptZnovuZakazTriggery() {
  return Radky({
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
}

String SkriptRestartu() {
  return u"IF OBJECT_ID(N'tempdb..#RestartPlease', N'U')IS NULL CREATE TABLE #RestartPlease(ID INT NOT NULL)";
}

String TextVerzeSkriptu(int64_t verze) { return plat::UpperCase(plat::IntToHex(verze, CislicVerze)); }

}  // namespace plg
