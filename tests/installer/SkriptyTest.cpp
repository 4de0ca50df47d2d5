// The texts of the installer's scripts, as the system writes them.
#include <gtest/gtest.h>

#include "platform/core/StringList.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/NazvyZTextu.h"
#include "src/installer/ShodneVyrazy.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/TextTypu.h"
#include "src/installer/Tx.h"
#include "tests/installer/InstalaceTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;

// The first numeric string acts as the length: -1 gives MAX and 16 gives VARBINARY(16). The next
// two act as precision and scale only for numeric, while decimal is written bare. In these cases
// the identity text is written for int but not for varbinary.
TEST(TextTypu, ReadsTheCatalogueAndTheDeclarationAlike) {
  EXPECT_EQ(TextTypu(u"nvarchar", u"", u"-1", u"0", u"0", true), u"NVARCHAR(MAX) NULL");
  EXPECT_EQ(TextTypu(u"numeric", u"", u"9", u"19", u"6", false), u"NUMERIC(19,6) NOT NULL");
  EXPECT_EQ(TextTypu(u"decimal", u"", u"9", u"19", u"6", false), u"DECIMAL NOT NULL");
  EXPECT_EQ(TextTypu(u"int", TextIdentity, u"4", u"10", u"0", false), u"INT IDENTITY(1,1) NOT NULL");
  EXPECT_EQ(TextTypu(u"varbinary", TextIdentity, u"16", u"0", u"0", true), u"VARBINARY(16) NULL");

  // The declaration form gives the same texts. taNumeric_19_6 carries its precision and scale in
  // the type itself, and a Delka of -1 becomes MAX.
  EXPECT_EQ(TextTypuAtributu({.Typ = taIdentity, .NULL_ = nNOTNULL}), u"INT IDENTITY(1,1) NOT NULL");
  EXPECT_EQ(TextTypuAtributu({.Typ = taNVarChar, .Delka = -1, .NULL_ = nNULL}), u"NVARCHAR(MAX) NULL");
  EXPECT_EQ(TextTypuAtributu({.Typ = taNumeric_19_6, .NULL_ = nNOTNULL}), u"NUMERIC(19,6) NOT NULL");
}

TEST(SkriptyInstalace, UseGrantAndMessageCaptions) {
  // An empty database name yields no USE at all, and a "]" inside the name is doubled within the
  // brackets.
  EXPECT_EQ(SkriptUse(u""), u"");
  EXPECT_EQ(SkriptUse(u"My]Db"), u"USE [My]]Db]");
  EXPECT_EQ(SkriptGrant(grProcedura, u"DBO.GEP_X"), u"GRANT ALL ON DBO.GEP_X TO PUBLIC");
  EXPECT_EQ(SkriptGrant(grFunkce, u"DBO.GEF_X"), u"GRANT ALL ON DBO.GEF_X TO PUBLIC");
  // The grant kind 3 yields an empty script.
  EXPECT_EQ(SkriptGrant(3, u"X"), u"");
  // Message 11 returns a fixed GUID, while message 19 returns the caption it was given, unchanged.
  EXPECT_EQ(VratGUIDHlasky(11, u"Nový"), u"B24F7317-2850-4E23-84C2-23759E2104BD");
  EXPECT_EQ(VratGUIDHlasky(19, u"Spustit"), u"Spustit");
  // Exactly one trailing character is dropped, keeping the blank before it. An empty input returns
  // empty.
  EXPECT_EQ(BezPoslednihoZnaku(u"a+b |"), u"a+b ");
  EXPECT_EQ(BezPoslednihoZnaku(u""), u"");
}

// Brackets, outer parentheses, CONVERT's style argument, letter case and a leading blank are
// ignored. IS [NOT] DISTINCT FROM NULL matches IS [NOT] NULL at 0x10000000 but not at 0x0F000000.
// A missing ISNULL argument still differs, and an empty catalogue text matches an empty
// declaration but not "A+1".
TEST(ShodneVyrazy, IgnoresWhatTheCatalogueAdds) {
  struct Pripad {
    const char16_t* databaze;
    const char16_t* definice;
    int32_t verze;
    bool shodne;
  };
  const Pripad pripady[] = {
      {u"(CONVERT([varchar](10),[X],0))", u"CONVERT(varchar(10), X)", 0x0D000000, true},
      {u"([A] IS NOT DISTINCT FROM NULL)", u"A IS NULL", 0x10000000, true},
      {u"([A] IS DISTINCT FROM NULL)", u"A IS NOT NULL", 0x10000000, true},
      {u"([A] IS NOT DISTINCT FROM NULL)", u"A IS NULL", 0x0F000000, false},
      {u"(isnull([A],0))", u"ISNULL(A,0)", 0x0D000000, true},
      {u"(isnull([A],0))", u"ISNULL(A)", 0x0D000000, false},
      {u"(datepart(month,[terminVypocet]))", u" datepart(month,terminVypocet)", 0x0D000000, true},
      {u"", u"", 0x0D000000, true},
      {u"", u"A+1", 0x0D000000, false},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(ShodneVyrazy(p.databaze, p.definice, p.verze), p.shodne)
        << plat::ToUtf8(p.databaze) << " / " << plat::ToUtf8(p.definice);
  }
}

// Names come back in upper case with brackets removed, and DBO. is prefixed when no schema is
// written. pozice is 0 when a schema is written; otherwise it is where the bare name starts: 17
// after "CREATE PROCEDURE ", and 16 after "CREATE FUNCTION ".
TEST(NazvyZTextu, ReadNamesOutOfCreateTexts) {
  int32_t pozice = -1;
  EXPECT_EQ(NazevProcedury(u"CREATE PROCEDURE [dbo].[GEP_GenerujPlan]", pozice), u"DBO.GEP_GENERUJPLAN");
  EXPECT_EQ(pozice, 0);
  EXPECT_EQ(NazevProcedury(u"CREATE PROCEDURE GEP_GenerujStromZak @ID INT\r\nAS SELECT 1", pozice),
            u"DBO.GEP_GENERUJSTROMZAK");
  EXPECT_EQ(pozice, 17);
  // The name on the second line: the position is in the text as it stands.
  EXPECT_EQ(NazevProcedury(u"-- x\r\nCREATE PROC GEP_A", pozice), u"DBO.GEP_A");
  // 18 is the 4 characters of "-- x", its CR LF, and the 12 of "CREATE PROC ".
  EXPECT_EQ(pozice, 18);
  EXPECT_EQ(NazevFunkce(u"CREATE FUNCTION dbo.gef_PosunDatum (@D DATETIME)", pozice), u"DBO.GEF_POSUNDATUM");
  EXPECT_EQ(pozice, 0);
  EXPECT_EQ(NazevFunkce(u"CREATE FUNCTION gef_X(@D INT)", pozice), u"DBO.GEF_X");
  EXPECT_EQ(pozice, 16);

  // The trigger name loses its schema. The table after ON keeps a written schema as DBO., and an
  // unqualified table stays bare, as TABA shows.
  const String trigger = u"CREATE TRIGGER [dbo].[et_TabZakazka_X] ON [dbo].[TabZakazka]\r\nFOR INSERT AS";
  EXPECT_EQ(NazevTriggeru(trigger), u"ET_TABZAKAZKA_X");
  EXPECT_EQ(TabulkaZaON(trigger), u"DBO.TABZAKAZKA");
  EXPECT_EQ(NazevTriggeru(u"CREATE TRIGGER et_A\r\nON TabA"), u"ET_A");
  EXPECT_EQ(TabulkaZaON(u"CREATE TRIGGER et_A\r\nON TabA"), u"TABA");
}

// A bracketed name is read whole: its blanks, a "]]" standing for "]", and an
// ON or a parenthesis inside it; a table is read after the word ON alone.
TEST(NazvyZTextu, ReadBracketedNamesWhole) {
  // "[X ON Y]" is not split at its inner ON, and ONLINE_X is not taken for ON. An ON standing on a
  // line of its own still finds the table on the next line.
  const struct {
    const char16_t* text;
    const char16_t* trigger;
    const char16_t* tabulka;
  } triggery[] = {
      {u"CREATE TRIGGER [dbo].[Kontrola stavu] ON [dbo].[GTabX] FOR INSERT AS", u"KONTROLA STAVU", u"DBO.GTABX"},
      {u"CREATE TRIGGER [a]]b] ON [My Table]\r\nFOR INSERT AS", u"A]B", u"MY TABLE"},
      {u"CREATE TRIGGER [X ON Y] ON T FOR INSERT AS", u"X ON Y", u"T"},
      {u"CREATE TRIGGER ONLINE_X ON TabY FOR INSERT AS", u"ONLINE_X", u"TABY"},
      {u"CREATE TRIGGER X\r\nON\r\n[dbo].[Order]\r\nFOR INSERT AS", u"X", u"DBO.ORDER"},
  };
  for (const auto& t : triggery) {
    EXPECT_EQ(NazevTriggeru(t.text), t.trigger) << plat::ToUtf8(t.text);
    EXPECT_EQ(TabulkaZaON(t.text), t.tabulka) << plat::ToUtf8(t.text);
  }
  int32_t pozice = -1;
  // A trailing blank inside brackets is kept. A parenthesis inside a bracketed function name does
  // not end it, and pozice is 16, as for an unqualified name.
  EXPECT_EQ(NazevProcedury(u"CREATE PROCEDURE [dbo].[GEP Plan ] @A INT", pozice), u"DBO.GEP PLAN ");
  EXPECT_EQ(pozice, 0);
  EXPECT_EQ(NazevFunkce(u"CREATE FUNCTION [gef (x)] (@A INT)", pozice), u"DBO.GEF (X)");
  EXPECT_EQ(pozice, 16);
}

class Constraints : public InstalaceTest {};

TEST_F(Constraints, DerivedFromColumnsAndNamedByTypeTableAndColumns) {
  TplgTabulkaDef t{.JmenoSys = u"GTabX"};
  t.Atributy = {
      {.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
      {.JmenoSys = u"Kod", .Typ = taNVarChar, .Delka = 10, .NULL_ = nNOTNULL, .PK_UQ = puUnique},
      {.JmenoSys = u"Mnozstvi", .Typ = taInt, .NULL_ = nNOTNULL, .ServerDEFAULT = u"0", .CHECK = u" > 0"},
      {.JmenoSys = u"Zbytek", .Typ = taInt, .NULL_ = nNULL, .CHECK = u"Zbytek >= 0"},
      {.JmenoSys = u"Stav", .Typ = taInt, .NULL_ = nNULL, .CHECK = u"IN (1,2)"},
      {.JmenoSys = u"Interval", .Typ = taInt, .NULL_ = nNULL, .CHECK = u"Interval > 0"},
      {.JmenoSys = u"IDZak", .Typ = taInt, .NULL_ = nNULL, .ForeignKey = u"TabZakazka(ID)"},
  };
  t.Constraints = {{.Typ = coIndex, .Atributy = u"Kod, Stav"}};
  InstallDeclarations(Deklarace({std::move(t)}));
  DoplnConstraints();
  // A second run must leave the list unchanged, so constraints added by the first run are not
  // added again.
  DoplnConstraints();  // a second run adds nothing

  // The declared table is read at index 1, the same number SkriptCreateTable takes below.
  const TplgTabulkaDef& d = *Declarations().GplgTabulky[1];
  std::vector<std::pair<String, String>> nazvy;
  for (const auto& c : d.Constraints) nazvy.emplace_back(c.JmenoSys, c.Vyraz);
  const std::vector<std::pair<String, String>> ocekavane = {
      {u"IX__GTabX__Kod__Stav", u""},
      {u"PK__GTabX__ID", u""},
      {u"UQ__GTabX__Kod", u""},
      {u"CK__GTabX__Mnozstvi", u"Mnozstvi > 0"},
      {u"DF__GTabX__Mnozstvi", u"0"},
      {u"CK__GTabX__Zbytek", u"Zbytek >= 0"},
      {u"CK__GTabX__Stav", u"Stav IN (1,2)"},
      {u"CK__GTabX__Interval", u"Interval > 0"},
      {u"FK__GTabX__IDZak", u""},
  };
  EXPECT_EQ(nazvy, ocekavane);
  // "TabZakazka(ID)" is split into the foreign table and its column.
  EXPECT_EQ(d.Constraints.back().CiziTabulka, u"TabZakazka");
  EXPECT_EQ(d.Constraints.back().CiziAtributy, u"ID");
  EXPECT_EQ(d.Atributy[2].CHECK, u"Mnozstvi > 0");
}

// Here taIdentity is written as INT IDENTITY without (1,1), and the dvaNeniSloupec column is left
// out. The computed column Den follows the ordinary ones and keeps its formula's leading blank,
// hence two blanks after AS. A DEFAULT goes inline under its name, keys and checks follow the
// columns, and lines end with CR LF.
TEST_F(Constraints, CreateTableWritesColumnsDefaultsKeysAndChecks) {
  TplgTabulkaDef t{.JmenoSys = u"GTabX"};
  t.Atributy = {
      {.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
      {.JmenoSys = u"Nazev", .Typ = taNVarChar, .Delka = 40, .NULL_ = nNULL},
      {.JmenoSys = u"Pozn", .Typ = taNVarChar, .Delka = -1, .NULL_ = nNULL},
      {.JmenoSys = u"Mnozstvi", .Typ = taNumeric_19_6, .NULL_ = nNOTNULL, .ServerDEFAULT = u"(0)", .CHECK = u">= 0"},
      {.JmenoSys = u"Den", .Typ = taInt, .Pocitany = u" datepart(day,Datum)", .NULL_ = nNULL},
      {.JmenoSys = u"Datum", .Typ = taDateTime, .NULL_ = nNULL},
      {.JmenoSys = u"Skryty", .Typ = taInt, .NULL_ = nNULL, .DalsiVlastnosti = dvaNeniSloupec},
  };
  InstallDeclarations(Deklarace({std::move(t)}));
  DoplnConstraints();
  EXPECT_EQ(SkriptCreateTable(1),
            u"CREATE TABLE dbo.GTabX(\r\n"
            u"ID INT IDENTITY NOT NULL,\r\n"
            u"Nazev NVARCHAR(40) NULL,\r\n"
            u"Pozn NVARCHAR(MAX) NULL,\r\n"
            u"Mnozstvi NUMERIC(19,6) NOT NULL CONSTRAINT DF__GTabX__Mnozstvi DEFAULT (0),\r\n"
            u"Datum DATETIME NULL,\r\n"
            u"Den AS  datepart(day,Datum),\r\n"
            u"CONSTRAINT PK__GTabX__ID PRIMARY KEY(ID),\r\n"
            u"CONSTRAINT CK__GTabX__Mnozstvi CHECK(Mnozstvi >= 0))");
  // An undeclared table number gives a comment naming the number instead of a script.
  EXPECT_EQ(SkriptCreateTable(7), u"/* TABULKA č.7 NENI DEFINOVANA */");
}

}  // namespace
}  // namespace plg::instalace
