// The registration of external attributes: the script of one attribute as the
// host's TabUzivAtr is written, and the installer step that collects them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StringList.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/plgExtAtributy.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;

// Tests how external attributes are registered. SkriptExtAtributu turns one TplgExterniAtribut
// into a T-SQL transaction: it adds the column through hp_ExterniTabulka unless the editor is
// user-defined, then updates or inserts the TabUzivAtr row. The three optional columns are written
// only when TVolitelneSloupceUzivAtr asks for them, and the function settles some fields of the
// attribute it is given. KrokExterniAtributy probes the host for those columns and composes a
// heading plus one captioned script per attribute that applies. It notes view-named browse editors
// in a DPSN list and leaves running to a callback whose answer is the step's result.
constexpr TVolitelneSloupceUzivAtr VsechnySloupce{true, true, true};
// All flags are false, as for a host whose TabUzivAtr has none of the optional columns.
constexpr TVolitelneSloupceUzivAtr ZadneSloupce{};

// This is the expression @Autor is set to: a fixed text followed by the server login in
// parentheses from SUSER_SNAME().
const String Autor = u"N'PlugLumbra121Tirmalunex'+N' ('+SUSER_SNAME()+N')'";
// The attribute sets no group of its own, yet this text is written into Skupina by both the UPDATE
// and the INSERT.
const String Skupina = u"N'Plánování kapacit oddělení'";
// Message 11 carries a GUID, so a caption that names it is stored as the GUID.
constexpr TplgTxt HlaskaSGuid = 11;
// This is the message's GUID as an N'' literal, as it appears in ExtEd_Zalozka, or in NazevAtrVer
// when the caption names the message.
const String GuidHlasky = u"N'B24F7317-2850-4E23-84C2-23759E2104BD'";

// A stored attribute edited in a combo box, with every field of its own.
TplgExterniAtribut UplnyAtribut() {
  // Mapped into OcekavanySkript: Verejny with Editovatelny vFalse gives VerejnyAtr 'V', and
  // Sumovat false gives 'N'. Tisknout gives TiskAtr 'A', and the apostrophe in Poznamka is
  // doubled. A combo box gives ExtEd_BrowseID 0, and ExtEd_ZalozkaTxt wins over the Zalozka text.
  // tv11 and tv1N become 1 and 2. ExtEd_Atr and ExtEd_Poradi are left unset.
  return {.JmenoTabulky = u"TabZakazka",
          .JmenoSys = u"_Poznamka",
          .JmenoVerejne = u"Poznámka k zakázce",
          .JmenoVerejneZkr = u"Pozn.",
          .Typ = taNVarChar,
          .Delka = 30,
          .Verejny = true,
          .Editovatelny = vFalse,
          .SirkaSloupce = 20,
          .Sumovat = false,
          .ProcentniPruh = true,
          .Obrazek = true,
          .Tisknout = true,
          .Kopirovat = true,
          .HromadneZmenyAtr = true,
          .Poznamka = u"Jen pro O'Brien",
          .Bublina = u"Nápověda",
          .TypExtAtr = eaComboBox,
          .ExtEd_PrimaEditace = true,
          .ExtEd_Podminka = u"Stav=1",
          .ExtEd_Zalozka = u"Plán",
          .ExtEd_ZalozkaTxt = HlaskaSGuid,
          .GenerujVazbu = true,
          .VazbaTypMoje = tv1N,
          .VazbaNazevMoje = u"Moje",
          .VazbaNazevMojeSys = u"MojeSys",
          .VazbaTypCizi = tv11,
          .VazbaNazevCizi = u"Cizi",
          .VazbaNazevCiziSys = u"CiziSys"};
}

// Joins the lines with a lone CR and none after the last one, the separator the scripts use; {"a",
// "b"} gives "a\rb".
String Spoj(std::initializer_list<String> radky) {
  String text;
  for (const String& r : radky) text += (text.empty() ? u"" : u"\r") + r;
  return text;
}

// The lines of the script around the optional fragments, which the tests give.
String OcekavanySkript(const String& update, const String& sloupce, const String& hodnoty) {
  // `update` follows "Kopirovat=1" directly, so each optional line it adds starts with a CR, and
  // "\r\r\r" stands for three empty lines. `sloupce` and `hodnoty` go into the INSERT's column
  // list and VALUES before Obrazek. On failure, each @@ERROR check jumps to CHYBAROLLBACK; the
  // success path commits and returns before that label.
  return Spoj({
      u"BEGIN TRANSACTION",
      u"DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)",
      u"SET @Externi = 1",
      u"SET @DatPorizeni = GETDATE()",
      u"SET @Autor = " + Autor,
      u"IF @Externi = 1",
      u"BEGIN",
      u"EXEC dbo.hp_ExterniTabulka N'TabZakazka',N'_Poznamka',N'NVARCHAR(30)'",
      u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
      u"END",
      u"IF EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=N'TabZakazka' AND NazevAtrSys=N'_Poznamka')",
      u"UPDATE TabUzivAtr SET",
      u"NazevAtrVer=N'Poznámka k zakázce',",
      u"NazevAtrVerZkr=N'Pozn.',",
      u"TypAtr=N'NVARCHAR',",
      u"MaskaAtr=N'',",
      u"VerejnyAtr=N'V',",
      u"SirkaSloupceAtr=20,",
      u"SumovatAtr=N'N',",
      u"PoznamkaAtr=N'Jen pro O''Brien',",
      u"DefiniceAtr=NULL,",
      u"ExtEd_BrowseID=0,",
      u"ExtEd_Atr=N'''''',",
      u"ExtEd_PrimaEditace=1,",
      u"ExtEd_Zalozka=" + GuidHlasky + u",",
      u"ExtEd_Poradi=1,",
      u"Skupina=" + Skupina + u",",
      u"ExtEd_Podminka=N'Stav=1',",
      u"ProcPruhAtr=1,",
      u"BarvaAtr=0,",
      u"KonverzeAtr=N'',",
      u"TiskAtr=N'A',",
      u"BublinaAtr=N'Nápověda',",
      u"StavAtr=0,",
      u"Kopirovat=1" + update,
      u",Obrazek=1",
      u"WHERE NazevTabulkySys=N'TabZakazka' AND NazevAtrSys=N'_Poznamka'",
      u"ELSE",
      u"INSERT TabUzivAtr(Externi, NazevTabulkySys, NazevAtrSys, NazevAtrVer, NazevAtrVerZkr,",
      u"TypAtr, MaskaAtr, VerejnyAtr, SirkaSloupceAtr, SumovatAtr, PoznamkaAtr,",
      u"DefiniceAtr, ExtEd_BrowseID, ExtEd_Atr, ExtEd_PrimaEditace,",
      u"ExtEd_Zalozka, ExtEd_Poradi, Skupina, ExtEd_Podminka, ProcPruhAtr,",
      u"BarvaAtr, KonverzeAtr, TiskAtr, BublinaAtr,StavAtr,Kopirovat" + sloupce + u",Obrazek)",
      u"VALUES(@Externi,N'TabZakazka',N'_Poznamka',N'Poznámka k zakázce',N'Pozn.',N'NVARCHAR',N'',N'V',20,N'N',"
      u"N'Jen pro O''Brien',NULL,0,N'''''',1," + GuidHlasky + u",1," + Skupina +
          u",N'Stav=1',1,0,N'',N'A',N'Nápověda',0,1" + hodnoty + u",1)",
      u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
      u"COMMIT",
      u"RETURN",
      u"CHYBAROLLBACK:",
      u"ROLLBACK",
  });
}

// The line that starts with `zacatek`; empty when there is none.
String Radek(const String& skript, const String& zacatek) {
  // Walks the CR-separated lines. Using <= lets a script that ends in CR still have its final
  // empty line tested, and min() turns the npos of the last line into the end of the text. With
  // "a\rbc" and "b", the line "a" fails, od moves to 2 and "bc" is returned without its CR.
  size_t od = 0;
  while (od <= skript.size()) {
    const size_t konec = std::min(skript.find(u'\r', od), skript.size());
    if (skript.compare(od, zacatek.size(), zacatek) == 0) return skript.substr(od, konec - od);
    // After the last line od passes the size, which ends the loop.
    od = konec + 1;
  }
  return String();
}

// With every optional column, each of the three UPDATE lines starts with a comma after a CR. The
// relation types are written as numbers, and JeKonverzeSQLSkript is written as 0 for this
// attribute. The INSERT lists the same columns in the same order.
TEST(SkriptExtAtributu, WithEveryOptionalColumnOfTabUzivAtr) {
  TplgExterniAtribut a = UplnyAtribut();
  EXPECT_EQ(SkriptExtAtributu(a, VsechnySloupce),
            OcekavanySkript(u"\r"
                            u",HromadneZmenyAtr=1\r"
                            u",GenerujVazbu=1,VazbaTypCizi=1,VazbaNazevCizi=N'Cizi',VazbaNazevCiziSys=N'CiziSys',"
                            u"VazbaTypMoje=2,VazbaNazevMoje=N'Moje',VazbaNazevMojeSys=N'MojeSys'\r"
                            u",JeKonverzeSQLSkript=0",
                            u",HromadneZmenyAtr,GenerujVazbu,VazbaTypCizi,VazbaNazevCizi,VazbaNazevCiziSys,"
                            u"VazbaTypMoje,VazbaNazevMoje,VazbaNazevMojeSys,JeKonverzeSQLSkript",
                            u",1,1,1,N'Cizi',N'CiziSys',2,N'Moje',N'MojeSys',0"));
}

// Without the optional columns their three UPDATE lines are still present but empty, and the
// INSERT gains nothing. The later lines therefore fall in the same places for either kind of host.
TEST(SkriptExtAtributu, WithoutTheOptionalColumnsTheirLinesStayEmpty) {
  TplgExterniAtribut a = UplnyAtribut();
  EXPECT_EQ(SkriptExtAtributu(a, ZadneSloupce), OcekavanySkript(u"\r\r\r", u"", u""));
}

TEST(SkriptExtAtributu, EachOptionalColumnOnItsOwn) {
  TplgExterniAtribut a = UplnyAtribut();
  // Asking for only the last flag puts its line third, after two empty lines, and puts its value 0
  // between Kopirovat's 1 and Obrazek's 1.
  const String skript = SkriptExtAtributu(a, {.JeKonverzeSQLSkript = true});
  EXPECT_NE(skript.find(u"Kopirovat=1\r\r\r,JeKonverzeSQLSkript=0\r,Obrazek=1"), String::npos);
  EXPECT_NE(skript.find(u"Kopirovat,JeKonverzeSQLSkript,Obrazek)"), String::npos);
  EXPECT_NE(skript.find(u",0,1,0,1)"), String::npos);
  // Columns that were not asked for appear nowhere, not even in the INSERT list.
  EXPECT_EQ(skript.find(u"GenerujVazbu"), String::npos);
  EXPECT_EQ(skript.find(u"HromadneZmenyAtr"), String::npos);
}

TEST(SkriptExtAtributu, TypesGiveTheColumnForTheHostAndTheTypeItKeeps) {
  struct Pripad {
    TplgTypAtributu typ;
    int32_t delka;
    const char16_t* sloupec;
    const char16_t* typAtr;
  };
  // The column sent to hp_ExterniTabulka carries the length while TypAtr drops it, except that a
  // length of -1 gives MAX in both. Every NUMERIC kind listed is created as NUMERIC(19,6).
  const Pripad pripady[] = {
      {taNVarChar, 30, u"NVARCHAR(30)", u"NVARCHAR"},  {taNVarChar, -1, u"NVARCHAR(MAX)", u"NVARCHAR(MAX)"},
      {taVarBinary, -1, u"VARBINARY(MAX)", u"VARBINARY(MAX)"}, {taChar, 2, u"CHAR(2)", u"CHAR"},
      {taTime, 7, u"TIME(7)", u"TIME"},                 {taNumeric_19_6, 0, u"NUMERIC(19,6)", u"NUMERIC"},
      {taNumeric_5_2, 0, u"NUMERIC(19,6)", u"NUMERIC"}, {taNumeric_28_0, 0, u"NUMERIC(19,6)", u"NUMERIC"},
      {taFloat, 0, u"FLOAT", u"FLOAT"},                 {taInt, 0, u"INT", u"INT"},
      {taBoolean, 0, u"BIT", u"BIT"},                   {taDateTime, 0, u"DATETIME", u"DATETIME"},
      {taNText, 0, u"NTEXT", u"NTEXT"},
  };
  for (const Pripad& p : pripady) {
    TplgExterniAtribut a = UplnyAtribut();
    a.Typ = p.typ;
    a.Delka = p.delka;
    const String skript = SkriptExtAtributu(a, ZadneSloupce);
    // Comparing whole lines through Radek also checks the rest of each line, such as the quotes
    // around the type.
    EXPECT_EQ(Radek(skript, u"EXEC "),
              u"EXEC dbo.hp_ExterniTabulka N'TabZakazka',N'_Poznamka',N'" + String(p.sloupec) + u"'")
        << plat::ToUtf8(p.sloupec);
    EXPECT_EQ(Radek(skript, u"TypAtr="), u"TypAtr=N'" + String(p.typAtr) + u"',") << plat::ToUtf8(p.sloupec);
  }
}

TEST(SkriptExtAtributu, VisibilityLetter) {
  struct Pripad {
    bool verejny;
    TplgBool editovatelny;
    const char16_t* pismeno;
  };
  // Verejny with vTrue gives A and with vFalse gives V; without Verejny, vTrue gives E and vFalse
  // gives N. vDefault follows Verejny, giving A or N.
  const Pripad pripady[] = {
      {true, vTrue, u"A"},     {true, vFalse, u"V"},   {false, vTrue, u"E"},
      {false, vFalse, u"N"},   {true, vDefault, u"A"}, {false, vDefault, u"N"},
  };
  for (const Pripad& p : pripady) {
    TplgExterniAtribut a = UplnyAtribut();
    a.Verejny = p.verejny;
    a.Editovatelny = p.editovatelny;
    EXPECT_EQ(Radek(SkriptExtAtributu(a, ZadneSloupce), u"VerejnyAtr="), u"VerejnyAtr=N'" + String(p.pismeno) + u"',")
        << p.verejny << " " << int(p.editovatelny);
  }
}

TEST(SkriptExtAtributu, EditorKinds) {
  struct Pripad {
    TplgTypExtAtr typ;
    const char16_t* dpsn;
    const char16_t* externi;
    const char16_t* definice;
    const char16_t* browse;
    const char16_t* atr;
    const char16_t* podminka;
  };
  // ExtEd_Atr "Cislo", condition "Stav=1", overview 77 unless one says otherwise.
  const Pripad pripady[] = {
      {eaUserDef, u"", u"0", u"N'Cislo'", u"NULL", u"N''''''", u"NULL"},
      {eaMemo, u"", u"1", u"NULL", u"-1", u"N'Cislo'", u"N'Stav=1'"},
      {eaComboBox, u"", u"1", u"NULL", u"0", u"N'Cislo'", u"N'Stav=1'"},
      {eaBrowse, u"", u"1", u"NULL", u"77", u"N'Cislo'", u"N'Stav=1'"},
      {eaBrowse, u"hvw_GTabX", u"1", u"NULL", u"NULL", u"N'Cislo'", u"N'Stav=1'"},
      {eaDateTime, u"", u"1", u"NULL", u"-2", u"N'Cislo'", u"N'Stav=1'"},
      {eaTime, u"", u"1", u"NULL", u"-3", u"N'Cislo'", u"N'Stav=1'"},
      {eaFile, u"", u"1", u"NULL", u"-4", u"N'Cislo'", u"N'Stav=1'"},
      {eaDirectory, u"", u"1", u"NULL", u"-5", u"N'Cislo'", u"N'Stav=1'"},
      {eaCalcEdit, u"", u"1", u"NULL", u"-6", u"N'Cislo'", u"N'Stav=1'"},
      {eaNormal, u"", u"1", u"NULL", u"NULL", u"N'Cislo'", u"N'Stav=1'"},
  };
  // Only eaUserDef sets @Externi to 0, which skips hp_ExterniTabulka, moves ExtEd_Atr into
  // DefiniceAtr and writes the condition as NULL. Each kind has a fixed ExtEd_BrowseID: memo -1,
  // combo 0, date -2, time -3, file -4, directory -5, calc -6 and normal NULL. Only a browse takes
  // the declared 77, or NULL once a view name is given.
  for (const Pripad& p : pripady) {
    // Names the editor kind's number in any failure of this iteration.
    SCOPED_TRACE(int(p.typ));
    TplgExterniAtribut a = UplnyAtribut();
    a.TypExtAtr = p.typ;
    a.ExtEd_Atr = u"Cislo";
    // Set for every kind so that only the browse case can pass it through.
    a.ExtEd_BrowseID = 77;
    a.ExtEd_BrowseDPSN = p.dpsn;
    const String skript = SkriptExtAtributu(a, ZadneSloupce);
    EXPECT_EQ(Radek(skript, u"SET @Externi = "), u"SET @Externi = " + String(p.externi));
    EXPECT_EQ(Radek(skript, u"DefiniceAtr="), u"DefiniceAtr=" + String(p.definice) + u",");
    EXPECT_EQ(Radek(skript, u"ExtEd_BrowseID="), u"ExtEd_BrowseID=" + String(p.browse) + u",");
    EXPECT_EQ(Radek(skript, u"ExtEd_Atr="), u"ExtEd_Atr=" + String(p.atr) + u",");
    EXPECT_EQ(Radek(skript, u"ExtEd_Podminka="), u"ExtEd_Podminka=" + String(p.podminka) + u",");
  }
}

TEST(SkriptExtAtributu, EmptyEditorFieldsAndCaptions) {
  TplgExterniAtribut a = UplnyAtribut();
  a.ExtEd_Podminka.clear();
  a.Bublina.clear();
  a.Poznamka.clear();
  a.JmenoVerejneTxt = HlaskaSGuid;
  const String skript = SkriptExtAtributu(a, ZadneSloupce);
  // An empty ExtEd_Atr is written as N'''''', the literal of two apostrophes. An empty condition,
  // tooltip or note becomes NULL rather than N''.
  EXPECT_EQ(Radek(skript, u"ExtEd_Atr="), u"ExtEd_Atr=N'''''',");
  EXPECT_EQ(Radek(skript, u"ExtEd_Podminka="), u"ExtEd_Podminka=NULL,");
  EXPECT_EQ(Radek(skript, u"BublinaAtr="), u"BublinaAtr=NULL,");
  EXPECT_EQ(Radek(skript, u"PoznamkaAtr="), u"PoznamkaAtr=NULL,");
  // Setting JmenoVerejneTxt to the message replaces JmenoVerejne, so NazevAtrVer gets the GUID
  // literal.
  EXPECT_EQ(Radek(skript, u"NazevAtrVer="), u"NazevAtrVer=" + GuidHlasky + u",");
}

TEST(SkriptExtAtributu, SettlesTheDefinitionItUses) {
  TplgExterniAtribut a = UplnyAtribut();
  a.TypExtAtr = eaUserDef;
  a.ExtEd_Poradi = -3;
  // SkriptExtAtributu changes the attribute it is given: a user-defined editor loses
  // ExtEd_PrimaEditace, an order of -3 becomes 1, and the script writes these settled values.
  const String skript = SkriptExtAtributu(a, ZadneSloupce);
  EXPECT_FALSE(a.ExtEd_PrimaEditace);
  EXPECT_EQ(a.ExtEd_Poradi, 1);
  EXPECT_EQ(Radek(skript, u"ExtEd_PrimaEditace="), u"ExtEd_PrimaEditace=0,");
  EXPECT_EQ(Radek(skript, u"ExtEd_Poradi="), u"ExtEd_Poradi=1,");

  // A positive order is kept as it is.
  a.ExtEd_Poradi = 4;
  EXPECT_EQ(Radek(SkriptExtAtributu(a, ZadneSloupce), u"ExtEd_Poradi="), u"ExtEd_Poradi=4,");
}

class KrokExtAtributu : public InstalaceTest {
 protected:
  // Index 0 of GplgExterniAtributy holds an empty placeholder, so the given attributes take
  // indexes from 1, the numbers VratExtAtribut answers to.
  void Deklaruj(std::vector<TplgExterniAtribut> atributy) {
    DeclarationStore s = Deklarace({});
    s.GplgExterniAtributy.resize(1);
    for (auto& a : atributy) s.GplgExterniAtributy.push_back(std::move(a));
    InstallDeclarations(std::move(s));
  }
  // Answers the step's COLUMNPROPERTY probe of TabUzivAtr for each optional column, with 1 when
  // the host has it. The step builds the column set of every script from these three answers.
  void HostMaSloupce(bool hromadne, bool vazba, bool konverze) {
    for (auto [sloupec, ma] : {std::pair{u"HromadneZmenyAtr", hromadne}, {u"GenerujVazbu", vazba},
                               {u"JeKonverzeSQLSkript", konverze}}) {
      host_->Database.OnExact(u"IF COLUMNPROPERTY(OBJECT_ID(N'TabUzivAtr',N'U'),N'" + String(sloupec) +
                                  u"',N'AllowsNull')IS NOT NULL SELECT 1 ELSE SELECT 0",
                              sim::SimResult::Value(int32_t{ma ? 1 : 0}));
    }
  }
  // Runs the step; the review answers `potvrdit` and keeps what it was shown.
  bool Krok(bool potvrdit = true) {
    // `zobrazeni` holds the items shown and `skripty` the scripts composed. The callback's return
    // value becomes the step's result.
    return KrokExterniAtributy(tarvos_, dpsn_, [&](plat::TStringList& zobrazeni, plat::TStringList& skripty) {
      ++zobrazeno_;
      // Text() joins the items with CRLF, including one after the last item.
      zobrazeni_ = zobrazeni.Text();
      for (int i = 0; i < skripty.Count(); ++i) skripty_.push_back(skripty[i]);
      return potvrdit;
    });
  }

  // Filled by the step with the browse editors named by a view, for step 10 to number later.
  std::vector<TplgDPSNExtAttr> dpsn_;
  int zobrazeno_ = 0;
  String zobrazeni_;
  std::vector<String> skripty_;
};

// With no attribute the step succeeds, the callback is never called, and the host sees no
// statement at all, not even the column probes.
TEST_F(KrokExtAtributu, WithoutExternalAttributesNothingIsAskedOrShown) {
  Deklaruj({});
  EXPECT_TRUE(Krok());
  EXPECT_EQ(zobrazeno_, 0);
  EXPECT_TRUE(host_->Log.Events().empty());
}

TEST_F(KrokExtAtributu, ShowsAHeadingAndOneItemPerValidAttribute) {
  TplgExterniAtribut a = UplnyAtribut();
  TplgExterniAtribut jinaLegislativa = UplnyAtribut();
  jinaLegislativa.JmenoSys = u"_JenSK";
  // Bit 1 of Legislativa marks this copy, and here it is left out of both the items and the
  // scripts.
  jinaLegislativa.Legislativa.set(1);
  TplgExterniAtribut prehled = UplnyAtribut();
  prehled.JmenoTabulky = u"TabStrom";
  prehled.JmenoSys = u"_Oddeleni";
  prehled.TypExtAtr = eaBrowse;
  prehled.ExtEd_BrowseDPSN = u"hvw_GTabOddeleni";
  // An order of 0, which the step settles to 1 in the declaration itself.
  prehled.ExtEd_Poradi = 0;
  Deklaruj({a, jinaLegislativa, prehled});
  // The host has the first and third optional columns, and the expected script below uses exactly
  // those.
  HostMaSloupce(true, false, true);

  ASSERT_TRUE(Krok());
  EXPECT_EQ(zobrazeno_, 1);
  // The items are a heading plus one item per attribute that applies, each ending in its marker.
  EXPECT_EQ(zobrazeni_,
            u"*** Externí atributy ***$INFO$\r\n"
            u"Ext.atribut TabZakazka._Poznamka$EXATR$\r\n"
            u"Ext.atribut TabStrom._Oddeleni$EXATR$\r\n");
  TplgExterniAtribut ocekavany = UplnyAtribut();
  const TVolitelneSloupceUzivAtr sloupce{.HromadneZmenyAtr = true, .JeKonverzeSQLSkript = true};
  ASSERT_EQ(skripty_.size(), 3u);
  EXPECT_EQ(skripty_[0], u"/* Externí atributy */");
  // Each attribute's script is preceded by its caption as a comment and a CR. Composing
  // UplnyAtribut with the probed columns gives the same text.
  EXPECT_EQ(skripty_[1], u"/* Ext.atribut TabZakazka._Poznamka */\r" + SkriptExtAtributu(ocekavany, sloupce));
  // The view-named browse editor gets no overview number yet; it is recorded in dpsn_ instead.
  EXPECT_NE(skripty_[2].find(u"ExtEd_BrowseID=NULL,"), String::npos);

  ASSERT_EQ(dpsn_.size(), 1u);
  EXPECT_EQ(dpsn_[0].Tabulka, u"TabStrom");
  EXPECT_EQ(dpsn_[0].Atribut, u"_Oddeleni");
  EXPECT_EQ(dpsn_[0].DPSN, u"hvw_GTabOddeleni");
  // The definition keeps the order the step settled.
  EXPECT_EQ(VratExtAtribut(3)->ExtEd_Poradi, 1);
  // The step only composes: the review runs the scripts.
  for (const sim::SimEvent& e : host_->Log.Events()) EXPECT_NE(e.Kind, sim::SimEventKind::ExecSql);
}

TEST_F(KrokExtAtributu, ACancelledReviewFailsTheStep) {
  Deklaruj({UplnyAtribut()});
  HostMaSloupce(false, false, false);
  // A false answer from the callback fails the step, after the single showing.
  EXPECT_FALSE(Krok(false));
  EXPECT_EQ(zobrazeno_, 1);
}

// Every registration script of the plug-in's own attributes, and one of each
// editor kind, as hosts with and without the optional columns get them.
TEST_F(KrokExtAtributu, ScriptsParseAsTsql) {
  std::vector<String> skripty;
  for (const TVolitelneSloupceUzivAtr& sloupce : {VsechnySloupce, ZadneSloupce}) {
    // VratExtAtribut answers from index 1 until it returns null, which ends the loop.
    for (int32_t i = 1; TplgExterniAtribut* a = VratExtAtribut(i); ++i) skripty.push_back(SkriptExtAtributu(*a, sloupce));
  }
  const size_t vlastnich = skripty.size();
  for (TplgTypExtAtr typ : {eaUserDef, eaMemo, eaBrowse, eaCalcEdit}) {
    TplgExterniAtribut a = UplnyAtribut();
    a.TypExtAtr = typ;
    a.ExtEd_Atr = u"Cislo";
    skripty.push_back(SkriptExtAtributu(a, VsechnySloupce));
  }
  // There are two column sets per attribute, so this means at least 25 of the plug-in's attributes
  // were composed.
  ASSERT_GE(vlastnich, 50u);
  // TsqlSyntaxFaults returns an empty text when every script parses.
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "extatr_scripts"), "");
}

}  // namespace
}  // namespace plg::instalace
