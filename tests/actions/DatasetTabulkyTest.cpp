// The dataset of a standard action: which field each column gets, how a
// column's value list shows and takes values, and each kind's SQL literal.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/core/DateTime.h"
#include "platform/ui/FieldKinds.h"
#include "src/actions/plgPoleTabulky.h"
#include "src/actions/plgZapisZaznamu.h"
#include "tests/actions/AkceTestPodpora.h"

namespace plg::akcetest {
namespace {

class DatasetTabulkyTest : public AkceTest {};

TEST_F(DatasetTabulkyTest, OneFieldPerStoredColumnInDeclarationOrder) {
  // The table's dataset is built from its declaration alone. The loop checks every field it made
  // against the declared attribute of the same name.
  const auto q = VytvorDatasetTabulky(tZaznam);
  std::vector<std::string> pole;
  for (const plat::TField* p : q->Fields()) {
    pole.push_back(U8(p->FieldName()));
    // Each field's origin is the table name GTabZaznam, a dot, and the field name, so a field can
    // be traced back to its column.
    EXPECT_EQ(p->Origin(), u"GTabZaznam." + p->FieldName());
    // No field is marked required, so the dataset itself never refuses a row for an empty value.
    EXPECT_FALSE(p->Required());
    // ASSERT ends the test here, before the next line dereferences a missing attribute.
    ASSERT_NE(q->Atribut(*p), nullptr);
    // The attribute found for a field has the field's name as its system name, so the lookup goes
    // by name.
    EXPECT_EQ(q->Atribut(*p)->JmenoSys, p->FieldName());
  }
  // Left out: the computed Souhrn, Virtualni (no column) and the binary Obrazek.
  EXPECT_EQ(pole, (std::vector<std::string>{"ID", "Nazev", "Kod", "Pocet", "Mnozstvi", "Stav", "Poznamka", "Zmenil",
                                            "DatZmeny", "BlokovaniEditoru"}));
}

// One parametrised case: a column's declared type and length, the field kind the dataset should
// make for it, and that field's size.
struct DruhPole {
  TplgTypAtributu typ;
  // The declared length decides some kinds. For example, taVarChar with 30 gives an ftString of
  // size 30, while taVarChar with -1 gives an ftMemo.
  int16_t delka;
  plat::TFieldType druh;  // ftUnknown: no field
  // The expected Size(). It is nonzero only in the string cases, where it equals the declared
  // length.
  int velikost;
};

// Names each case in gtest output by its type number and length.
void PrintTo(const DruhPole& c, std::ostream* os) { *os << "type " << static_cast<int>(c.typ) << " length " << c.delka; }

class DruhPoleTest : public AkceTest, public ::testing::WithParamInterface<DruhPole> {};

TEST_P(DruhPoleTest, TheColumnTypeChoosesTheField) {
  const DruhPole& c = GetParam();
  // The display mask is set in every case, but the test checks it only on float fields.
  TplgAtributTabulky sloupec = Sloupec(u"Hodnota", c.typ, c.delka);
  sloupec.MaskaDisplay = u"#,##0.00";
  // Replacing tBezZamku's attributes with this one column means the dataset has either one field
  // or none.
  Declarations().GplgTabulky[tBezZamku]->Atributy = {sloupec};
  const auto q = VytvorDatasetTabulky(tBezZamku);
  // The binary kinds (taBinary, taVarBinary, taBlbe) get no field at all, so the dataset is empty.
  if (c.druh == plat::ftUnknown) {
    EXPECT_EQ(q->FieldCount(), 0);
    return;
  }
  ASSERT_EQ(q->FieldCount(), 1);
  const plat::TField& pole = q->Fields()[0];
  EXPECT_EQ(pole.DataType(), c.druh);
  EXPECT_EQ(pole.Size(), c.velikost);
  // A float field takes the column's display mask. Its precision is 15 for taFloat and 6 for the
  // other float case, taNumeric_19_6.
  if (const auto* cislo = dynamic_cast<const plat::TFloatField*>(&pole)) {
    EXPECT_EQ(cislo->DisplayFormat(), u"#,##0.00");
    EXPECT_EQ(cislo->Precision(), c.typ == taFloat ? 15 : 6);
  }
  // A boolean field shows its values with the display text pair "A;N".
  if (const auto* logicke = dynamic_cast<const plat::TBooleanField*>(&pole)) {
    EXPECT_EQ(logicke->DisplayValues(), u"A;N");
  }
}

// The length matters only for the character kinds: taTime with length 7 still gives an ftTime of
// size 0.
INSTANTIATE_TEST_SUITE_P(
    Types, DruhPoleTest,
    ::testing::Values(DruhPole{taInt, 0, plat::ftInteger, 0}, DruhPole{taIdentity, 0, plat::ftInteger, 0},
                      DruhPole{taInt64, 0, plat::ftLargeint, 0}, DruhPole{taIdentity64, 0, plat::ftLargeint, 0},
                      DruhPole{taSmallInt, 0, plat::ftSmallint, 0}, DruhPole{taByte, 0, plat::ftByte, 0},
                      DruhPole{taBoolean, 0, plat::ftBoolean, 0}, DruhPole{taVarChar, 30, plat::ftString, 30},
                      DruhPole{taChar, 3, plat::ftString, 3}, DruhPole{taVarChar, -1, plat::ftMemo, 0},
                      DruhPole{taText, 0, plat::ftMemo, 0}, DruhPole{taNVarChar, 50, plat::ftWideString, 50},
                      DruhPole{taNChar, -1, plat::ftWideMemo, 0}, DruhPole{taNText, 0, plat::ftWideMemo, 0},
                      DruhPole{taImage, 0, plat::ftBlob, 0}, DruhPole{taDateTime, 0, plat::ftDateTime, 0},
                      DruhPole{taTime, 7, plat::ftTime, 0}, DruhPole{taNumeric_19_6, 0, plat::ftFloat, 0},
                      DruhPole{taFloat, 0, plat::ftFloat, 0}, DruhPole{taBinary, 16, plat::ftUnknown, 0},
                      DruhPole{taVarBinary, 16, plat::ftUnknown, 0}, DruhPole{taBlbe, 0, plat::ftUnknown, 0}));

// The attribute at index 5 of GTabZaznam is Stav. Its value list holds value=caption entries split
// by \r, and a NULL entry gives the caption for a null value.
TEST_F(DatasetTabulkyTest, AValueListShowsCaptionsAndTakesThemBack) {
  Declarations().GplgTabulky[tZaznam]->Atributy[5].Konverze = u"0=Nový\r1=Hotový\rNULL=Bez stavu";
  const auto q = VytvorDatasetTabulky(tZaznam);
  plat::TField& stav = q->FieldByName(u"Stav");
  // A field with a value list is left-justified, since it shows captions as text.
  EXPECT_EQ(stav.Alignment(), plat::taLeftJustify);
  q->Open();
  q->Append();
  // The appended row starts null, so the field shows the NULL entry's caption.
  EXPECT_EQ(stav.DisplayText(), u"Bez stavu");
  // Each case gives the text typed, the value stored and the text shown. "hotový" finds caption
  // Hotový regardless of case and stores 1. "7" has no entry, so it is stored and shown as it is.
  // "Bez stavu" stores null.
  const struct {
    const char16_t* napsano;
    const char16_t* hodnota;  // nullptr: null
    const char16_t* zobrazeno;
  } pripady[] = {{u"hotový", u"1", u"Hotový"}, {u"7", u"7", u"7"}, {u"Bez stavu", nullptr, u"Bez stavu"},
                 {u"Nový", u"0", u"Nový"}};
  for (const auto& p : pripady) {
    // SetText goes through the value list, so a caption is stored as its value.
    stav.SetText(p.napsano);
    if (p.hodnota == nullptr)
      EXPECT_TRUE(stav.IsNull()) << U8(p.napsano);
    else
      EXPECT_EQ(stav.AsString(), p.hodnota) << U8(p.napsano);
    EXPECT_EQ(stav.DisplayText(), p.zobrazeno);
  }
}

TEST_F(DatasetTabulkyTest, WithoutANullEntryANullValueShowsTheNoneText) {
  // The same list without its NULL entry.
  Declarations().GplgTabulky[tZaznam]->Atributy[5].Konverze = u"0=Nový\r1=Hotový";
  const auto q = VytvorDatasetTabulky(tZaznam);
  q->Open();
  q->Append();
  // With no NULL entry, a null value shows the text "(není)" instead of a caption.
  EXPECT_EQ(q->FieldByName(u"Stav").DisplayText(), u"(není)");
}

// One field of a kind holding one value, and its literal.
struct Literal {
  // Case name, used for the gtest suffix.
  const char* nazev;
  // Makes the one field of the kind under test on the given dataset.
  std::function<plat::TField&(plat::TDataSet&)> pole;
  // The value put into the field before its literal is read.
  plat::Variant hodnota;
  // The SQL literal HodnotaPoleSql should return.
  const char16_t* sql;
};

void PrintTo(const Literal& c, std::ostream* os) { *os << c.nazev; }

// Returns a factory that constructs a T with the dataset passed in, so each case builds a field of
// its own kind.
template <class T>
std::function<plat::TField&(plat::TDataSet&)> Pole() {
  return [](plat::TDataSet& d) -> plat::TField& { return *new T(d); };
}

class LiteralTest : public ::testing::TestWithParam<Literal> {};

TEST_P(LiteralTest, TheFieldsValueAsSql) {
  const Literal& c = GetParam();
  // A bare query with no owner and no SQL. Its only field is the one the case creates.
  TplgQuery q(nullptr);
  // The field is made before Open, so it is part of the row that Append creates.
  plat::TField& pole = c.pole(q);
  q.Open();
  q.Append();
  // The value is set on the appended row, which is in edit state.
  pole.SetAsVariant(c.hodnota);
  EXPECT_EQ(HodnotaPoleSql(pole), c.sql);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LiteralTest,
    ::testing::Values(
        Literal{"Null", Pole<plat::TIntegerField>(), plat::Null(), u"NULL"},
        Literal{"EightBitText", Pole<plat::TStringField>(), plat::Variant(u"O'Brien"), u"'O''Brien'"},
        Literal{"EightBitMemo", Pole<plat::TMemoField>(), plat::Variant(u"Žluť→"), u"'Žluť?'"},
        Literal{"WideText", Pole<plat::TWideStringField>(), plat::Variant(u"Žluť→"), u"N'Žluť→'"},
        Literal{"WideMemo", Pole<plat::TWideMemoField>(), plat::Variant(u"a'b"), u"N'a''b'"},
        // A backslash at a line's end survives the server's reading.
        Literal{"EightBitTextBackslashCrLf", Pole<plat::TStringField>(), plat::Variant(u"C:\\Imp\\\r\nx"),
                u"'C:\\Imp\\\\\r\n\r\nx'"},
        Literal{"EightBitMemoBackslashLf", Pole<plat::TMemoField>(), plat::Variant(u"'C:\\Imp\\\ndalší'"),
                u"'''C:\\Imp\\\\\n\ndalší'''"},
        Literal{"WideTextBackslashLf", Pole<plat::TWideStringField>(), plat::Variant(u"C:\\Imp\\\nx"),
                u"N'C:\\Imp\\\\\n\nx'"},
        Literal{"WideMemoBackslashCrLf", Pole<plat::TWideMemoField>(),
                plat::Variant(u"Soubory jsou v C:\\Import\\\r\ndalší řádek"),
                u"N'Soubory jsou v C:\\Import\\\\\r\n\r\ndalší řádek'"},
        Literal{"Int64", Pole<plat::TLargeintField>(), plat::Variant(int64_t{-9000000000}), u"-9000000000"},
        Literal{"Byte", Pole<plat::TByteField>(), plat::Variant(int32_t{200}), u"200"},
        Literal{"BooleanFalse", Pole<plat::TBooleanField>(), plat::Variant(false), u"0"},
        Literal{"BooleanTrue", Pole<plat::TBooleanField>(), plat::Variant(true), u"1"},
        Literal{"Float", Pole<plat::TFloatField>(), plat::Variant(-1234.5), u"-1234.500000"},
        Literal{"DateTime", Pole<plat::TDateTimeField>(),
                plat::VarFromDateTime(plat::EncodeDateTime(2024, 3, 5, 14, 30, 5, 7)), u"'20240305 14:30:05.007'"},
        Literal{"TimeAtMidnightIsNoNull", Pole<plat::TTimeField>(), plat::VarFromDateTime(0), u"'00:00:00.000'"},
        Literal{"Time", Pole<plat::TTimeField>(),
                plat::VarFromDateTime(plat::EncodeDateTime(2024, 3, 5, 8, 5, 9, 250)), u"'08:05:09.250'"},
        Literal{"Blob", Pole<plat::TBlobField>(), plat::Variant(String{u'\x00', u'\xFF', u'A'}), u"0x00FF41"},
        Literal{"GuidHasNoLiteral", Pole<plat::TGuidField>(),
                plat::Variant(u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}"), u"NULL"}),
    [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
}  // namespace plg::akcetest
