// A language module that answers in 16-bit text: message 3 and message 117.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) const char16_t* CtiOznamIDW(uint32_t cislo) {
  switch (cislo) {
    case 5000003: return u"Save changes ?";
    case 5000117: return u"External messages";
    case 5000061: return u"Install the plug-in!";
    default: return nullptr;
  }
}
