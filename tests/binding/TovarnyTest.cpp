// Every factory of the binder, in both variants, driven as a user drives the
// window against the simulated host: the window's show refills the display,
// leaving a combo checks the typed code, the host's dialog chooses a record,
// a series is checked and chosen on its own. Each step must send exactly the
// SQL that the code list's description gives through the shared templates
// below; the host answers each text with a hit.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "src/binding/NapojPostup.h"
#include "tests/binding/OknoVazeb.h"

namespace plg::testy {
namespace {

using plat::String;
using plat::StringView;
using plat::Variant;

// The window's conditions: every binding gets a fixed condition, the lists
// with a uniqueness condition get one, and the change series its own.
constexpr int32_t kPrehled = 7;
// Every factory gets this condition. It reaches the SQL only in wrapped form: Ocas(false, true,
// kWhere) gives " AND ((A=1))", and the dialog filter gets "((A=1))".
constexpr char16_t kWhere[] = u"A=1";
// The change series' own condition. ScenareRady appends it unwrapped, as " AND B=3", to the series
// check, and passes it unchanged as the series dialog's filter.
constexpr char16_t kRadaWhere[] = u"B=3";
// Each call builds a fresh callable returning "U=2", so every factory that takes a uniqueness
// condition gets its own. The binding then puts "(U=2) AND" before the window's condition, or adds
// " AND (U=2)" alone to the unfiltered refill.
TGetWhereSys Uq() {
  return [] { return String(u"U=2"); };
}

// What the user types into every combo, and the series placed in combo 1
// before a code is typed.
constexpr char16_t kTypovano[] = u" 12 ";
// Series lists get "R1" written into combo 1 before a code is typed. It reappears in the expected
// SQL as " AND <table>.<first combo column>=N'R1'" after the window's condition.
constexpr char16_t kRada[] = u"R1";

// The host's code settings: goods numbers of 5 digits and operations of 4,
// both padded with zeros on the left.
sim::SimResult TabHGlobSNulami() {
  // SetUp registers this single row as the answer to kDotazHGlob, so every window reads these
  // settings. The zero counts in kNormalizace ("0012" four characters, "00012" five) are derived
  // from them, so changing a value here means changing that table too.
  return sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi", u"ZarovnaniRegCislaZbozi",
                         u"ZarovnaniOperaceTechPos"},
                        {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}, int32_t{1}}}};
}

// The typed text as each normalisation leaves it under these settings, and
// how many zeros the prefix test may put before it.
struct TNormalizace {
  // The key that Normalizace searches by.
  TZarovnani Zarovnani;
  // The value that the exact-match parts of the check compare with, i.e. the typed " 12 " after
  // this normalisation.
  StringView Text;
  // How many extra LIKE alternatives PodminkaLike adds, the b-th with b zeros before the trimmed
  // text.
  int Nul;
};
// The zero counts are the target length minus the two typed digits. zrOperace pads "12" to four
// characters, so Nul is 4-2=2 and the prefixes tried are "12%", "012%" and "0012%". zrRegCis pads
// to five, so Nul is 3 and "00012%" is also tried.
constexpr TNormalizace kNormalizace[] = {
    {zrNic, u" 12 ", 0},  {zrTrimOnly, u"12", 0}, {zrNumber, u"12", 0},
    {zrOperace, u"0012", 2}, {zrRegCis, u"00012", 3},
};
// Linear search by alignment. A list whose combo uses an alignment missing from kNormalizace makes
// its scenarios throw std::logic_error. A new TZarovnani therefore needs a row here first.
const TNormalizace& Normalizace(TZarovnani z) {
  // The first row with the alignment wins; each alignment has one row.
  for (const auto& n : kNormalizace)
    if (n.Zarovnani == z) return n;
  // std::logic_error is no plat::Exception, so gtest reports it as an uncaught exception of the
  // test.
  throw std::logic_error("normalisation without an expectation");
}

// Templates ---------------------------------------------------------------

String N(StringView text) { return u"N'" + String(text) + u"'"; }

// Builds the prefix part of an exit check. For column Operace with zrOperace the result is "
// (LTRIM(Operace) LIKE N'12%'  OR LTRIM(Operace) LIKE N'012%'  OR LTRIM(Operace) LIKE N'0012%' )
// ". The doubled spaces matter, because the host only answers texts registered with OnExact.
String PodminkaLike(StringView sloupec, StringView typovano, TZarovnani z) {
  // Trimming is done here, so the prefix never carries the typed outer spaces. That holds even for
  // zrNic, whose exact value stays " 12 ".
  const String v = plat::Trim(typovano);
  // Empty when Nul is 0, leaving the format's "%s %s)" as a lone extra space before the
  // parenthesis.
  String extra;
  // b runs from 1 to Nul inclusive, so Nul 2 adds two alternatives: one zero, then two zeros.
  for (int b = 1; b <= Normalizace(z).Nul; ++b)
    extra += plat::Format(u" OR LTRIM(%s) LIKE %s ", {sloupec, N(String(static_cast<size_t>(b), u'0') + v + u"%")});
  // The window's condition is not in here. Overeni appends it after the whole prefix group.
  return plat::Format(u" (LTRIM(%s) LIKE %s %s) ", {sloupec, N(v + u"%"), extra});
}

// The exit check of a typed code: the exact match, else the codes it begins.
String Overeni(StringView vyber, StringView tabulka, StringView sloupec, StringView hodnota, StringView extra,
               StringView typovano, TZarovnani z) {
  // The special lists pass an empty typed text, and the prefix then starts from the exact value.
  // For the operation document, " 500 " typed gives hodnota "500" and a prefix of N'500%'.
  const StringView like = typovano.empty() ? hodnota : typovano;
  // A three-part batch joined by "\r\n": IF EXISTS on the exact value, SELECT TOP 2 on the exact
  // value, else SELECT TOP 2 on the prefix. The same extra condition goes into all three parts,
  // and every space and line break must match the binding's text exactly.
  return plat::Format(u"IF EXISTS(SELECT %s FROM %s WHERE %s=%s %s) ", {vyber, tabulka, sloupec, N(hodnota), extra}) +
         u"\r\n" +
         plat::Format(u"  SELECT TOP 2 %s FROM %s WHERE %s=%s %s ", {vyber, tabulka, sloupec, N(hodnota), extra}) +
         u"\r\n" + u" ELSE " + u"\r\n" +
         plat::Format(u"  SELECT TOP 2 %s FROM %s WHERE %s %s ",
                      {vyber, tabulka, PodminkaLike(sloupec, like, z), extra});
}

// The blocked-record checks of the host tables that have them (%0:s the
// condition on X, %1:d the accounting period).
struct TBlokovani {
  // Table name that Blokovani looks up; the comparison is exact and case-sensitive.
  StringView Tabulka;
  // Format template. %0:s takes the condition on alias X, and %1:d the period that only the
  // TabStrom and TabDruhDokZbo templates use in their join.
  StringView Dotaz;
};
// Only these tables send a blocked-record check. A list on any other table expects no such text,
// so taking its record goes straight to the filtered refill.
constexpr TBlokovani kBlokovani[] = {
    {u"TabKmenZbozi",
     u"SELECT X.SkupZbo+N' '+X.RegCis+N' '+X.Nazev1, X.Blokovano, 0, X.Upozorneni FROM TabKmenZbozi X WHERE %0:s"},
    {u"TabUmisteni", u"SELECT X.Kod+N' '+X.Nazev, X.Blokovano, 0, NULL FROM TabUmisteni X WHERE %0:s"},
    {u"TabZakazka",
     u"SELECT X.CisloZakazky+N' '+X.nazev, CASE WHEN X.Ukonceno=2 THEN 1 ELSE 0 END, CASE WHEN X.Ukonceno=1 THEN 1 "
     u"ELSE 0 END, X.Upozorneni FROM TabZakazka X WHERE %0:s"},
    {u"TabCisOrg",
     u"SELECT convert(nvarchar(20),X.CisloOrg)+N' '+ISNULL(X.Firma,''), CASE WHEN X.Stav=1 THEN 1 ELSE 0 END, CASE "
     u"WHEN X.Stav=2 THEN 1 ELSE 0 END, X.Upozorneni FROM TabCisOrg X WHERE %0:s"},
    {u"TabStrom",
     u"SELECT X.Cislo+N' '+X.Nazev, convert(int,D.Blokovano), convert(int,D.Zakazano), NULL FROM TabStrom X INNER "
     u"JOIN TabStromDef D ON (D.IdStrom=X.ID AND D.IdObdobi=%1:d) WHERE %0:s"},
    {u"TabDruhDokZbo",
     u"SELECT X.RadaDokladu+N' '+X.nazev, convert(int,D.Blokovano), 0, NULL FROM TabDruhDokZbo X INNER JOIN "
     u"TabDruhDokZboDef D ON (D.IdDruhDZ=X.ID AND D.IdObdobi=%1:d) WHERE %0:s"},
    {u"TabCisOPN", u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCisOPN X WHERE %0:s"},
    {u"TabCisStroju", u"SELECT X.Kod+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCisStroju X WHERE %0:s"},
    {u"TabCKoop",
     u"SELECT RTRIM(X.rada)+N' '+X.kod+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCKoop X WHERE %0:s"},
    {u"TabCPraco",
     u"SELECT X.IDTabStrom+N' '+X.Pracoviste+N' '+ISNULL(X.nazev,'') , X.Blokovano, 0, NULL FROM TabCPraco X WHERE "
     u"%0:s"},
    {u"TabVyrProfese",
     u"SELECT X.Profese+N' '+ISNULL(X.nazev,'') , X.Blokovano, 0, NULL FROM TabVyrProfese X WHERE %0:s"},
    {u"TabCZavad", u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCZavad X WHERE %0:s"},
    {u"TabCSmeny", u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCSmeny X WHERE %0:s"},
    {u"TabTarH", u"SELECT RTRIM(X.Tarif)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabTarH X WHERE %0:s"},
    {u"TabZakazModif",
     u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabZakazModif X WHERE %0:s"},
};

// What the host is asked and answers, in order.
struct TDotaz {
  // The exact text that OnExact registers and that Sql() must contain at this position.
  String Sql;
  // The host's answer to that text.
  sim::SimResult Odpoved;
};
using TDotazy = std::vector<TDotaz>;

// Four columns and no row. This is the answer to every blocked-record check, so none of them
// returns a record.
const sim::SimResult kNic{{u"T", u"B", u"Z", u"U"}, {}};
// One row of four texts. This is the answer to every refill; the tests compare only the SQL sent,
// not what is displayed from it.
const sim::SimResult kRadek{{u"A", u"B", u"C", u"D"}, {{u"a", u"b", u"c", u"d"}}};
// A one-row result. It serves as the exit check's hit, e.g. the key 15 or N'A1', or 500, "B", 42
// for an operation.
sim::SimResult Hodnoty(std::vector<Variant> hodnoty) { return sim::SimResult::Row(std::move(hodnoty)); }

// A table without a blocked-record check asks nothing.
TDotazy Blokovani(StringView tabulka, StringView podminka, int32_t obdobi = 0) {
  // Format fills %0:s with the condition and %1:d with obdobi, which is 0 unless the caller passes
  // a period (ScenareStromu passes 1).
  for (const auto& b : kBlokovani)
    if (b.Tabulka == tabulka) return {{plat::Format(b.Dotaz, {podminka, obdobi}), kNic}};
  // An empty list, so chaining it with + adds nothing for tables without a check.
  return {};
}

// Takes the left side by value so chains like a + b + c work on temporaries. The order is kept,
// which is the order the SQL must be sent in.
TDotazy operator+(TDotazy a, const TDotazy& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The scenarios -------------------------------------------------------------

struct TVyberDialogu {
  // The overview id that the host's dialog must be opened with; kPrehled for the code lists, the
  // series' own id for a series.
  int32_t Browse;
  // First column of the choice; for a code, the combo's column.
  String Sloupec1;
  // Second column of the choice, e.g. the key column. It is empty when the dialog returns one
  // value.
  String Sloupec2;
  // The filter compared exactly, e.g. "((A=1))" or "(U=2) AND ((A=1)) AND TabPrikaz.Rada=N'R1'".
  String Filtr;
};

// One run of the window: the key it starts with, what the user does, what the
// host's dialog answers, and what must be asked.
struct TScenar {
  // Shown by SCOPED_TRACE when an expectation of this scenario fails.
  std::string Nazev;
  // Written into the key before the window shows. Only the "shown" scenarios set it; the others
  // start from Null and so expect no refill on show.
  Variant Klic = plat::Null();
  // Runs inside ShowModal. When empty, the window only shows, so only the show's refill is
  // expected.
  std::function<void(plat::TCustomForm&, TOvladaceOkna&)> Uzivatel;
  // Handed to host_->Dialogs.Select as the queue of first values the host's dialog returns.
  std::deque<std::optional<Variant>> Vyber = {};
  // Handed to host_->Dialogs.SelectSecond. It supplies the second value, e.g. the ID 9 of an
  // operation.
  std::deque<Variant> VyberDruhy = {};
  // Every text expected from ShowModal, in order. These texts are also registered as the host's
  // only answers for the run.
  TDotazy Dotazy = {};
  // When set, exactly one dialog must have been opened, with these arguments.
  std::optional<TVyberDialogu> Dialog = {};
};

// Any index other than 0 or 1 maps to C3.
TComboEditTV* Combo(TOvladaceOkna& o, int i) { return i == 0 ? o.C1 : i == 1 ? o.C2 : o.C3; }

// Leaves combo i after typing; in a series list combo 1 holds a series first.
std::function<void(plat::TCustomForm&, TOvladaceOkna&)> Opust(int i, String text, String rada = {}) {
  // Captures by value, because the action runs later, inside ShowModal, after the scenario's
  // temporaries are gone.
  return [i, text, rada](plat::TCustomForm& f, TOvladaceOkna& o) {
    // Focus comes first so the typing and TAB act on this combo.
    plat::Focus(*Combo(o, i));
    // The series is set without typing. The code scenarios expect no check of the series itself,
    // only the code's check carrying it.
    if (!rada.empty()) o.C1->SetText(rada);
    // The TAB that follows leaves the combo, which is what sends the exit check.
    plat::TypeText(*Combo(o, i), text);
    plat::PressKey(f, plat::VK_TAB);
  };
}

// Opens the dialog of combo i with Ctrl+Enter, with a typed text or a series.
std::function<void(plat::TCustomForm&, TOvladaceOkna&)> Vyber(int i, String text = {}, String rada = {}) {
  // Captures by value for the same reason as Opust.
  return [i, text, rada](plat::TCustomForm& f, TOvladaceOkna& o) {
    // The dialog that Ctrl+Enter opens belongs to the focused combo.
    plat::Focus(*Combo(o, i));
    // Series lists get R1 in combo 1 so the code dialog's filter carries the series condition.
    if (!rada.empty()) o.C1->SetText(rada);
    // Typing is optional. "name chosen" in ScenareStromu types "Sklad" first, and the expected
    // dialog then opens by Nazev instead of cislo.
    if (!text.empty()) plat::TypeText(*Combo(o, i), text);
    // Each Ctrl+Enter is recorded in host_->Selections, which Proved checks against
    // TScenar::Dialog.
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
  };
}

// A standard code list as the table of code lists describes it.
struct TSloupec {
  // The column searched when this combo is left, and listed in the refill.
  StringView Sloupec;
  // Decides the exact value and zero prefixes through kNormalizace.
  TZarovnani Zarovnani;
};
// One code list's description, from which StandardniScenare derives every expected text.
struct TCiselnikPopis {
  // Table of the code list, also used for its blocked-record check.
  StringView Tabulka;
  // Key column. "ID" in any letter case makes the key numeric (15); any other column makes it text
  // (N'A1').
  StringView Klic;
  // Columns in combo order; the first belongs to combo 1, which is the series in a series list.
  std::vector<TSloupec> Comba;
  // Extra refill column shown in the edit or label, appended after the combo columns.
  StringView Zobrazeni = {};
  // The series: its table, overview and column (empty: combo 1's), and its
  // fixed condition.
  StringView RadaTabulka = {};
  // Nonzero marks a series list and is the overview id of the series dialog.
  int32_t RadaBrowse = 0;
  // Column searched in the series table when it differs from combo 1's, e.g. Cislo in TabStrom for
  // the workplaces' IDTabStrom.
  StringView RadaSloupec = {};
  // Appended as " AND <condition>" to the series check and given unchanged as the series dialog
  // filter.
  StringView RadaWhere = {};
};

// Case-insensitive comparison with "ID": BarCode, Kod or Rada count as text keys, and ID as a
// numeric one.
bool MaTextovyKlic(const TCiselnikPopis& p) { return !plat::SameText(p.Klic, u"ID"); }

// The conditions a binding adds: unfiltered only the uniqueness condition,
// filtered also the window's condition; each in parentheses once more.
String PodminkaVyberu(bool uq, StringView where) {
  // The window's condition gets its own parentheses: "A=1" becomes "(A=1)".
  const String w = u"(" + String(where) + u")";
  // With uniqueness: "(U=2) AND ((A=1))"; without it: "((A=1))". For the operation condition this
  // gives "(((A=1) AND TabPrPostup.IDOdchylkyDo IS NULL))", the filter SpecialniVazbyTest expects.
  return uq ? u"(U=2) AND (" + w + u")" : u"(" + w + u")";
}
// The tail added to a WHERE. The refill on show is unfiltered; exit checks and the refill after
// taking a record are filtered.
String Ocas(bool uq, bool filtrovano, StringView where) {
  // Filtered: " AND ((A=1))", or " AND (U=2) AND ((A=1))" with uniqueness.
  if (filtrovano) return u" AND " + PodminkaVyberu(uq, where);
  // Unfiltered: only " AND (U=2)" for uniqueness lists, otherwise nothing.
  return uq ? String(u" AND (U=2)") : String();
}

// The key as an SQL literal. It must stay in step with KlicHodnota, because the host answers with
// that value and the refill expects this one.
String KlicVSql(const TCiselnikPopis& p) { return MaTextovyKlic(p) ? N(u"A1") : String(u"15"); }
// The key as the host returns it from a check or a dialog, and as the "shown" scenario starts.
Variant KlicHodnota(const TCiselnikPopis& p) { return MaTextovyKlic(p) ? Variant(u"A1") : Variant(int32_t{15}); }

// For CisKOs unfiltered this gives "SELECT Cislo,Prijmeni,Jmeno FROM TabCisKOs WHERE ID=15 ", with
// the trailing space of the empty tail. A given klic replaces the literal, e.g. "16" after a
// variant change.
String Naplneni(const TCiselnikPopis& p, bool uq, bool filtrovano, const String& klic = {}) {
  String sloupce;
  // Joins the combo columns with commas and no spaces, in combo order.
  for (const auto& c : p.Comba) sloupce += (sloupce.empty() ? u"" : u",") + String(c.Sloupec);
  if (!p.Zobrazeni.empty()) sloupce += u"," + String(p.Zobrazeni);
  return plat::Format(u"SELECT %s FROM %s WHERE %s=%s %s",
                      {sloupce, p.Tabulka, p.Klic, klic.empty() ? KlicVSql(p) : klic, Ocas(uq, filtrovano, kWhere)});
}

// The record taken after a check or a choice: its blocked-record check, then
// the filtered refill.
TDotazy Prevzeti(const TCiselnikPopis& p, bool uq) {
  // The block check always uses alias X: X.<key>=N'A1' for a text key, else X.ID=15. A numeric key
  // is always the column ID.
  const String podminka = MaTextovyKlic(p) ? plat::Format(u"X.%s=%s", {p.Klic, KlicVSql(p)}) : String(u"X.ID=15");
  // Taking a record sends the block check first, if the table has one, then the filtered refill
  // answered by kRadek.
  return Blokovani(p.Tabulka, podminka) + TDotazy{{Naplneni(p, uq, true), kRadek}};
}

// The series in combo 1, typed and chosen; the key stays empty.
void ScenareRady(const TCiselnikPopis& p, std::vector<TScenar>& s) {
  // In a series list, combo 1 holds the series.
  const TSloupec& c = p.Comba[0];
  // Falls back to combo 1's column; CPraco searches TabStrom by Cislo instead of IDTabStrom.
  const StringView sloupec = p.RadaSloupec.empty() ? c.Sloupec : p.RadaSloupec;
  // The block check on the series table, with the value N'12' that the host returned as the
  // series.
  const TDotazy blokovani = Blokovani(p.RadaTabulka, plat::Format(u"X.%s=%s", {sloupec, N(u"12")}));
  // Only the change list has a series condition; for it this gives " AND B=3".
  const String extra = p.RadaWhere.empty() ? String() : u" AND " + String(p.RadaWhere);
  // The series check selects and searches the same column. The exact value is the normalised text
  // (TrimOnly gives "12"), and the prefix starts from " 12 ".
  const TDotazy overeni{{Overeni(sloupec, p.RadaTabulka, sloupec, Normalizace(c.Zarovnani).Text, extra, kTypovano,
                                 c.Zarovnani),
                         Hodnoty({u"12"})}};
  // The typed series expects its check, then the block check, with no refill, since the key stays
  // Null. The chosen series has the dialog answer "12" and expects a block check both before and
  // after its check.
  s.push_back({"series typed", plat::Null(), Opust(0, kTypovano), {}, {}, overeni + blokovani});
  // The chosen series is checked again when the focus leaves its combo.
  s.push_back({"series chosen", plat::Null(), Vyber(0), {Variant(u"12")}, {}, blokovani + overeni + blokovani,
               TVyberDialogu{p.RadaBrowse, String(sloupec), String(), String(p.RadaWhere)}});
}

// The code in combo i, typed and chosen; in a series list under the series
// that combo 1 holds.
void ScenareKodu(const TCiselnikPopis& p, bool uq, int i, std::vector<TScenar>& s) {
  // The combo under test; callers skip index 0 in series lists.
  const TSloupec& c = p.Comba[static_cast<size_t>(i)];
  // Suffix of the scenario name, counted from 1 like the controls C1 to C3.
  const std::string kde = " in combo " + std::to_string(i + 1);
  // A nonzero series overview id marks a series list.
  const bool rada = p.RadaBrowse != 0;
  // R1 is placed in combo 1 only for series lists.
  const String radaText = rada ? String(kRada) : String();
  // For Prikaz this gives " AND TabPrikaz.Rada=N'R1'". It goes after the window's condition in the
  // check and after the wrapped condition in the dialog filter.
  const String podminkaRady =
      rada ? u" AND " + plat::Format(u"%s.%s=%s", {p.Tabulka, p.Comba[0].Sloupec, N(kRada)}) : String();
  // The typed code's check selects the key column and searches combo i's column. The host answers
  // with the key, and Prevzeti follows.
  s.push_back({"code typed" + kde, plat::Null(), Opust(i, kTypovano, radaText), {}, {},
               TDotazy{{Overeni(p.Klic, p.Tabulka, c.Sloupec, Normalizace(c.Zarovnani).Text,
                                Ocas(uq, true, kWhere) + podminkaRady, kTypovano, c.Zarovnani),
                        Hodnoty({KlicHodnota(p)})}} +
                   Prevzeti(p, uq)});
  // A chosen code sends no exit check: the first dialog value "x" appears in no expected text. The
  // second value is the key, after which Prevzeti follows. The dialog is opened on kPrehled by the
  // combo column and the key column.
  s.push_back({"code chosen" + kde, plat::Null(), Vyber(i, {}, radaText), {Variant(u"x")}, {KlicHodnota(p)},
               Prevzeti(p, uq),
               TVyberDialogu{kPrehled, String(c.Sloupec), String(p.Klic), PodminkaVyberu(uq, kWhere) + podminkaRady}});
}

// Derives all scenarios of a standard list from its description and whether it has a uniqueness
// condition.
std::vector<TScenar> StandardniScenare(const TCiselnikPopis& p, bool uq) {
  std::vector<TScenar> s;
  // "shown" starts with the key and has no user action, so only the unfiltered refill is expected.
  s.push_back({"shown", KlicHodnota(p), {}, {}, {}, {{Naplneni(p, uq, false), kRadek}}});
  // Series lists get their two series scenarios before the code scenarios.
  const bool rada = p.RadaBrowse != 0;
  if (rada) ScenareRady(p, s);
  // CKoop, for example, gets series scenarios for combo 1 and code scenarios for combos 2 and 3.
  for (int i = rada ? 1 : 0; i < static_cast<int>(p.Comba.size()); ++i) ScenareKodu(p, uq, i, s);
  return s;
}

// The code lists ------------------------------------------------------------

using TFr = std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&, TLocalField*, TLocalField*)>;
using TDB = std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&)>;

// One code list, run as one instantiation of both parameterised tests.
struct TPripad {
  // Becomes the test's name suffix, so it may hold only letters, digits and underscores.
  const char* Nazev;
  // Passed to Okno for the DB variant together with the key it binds.
  bool TextovyKlic;
  // Binds local fields: the key and, for PrPostup only, the alternative.
  TFr Fr;
  // Binds fields of the window's data source by name.
  TDB DB;
  // Built anew in each test, so the two variants never share scenario state.
  std::function<std::vector<TScenar>()> Scenare;
};
// Lets gtest print a parameter by its name.
void PrintTo(const TPripad& p, std::ostream* os) { *os << p.Nazev; }

// A standard list: its factories over the given controls, and its scenarios
// from its description.
#define ROZBAL(...) __VA_ARGS__
// ROZBAL UqArg turns "()" into nothing and "(Uq(), )" into "Uq(), ", placing the uniqueness
// argument before kWhere. The variadic controls refer to the lambdas' own parameter o. The Fr call
// ends with the key field k, the DB call with the field name "Klic" and the source.
#define STANDARD(List, UqArg, JeUq, Popis, ...)                                                                \
  TPripad {                                                                                                   \
    #List, MaTextovyKlic(Popis),                                                                              \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {                 \
          n.napoj_##List##Fr(&f, kPrehled, ROZBAL UqArg kWhere, u"", __VA_ARGS__, k);                          \
        },                                                                                                    \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {                                               \
          n.napoj_##List##DB(&f, kPrehled, ROZBAL UqArg kWhere, u"", __VA_ARGS__, u"Klic", o.Zdroj);           \
        },                                                                                                    \
        [] { return StandardniScenare(Popis, JeUq); }                                                         \
  }
// A list without a uniqueness condition.
#define STD(List, Popis, ...) STANDARD(List, (), false, Popis, __VA_ARGS__)
// A list whose factories take Uq() before the window's condition, and whose expected texts carry
// "U=2".
#define UQ(List, Popis, ...) STANDARD(List, (Uq(), ), true, Popis, __VA_ARGS__)

// Two combos: a code (trimmed) and a name; and the series tables.
TCiselnikPopis KodNazev(StringView tabulka, StringView klic, StringView kod) {
  // The code is trimmed before searching; the name combo is searched as typed, " 12 ".
  return {tabulka, klic, {{kod, zrTrimOnly}, {u"Nazev", zrNic}}};
}
// Series tables: key column and code combo are both Rada, so the key is text.
TCiselnikPopis Rady(StringView tabulka) { return KodNazev(tabulka, u"Rada", u"Rada"); }

// Goods: SkupZbo in combo 1 is the series from TabSkupinyZbozi with overview id 15. RegCis in
// combo 2 exercises the five-character zero padding, and MJEvidence is refilled for the label.
const TCiselnikPopis kKmenZbozi{u"TabKmenZbozi",
                                u"ID",
                                {{u"SkupZbo", zrTrimOnly}, {u"RegCis", zrRegCis}, {u"Nazev1", zrNic}},
                                u"MJEvidence",
                                u"TabSkupinyZbozi",
                                15};

// Declared here because kPripady refers to it before it is defined.
std::vector<TScenar> ScenareVariant();

// The goods list; its DB variant takes the variant choice after the data source.
TPripad Zbozi(const char* nazev, TJakZobrazitVarianty varianty, std::function<std::vector<TScenar>()> scenare) {
  // Goods have a numeric key. Both lambdas copy the variant mode and pass it last.
  return {nazev, false,
          [varianty](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
            n.napoj_KmenZboziFr(&f, kPrehled, kWhere, u"", o.C1, o.C2, o.C3, o.Label, o.Varianty, k, varianty);
          },
          [varianty](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
            n.napoj_KmenZboziDB(&f, kPrehled, kWhere, u"", o.C1, o.C2, o.C3, o.Label, o.Varianty, u"Klic", o.Zdroj,
                                varianty);
          },
          std::move(scenare)};
}
// Hand-written scenarios of the special lists, defined after the table that refers to them.
std::vector<TScenar> ScenareStromu();
std::vector<TScenar> ScenareObdobi();
std::vector<TScenar> ScenarePostupu();
std::vector<TScenar> ScenarePlanPostupu();

// Every entry is run by both tests, and each of its scenarios in its own window.
const TPripad kPripady[] = {
    STD(BarCodeZbo, (TCiselnikPopis{u"TabBarCodeZbo", u"BarCode", {{u"BarCode", zrNic}}}), o.C1),
    STD(CisKOs, (TCiselnikPopis{u"TabCisKOs", u"ID", {{u"Cislo", zrNumber}, {u"Prijmeni", zrNic}}, u"Jmeno"}), o.C1,
        o.C2, o.Edit),
    STD(CisMzSl, (TCiselnikPopis{u"TabCisMzSl", u"ID", {{u"CisloMzSl", zrTrimOnly}, {u"NazevMS", zrNic}}}), o.C1,
        o.C2),
    STD(CisNC, (TCiselnikPopis{u"TabCisNC", u"CenovaUroven", {{u"CenovaUroven", zrNumber}, {u"Nazev", zrNic}}}),
        o.C1, o.C2),
    STD(CisObr, KodNazev(u"TabCisObr", u"ID", u"Kod"), o.C1, o.C2),
    STD(CisOPN, (TCiselnikPopis{u"TabCisOPN", u"ID", {{u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}, u"KodMJ"}), o.C1,
        o.C2, o.Label),
    STD(CisOrg, (TCiselnikPopis{u"TabCisOrg", u"ID", {{u"CisloOrg", zrNumber}, {u"Firma", zrNic}}}), o.C1, o.C2),
    STD(CisStroju, KodNazev(u"TabCisStroju", u"ID", u"Kod"), o.C1, o.C2),
    STD(CisZam, (TCiselnikPopis{u"TabCisZam", u"ID", {{u"Cislo", zrNumber}, {u"Prijmeni", zrNic}}, u"Jmeno"}), o.C1,
        o.C2, o.Edit),
    STD(CKalkVzor, KodNazev(u"TabCKalkVzor", u"ID", u"Kod"), o.C1, o.C2),
    STD(CKoop,
        (TCiselnikPopis{u"TabCKoop", u"ID", {{u"Rada", zrTrimOnly}, {u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}, u"KodMJ",
                        u"TabRadyCKoop", 11149}),
        o.C1, o.C2, o.C3, o.Edit),
    STD(COdchylek,
        (TCiselnikPopis{u"TabCOdchylek", u"ID", {{u"Rada", zrTrimOnly}, {u"Odchylka", zrTrimOnly}, {u"Nazev", zrNic}},
                        {}, u"TabRadyOdchylek", 11097}),
        o.C1, o.C2, o.C3),
    STD(CPraco,
        (TCiselnikPopis{u"TabCPraco", u"ID",
                        {{u"IDTabStrom", zrTrimOnly}, {u"Pracoviste", zrTrimOnly}, {u"Nazev", zrNic}}, {}, u"TabStrom",
                        11006, u"Cislo"}),
        o.C1, o.C2, o.C3),
    STD(CSmeny, KodNazev(u"TabCSmeny", u"ID", u"Kod"), o.C1, o.C2),
    STD(CVariant,
        (TCiselnikPopis{u"TabCVariant", u"ID", {{u"Rada", zrTrimOnly}, {u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}, {},
                        u"TabRadyVariant", 11160}),
        o.C1, o.C2, o.C3),
    STD(CVzorcuSpotMat, KodNazev(u"TabCVzorcuSpotMat", u"ID", u"Kod"), o.C1, o.C2),
    STD(CZavad_ID, KodNazev(u"TabCZavad", u"ID", u"Kod"), o.C1, o.C2),
    STD(CZavad_Kod, KodNazev(u"TabCZavad", u"Kod", u"Kod"), o.C1, o.C2),
    // The change list takes its series' condition after the window's.
    TPripad{"CZmeny", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              // The change list takes its series condition as its own argument, right after the
              // window's.
              n.napoj_CZmenyFr(&f, kPrehled, kWhere, kRadaWhere, u"", o.C1, o.C2, o.C3, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // The DB variant takes the same two conditions in the same order.
              n.napoj_CZmenyDB(&f, kPrehled, kWhere, kRadaWhere, u"", o.C1, o.C2, o.C3, u"Klic", o.Zdroj);
            },
            [] {
              // No uniqueness condition. kRadaWhere goes into the series check and the series
              // dialog filter.
              return StandardniScenare(
                  TCiselnikPopis{u"TabCZmeny", u"ID", {{u"Rada", zrTrimOnly}, {u"CisZmeny", zrTrimOnly}, {u"Navrh", zrNic}},
                                 {}, u"TabRadyZmen", 11085, {}, kRadaWhere},
                  false);
            }},
    UQ(DICOrg, (TCiselnikPopis{u"TabDICOrg", u"DIC", {{u"DIC", zrTrimOnly}}}), o.C1),
    STD(DokZbo_ParZnak, (TCiselnikPopis{u"TabDokladyZbozi", u"ID", {{u"ParovaciZnak", zrTrimOnly}}}), o.C1),
    UQ(DruhDZ, (TCiselnikPopis{u"TabDruhDokZbo", u"RadaDokladu", {{u"RadaDokladu", zrTrimOnly}}}), o.C1),
    STD(FormaDopravy, (TCiselnikPopis{u"TabFormaDopravy", u"FormaDopravy", {{u"FormaDopravy", zrTrimOnly}}}), o.C1),
    STD(FormaUhrady, (TCiselnikPopis{u"TabFormaUhrady", u"FormaUhrady", {{u"FormaUhrady", zrTrimOnly}}}), o.C1),
    STD(FormDef, (TCiselnikPopis{u"TabFormDef", u"ID", {{u"ID", zrNumber}, {u"Nazev", zrNic}}}), o.C1, o.C2),
    STD(KatVyrDokum, KodNazev(u"TabKatVyrDokum", u"ID", u"Kategorie"), o.C1, o.C2),
    STD(KoopObj,
        (TCiselnikPopis{u"TabKoopObj", u"ID", {{u"Rada", zrTrimOnly}, {u"Cislo", zrNumber}}, {}, u"TabRadyKoopObj",
                        11142}),
        o.C1, o.C2),
    STD(MaKar, (TCiselnikPopis{u"TabMaKar", u"ID", {{u"CisloMaj", zrTrimOnly}, {u"Nazev1", zrNic}}}), o.C1, o.C2),
    STD(Meny, (TCiselnikPopis{u"TabKodMen", u"Kod", {{u"Kod", zrTrimOnly}}}), o.C1),
    STD(MJ, KodNazev(u"TabMJ", u"Kod", u"Kod"), o.C1, o.C2),
    STD(NOkruh, KodNazev(u"TabNakladovyOkruh", u"ID", u"Cislo"), o.C1, o.C2),
    STD(PlanKalend, KodNazev(u"TabPlanKalendare", u"ID", u"Oznaceni"), o.C1, o.C2),
    STD(PlanPrikaz, (TCiselnikPopis{u"TabPlanPrikaz", u"ID", {{u"ID", zrNumber}}}), o.C1),
    STD(PolKoopObj, (TCiselnikPopis{u"TabPolKoopObj", u"ID", {{u"Polozka", zrNumber}}}), o.C1),
    STD(Prikaz,
        (TCiselnikPopis{u"TabPrikaz", u"ID", {{u"Rada", zrTrimOnly}, {u"Prikaz", zrNumber}}, u"EvidJednotka",
                        u"TabRadyPrikazu", 11089}),
        o.C1, o.C2, o.Edit),
    STD(RadyCKoop, Rady(u"TabRadyCKoop"), o.C1, o.C2),
    STD(RadyKoopObj, Rady(u"TabRadyKoopObj"), o.C1, o.C2),
    STD(RadyOdchylek, Rady(u"TabRadyOdchylek"), o.C1, o.C2),
    STD(RadyPlanu, Rady(u"TabRadyPlanu"), o.C1, o.C2),
    STD(RadyPrikazu, Rady(u"TabRadyPrikazu"), o.C1, o.C2),
    STD(RadyVariant, Rady(u"TabRadyVariant"), o.C1, o.C2),
    STD(RadyZakazModif, Rady(u"TabRadyZakazModif"), o.C1, o.C2),
    STD(RadyZmen, Rady(u"TabRadyZmen"), o.C1, o.C2),
    STD(SchvalRole, (TCiselnikPopis{u"TabSchvalovaciRole", u"ID", {{u"JmenoRole", zrTrimOnly}}}), o.C1),
    UQ(SkPlanu, KodNazev(u"TabSkPlanu", u"Skupina", u"Skupina"), o.C1, o.C2),
    STD(SkupZbo, KodNazev(u"TabSkupinyZbozi", u"SkupZbo", u"SkupZbo"), o.C1, o.C2),
    STD(Strom, KodNazev(u"TabStrom", u"Cislo", u"Cislo"), o.C1, o.C2),
    STD(TarH, KodNazev(u"TabTarH", u"ID", u"Tarif"), o.C1, o.C2),
    STD(TypPostup, (TCiselnikPopis{u"TabTypPostup", u"Cislo", {{u"Cislo", zrNumber}}}), o.C1),
    STD(UKod, (TCiselnikPopis{u"TabUKod", u"ID", {{u"ID", zrNumber}, {u"Nazev", zrNic}}}), o.C1, o.C2),
    STD(Umisteni, KodNazev(u"TabUmisteni", u"ID", u"Kod"), o.C1, o.C2),
    STD(VyrCisPrikaz_ID, (TCiselnikPopis{u"TabVyrCisPrikaz", u"ID", {{u"VyrCislo", zrTrimOnly}}}), o.C1),
    UQ(VyrCisPrikaz_VyrCislo, (TCiselnikPopis{u"TabVyrCisPrikaz", u"VyrCislo", {{u"VyrCislo", zrTrimOnly}}}), o.C1),
    STD(VyrCisPrKV, (TCiselnikPopis{u"TabVyrCisPrKV", u"ID", {{u"VyrCislo", zrNic}}}), o.C1),
    STD(VyrCS, (TCiselnikPopis{u"TabVyrCS", u"ID", {{u"Nazev1", zrTrimOnly}}}), o.C1),
    STD(VyrProfese, KodNazev(u"TabVyrProfese", u"ID", u"Profese"), o.C1, o.C2),
    STD(Zakazka, KodNazev(u"TabZakazka", u"ID", u"CisloZakazky"), o.C1, o.C2),
    STD(ZakazModif, KodNazev(u"TabZakazModif", u"ID", u"Kod"), o.C1, o.C2),
    // Goods: without the variant change, and with it.
    Zbozi("KmenZbozi", jzvNe, [] { return StandardniScenare(kKmenZbozi, false); }),
    Zbozi("KmenZboziVarianty", jzvAno, ScenareVariant),
    // The operation texts have one factory each.
    TPripad{"Postup_text", true,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              // The operation column uses zrOperace, so the typed " 12 " is matched exactly as
              // "0012", with the prefixes "12%", "012%" and "0012%".
              n.napoj_PostupFr_textFr(&f, kPrehled, Uq(), kWhere, u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // The DB variant takes the same uniqueness callable and window condition as the Fr
              // variant.
              n.napoj_Postup_textDB(&f, kPrehled, Uq(), kWhere, u"", o.C1, u"Klic", o.Zdroj);
            },
            [] {
              // A single combo with the text key Operace, built through StandardniScenare with
              // uniqueness on.
              return StandardniScenare(TCiselnikPopis{u"TabPostup", u"Operace", {{u"Operace", zrOperace}}}, true);
            }},
    TPripad{"StromAllIn1", true,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              // No uniqueness argument. The cost centre's key is its number, as text.
              n.napoj_StromAllIn1Fr(&f, kPrehled, kWhere, u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // Same arguments as the Fr variant, with the field name and source in place of the
              // local field.
              n.napoj_StromAllIn1DB(&f, kPrehled, kWhere, u"", o.C1, u"Klic", o.Zdroj);
            },
            ScenareStromu},
    TPripad{"MzdObd", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              // The period's key is the numeric IdObdobi.
              n.napoj_MzdObdFr(&f, kPrehled, kWhere, u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // Same arguments as the Fr variant, with the field name and source in place of the
              // local field.
              n.napoj_MzdObdDB(&f, kPrehled, kWhere, u"", o.C1, u"Klic", o.Zdroj);
            },
            ScenareObdobi},
    TPripad{"PrPostup", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField* alt) {
              // The only list with a second local field, the alternative. Proved starts both
              // variants with alternative "B".
              n.napoj_PrPostupFr(&f, kPrehled, Uq(), kWhere, u"", o.C1, o.C2, o.C3, o.Edit, k, alt);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // The DB variant binds the fields named Klic and Alt.
              n.napoj_PrPostupDB(&f, kPrehled, Uq(), kWhere, u"", o.C1, o.C2, o.C3, o.Edit, u"Klic", u"Alt", o.Zdroj);
            },
            ScenarePostupu},
    TPripad{"PlanPrPostup", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              // Two combos and an edit, with no alternative field.
              n.napoj_PlanPrPostupFr(&f, kPrehled, Uq(), kWhere, u"", o.C1, o.C2, o.Edit, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              // Same arguments as the Fr variant, with the field name and source in place of the
              // local field.
              n.napoj_PlanPrPostupDB(&f, kPrehled, Uq(), kWhere, u"", o.C1, o.C2, o.Edit, u"Klic", o.Zdroj);
            },
            ScenarePlanPostupu},
};

#undef UQ
#undef STD
#undef STANDARD
#undef ROZBAL

// The special bindings ------------------------------------------------------

// The goods binding offers the other variants of the key's bill of materials.
std::vector<TScenar> ScenareVariant() {
  // Builds the text that asks whether other goods share the bill of materials of goods id. The
  // answer is always the single value 1.
  const auto varianty = [](int32_t id) {
    // The same id fills both %d placeholders.
    return TDotaz{plat::Format(u"IF EXISTS(SELECT * FROM TabKmenZbozi KZ WHERE KZ.ID<>%d AND "
                               u"KZ.IDKusovnik=(SELECT KZ2.IDKusovnik FROM TabKmenZbozi KZ2 WHERE KZ2.ID=%d)) "
                               u"SELECT 1 ELSE SELECT 0",
                               {id, id}),
                  sim::SimResult::Value(int32_t{1})};
  };
  // Unfiltered refill of key 15, sent when the window shows.
  const TDotaz naplneni{Naplneni(kKmenZbozi, false, false), kRadek};
  // Clicking Varianty opens the dialog, which answers 16. The expected texts are the refill and
  // the variant check for 15, then the filtered refill of 16 and its check. The filter adds the
  // bill-of-materials condition for 15 after "((A=1))".
  return {
      {"shown with variants", int32_t{15}, {}, {}, {}, {naplneni, varianty(15)}},
      {"variant changed", int32_t{15}, [](plat::TCustomForm&, TOvladaceOkna& o) { plat::Click(*o.Varianty); },
       {Variant(int32_t{16})}, {},
       {naplneni, varianty(15), {Naplneni(kKmenZbozi, false, true, u"16"), kRadek}, varianty(16)},
       TVyberDialogu{kPrehled, u"ID", u"",
                     PodminkaVyberu(false, kWhere) +
                         u" AND TabKmenZbozi.IDKusovnik=(SELECT KZ.IDKusovnik FROM TabKmenZbozi KZ WHERE KZ.ID=15 "
                         u"AND KZ.montaz=TabKmenZbozi.montaz)"}},
  };
}

// The cost centre by number or by name, checked against its period.
std::vector<TScenar> ScenareStromu() {
  // " AND ((A=1))": the cost centre has no uniqueness condition.
  const String filtr = Ocas(false, true, kWhere);
  // Selects Cislo with no typed text and zrNic, so the prefix starts from the exact text, e.g.
  // N'12%'.
  const auto overeni = [&filtr](StringView sloupec, StringView text) {
    return Overeni(u"Cislo", u"TabStrom", sloupec, text, filtr, u"", zrNic);
  };
  // The lower-case "cislo" in this WHERE is part of the exact text the host answers.
  const auto naplneni = [](bool filtrovano) {
    return TDotaz{plat::Format(u"SELECT Cislo,Nazev FROM TabStrom WHERE cislo=%s %s",
                               {N(u"12"), Ocas(false, filtrovano, kWhere)}),
                  sim::SimResult{{u"Cislo", u"Nazev"}, {{u"12", u"Sklad"}}}};
  };
  // The TabStrom block check joins the definitions of period 1, then the filtered refill follows.
  const TDotazy prevzeti = Blokovani(u"TabStrom", u"X.Cislo=N'12'", 1) + TDotazy{naplneni(true)};
  const sim::SimResult nalez = Hodnoty({u"12"});
  // A result with the column but no row: the number search misses, so the name search is expected
  // next.
  const sim::SimResult nic = sim::SimResult{{u"Cislo"}, {}};
  // "((A=1))", used as the filter of both cost-centre dialogs.
  const String where = PodminkaVyberu(false, kWhere);
  // "number typed" expects the number search, then the name search; "name typed" expects only the
  // name search. The dialog choices skip the checks. Choosing by name types "Sklad" first, and the
  // dialog returns Nazev and then the number "12".
  return {
      {"shown", Variant(u"12"), {}, {}, {}, {naplneni(false)}},
      {"number typed", plat::Null(), Opust(0, u"12"), {}, {},
       TDotazy{{overeni(u"Cislo", u"12"), nic}, {overeni(u"Nazev", u"12"), nalez}} + prevzeti},
      {"name typed", plat::Null(), Opust(0, u"Sklad"), {}, {}, TDotazy{{overeni(u"Nazev", u"Sklad"), nalez}} + prevzeti},
      {"number chosen", plat::Null(), Vyber(0), {Variant(u"12")}, {}, prevzeti,
       TVyberDialogu{kPrehled, u"cislo", u"", where}},
      {"name chosen", plat::Null(), Vyber(0, u"Sklad"), {Variant(u"Sklad")}, {Variant(u"12")}, prevzeti,
       TVyberDialogu{kPrehled, u"Nazev", u"Cislo", where}},
  };
}

// The payroll period by month and year.
std::vector<TScenar> ScenareObdobi() {
  // The period 77 is month 3 of year 2024, and every refill expects those two values.
  const auto naplneni = [](bool filtrovano) {
    return TDotaz{plat::Format(u"SELECT Mesic,Rok FROM TabMzdObd WHERE IdObdobi=%d %s",
                               {int32_t{77}, Ocas(false, filtrovano, kWhere)}),
                  sim::SimResult{{u"Mesic", u"Rok"}, {{int32_t{3}, int32_t{2024}}}}};
  };
  // The typed and the chosen period both resolve to IdObdobi 77.
  const sim::SimResult nalez = Hodnoty({int32_t{77}});
  // "03  24" is expected as Mesic=3 AND Rok=2024 under the window's condition. The chosen month 3
  // and year 2024 are looked up without it, in a text with no trailing space, and then the
  // filtered refill follows.
  return {
      {"shown", int32_t{77}, {}, {}, {}, {naplneni(false)}},
      {"period typed", plat::Null(), Opust(0, u"03  24"), {}, {},
       {{plat::Format(u"SELECT TOP 2 IdObdobi FROM TabMzdObd WHERE Mesic=%d AND Rok=%d %s",
                      {int32_t{3}, int32_t{2024}, Ocas(false, true, kWhere)}),
         nalez},
        naplneni(true)}},
      {"period chosen", plat::Null(), Vyber(0), {Variant(int32_t{3})}, {Variant(int32_t{2024})},
       {{u"SELECT IdObdobi FROM TabMzdObd WHERE Rok=" + plat::IntToStr(2024) + u" AND Mesic=" + plat::IntToStr(3),
         nalez},
        naplneni(true)},
       TVyberDialogu{kPrehled, u"Mesic", u"Rok", PodminkaVyberu(false, kWhere)}},
  };
}

// The operation's condition keeps only valid routings beside the window's.
constexpr char16_t kWherePostupu[] = u"(A=1) AND TabPrPostup.IDOdchylkyDo IS NULL";

// An operation of a production order by document, operation or alternative.
std::vector<TScenar> ScenarePostupu() {
  // " AND (U=2) AND (((A=1) AND TabPrPostup.IDOdchylkyDo IS NULL))", the tail of every operation
  // check.
  const String filtr = Ocas(true, true, kWherePostupu);
  // The columns each operation check selects; nalez answers them in this order.
  const String sloupce = u"Doklad,Alt,IDPrikaz";
  const sim::SimResult nalez = Hodnoty({int32_t{500}, u"B", int32_t{42}});
  // The refill always keeps only rows with no IDOdchylkyDo, before the document, the alternative
  // and the tail.
  const auto naplneni = [](bool filtrovano) {
    return TDotaz{
        plat::Format(u"SELECT Doklad, Operace, Alt, Nazev FROM TabPrPostup WHERE TabPrPostup.IDOdchylkyDo IS NULL AND "
                     u"Doklad=%s AND Alt=%s %s",
                     {u"500", N(u"B"), Ocas(true, filtrovano, kWherePostupu)}),
        kRadek};
  };
  // Every operation choice returns the ID 9 as its second value, which is looked up, and then the
  // filtered refill follows.
  const TDotazy podleID{{u"SELECT Doklad, Alt, IDPrikaz FROM TabPrPostup WHERE ID=" + plat::IntToStr(9), nalez},
                        naplneni(true)};
  // Document and alternative choices open the same dialog, by Doklad with ID as the second column.
  const TVyberDialogu dokladem{kPrehled, u"Doklad", u"ID", PodminkaVyberu(true, kWherePostupu)};
  // A typed operation is normalised to "0012". A typed alternative has "500" written into combo 1
  // through Opust's series argument, so its check adds " AND Doklad=500".
  return {
      {"shown", int32_t{500}, {}, {}, {}, {naplneni(false)}},
      {"document typed", plat::Null(), Opust(0, u" 500 "), {}, {},
       {{Overeni(sloupce, u"TabPrPostup", u"Doklad", u"500", filtr, u"", zrNic), nalez}, naplneni(true)}},
      {"operation typed", plat::Null(), Opust(1, kTypovano), {}, {},
       {{Overeni(sloupce, u"TabPrPostup", u"Operace", u"0012", filtr, kTypovano, zrOperace), nalez}, naplneni(true)}},
      {"alternative typed", plat::Null(), Opust(2, u" B ", u"500"), {}, {},
       {{Overeni(sloupce, u"TabPrPostup", u"Alt", u"B", filtr + u" AND Doklad=500", u"", zrNic), nalez},
        naplneni(true)}},
      {"document chosen", plat::Null(), Vyber(0), {Variant(u"500")}, {Variant(int32_t{9})}, podleID, dokladem},
      {"operation chosen", plat::Null(), Vyber(1), {Variant(u"0010")}, {Variant(int32_t{9})}, podleID,
       TVyberDialogu{kPrehled, u"Operace", u"ID", PodminkaVyberu(true, kWherePostupu)}},
      {"alternative chosen", plat::Null(), Vyber(2), {Variant(u"500")}, {Variant(int32_t{9})}, podleID, dokladem},
  };
}

// A planned operation by document or operation; the operation's choice is a
// row of the planned operations.
std::vector<TScenar> ScenarePlanPostupu() {
  // The planned operation uses the window's plain condition with uniqueness: " AND (U=2) AND
  // ((A=1))".
  const String filtr = Ocas(true, true, kWhere);
  // The columns each planned-operation check selects.
  const String sloupce = u"Doklad,IDPlanPrikaz";
  // Document 700 and planned order 8, the answer to both exit checks.
  const sim::SimResult nalez = Hodnoty({int32_t{700}, int32_t{8}});
  // Refill by document only, answered by kRadek.
  const auto naplneni = [](bool filtrovano) {
    return TDotaz{plat::Format(u"SELECT Doklad, Operace, Nazev FROM TabPlanPrPostup WHERE Doklad=%s %s",
                               {u"700", Ocas(true, filtrovano, kWhere)}),
                  kRadek};
  };
  // "(U=2) AND ((A=1))", the filter of both planned-operation dialogs.
  const String where = PodminkaVyberu(true, kWhere);
  // Choosing a document returns Doklad and IDPlanPrikaz directly, so only the refill is expected.
  // Choosing an operation returns the ID 31, which is looked up in TabPlanPrPostup first.
  return {
      {"shown", int32_t{700}, {}, {}, {}, {naplneni(false)}},
      {"document typed", plat::Null(), Opust(0, u" 700 "), {}, {},
       {{Overeni(sloupce, u"TabPlanPrPostup", u"Doklad", u"700", filtr, u"", zrNic), nalez}, naplneni(true)}},
      {"operation typed", plat::Null(), Opust(1, kTypovano), {}, {},
       {{Overeni(sloupce, u"TabPlanPrPostup", u"Operace", u"0012", filtr, kTypovano, zrOperace), nalez},
        naplneni(true)}},
      {"document chosen", plat::Null(), Vyber(0), {Variant(u"700")}, {Variant(int32_t{8})}, {naplneni(true)},
       TVyberDialogu{kPrehled, u"Doklad", u"IDPlanPrikaz", where}},
      {"operation chosen", plat::Null(), Vyber(1), {Variant(u"0010")}, {Variant(int32_t{31})},
       {{u"SELECT Doklad, IDPlanPrikaz FROM TabPlanPrPostup WHERE ID=" + plat::IntToStr(31), nalez}, naplneni(true)},
       TVyberDialogu{kPrehled, u"Operace", u"ID", where}},
  };
}

// The runner ----------------------------------------------------------------

class TovarnyTest : public VazbaTest, public ::testing::WithParamInterface<TPripad> {
protected:
  // The base SetUp runs first; the host settings are then registered before any window is built.
  void SetUp() override {
    VazbaTest::SetUp();
    // Every window of these tests reads the zero-padding settings from this answer.
    host_->Database.OnExact(kDotazHGlob, TabHGlobSNulami());
  }
  // Clears the global window user so no scenario's action outlives the test.
  void TearDown() override {
    plat::SetWindowUser(nullptr);
    VazbaTest::TearDown();
  }

  // Runs every scenario of the list in turn within one test, each in a fresh window.
  void ProvedVse(bool db) {
    for (const TScenar& s : GetParam().Scenare()) Proved(s, db);
  }

private:
  // Builds the window, registers the scenario's answers, runs ShowModal and compares the SQL sent
  // and the dialog opened.
  void Proved(const TScenar& s, bool db) {
    // Adds the scenario's name to any failure reported below.
    SCOPED_TRACE(s.Nazev);
    // The Fr variant's key, starting with the scenario's key.
    TLocalField klic(s.Klic, false, {});
    // The alternative starts as "B", as in the expected operation refill.
    TLocalField alt(Variant(u"B"), false, {});
    const TPripad& p = GetParam();
    // The DB variant writes key and alternative into the data source before the factory binds
    // them; the Fr variant binds the local fields.
    auto okno = db ? Okno(
                         [&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
                           o.Klic->SetAsVariant(s.Klic);
                           o.Alt->SetAsString(u"B");
                           p.DB(n, f, o);
                         },
                         p.TextovyKlic)
                   : Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) { p.Fr(n, f, o, &klic, &alt); });
    // Each factory must register exactly one binding.
    ASSERT_EQ(okno->Napoj()->Pocet(), 1);
    std::vector<String> ocekavane;
    // Only the scenario's texts get answers, so any other text sent shows up as a difference in
    // Sql().
    for (const TDotaz& d : s.Dotazy) {
      host_->Database.OnExact(d.Sql, d.Odpoved);
      ocekavane.push_back(d.Sql);
    }
    // Clears the log so only texts sent during ShowModal are compared, not those from building the
    // window.
    host_->Log.Clear();
    // Clears old selections so the count below covers this run only.
    host_->Selections.clear();
    // The dialog answers are queued before the window shows.
    host_->Dialogs.Select = s.Vyber;
    host_->Dialogs.SelectSecond = s.VyberDruhy;
    // Without a user action the window only shows, which sends the show's refill.
    if (s.Uzivatel)
      plat::SetWindowUser([&](plat::TCustomForm& f) { s.Uzivatel(f, o_); });
    else
      plat::SetWindowUser(nullptr);
    // The window user set above acts inside this call.
    okno->ShowModal();
    // Cleared again so no later window in this test reuses the action.
    plat::SetWindowUser(nullptr);
    // Compares order and count as well as the texts.
    EXPECT_EQ(Sql(), ocekavane);
    // Scenarios with no expected dialog end here.
    if (!s.Dialog) return;
    // Exactly one dialog per scenario with a choice.
    ASSERT_EQ(host_->Selections.size(), 1u);
    // The dialog's recorded arguments, checked field by field against TScenar::Dialog.
    const sim::SimSelection& v = host_->Selections[0];
    EXPECT_EQ(v.BrowseId, s.Dialog->Browse);
    EXPECT_EQ(v.Column1, s.Dialog->Sloupec1);
    EXPECT_EQ(v.Column2, s.Dialog->Sloupec2);
    EXPECT_EQ(v.Filter, s.Dialog->Filtr);
  }
};

// Runs every scenario of the list against the binding over local fields.
TEST_P(TovarnyTest, TheFrVariantSendsTheTextsOfItsList) { ProvedVse(false); }

// Runs every scenario of the list against the binding over fields of the data source.
TEST_P(TovarnyTest, TheDBVariantSendsTheTextsOfItsList) { ProvedVse(true); }

// Names each instantiation after TPripad::Nazev, e.g.
// Ciselniky/TovarnyTest.TheFrVariantSendsTheTextsOfItsList/MJ.
INSTANTIATE_TEST_SUITE_P(Ciselniky, TovarnyTest, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.Nazev); });

// The numeric binding has no code list: it follows its field and stays out of
// refreshes that leave numbers alone.
TEST_F(VazbaTest, TheNumericBindingFollowsItsFieldOnly) {
  // napoj_floatDB returns the local field it fills, so the test can read it directly.
  TLocalField* hodnota = nullptr;
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    hodnota = &n.napoj_floatDB(&f, o.Dalsi, u"Klic", o.Zdroj);
  });
  ASSERT_EQ(okno->Napoj()->Pocet(), 1);
  // A binding with no code list has no napojovatko.
  EXPECT_FALSE(okno->Napoj()->Vazba(0).napojovatko);
  // Key 4 is set in the source, but the field stays 0 until a refresh that covers numbers.
  o_.Klic->SetAsInteger(4);
  // A refresh whose first argument is false leaves the numeric field at 0.
  okno->Napoj()->UpdateAll(false, false);
  EXPECT_EQ(hodnota->AsInteger(), 0);
  // With the first argument true, the field takes the source's 4.
  okno->Napoj()->UpdateAll(true, false);
  EXPECT_EQ(hodnota->AsInteger(), 4);
  // One text only: the host settings read when the window was built.
  EXPECT_TRUE(Sql().size() == 1) << "only the host settings were read";
}

// The plug-in's edits include no numeric edit, so the numeric adapter serves
// none: a control it is given keeps its text, colour and read-only state, and
// reads as 0 and an empty text, even while the field is read-only.
TEST_F(VazbaTest, TheNumericAdapterLeavesAControlItDoesNotServeAlone) {
  // The control gets its own text and colour before binding, so the checks below can show they
  // stay unchanged.
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    o.Dalsi->SetText(u"7,5");
    o.Dalsi->SetColor(plat::clRed);
    n.napoj_floatDB(&f, o.Dalsi, u"Klic", o.Zdroj);
  });
  // The key 4 is posted and the source made read-only before the full refresh.
  o_.Klic->SetAsInteger(4);
  data_->Post();
  data_->SetReadOnly(true);
  // The binding reports read-only and keeps key 4, even though the control itself stays writable.
  okno->Napoj()->UpdateAndNaplnAll(true, false, false);
  EXPECT_TRUE(okno->Napoj()->Vazba(0).IsRO());
  EXPECT_EQ(okno->Napoj()->Vazba(0).Klic().AsInteger(), 4);

  // The adapter wraps the same control outside any binding.
  auto adapter = TCalcContrN::Create(nullptr, o_.Dalsi);
  // None of these four setters reaches the control, as the checks below confirm.
  adapter->SetText(u"3");
  adapter->SetValue(3.0);
  adapter->SetColor(plat::clBtnFace);
  adapter->SetReadOnly(true);
  // The adapter's getters return an empty text, 0.0 and not read-only, whatever was set through
  // it.
  EXPECT_EQ(adapter->Text(), u"");
  EXPECT_EQ(adapter->Value(), 0.0);
  EXPECT_FALSE(adapter->ReadOnly());

  // The control still shows its own "7,5" and red colour, and is writable.
  EXPECT_EQ(o_.Dalsi->Text(), u"7,5");
  EXPECT_EQ(o_.Dalsi->Color(), plat::clRed);
  EXPECT_FALSE(o_.Dalsi->ReadOnly());
}

}  // namespace
}  // namespace plg::testy
