// The column descriptions of an overview come back from the host's database
// as text; whatever that text holds, reading it must not fail, a list either
// reads whole or not at all, and a record read and written again is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/core/StringList.h"
#include "src/installer/sqViewAttr.h"

namespace {

// Two bytes per UTF-16 unit, so that every code unit (separators included) is reachable.
plat::String Text(const uint8_t* data, size_t size) {
  plat::String text;
  for (size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  return text;
}

void Stabilni(const plat::String& zaznam) {
  plg::T_OP_DefiniceAtributu prvni;
  prvni.Dekoduj(zaznam);
  const plat::String zapis = prvni.Zakoduj();
  plg::T_OP_DefiniceAtributu druhy;
  druhy.Dekoduj(zapis);
  if (druhy.Zakoduj() != zapis) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const plat::String text = Text(data, size);
  Stabilni(text);

  plat::TStringList seznam(true);
  seznam.AddObject(u"puvodni", new plg::T_OP_DefiniceAtributu());
  const plat::String chyba = plg::DekodujSeznamDefinic(text, u"hvw_Fuzz", seznam);
  if (!chyba.empty() && (seznam.Count() != 1 || seznam[0] != u"puvodni")) std::abort();
  if (chyba.empty()) {
    plat::String zapis;
    plg::ZakodujSeznamDefinic(seznam, zapis);
  }
  return 0;
}
