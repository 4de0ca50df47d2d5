/*
 * Pins the compiled-in framework tables that turn attribute types into SQL: each type's SQL name,
 * subtype, precision and scale, the NULL and constraint-prefix texts, the column templates for
 * standard user attributes, and each type's group and numeric flag. Because rows are read by
 * enumeration value, the first test checks that every row's SelfIdent equals its position, and the
 * later tests read rows through the enumerators directly.
 */
#include <gtest/gtest.h>

#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgTypeGroups.h"

namespace plg {
namespace {

// The tables are read by enumeration value, so a row out of place would hand
// every later type the wrong SQL text.
TEST(FrameworkTables, RowsSitAtTheirOwnIndex) {
  // Comparing SelfIdent with the position across the whole array means an inserted or dropped row
  // fails at the first entry it shifts.
  for (std::size_t i = 0; i < GplgDefTypu.size(); ++i) EXPECT_EQ(GplgDefTypu[i].SelfIdent, i);
  for (std::size_t i = 0; i < GplgUzivatelskeAtributy.size(); ++i) {
    EXPECT_EQ(GplgUzivatelskeAtributy[i].SelfIdent, i);
  }
}

TEST(FrameworkTables, SqlTypes) {
  // Expected row: SQL type text t, subtype x, and precision p and scale s, both 0 for types that
  // take neither.
  struct Pripad {
    TplgTypAtributu typ;
    const char16_t* t;
    TplgPodtypAtributu x;
    int p, s;
  };
  // taIdentity and taIdentity64 share the ptaIdentity subtype and differ only in INT against
  // BIGINT; each NUMERIC type carries its own precision and scale, e.g. taNumeric_19_6 gives 19
  // and 6.
  const Pripad pripady[] = {
      {taBlbe, u"", ptaZadny, 0, 0},
      {taIdentity, u"INT", ptaIdentity, 0, 0},
      {taIdentity64, u"BIGINT", ptaIdentity, 0, 0},
      {taByte, u"TINYINT", ptaZadny, 0, 0},
      {taNVarChar, u"NVARCHAR", ptaZadny, 0, 0},
      {taTime, u"TIME", ptaZadny, 0, 0},
      {taNumeric_4_2, u"NUMERIC", ptaZadny, 4, 2},
      {taNumeric_15_0, u"NUMERIC", ptaZadny, 15, 0},
      {taNumeric_19_6, u"NUMERIC", ptaZadny, 19, 6},
      {taNumeric_20_6, u"NUMERIC", ptaZadny, 20, 6},
      {taNumeric_28_0, u"NUMERIC", ptaZadny, 28, 0},
      {taFloat, u"FLOAT", ptaZadny, 0, 0},
  };
  for (const Pripad& c : pripady) {
    const TplgDefTypu& d = GplgDefTypu[c.typ];
    // The streamed enum value names the failing row, since the loop adds no trace of its own.
    EXPECT_EQ(d.T, c.t) << int(c.typ);
    EXPECT_EQ(d.X, c.x) << int(c.typ);
    EXPECT_EQ(d.P, c.p) << int(c.typ);
    EXPECT_EQ(d.S, c.s) << int(c.typ);
  }
  // The subtype indexes GplgTextPodtypu, which gives IDENTITY for the identity subtype and an
  // empty text for ptaZadny, the subtype of taInt.
  EXPECT_EQ(GplgTextPodtypu[GplgDefTypu[taIdentity].X], u"IDENTITY");
  EXPECT_EQ(GplgTextPodtypu[GplgDefTypu[taInt].X], u"");
}

TEST(FrameworkTables, NullTextsAndConstraintPrefixes) {
  // The nNic entry and constraint prefix 0 hold the same marker text rather than real SQL.
  EXPECT_EQ(GplgTextNULL[nNic], u"!chyba!");
  EXPECT_EQ(GplgTextNULL[nNOTNULL], u"NOT NULL");
  EXPECT_EQ(GplgTextNULL[nNULL], u"NULL");
  const char16_t* prefixy[] = {u"!chyba!", u"PK", u"UQ", u"CK", u"FK", u"DF", u"IX", u"IC", u"IU"};
  // The loop runs over the table's own size, so prefixy must have at least that many entries; it
  // holds nine.
  for (std::size_t i = 0; i < GplgPrefixConstraintu.size(); ++i) {
    EXPECT_EQ(GplgPrefixConstraintu[i], prefixy[i]);
  }
}

TEST(FrameworkTables, ColumnTemplates) {
  // The system-number template is an ID primary key of identity type, required and not public.
  const TplgAtributTabulky& id = GplgUzivatelskeAtributy[plg_utaSystemoveCislo].A;
  EXPECT_EQ(id.JmenoSys, u"ID");
  EXPECT_EQ(id.JmenoVerejneTxt, 73);
  EXPECT_EQ(id.JmenoVerejneZkrTxt, 74);
  EXPECT_EQ(id.Typ, taIdentity);
  EXPECT_EQ(id.PK_UQ, puPrimaryKey);
  EXPECT_EQ(id.Vyzadovany, vTrue);
  EXPECT_EQ(id.Verejny, vFalse);
  // The 64-bit template keeps the ID name and primary key and changes only the type.
  const TplgAtributTabulky& id64 = GplgUzivatelskeAtributy[plg_utaSystemoveCislo64].A;
  EXPECT_EQ(id64.Typ, taIdentity64);
  EXPECT_EQ(id64.JmenoSys, u"ID");
  EXPECT_EQ(id64.PK_UQ, puPrimaryKey);

  const TplgAtributTabulky& autor = GplgUzivatelskeAtributy[plg_utaAutor].A;
  EXPECT_EQ(autor.JmenoSys, u"Autor");
  EXPECT_EQ(autor.Delka, 128);
  // The default is server-side SQL, so SQL Server fills the column with the login name when a row
  // is inserted.
  EXPECT_EQ(autor.ServerDEFAULT, u"SUSER_SNAME()");
  EXPECT_EQ(autor.SirkaSloupce, 15);

  const TplgAtributTabulky& blok = GplgUzivatelskeAtributy[plg_utaBlokovaniEditoru].A;
  EXPECT_EQ(blok.JmenoSys, u"BlokovaniEditoru");
  EXPECT_EQ(blok.NULL_, nNULL);
  EXPECT_EQ(blok.Typ, taSmallInt);

  const TplgAtributTabulky& cena = GplgUzivatelskeAtributy[plg_utaCena].A;
  // The price template leaves the system name empty while fixing the type, the display mask and
  // summing.
  EXPECT_TRUE(cena.JmenoSys.empty());
  EXPECT_EQ(cena.Typ, taNumeric_19_6);
  EXPECT_EQ(cena.MaskaDisplay, u"#,##0.00");
  EXPECT_TRUE(cena.Sumovat);

  EXPECT_EQ(GplgUzivatelskeAtributy[plg_utaMena].A.JmenoVerejne, u"Měna");
  EXPECT_EQ(GplgUzivatelskeAtributy[plg_utaMena].A.ForeignKey, u"TabKodMen(Kod)");
  // The default is the SQL literal of two quote characters, not an empty default text.
  EXPECT_EQ(GplgUzivatelskeAtributy[plg_utaTextChyby].A.ServerDEFAULT, u"''");
  EXPECT_EQ(GplgUzivatelskeAtributy[plg_utaRegCis].A.TarvosAttr, u"TabKmenZbozi.RegCis");
  // plg_utaZadny is the empty template, of type taBlbe.
  EXPECT_EQ(GplgUzivatelskeAtributy[plg_utaZadny].A.Typ, taBlbe);
}

TEST(TypeGroups, GroupAndSummabilityOfEveryType) {
  // skupina is what SkupinaTypuAtributu must return for typ, and ciselny what JeCiselnyTyp must
  // return.
  struct Pripad {
    TplgTypAtributu typ;
    int skupina;
    bool ciselny;
  };
  // Not every group is uniform: taBoolean sits in group 1 with the integers but is not numeric,
  // and taVarBinary is in group 0 while taBinary and taImage are in group 5.
  const Pripad pripady[] = {
      {taBlbe, 0, false},        {taInt, 1, true},          {taIdentity, 1, true},
      {taInt64, 1, true},        {taIdentity64, 1, true},   {taSmallInt, 1, true},
      {taByte, 1, true},         {taBoolean, 1, false},     {taVarChar, 3, false},
      {taChar, 3, false},        {taText, 3, false},        {taNVarChar, 3, false},
      {taNChar, 3, false},       {taNText, 3, false},       {taBinary, 5, false},
      {taVarBinary, 0, false},   {taImage, 5, false},       {taDateTime, 4, false},
      {taTime, 4, false},        {taNumeric_4_2, 2, true},  {taNumeric_5_2, 2, true},
      {taNumeric_7_2, 2, true},  {taNumeric_9_2, 2, true},  {taNumeric_15_0, 2, true},
      {taNumeric_19_2, 2, true}, {taNumeric_19_6, 2, true}, {taNumeric_20_6, 2, true},
      {taNumeric_28_0, 2, true}, {taFloat, 2, true},
  };
  // Checking the count against PocetTypuAtributu means a newly added type fails here until it gets
  // a row.
  ASSERT_EQ(std::size(pripady), PocetTypuAtributu);
  for (const Pripad& c : pripady) {
    EXPECT_EQ(SkupinaTypuAtributu(c.typ), c.skupina) << int(c.typ);
    EXPECT_EQ(JeCiselnyTyp(c.typ), c.ciselny) << int(c.typ);
  }
  // A value outside the enumeration falls into group 0 instead of failing.
  EXPECT_EQ(SkupinaTypuAtributu(static_cast<TplgTypAtributu>(200)), 0);
}

}  // namespace
}  // namespace plg
