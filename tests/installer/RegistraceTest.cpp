// The scripts by which the installer registers the plug-in in the host's own
// tables, compared line by line with the texts the host expects, the column
// descriptions of an overview, and the message texts in every language.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/actions/plgAkce.h"
#include "src/definitions/plgKontrola.h"
#include "src/installer/Registrace.h"
#include "src/installer/SloupcePrehledu.h"
#include "src/installer/sqViewAttr.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/StavVolani.h"
#include "tests/installer/InstalaceTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;

// Joins the lines with a lone '\r' between them and none after the last, as the compared scripts
// carry them. For example, R({u"a", u"b"}) gives "a\rb", and an empty list gives an empty string.
String R(std::initializer_list<const char16_t*> radky) {
  String text;
  bool prvni = true;
  for (const char16_t* r : radky) {
    if (!prvni) text += u'\r';
    text += r;
    prvni = false;
  }
  return text;
}


// Each test fills seznamy_ through one registration function and then reads its two parallel
// lists: Skripty holds the script texts and Zobrazeni holds their display captions.
class Registrace : public InstalaceTest {
 protected:
  TSeznamyRegistraci seznamy_;
};

// --- the commands of an actions class ---

TEST_F(Registrace, TheCommandsOfAClassAsTheHostTableTakesThem) {
  plat::TStringList akce(true);
  // Tisk is public, sits in a submenu and has its parameters written on insert only. In the
  // expected text its Parametry therefore appear in the INSERT but not in the UPDATE.
  auto* tisk = new TplgAkctionContainer();
  tisk->NazevSys = u"Tisk";
  tisk->Nazev = u"Tisk";
  tisk->GUID = u"{11111111-2222-3333-4444-555555555555}";
  tisk->Verejna = true;
  tisk->NazevPodmenu = u"Sub";
  tisk->KdyZapsatParametry = kzpInsert;
  tisk->Parametry = u"P=1";
  tisk->PridatOddelovacMenu = true;
  tisk->Napoveda = u"Nápověda";
  akce.AddObject(u"Tisk", tisk);
  // Oddelena's name already starts with '-'. Its menu separator still yields "-Oddělená", not
  // "--Oddělená", while Tisk gains the '-'. Its parameters are written on update too, and the
  // quote in "x'y" is doubled.
  auto* oddelena = new TplgAkctionContainer();
  oddelena->NazevSys = u"Oddelena";
  oddelena->Nazev = u"-Oddělená";
  oddelena->GUID = u"{66666666-2222-3333-4444-555555555555}";
  oddelena->HotKey = 116;
  oddelena->KdyZapsatParametry = kzpInsertUpdate;
  oddelena->Parametry = u"x'y";
  oddelena->PridatOddelovacMenu = true;
  akce.AddObject(u"Oddelena", oddelena);

  // The script opens with a line break. Each action is an upsert keyed by its GUID and ends with a
  // jump to CHYBAROLLBACK on error. A missing HotKey becomes ISNULL(NULL,HotKey), which keeps the
  // stored key on update and 0 on insert. PoradiVPodmenu follows the list order: 1 for Tisk and 2
  // for Oddelena. UP and Skupina come from the plug-in's declarations, not from the action.
  const String ocekavano =
      u"\r" +
      R({u"SET @GUID = CAST(CAST(N'{11111111-2222-3333-4444-555555555555}' AS uniqueidentifier) AS BINARY(16))",
         u"IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)",
         u"UPDATE TabExtKom SET",
         u"Typ=3,",
         u"IdBrowse=@Cislo,",
         u"Popis=N'-Tisk',",
         u"UP=N'PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun',",
         u"ParamTv=0,",
         u"HotKey=ISNULL(NULL,HotKey),",
         u"Skupina=N'Plánování kapacit oddělení',",
         u"NazevPodmenu=N'Sub',",
         u"PoradiVPodmenu=1,",
         u"DatZmeny=@DatPorizeni,",
         u"Zmenil=@Autor,",
         u"Napoveda=N'Nápověda',",
         u"VerejnaAkce=1",
         u"WHERE GUID = @GUID",
         u"ELSE",
         u"INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamTv,HotKey,",
         u"Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)",
         u"VALUES(3,@Cislo,@GUID,N'-Tisk',N'PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun',0,ISNULL(NULL,0),"
         u"N'Plánování kapacit oddělení',N'Sub',1,@DatPorizeni,@Autor,N'Nápověda',1,N'P=1')",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"SET @GUID = CAST(CAST(N'{66666666-2222-3333-4444-555555555555}' AS uniqueidentifier) AS BINARY(16))",
         u"IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)",
         u"UPDATE TabExtKom SET",
         u"Typ=3,",
         u"IdBrowse=@Cislo,",
         u"Popis=N'-Oddělená',",
         u"UP=N'PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun',",
         u"ParamTv=0,",
         u"HotKey=ISNULL(116,HotKey),",
         u"Skupina=N'Plánování kapacit oddělení',",
         u"NazevPodmenu=N'',",
         u"PoradiVPodmenu=2,",
         u"DatZmeny=@DatPorizeni,",
         u"Zmenil=@Autor,",
         u"Napoveda=N'',",
         u"VerejnaAkce=0",
         u",Parametry=N'x''y'",
         u"WHERE GUID = @GUID",
         u"ELSE",
         u"INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamTv,HotKey,",
         u"Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)",
         u"VALUES(3,@Cislo,@GUID,N'-Oddělená',N'PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun',0,ISNULL(116,0),"
         u"N'Plánování kapacit oddělení',N'',2,@DatPorizeni,@Autor,N'',0,N'x''y')",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK"});
  EXPECT_EQ(SkriptRegistraceAkci(tarvos_, akce, u"TdmTest"), ocekavano);
}

// With kzpNikdy the action's Parametry text is written nowhere. The INSERT still lists a Parametry
// column and gives it N''.
TEST_F(Registrace, ParametersThatAreNeverWrittenGoInAsEmpty) {
  plat::TStringList akce(true);
  auto* a = new TplgAkctionContainer();
  a->Nazev = u"A";
  a->GUID = u"{11111111-2222-3333-4444-555555555555}";
  a->KdyZapsatParametry = kzpNikdy;
  a->Parametry = u"nikdy";
  akce.AddObject(u"A", a);
  const String skript = SkriptRegistraceAkci(tarvos_, akce, u"TdmTest");
  EXPECT_EQ(skript.find(u"nikdy"), String::npos);
  // The tail of the VALUES list: empty help N'', VerejnaAkce 0 and empty parameters N''.
  EXPECT_NE(skript.find(u",@DatPorizeni,@Autor,N'',0,N'')"), String::npos);
}

// A GUID that cannot be parsed throws, so no partial script is returned for the list.
TEST_F(Registrace, AMalformedActionGuidStopsTheScript) {
  plat::TStringList akce(true);
  auto* a = new TplgAkctionContainer();
  a->GUID = u"nejde o GUID";
  akce.AddObject(u"A", a);
  EXPECT_ANY_THROW(SkriptRegistraceAkci(tarvos_, akce, u"TdmTest"));
}

// --- the step's declarations ---

DeclarationStore DeklaraceKroku() {
  // Starts from declarations with no tables. Each list below keeps an empty slot 0, so the enum
  // values 1 to 3 index the entries.
  DeclarationStore s = Deklarace({});
  // The folder name carries blanks around it. The expected folder scripts show it trimmed to
  // N'Plánování'.
  s.GplgSoudky = {{}, {static_cast<TplgSoudek>(1), u" Plánování "}};
  // An overview with no folder and no main table, but with its own view text, blob table and help.
  TplgVychoziNastaveniBrowse bezTabulky{.Jmeno = u"Bez tabulky",
                                        .JmenoView = u"hvw_Bez",
                                        .DefiniceView = u"SELECT 1 AS ID",
                                        .BlobTableName = u"GTabBez",
                                        .Pomocnicek = u"Nápověda"};
  // Neni_v_DB makes the script set @JeToDBView = 0, so no view is created for it.
  TplgVychoziNastaveniBrowse vSoudku{.Jmeno = u"V soudku",
                                     .JmenoView = u"hvw_Soudek",
                                     .Neni_v_DB = true,
                                     .Soudek = static_cast<TplgSoudek>(1)};
  // Predek 2 points at vSoudku. The expected script names hvw_Soudek as the parent and files this
  // overview under the same folder, although it declares none itself.
  TplgVychoziNastaveniBrowse potomek{.Jmeno = u"Potomek", .JmenoView = u"hvw_Potomek",
                                     .Predek = static_cast<TplgBrowse>(2)};
  s.GplgBrowse = {{}, bezTabulky, vSoudku, potomek};
  // Only the action with a non-zero BrowseID is registered. TheCommandsOfHostOverviews sees just
  // 59 queried.
  s.GplgExtAkce = {{}, {.BrowseID = 59}, {.BrowseID = 0}};
  // The apostrophe in NazevLP checks quote doubling. tv1N and tv11 appear in the script as 2 and
  // 1.
  s.GplgVazby = {{},
                 {.GUIDVazby = u"{AAAAAAAA-2222-3333-4444-555555555555}",
                  .TabLStr = u"GTabA",
                  .NazevLP = u"Áčko's",
                  .NazevLPSys = u"LP",
                  .TypLP = tv1N,
                  .TabPStr = u"TabB",
                  .NazevPL = u"Béčko",
                  .NazevPLSys = u"PL",
                  .TypPL = tv11,
                  .Join = u"<HT>.ID = TabB.ID"}};
  return s;
}

TEST_F(Registrace, AnOverviewOutsideAnyFolderWithoutMainTable) {
  InstallDeclarations(DeklaraceKroku());
  RegistracePrehledu(seznamy_, [](uint8_t prehled) { return u"/* akce " + plat::IntToStr(prehled) + u" */"; });
  // One heading script plus one script per overview: bezTabulky, vSoudku and potomek.
  ASSERT_EQ(seznamy_.Skripty.Count(), 4);
  EXPECT_EQ(seznamy_.Skripty[0], u"/* Definované přehledy a jejich akce */");
  EXPECT_EQ(seznamy_.Zobrazeni[0], u"*** Definované přehledy a jejich akce ***$INFO$");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"Bez tabulky$VIEW$");
  // The script drops an existing view, then reuses the overview's number or takes the first free
  // one in 1 to 9999999, failing if none is left. It updates the row and creates and grants the
  // view. Because this overview has no folder, it removes its system folders: children are first
  // detached from them and rights deleted, before the folders themselves go.
  const String ocekavano =
      R({u"/* Bez tabulky */",
         u"DECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30),",
         u"@Cislo INT, @GUID BINARY(16), @BlobTab NVARCHAR(128), @Poradi INT,",
         u"@DatPorizeni DATETIME, @Autor NVARCHAR(128), @JeToDBView BIT,",
         u"@IDPredek INT, @NazevSysPredek NVARCHAR(255), @Soudek NVARCHAR(255)",
         u"SET @NazevSys = N'hvw_Bez'",
         u"SET @Skupina = N'Plánování kapacit oddělení'",
         u"SET @BlobTab = N'GTabBez'",
         u"SET @JeToDBView = 1",
         u"BEGIN TRANSACTION",
         u"IF OBJECT_ID(N'dbo.' + @NazevSys,'V') IS NOT NULL",
         u"BEGIN",
         u"DECLARE @Skript NVARCHAR(1000)",
         u"SET @Skript = N'DROP VIEW dbo.' + @NazevSys",
         u"EXEC(@Skript)",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"END",
         u"SET @DatPorizeni = GETDATE()",
         u"SET @Autor = N'PlugLumbra121Tirmalunex'+N' ('+SUSER_SNAME()+N')'",
         u"SELECT @Cislo=Cislo FROM TabObecnyPrehled WHERE NazevSys=@NazevSys",
         u"IF @@ROWCOUNT=0",
         u"BEGIN",
         u"EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1",
         u"IF @Cislo <= 0 OR @Cislo > 9999999",
         u"BEGIN",
         u"RAISERROR(N'Čísla přehledů byla vyčerpána!', 16, 1)",
         u"GOTO CHYBAROLLBACK",
         u"END",
         u"INSERT TabObecnyPrehled(Cislo,Skupina,Nazev,NazevSys,DatPorizeni,Autor)",
         u"VALUES(@Cislo,'','',@NazevSys,@DatPorizeni,@Autor)",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"END",
         u"UPDATE TabObecnyPrehled SET",
         u"Pomocnicek=N'Nápověda',",
         u"Nazev=N'Bez tabulky',",
         u"BlobTableName=@BlobTab,",
         u"Skupina=@Skupina,",
         u"DefView=N'SELECT 1 AS ID',",
         u"DefAttrs=NULL,",
         u"DatZmeny=@DatPorizeni,",
         u"Zmenil=@Autor,",
         u"Systemovy=1,",
         u"JeToDBView=@JeToDBView",
         u"WHERE NazevSys=@NazevSys",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"IF @JeToDBView = 1",
         u"BEGIN",
         u"EXEC(N'CREATE VIEW dbo.hvw_Bez AS SELECT 1 AS ID')",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"EXEC(N'GRANT ALL ON dbo.hvw_Bez TO PUBLIC')",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"END",
         u"SET @Cislo = @Cislo + 100000",
         u"IF EXISTS(SELECT*FROM TabSoudky",
         u"WHERE BrowseID = @NazevSys AND Systemovy = 1)",
         u"BEGIN",
         u"UPDATE x SET",
         u"IDPredek=NULL",
         u"FROM TabSoudky x",
         u"JOIN TabSoudky p ON p.ID = x.IDPredek",
         u"WHERE p.BrowseID = @NazevSys AND p.Systemovy = 1",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"DELETE x FROM TabPravaSoudky x",
         u"JOIN TabSoudky p ON p.ID = x.IDSoudek",
         u"WHERE p.BrowseID = @NazevSys AND p.Systemovy = 1",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"DELETE FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1",
         u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
         u"END",
         u"/* akce 1 */",
         u"COMMIT",
         u"RETURN",
         u"CHYBAROLLBACK:",
         u"ROLLBACK"});
  EXPECT_EQ(seznamy_.Skripty[1], ocekavano);
}

// The folder script of an overview, from "SET @Cislo" to the commands.
String SkriptSoudku(const String& skript) {
  // 29 is the length of "SET @Cislo = @Cislo + 100000\r" (28 characters and the '\r'). The cut
  // thus starts at the line after it.
  const size_t od = skript.find(u"SET @Cislo = @Cislo + 100000\r") + 29;
  // The cut ends before the '\r' that precedes COMMIT, so it ends with the callback's text "--".
  return skript.substr(od, skript.rfind(u"\rCOMMIT\r") - od);
}

TEST_F(Registrace, OverviewsInAFolderAndTheirParentsFolder) {
  InstallDeclarations(DeklaraceKroku());
  RegistracePrehledu(seznamy_, [](uint8_t) { return String(u"--"); });
  ASSERT_EQ(seznamy_.Skripty.Count(), 4);
  // The folder part: the parent is looked up by folder name and the parent's view name, and the
  // folder row is then updated or inserted with the parent's ID and the order.
  const String soudek = R({u"SET @NazevSysPredek = %s",
                           u"SET @Soudek = N'Plánování'",
                           u"SET @Poradi = %d",
                           u"SET @IDPredek = NULL",
                           u"IF @NazevSysPredek IS NOT NULL",
                           u"BEGIN",
                           u"SELECT @IDPredek = ID FROM TabSoudky",
                           u"WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1",
                           u"END",
                           u"IF EXISTS(SELECT*FROM TabSoudky",
                           u"WHERE BrowseID = @NazevSys AND Systemovy = 1)",
                           u"UPDATE TabSoudky SET",
                           u"Soudek=@Soudek,",
                           u"Skupina=@Skupina,",
                           u"IDPredek=@IDPredek,",
                           u"Poradi=@Poradi",
                           u"WHERE BrowseID = @NazevSys AND Systemovy = 1",
                           u"ELSE",
                           u"INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)",
                           u"VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)",
                           u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
                           u"--"});
  // Skripty[2] is vSoudku: it has no parent, so NULL, and it is order 1.
  EXPECT_EQ(SkriptSoudku(seznamy_.Skripty[2]), plat::Format(soudek, {u"NULL", 1}));
  // Skripty[3] is potomek: its parent is vSoudku's view and it is order 2 in the same folder.
  EXPECT_EQ(SkriptSoudku(seznamy_.Skripty[3]), plat::Format(soudek, {u"N'hvw_Soudek'", 2}));
  // Not in the database: the row says so, no view is created.
  EXPECT_NE(seznamy_.Skripty[2].find(u"\rSET @JeToDBView = 0\r"), String::npos);
}

TEST_F(Registrace, AnOverviewOnATableOfAnotherLegislationIsLeftOut) {
  DeclarationStore s = DeklaraceKroku();
  // A table of legislation 5 only, made the main table of bezTabulky. The fixture's host evidently
  // is not of that legislation, since that overview drops out.
  TplgTabulkaDef t{.SelfIdent = static_cast<TplgTabulka>(1), .JmenoSys = u"GTabJina"};
  t.Legislativa.set(5);
  s.GplgTabulky.push_back(std::make_unique<TplgTabulkaDef>(std::move(t)));
  s.GplgBrowse[1].HlavniTabulka = static_cast<TplgTabulka>(1);
  InstallDeclarations(std::move(s));
  RegistracePrehledu(seznamy_, [](uint8_t) { return String(); });
  // The heading plus two overviews. bezTabulky is missing, so vSoudku moves up to index 1.
  ASSERT_EQ(seznamy_.Zobrazeni.Count(), 3);
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"V soudku$VIEW$");
}

TEST_F(Registrace, TheCommandsOfHostOverviews) {
  InstallDeclarations(DeklaraceKroku());
  std::vector<int32_t> dotazy;
  // The callback records every browse ID it is asked about. The ID 0 entry is never passed to it.
  RegistraceAkciHostitele(seznamy_, [&](int32_t browseID) {
    dotazy.push_back(browseID);
    return String(u"AKCE");
  });
  EXPECT_EQ(dotazy, std::vector<int32_t>{59});
  ASSERT_EQ(seznamy_.Skripty.Count(), 2);
  EXPECT_EQ(seznamy_.Skripty[0], u"/* Externí akce */");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"Akce pro přehled č.59$AKCE$");
  // The host overview's own number goes straight into @Cislo with no lookup. The callback's text
  // is wrapped in a transaction that rolls back through CHYBAROLLBACK.
  EXPECT_EQ(seznamy_.Skripty[1],
            R({u"/* Akce pro přehled č.59 */",
               u"DECLARE @Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128)",
               u"SET @Cislo = 59",
               u"SET @DatPorizeni = GETDATE()",
               u"SET @Autor = N'PlugLumbra121Tirmalunex'+N' ('+SUSER_SNAME()+N')'",
               u"BEGIN TRANSACTION",
               u"AKCE",
               u"COMMIT",
               u"RETURN",
               u"CHYBAROLLBACK:",
               u"ROLLBACK"}));
}

TEST_F(Registrace, Relations) {
  InstallDeclarations(DeklaraceKroku());
  RegistraceVazeb(seznamy_);
  ASSERT_EQ(seznamy_.Skripty.Count(), 2);
  EXPECT_EQ(seznamy_.Zobrazeni[0], u"*** Definované vazby ***$INFO$");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"GTabA x TabB$VZTAH$");
  // The caption and Popis join the two table names with " x ". The relation is an upsert keyed by
  // its GUID. Unlike the other scripts, it has no transaction and no error check.
  EXPECT_EQ(seznamy_.Skripty[1],
            R({u"/* GTabA x TabB */",
               u"DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)",
               u"SET @GUIDVazby = CAST(CAST(N'{AAAAAAAA-2222-3333-4444-555555555555}' AS uniqueidentifier) AS "
               u"BINARY(16))",
               u"SET @DatPorizeni = GETDATE()",
               u"SET @Autor = N'PlugLumbra121Tirmalunex'+N' ('+SUSER_SNAME()+N')'",
               u"IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)",
               u"UPDATE TabObecnaVazba SET",
               u"Systemovy=1,",
               u"Popis = N'GTabA x TabB',",
               u"Skupina = N'Plánování kapacit oddělení',",
               u"TabL = N'GTabA',",
               u"NazevLP = N'Áčko''s',",
               u"NazevLPSys = N'LP',",
               u"TypLP = 2,",
               u"TabP = N'TabB',",
               u"NazevPL = N'Béčko',",
               u"NazevPLSys = N'PL',",
               u"TypPL = 1,",
               u"Podminka = N'<HT>.ID = TabB.ID',",
               u"DatZmeny = @DatPorizeni,",
               u"Zmenil = @Autor",
               u"WHERE GUIDVazby = @GUIDVazby",
               u"ELSE",
               u"INSERT TabObecnaVazba(GUIDVazby, Systemovy, Popis, Skupina,",
               u"TabL, NazevLP, NazevLPSys, TypLP, TabP, NazevPL, NazevPLSys, TypPL,",
               u"Podminka, DatPorizeni, Autor)",
               u"VALUES(@GUIDVazby,1,N'GTabA x TabB',N'Plánování kapacit oddělení',N'GTabA',N'Áčko''s',N'LP',2,"
               u"N'TabB',N'Béčko',N'PL',1,N'<HT>.ID = TabB.ID',@DatPorizeni,@Autor)"}));
}

TEST_F(Registrace, EditorOverviewsOfExternalAttributes) {
  // With no attributes to link, not even the heading script is produced.
  RegistraceEditoruExtAtributu(seznamy_, {});
  EXPECT_EQ(seznamy_.Skripty.Count(), 0);
  RegistraceEditoruExtAtributu(seznamy_, {{u"TabZakazka", u"_Plan", u"hvw_Plan"}});
  ASSERT_EQ(seznamy_.Skripty.Count(), 2);
  EXPECT_EQ(seznamy_.Zobrazeni[0], u"*** Doplnění přehledů pro uživ. atributy ***$INFO$");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"hvw_Plan - _Plan$VIEW$");
  // The script takes the overview's number plus 100000 as the editor's browse ID. If the overview
  // is not registered yet, it raises an error and returns, so it must run after the overview
  // scripts.
  EXPECT_EQ(seznamy_.Skripty[1], R({u"/* hvw_Plan - _Plan */",
                                    u"DECLARE @ExtEd_BrowseID INT",
                                    u"SELECT @ExtEd_BrowseID = Cislo + 100000",
                                    u"FROM TabObecnyPrehled WHERE NazevSys = N'hvw_Plan'",
                                    u"IF @@ROWCOUNT = 0",
                                    u"BEGIN",
                                    u"RAISERROR(N'Definovaný přehled hvw_Plan nebyl nalezen!', 16, 1)",
                                    u"RETURN",
                                    u"END",
                                    u"UPDATE TabUzivAtr SET",
                                    u"ExtEd_BrowseID = @ExtEd_BrowseID",
                                    u"WHERE NazevTabulkySys = N'TabZakazka' AND NazevAtrSys = N'_Plan'"}));
}

TEST_F(Registrace, FolderOrderKeepsTheBlockWhereTheHostHasIt) {
  // An empty folder list gives an empty script, not just its header block.
  EXPECT_EQ(SkriptPoradiSoudku({}), u"");
  // @Offset keeps the listed folders' block where the host has it. If they hold positions 7 and 9,
  // the offset is 6 and they become 7 and 8. If none is listed yet, MIN is NULL, turns into 0, and
  // the block goes after the current maximum. The final DELETE drops orders of folders that no
  // longer exist.
  EXPECT_EQ(SkriptPoradiSoudku({u"První", u"D'Druhý"}),
            R({u"DECLARE @Offset INT, @Poradi INT",
               u"IF NOT EXISTS(SELECT*FROM TabSoudkyPoradi)",
               u"SET @Offset = 0",
               u"ELSE",
               u"BEGIN",
               u"SELECT @Offset = ISNULL(MIN(Poradi),0) FROM TabSoudkyPoradi WHERE Soudek IN(N'První',N'D''Druhý')",
               u"IF @Offset > 0",
               u"SET @Offset = @Offset - 1",
               u"ELSE",
               u"SELECT @Offset = MAX(Poradi) FROM TabSoudkyPoradi",
               u"END",
               u"",
               u"SET @Poradi = 1 + @Offset",
               u"IF EXISTS(SELECT*FROM TabSoudkyPoradi WHERE Soudek = N'První')",
               u"UPDATE TabSoudkyPoradi SET",
               u"Poradi = @Poradi",
               u"WHERE Soudek = N'První'",
               u"ELSE",
               u"INSERT TabSoudkyPoradi(Soudek,Poradi)VALUES(N'První',@Poradi)",
               u"SET @Poradi = 2 + @Offset",
               u"IF EXISTS(SELECT*FROM TabSoudkyPoradi WHERE Soudek = N'D''Druhý')",
               u"UPDATE TabSoudkyPoradi SET",
               u"Poradi = @Poradi",
               u"WHERE Soudek = N'D''Druhý'",
               u"ELSE",
               u"INSERT TabSoudkyPoradi(Soudek,Poradi)VALUES(N'D''Druhý',@Poradi)",
               u"DELETE TabSoudkyPoradi WHERE Soudek NOT IN(SELECT Soudek FROM TabSoudky)"}));
  // This plug-in walks no folder.
  RegistracePoradiSoudku(seznamy_);
  // With this plug-in's declarations the folder order step adds no script.
  EXPECT_EQ(seznamy_.Skripty.Count(), 0);
}

TEST_F(Registrace, ToolGroupAndTheWholeStep) {
  RegistraceSkupinyNastroju(seznamy_);
  ASSERT_EQ(seznamy_.Skripty.Count(), 2);
  EXPECT_EQ(seznamy_.Skripty[0], u"/* Skupina nástrojů přizpůsobení */");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"Doplnění skupiny$HLASKY$");
  // The group row is inserted only when missing, so a rerun changes nothing.
  EXPECT_EQ(seznamy_.Skripty[1],
            u"/* Doplnění skupiny */\r"
            u"IF NOT EXISTS(SELECT*FROM TabSkupinaExt WHERE Skupina = N'Plánování kapacit oddělení')\r"
            u"INSERT TabSkupinaExt(Skupina)VALUES(N'Plánování kapacit oddělení')");

  // The production declarations: overviews, the host overviews' commands and
  // relations, the messages with a GUID; no folder, no script of the configuration.
  TSeznamyRegistraci krok;
  // The production declarations with callbacks that add nothing. Only the section headings are
  // checked below.
  SkriptyPrehleduAAkci(krok, tarvos_, {}, [](uint8_t) { return String(); }, [](int32_t) { return String(); });
  std::vector<String> nadpisy;
  // Headings are the captions tagged $INFO$. Their order is the order in which the step runs its
  // sections.
  for (int i = 0; i < krok.Zobrazeni.Count(); ++i) {
    if (krok.Zobrazeni[i].ends_with(u"$INFO$")) nadpisy.push_back(krok.Zobrazeni[i]);
  }
  EXPECT_EQ(nadpisy, (std::vector<String>{u"*** Definované přehledy a jejich akce ***$INFO$",
                                          u"*** Externí akce ***$INFO$",
                                          u"*** Definované vazby ***$INFO$",
                                          u"*** Externí hlášky ***$INFO$",
                                          u"*** Skupina nástrojů přizpůsobení ***$INFO$"}));
  // Every caption has exactly one script at the same index.
  EXPECT_EQ(krok.Skripty.Count(), krok.Zobrazeni.Count());
}

// --- the column descriptions of an overview ---

const T_OP_DefiniceAtributu& Sloupec(const plat::TStringList& s, const char16_t* jmeno) {
  // Each entry's object holds the column's definition, found by the column's system name.
  return *static_cast<const T_OP_DefiniceAtributu*>(s.Objects(s.IndexOf(jmeno)));
}

TEST_F(Registrace, ColumnsDisplayedAndSortedAsTheOverviewLists) {
  TplgTabulkaDef t{.JmenoSys = u"GTabT"};
  // ID is the implicit key. Nazev carries every display property. Skryty is explicitly non-public.
  // Datum is required and also the period filter column.
  t.Atributy = {{.JmenoSys = u"ID"},
                {.JmenoSys = u"Nazev", .JmenoVerejne = u"Název", .Vyzadovany = vFalse, .Verejny = vTrue,
                 .Konverze = u"1\r\n2", .SirkaSloupce = 20, .MaskaDisplay = u"#", .Sumovat = true,
                 .DalsiVlastnosti = dvaObrazek | dvaStav, .TarvosAttr = u"TabX.Nazev"},
                {.JmenoSys = u"Skryty", .Verejny = vFalse},
                {.JmenoSys = u"Datum", .Vyzadovany = vTrue}};
  // Display order follows the SELECT lines, matched regardless of case ("datum"). Sort order
  // follows the ORDER BY lines, and DESC gives sort type 1.
  TplgVychoziNastaveniBrowse p{.SELECT = u"SELECT Nazev\rdatum", .ORDERBY = u"Datum DESC\rNazev",
                               .AttrFor_sqlIDObdobi = u"DATUM"};
  plat::TStringList s(true);
  SloupcePrehledu(p, t, s);
  ASSERT_EQ(s.Count(), 4);
  // The list keeps the table's attribute order, not the SELECT order.
  EXPECT_EQ(s[3], u"Datum");

  const T_OP_DefiniceAtributu& nazev = Sloupec(s, u"Nazev");
  EXPECT_EQ(nazev.ZobrazeniPoradi, 1);
  EXPECT_EQ(nazev.TrideniPoradi, 2);
  EXPECT_EQ(nazev.TrideniTyp, 0);
  EXPECT_TRUE(nazev.Verejny);
  EXPECT_FALSE(nazev.Vyzadovany);
  EXPECT_EQ(nazev.VerejnyNazev, u"Název");
  EXPECT_EQ(nazev.Sirka, 20);
  EXPECT_EQ(nazev.Maska, u"#");
  EXPECT_TRUE(nazev.Sumovat);
  EXPECT_TRUE(nazev.ProTisk);
  EXPECT_EQ(nazev.Konverze, u"1\r\n2");
  EXPECT_EQ(nazev.TarvosAttr, u"TabX.Nazev");
  // The two flags set in DalsiVlastnosti turn on JeToObrazek and Stav; ProcPruh and Barva stay
  // off.
  EXPECT_TRUE(nazev.JeToObrazek);
  EXPECT_FALSE(nazev.ProcPruh);
  EXPECT_FALSE(nazev.Barva);
  EXPECT_TRUE(nazev.Stav);

  const T_OP_DefiniceAtributu& datum = Sloupec(s, u"Datum");
  EXPECT_EQ(datum.ZobrazeniPoradi, 2);
  EXPECT_EQ(datum.TrideniPoradi, 1);
  EXPECT_EQ(datum.TrideniTyp, 1);
  // Listed in the SELECT although its Verejny is unset.
  EXPECT_TRUE(datum.Verejny);  // displayed, so public
  EXPECT_TRUE(datum.Vyzadovany);
  // The column named by AttrFor_sqlIDObdobi gets SysFiltr 4; the others keep 0.
  EXPECT_EQ(datum.SysFiltr, 4);

  const T_OP_DefiniceAtributu& id = Sloupec(s, u"ID");
  // Without a declared PrimarniKlic, ID is the key and is required. It is not in the SELECT, so it
  // gets display order 0 and is not public.
  EXPECT_TRUE(id.Klic);
  EXPECT_TRUE(id.Vyzadovany);
  EXPECT_EQ(id.ZobrazeniPoradi, 0);
  EXPECT_FALSE(id.Verejny);

  const T_OP_DefiniceAtributu& skryty = Sloupec(s, u"Skryty");
  EXPECT_FALSE(skryty.Verejny);
  EXPECT_FALSE(skryty.Klic);
  EXPECT_EQ(skryty.SysFiltr, 0);
}

TEST_F(Registrace, SelectOnALineOfItsOwnAStarAndATablesOwnKey) {
  // The declared key "A, B" makes A and B the key columns in place of ID.
  TplgTabulkaDef t{.JmenoSys = u"GTabT", .PrimarniKlic = u"A, B"};
  t.Atributy = {{.JmenoSys = u"ID", .Verejny = vTrue},
                {.JmenoSys = u"A"},
                {.JmenoSys = u"B", .Verejny = vTrue},
                {.JmenoSys = u"C", .Verejny = vTrue}};
  plat::TStringList s(true);
  // The "SELECT " line holds no column, so numbering starts with C on the next line. B is public
  // but not listed, so it gets 0.
  SloupcePrehledu({.SELECT = u"SELECT \rC\rA"}, t, s);
  EXPECT_EQ(Sloupec(s, u"C").ZobrazeniPoradi, 1);
  EXPECT_EQ(Sloupec(s, u"A").ZobrazeniPoradi, 2);
  EXPECT_EQ(Sloupec(s, u"B").ZobrazeniPoradi, 0);
  EXPECT_FALSE(Sloupec(s, u"ID").Klic);
  EXPECT_TRUE(Sloupec(s, u"A").Klic);
  EXPECT_TRUE(Sloupec(s, u"B").Klic);

  // The same list is refilled, not extended, since it still has 4 entries. A star numbers the
  // public columns in declaration order; A, which is not public, gets 0.
  SloupcePrehledu({.SELECT = u"*"}, t, s);
  ASSERT_EQ(s.Count(), 4);
  EXPECT_EQ(Sloupec(s, u"ID").ZobrazeniPoradi, 1);
  EXPECT_EQ(Sloupec(s, u"A").ZobrazeniPoradi, 0);
  EXPECT_EQ(Sloupec(s, u"B").ZobrazeniPoradi, 2);
  EXPECT_EQ(Sloupec(s, u"C").ZobrazeniPoradi, 3);
}

// --- message texts ---

String PrikazMerge(const String& radky) {
  // The rows form the IMP table. The merge matches on GUID and language, updating the text and
  // group or inserting a new row.
  return u"WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( \r" + radky +
         u") \r MERGE INTO TabExtHlasky AS TRG\r USING IMP AS SRC\r"
         u" ON TRG.guid = SRC.GUID and TRG.Jazyk = SRC.Jazyk\r WHEN MATCHED \r"
         u"\tTHEN UPDATE SET Hlaska = SRC.hlaska, Skupina = SRC.Skupina\r WHEN NOT MATCHED \r"
         u"\tTHEN INSERT (GUID, Jazyk, Hlaska, Skupina)\r\tVALUES (SRC.GUID, SRC.Jazyk, SRC.Hlaska, SRC.Skupina );\r";
}

TEST_F(Registrace, MessagesInEveryLanguageThirtyRowsToAStatement) {
  // The tests speak Czech (0 and 1) and the built-in Slovak (4).
  UlozJazyky(4, -1);
  NastavJazyky(tarvos_, 4, -1);
  RegistraceHlasek(seznamy_, tarvos_,
                   {{88, u"AAAAAAAA-2222-3333-4444-555555555555", 5000088},
                    {89, u"BBBBBBBB-2222-3333-4444-555555555555", 5050000}});
  // The heading plus one merge for six rows: two messages in three languages.
  ASSERT_EQ(seznamy_.Skripty.Count(), 2);
  EXPECT_EQ(seznamy_.Zobrazeni[0], u"*** Externí hlášky ***$INFO$");
  EXPECT_EQ(seznamy_.Zobrazeni[1], u"Doplnění externích hlášek$HLASKY$");
  String radky;
  // Languages form the outer loop and messages the inner one. Rows are joined by " \rUNION", and
  // language 4 takes the Slovak texts.
  for (const char16_t* jazyk : {u"0", u"1", u"4"}) {
    const bool slovensky = String(jazyk) == u"4";
    for (const char16_t* hlaska : {u"88", u"89"}) {
      const bool prvni = String(hlaska) == u"88";
      if (!radky.empty()) radky += u" \rUNION";
      radky += u" SELECT \rCAST(CAST(N'" +
               String(prvni ? u"AAAAAAAA" : u"BBBBBBBB") + u"-2222-3333-4444-555555555555' AS uniqueidentifier) AS " +
               u"BINARY(16)) AS GUID\r, " + jazyk + u" AS Jazyk\r, N'" +
               (prvni ? (slovensky ? u"Definované prehľady a ich akcie" : u"Definované přehledy a jejich akce")
                      : (slovensky ? u"Externé akcie" : u"Externí akce")) +
               u"' AS Hlaska\r, N'" + (prvni ? u"Tarvos Core" : u"Plánování kapacit oddělení") + u"' AS Skupina";
    }
  }
  EXPECT_EQ(seznamy_.Skripty[1], u"/* Doplnění externích hlášek */\r" + PrikazMerge(radky));
  // The user's language is back.
  EXPECT_EQ(VratHlasku(88), u"Definované prehľady a ich akcie");

  TSeznamyRegistraci mnoho;
  std::vector<THlaskaRegistrace> hlasky;
  // GUIDs are padded to eight digits. For example, i = 7 gives "00000007-2222-...".
  for (int i = 1; i <= 45; ++i) {
    const String cislo = plat::IntToStr(i);
    hlasky.push_back({static_cast<TplgTxt>(i), String(8 - cislo.size(), u'0') + cislo + u"-2222-3333-4444-555555555555",
                      5000000});
  }
  RegistraceHlasek(mnoho, tarvos_, hlasky);
  // 45 messages in 3 languages give 135 rows. At 30 rows to a statement that makes five
  // statements, plus the heading.
  ASSERT_EQ(mnoho.Skripty.Count(), 1 + 5);  // 135 rows: 30, 30, 30, 30, 15
  for (int i = 1; i <= 5; ++i) {
    size_t radku = 0;
    // Each row carries "AS Jazyk" once, so counting those counts the rows of a statement.
    for (size_t p = 0; (p = mnoho.Skripty[i].find(u"AS Jazyk", p)) != String::npos; ++p) ++radku;
    EXPECT_EQ(radku, i < 5 ? 30u : 15u);
  }
}

}  // namespace
}  // namespace plg::instalace
