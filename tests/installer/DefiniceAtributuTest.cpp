// The column descriptions of a registered overview as the host stores them:
// the record text of one column, the list text, the reading back, and a text
// from the database that does not read.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StringList.h"
#include "src/installer/sqViewAttr.h"

namespace plg::instalace {
namespace {

using plat::String;

// Tests the text form of a column description. Zakoduj writes 24 fields of T_OP_DefiniceAtributu
// joined by \001, and turns each CRLF or lone CR in Konverze and Bublina into \002. Dekoduj reads
// such a text leniently. ZkusDekodovat and DekodujSeznamDefinic refuse a field that does not read,
// and then change nothing. A list of descriptions is written as records joined by a lone CR and
// read back into a TStringList. Spoj builds an expected record from its fields.
String Spoj(const std::vector<String>& pole) {
  String text;
  // The \001 goes before every element but the first, so {a, b} gives "a\001b" and an empty vector
  // gives an empty text.
  for (size_t i = 0; i < pole.size(); ++i) text += (i ? u"\001" : u"") + pole[i];
  return text;
}

TEST(DefiniceAtributu, AFreshDescriptionEncodesTheDefaults) {
  // These are the 24 fields in the order the next test sets them. A fresh description has Verejny
  // 1, ProTisk 1 and ZobrazeniPoradi 1024; every other number and flag is 0 and every text is
  // empty.
  const String ocekavano = Spoj({u"", u"", u"", u"0", u"", u"1", u"0", u"1", u"1024", u"0", u"0", u"", u"", u"0",
                                 u"0", u"0", u"0", u"0", u"0", u"0", u"", u"", u"0", u"0"});
  EXPECT_EQ(T_OP_DefiniceAtributu().Zakoduj(), ocekavano);
}

TEST(DefiniceAtributu, EveryFieldTakesItsPlaceAndReadsBack) {
  T_OP_DefiniceAtributu d;
  d.JmenoSys = u"Cislo";
  d.VerejnyNazev = u"Číslo";
  d.VerejnyNazevZkr = u"Č.";
  d.Sirka = -12;
  d.Maska = u"0.00";
  d.Verejny = false;
  d.Sumovat = true;
  d.ProTisk = false;
  d.ZobrazeniPoradi = 0;
  d.Klic = true;
  d.Vyzadovany = true;
  d.Konverze = u"A\r\nB";
  d.TarvosAttr = u"TabZakazka.Cislo";
  d.SysFiltr = 7;
  d.TrideniPoradi = 2;
  d.TrideniTyp = 1;
  d.JeToObrazek = true;
  d.ProcPruh = true;
  d.Barva = true;
  d.Stav = true;
  d.Skupina = u"Skupina";
  d.Bublina = u"x\ry";
  d.JeToRTF = true;
  d.JeToHyperLink = true;
  d.TYPE_NAME = u"int";
  d.PRECISION = 10;
  const String text = d.Zakoduj();
  // Flags become 0 or 1 and the negative width keeps its sign. TYPE_NAME and PRECISION do not
  // appear in the record at all.
  EXPECT_EQ(text, Spoj({u"Cislo", u"Číslo", u"Č.", u"-12", u"0.00", u"0", u"1", u"0", u"0", u"1", u"1", u"A\002B",
                        u"TabZakazka.Cislo", u"7", u"2", u"1", u"1", u"1", u"1", u"1", u"Skupina", u"x\002y", u"1",
                        u"1"}));

  T_OP_DefiniceAtributu zpet;
  zpet.TYPE_NAME = u"ponechat";
  zpet.PRECISION = 5;
  zpet.Dekoduj(text);
  // The lone CR in Bublina was written as \002, and \002 reads back as CRLF, so "x\ry" returns as
  // "x\r\ny". Restoring the field before re-encoding lets the whole record be compared.
  EXPECT_EQ(zpet.Bublina, u"x\r\ny");
  zpet.Bublina = d.Bublina;
  EXPECT_EQ(zpet.Zakoduj(), text);
  // Dekoduj leaves the two fields outside the record as they were, so the preset values survive.
  EXPECT_EQ(zpet.TYPE_NAME, u"ponechat");
  EXPECT_EQ(zpet.PRECISION, 5);
}

TEST(DefiniceAtributu, LineBreaksOfTheMultiLineFields) {
  T_OP_DefiniceAtributu d;
  d.Konverze = u"A\r\nB\rC";
  d.Bublina = u"jen\nLF";
  const String text = d.Zakoduj();
  // A CRLF and a lone CR both become \002, and a lone LF is written unchanged.
  EXPECT_NE(text.find(u"\001A\002B\002C\001"), String::npos);
  EXPECT_NE(text.find(u"\001jen\nLF\001"), String::npos);
  T_OP_DefiniceAtributu zpet;
  zpet.Dekoduj(text);
  // Every \002 reads back as CRLF, so the lone CR before C comes back as CRLF.
  EXPECT_EQ(zpet.Konverze, u"A\r\nB\r\nC");
  EXPECT_EQ(zpet.Bublina, u"jen\nLF");
}

TEST(DefiniceAtributu, DecodingAsTheHostReads) {
  struct Pripad {
    String text;
    int32_t sirka;
    bool verejny;
    int32_t zobrazeni;
    int32_t trideniTyp;
    bool jeToHyperLink;
  };
  const std::vector<Pripad> pripady{
      // fewer fields: the missing ones read empty, 0 or False
      {u"A\001\001\0015\001x", 5, false, 0, 0, false},
      // a flag is set by "1" only; a number that does not read is 0
      {Spoj({u"A", u"", u"", u"12x", u"", u"true", u"", u"", u"01", u"", u"", u"", u"", u"", u"", u"1", u"", u"",
             u"", u"", u"", u"", u"", u"1"}),
       0, false, 1, 1, true},
      // text after the last field's separator is ignored
      {Spoj({u"A", u"", u"", u"3", u"", u"01", u"", u"", u"4", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
             u"", u"", u"", u"", u"0", u"1", u"navic"}),
       3, false, 4, 0, false},
  };
  for (const Pripad& p : pripady) {
    T_OP_DefiniceAtributu d;
    // Dekoduj does not start from the defaults. In the first case Verejny reads False and the
    // display order reads 0, not the 1024 of a fresh description.
    d.Dekoduj(p.text);
    EXPECT_EQ(d.JmenoSys, u"A");
    EXPECT_EQ(d.Sirka, p.sirka);
    EXPECT_EQ(d.Verejny, p.verejny);
    EXPECT_EQ(d.ZobrazeniPoradi, p.zobrazeni);
    EXPECT_EQ(d.TrideniTyp, p.trideniTyp);
    EXPECT_EQ(d.JeToHyperLink, p.jeToHyperLink);
    // ProTisk's field is empty or absent in every case, so it reads False even though a fresh
    // description prints.
    EXPECT_FALSE(d.ProTisk);
  }
}

TEST(DefiniceAtributu, ListTextJoinsRecordsWithCROnly) {
  plat::TStringList seznam(true);
  String text = u"stary";
  ZakodujSeznamDefinic(seznam, text);
  // An empty list writes an empty text, replacing what the string held.
  EXPECT_EQ(text, u"");

  for (const char16_t* jmeno : {u"A", u"B", u"C"}) {
    auto* d = new T_OP_DefiniceAtributu();
    d->JmenoSys = jmeno;
    seznam.AddObject(jmeno, d);
  }
  ZakodujSeznamDefinic(seznam, text);
  const String a = static_cast<T_OP_DefiniceAtributu*>(seznam.Objects(0))->Zakoduj();
  const String b = static_cast<T_OP_DefiniceAtributu*>(seznam.Objects(1))->Zakoduj();
  const String c = static_cast<T_OP_DefiniceAtributu*>(seznam.Objects(2))->Zakoduj();
  // Records are joined by a lone CR with none after the last one, and a single record gives its
  // own text alone.
  EXPECT_EQ(text, a + u"\r" + b + u"\r" + c);

  plat::TStringList jeden;
  jeden.AddObject(u"A", new T_OP_DefiniceAtributu());
  ZakodujSeznamDefinic(jeden, text);
  EXPECT_EQ(text, T_OP_DefiniceAtributu().Zakoduj());
  // UvolniSeznamDefinic leaves the list with no entries.
  UvolniSeznamDefinic(jeden);
  EXPECT_EQ(jeden.Count(), 0);
}

TEST(DefiniceAtributu, AStoredListReadsBackWhole) {
  plat::TStringList seznam(true);
  for (const char16_t* jmeno : {u"ID", u"Nazev"}) {
    auto* d = new T_OP_DefiniceAtributu();
    d->JmenoSys = jmeno;
    d->Konverze = u"1\r\n2";
    d->TrideniPoradi = 3;
    seznam.AddObject(jmeno, d);
  }
  String text;
  ZakodujSeznamDefinic(seznam, text);

  plat::TStringList precteno(true);
  // An empty result means the text read. Each record becomes an entry named by its JmenoSys, in
  // the stored order.
  EXPECT_EQ(DekodujSeznamDefinic(text, u"hvw_Test", precteno), u"");
  ASSERT_EQ(precteno.Count(), 2);
  EXPECT_EQ(precteno[1], u"Nazev");
  String znovu;
  ZakodujSeznamDefinic(precteno, znovu);
  EXPECT_EQ(znovu, text);

  // An empty text reads as no records and clears the list that held the two.
  EXPECT_EQ(DekodujSeznamDefinic(u"", u"hvw_Test", precteno), u"");
  EXPECT_EQ(precteno.Count(), 0);
}

TEST(DefiniceAtributu, ATextThatDoesNotReadChangesNothingAndNamesTheOverview) {
  plat::TStringList seznam(true);
  seznam.AddObject(u"Puvodni", new T_OP_DefiniceAtributu());
  const String dobry = T_OP_DefiniceAtributu().Zakoduj();
  // Each bad text has a good first record and a second one whose width is not a number, whose
  // Verejny field is "true", or whose width is beyond 32 bits. Dekoduj reads the first two as 0
  // and False; the list reading rejects all three.
  for (const String& spatny : {dobry + u"\r" + Spoj({u"B", u"", u"", u"12x"}),
                               dobry + u"\r" + Spoj({u"B", u"", u"", u"", u"", u"true"}),
                               dobry + u"\r" + Spoj({u"B", u"", u"", u"99999999999"})}) {
    const String chyba = DekodujSeznamDefinic(spatny, u"hvw_Kapacity", seznam);
    EXPECT_NE(chyba.find(u"hvw_Kapacity"), String::npos) << plat::ToUtf8(chyba);
    // Records are counted from 1, so the failing second record is named as column 2.
    EXPECT_NE(chyba.find(u"sloupec č.2"), String::npos) << plat::ToUtf8(chyba);
    // Not even the good first record is added; the list keeps its old entry.
    ASSERT_EQ(seznam.Count(), 1);
    EXPECT_EQ(seznam[0], u"Puvodni");
  }

  T_OP_DefiniceAtributu d;
  d.JmenoSys = u"Puvodni";
  String chyba;
  // A lone minus sign fails, and the description keeps its old JmenoSys even though the first
  // field read.
  EXPECT_FALSE(d.ZkusDekodovat(Spoj({u"Novy", u"", u"", u"-"}), chyba));
  EXPECT_EQ(d.JmenoSys, u"Puvodni");
  // The lowest 32-bit value reads, so the range check admits the whole int32_t range.
  EXPECT_TRUE(d.ZkusDekodovat(Spoj({u"Novy", u"", u"", u"-2147483648"}), chyba));
  EXPECT_EQ(d.Sirka, -2147483648);
}

}  // namespace
}  // namespace plg::instalace
