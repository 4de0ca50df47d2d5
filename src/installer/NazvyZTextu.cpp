#include "src/installer/NazvyZTextu.h"

#include <vector>

#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView Vlastnik = u"DBO.";
constexpr StringView SlovoON = u" ON";

// The lines joined, each after one blank, upper-cased; beside each character
// the position in the original text that it stands for (the blank before a
// line stands for where the line starts).
struct TSpojenyText {
  String Text;
  std::vector<size_t> Puvod;

  explicit TSpojenyText(StringView text) {
    size_t zacatekRadku = 0;
    while (zacatekRadku <= text.size()) {
      size_t konec = text.find_first_of(u"\r\n", zacatekRadku);
      if (konec == StringView::npos) konec = text.size();
      Pridej(u' ', zacatekRadku);
      for (size_t i = zacatekRadku; i < konec; ++i) Pridej(text[i], i);
      if (konec == text.size()) break;
      zacatekRadku = konec + (text.substr(konec, 2) == u"\r\n" ? 2 : 1);
      if (zacatekRadku == text.size()) break;
    }
    Text = plat::UpperCase(Text);
  }

  void Pridej(char16_t znak, size_t puvod) {
    Text += znak;
    Puvod.push_back(puvod);
  }
};

// The bracketed part that starts at `od` (its "["), appended to `jmeno`
// without its brackets and with each "]]" read as one "]"; the position after
// its closing "]".
size_t CtiVZavorkach(const String& text, size_t od, String& jmeno) {
  size_t i = od + 1;
  for (; i < text.size(); ++i) {
    if (text[i] == u']') {
      if (i + 1 == text.size() || text[i + 1] != u']') return i + 1;
      ++i;
    }
    jmeno += text[i];
  }
  return i;
}

// Where the text after the keyword's first letter and the blank that follows
// starts, with leading blanks skipped; npos when there is no keyword.
size_t ZaKlicovymSlovem(const String& text, StringView slovo) {
  const size_t at = text.find(slovo);
  if (at == String::npos) return String::npos;
  const size_t mezera = text.find(u' ', at + 1);
  if (mezera == String::npos) return text.size();
  return std::min(text.find_first_not_of(u' ', mezera + 1), text.size());
}

// Where the text after the first word ON outside brackets starts; npos when
// there is none. A name such as ONLINE_X or [X ON Y] holds no such word.
size_t ZaSlovemON(const String& text) {
  String preskocene;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == u'[') {
      i = CtiVZavorkach(text, i, preskocene);
      continue;
    }
    const size_t za = i + SlovoON.size();
    if (text.compare(i, SlovoON.size(), SlovoON) == 0 && (za == text.size() || text[za] <= u' ' || text[za] == u'['))
      return za;
    ++i;
  }
  return String::npos;
}

// The name from `od` up to the first end mark outside brackets (or the end of
// the text), without its brackets and without the blanks and control
// characters that end it outside them. Inside brackets blanks, dots and end
// marks belong to the name.
String JmenoDo(const String& text, size_t od, char16_t konec) {
  String jmeno;
  size_t vZavorkach = 0;  // the length up to the last bracketed character
  for (size_t i = od; i < text.size() && text[i] != konec;) {
    if (text[i] == u'[') {
      i = CtiVZavorkach(text, i, jmeno);
      vZavorkach = jmeno.size();
      continue;
    }
    if (text[i] != u']') jmeno += text[i];
    ++i;
  }
  while (jmeno.size() > vZavorkach && jmeno.back() <= u' ') jmeno.pop_back();
  return jmeno;
}

String NazevObjektu(StringView text, StringView slovo, char16_t konec, int32_t& pozice) {
  const TSpojenyText spojeny(text);
  pozice = 0;
  const size_t od = ZaKlicovymSlovem(spojeny.Text, slovo);
  if (od == String::npos) return String();
  String nazev = JmenoDo(spojeny.Text, od, konec);
  if (nazev.starts_with(Vlastnik)) return nazev;
  if (od < spojeny.Puvod.size()) pozice = static_cast<int32_t>(spojeny.Puvod[od]);
  return String(Vlastnik) + nazev;
}

}  // namespace

String NazevTriggeru(StringView text) {
  const TSpojenyText spojeny(text);
  const size_t od = ZaKlicovymSlovem(spojeny.Text, u"TRIGGER");
  if (od == String::npos) return String();
  String nazev = JmenoDo(spojeny.Text, od, u' ');
  if (nazev.starts_with(Vlastnik)) nazev.erase(0, Vlastnik.size());
  return nazev;
}

String TabulkaZaON(StringView text) {
  const TSpojenyText spojeny(text);
  const size_t za = ZaSlovemON(spojeny.Text);
  if (za == String::npos) return String();
  const size_t od = spojeny.Text.find_first_not_of(u' ', za);
  if (od == String::npos) return String();
  return JmenoDo(spojeny.Text, od, u' ');
}

String NazevProcedury(StringView text, int32_t& pozice) { return NazevObjektu(text, u"PROC", u' ', pozice); }

String NazevFunkce(StringView text, int32_t& pozice) { return NazevObjektu(text, u"FUNCTION", u'(', pozice); }

}  // namespace plg
