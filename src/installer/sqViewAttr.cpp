/*
 * Converts column descriptions to and from the host's DefAttrs text. PoradiPoli lists the 24
 * stored members in record order, each as a member pointer inside a variant whose alternative
 * decides how ZapisPole writes the field and how CtiPole reads it. Zakoduj joins the fields with
 * U+0001, and Dekoduj cuts a record with PoleZaznamu. DekodujSeznamDefinic splits the text at CR
 * and checks every record through ZkusDekodovat before it replaces the list.
 */
#include "src/installer/sqViewAttr.h"

#include <array>
#include <limits>
#include <memory>
#include <variant>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;
using T = T_OP_DefiniceAtributu;

namespace {

constexpr char16_t OddelovacPoli = u'\001';
constexpr char16_t ZalomeniVPoli = u'\002';
// Records are split at CR, so no stored field may keep a CR of its own; the multi-line fields turn
// theirs into U+0002.
constexpr char16_t OddelovacZaznamu = u'\r';
constexpr StringView CRLF = u"\r\n";
constexpr StringView CR = u"\r";

// A text field whose line breaks are stored as U+0002.
struct Viceradkovy {
  // The wrapper gives these members their own variant alternative, since a plain String T::* would
  // be written without converting line breaks.
  String T::*pole;
};
using Pole = std::variant<String T::*, Viceradkovy, int32_t T::*, bool T::*>;

// The stored fields in the order of the host's format.
const std::array<Pole, 24> PoradiPoli{
    &T::JmenoSys,     &T::VerejnyNazev,    &T::VerejnyNazevZkr,      &T::Sirka,
    &T::Maska,        &T::Verejny,         &T::Sumovat,              &T::ProTisk,
    &T::ZobrazeniPoradi, &T::Klic,         &T::Vyzadovany,           Viceradkovy{&T::Konverze},
    &T::TarvosAttr,   &T::SysFiltr,        &T::TrideniPoradi,        &T::TrideniTyp,
    &T::JeToObrazek,  &T::ProcPruh,        &T::Barva,                &T::Stav,
    &T::Skupina,      Viceradkovy{&T::Bublina}, &T::JeToRTF,         &T::JeToHyperLink,
};

String ZalomeniDoZaznamu(StringView text) {
  // CRLF becomes CR first, then every CR becomes U+0002, so "a\r\nb\rc" is stored as "a\002b\002c"
  // and a pair is never counted as two breaks.
  const String jenCR = plat::StringReplace(text, CRLF, CR, plat::rfReplaceAll);
  return plat::StringReplace(jenCR, CR, StringView(&ZalomeniVPoli, 1), plat::rfReplaceAll);
}

String ZalomeniZeZaznamu(StringView text) {
  // Each U+0002 comes back as CRLF, so a lone CR stored earlier is read back as CRLF.
  return plat::StringReplace(text, StringView(&ZalomeniVPoli, 1), CRLF, plat::rfReplaceAll);
}

String ZapisPole(const T& definice, const Pole& pole) {
  struct Zapis {
    const T& d;
    String operator()(String T::*p) const { return d.*p; }
    String operator()(Viceradkovy p) const { return ZalomeniDoZaznamu(d.*p.pole); }
    String operator()(int32_t T::*p) const { return plat::IntToStr(d.*p); }
    String operator()(bool T::*p) const { return d.*p ? u"1" : u"0"; }
  };
  return std::visit(Zapis{definice}, pole);
}

// An optional minus and decimal digits that fit 32 bits.
bool CtiCislo(StringView text, int32_t& hodnota) {
  const bool zaporne = text.starts_with(u'-');
  if (zaporne) text.remove_prefix(1);
  if (text.empty()) return false;
  int64_t cislo = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    cislo = cislo * 10 + (c - u'0');
    // The limit is one above int32 max so that "-2147483648" passes; its positive form
    // "2147483648" passes here too and is refused below, after the sign is applied.
    if (cislo > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (zaporne) cislo = -cislo;
  if (cislo > std::numeric_limits<int32_t>::max()) return false;
  hodnota = static_cast<int32_t>(cislo);
  return true;
}

// Whether the field holds what its type allows: anything for a text, empty
// or a number for a number, empty, "0" or "1" for a flag.
bool PoleCitelne(const Pole& pole, StringView text) {
  int32_t cislo = 0;
  if (std::holds_alternative<int32_t T::*>(pole)) return text.empty() || CtiCislo(text, cislo);
  if (std::holds_alternative<bool T::*>(pole)) return text.empty() || text == u"0" || text == u"1";
  return true;
}

void CtiPole(T& definice, const Pole& pole, StringView text) {
  struct Cteni {
    T& d;
    StringView text;
    void operator()(String T::*p) const { d.*p = String(text); }
    void operator()(Viceradkovy p) const { d.*p.pole = ZalomeniZeZaznamu(text); }
    void operator()(int32_t T::*p) const {
      // An empty or unreadable number becomes 0; CtiCislo leaves its output unchanged on failure.
      if (!CtiCislo(text, d.*p)) d.*p = 0;
    }
    // An empty flag reads as false, even for members that default to true, such as Verejny.
    void operator()(bool T::*p) const { d.*p = text == u"1"; }
  };
  std::visit(Cteni{definice, text}, pole);
}

// The record cut at U+0001 into the stored fields; missing ones are empty and
// whatever follows the last field's separator is dropped.
std::array<StringView, 24> PoleZaznamu(StringView zaznam) {
  std::array<StringView, 24> pole{};
  for (StringView& p : pole) {
    const size_t konec = zaznam.find(OddelovacPoli);
    p = zaznam.substr(0, konec);
    // Once the text runs out, every remaining field gets an empty view.
    zaznam = konec == StringView::npos ? StringView() : zaznam.substr(konec + 1);
  }
  return pole;
}

}  // namespace

String T::Zakoduj() const {
  String text;
  for (const Pole& pole : PoradiPoli) {
    // Addresses are compared, so the 24 fields get 23 separators and no trailing one.
    if (&pole != &PoradiPoli.front()) text += OddelovacPoli;
    text += ZapisPole(*this, pole);
  }
  return text;
}

void T::Dekoduj(StringView aDefinice) {
  const std::array<StringView, 24> pole = PoleZaznamu(aDefinice);
  for (size_t i = 0; i < pole.size(); ++i) CtiPole(*this, PoradiPoli[i], pole[i]);
}

bool T::ZkusDekodovat(StringView aDefinice, String& chyba) {
  const std::array<StringView, 24> pole = PoleZaznamu(aDefinice);
  for (size_t i = 0; i < pole.size(); ++i) {
    if (!PoleCitelne(PoradiPoli[i], pole[i])) {
      chyba = plat::Format(u"pole č.%d \"%s\" nelze přečíst", {static_cast<int32_t>(i + 1), String(pole[i])});
      return false;
    }
  }
  Dekoduj(aDefinice);
  return true;
}

void ZakodujSeznamDefinic(const plat::TStringList& seznam, String& text) {
  text.clear();
  for (int i = 0; i < seznam.Count(); ++i) {
    text += OddelovacZaznamu;
    text += static_cast<const T*>(seznam.Objects(i))->Zakoduj();
  }
  // Each record is preceded by CR, so the first one is dropped; an empty list gives ''.
  if (!text.empty()) text.erase(0, 1);
}

void UvolniSeznamDefinic(plat::TStringList& seznam) {
  for (int i = 0; i < seznam.Count(); ++i) {
    // The descriptions are deleted here only when the list does not own its objects; an owning
    // list is only cleared.
    if (!seznam.OwnsObjects()) delete seznam.Objects(i);
  }
  seznam.Clear();
}

String DekodujSeznamDefinic(StringView text, StringView prehled, plat::TStringList& seznam) {
  // Every record is read before the list is touched, so a failing record returns with the list
  // unchanged, and the unique_ptrs free what was read.
  std::vector<std::unique_ptr<T>> precteno;
  // A text ending in CR yields no empty last record, but an empty record between two CRs reads as
  // a column with all fields empty.
  for (int32_t poradi = 1; !text.empty(); ++poradi) {
    const size_t konec = text.find(OddelovacZaznamu);
    const StringView zaznam = text.substr(0, konec);
    text = konec == StringView::npos ? StringView() : text.substr(konec + 1);
    auto definice = std::make_unique<T>();
    String chyba;
    if (!definice->ZkusDekodovat(zaznam, chyba)) {
      return plat::Format(u"Definici sloupců přehledu %s nelze přečíst: sloupec č.%d, %s.",
                          {String(prehled), poradi, chyba});
    }
    precteno.push_back(std::move(definice));
  }
  UvolniSeznamDefinic(seznam);
  for (auto& definice : precteno) {
    const String jmeno = definice->JmenoSys;
    seznam.AddObject(jmeno, definice.get());
    // Ownership passes to the list only after AddObject returns, so a throwing AddObject leaves
    // the description with its unique_ptr.
    definice.release();
  }
  return String();
}

}  // namespace plg
