// Any bytes as a web service's description: the reader either returns the
// SOAP 1.2 address of a port or raises its documented exception; it never
// crashes, reads a file or reaches the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/Wsdl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const plat::String address = plat::ReadWsdlSoap12Address(std::string_view(reinterpret_cast<const char*>(data), size));
    if (address.empty()) __builtin_trap();
  } catch (const plat::EWsdlError&) {
  }
  return 0;
}
