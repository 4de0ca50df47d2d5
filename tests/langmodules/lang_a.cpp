// A language module that answers in 8-bit text of the system code page
// (Windows-1250): "Uložiť" is written with its bytes there.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) const char* CtiOznamID(uint32_t cislo) {
  return cislo == 5000003 ? "Ulo\x9Ei\x9D zmeny (A) ?" : "";
}
