// A language module that names the code page of its answers: Windows-1251.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) const char* TranslateCP(uint32_t cislo, int32_t* codePage) {
  *codePage = 1251;
  return cislo == 5000003 ? "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC ?" : nullptr;
}
