// Any bytes as a web service's description: the reader either returns an
// http or https address for the SOAP 1.2 port or raises its exception; it
// never crashes, reads a file or reaches the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/Wsdl.h"

namespace {

// Where the description is taken to come from, for relative addresses.
constexpr char16_t kDescriptionUrl[] = u"http://127.0.0.1/portal/service.asmx?WSDL";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const plat::String address =
        plat::ReadWsdlSoap12Address(std::string_view(reinterpret_cast<const char*>(data), size), kDescriptionUrl);
    if (!address.starts_with(u"http://") && !address.starts_with(u"https://")) __builtin_trap();
  } catch (const plat::EWsdlError&) {
  }
  return 0;
}
