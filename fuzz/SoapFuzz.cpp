// Any bytes as a SOAP answer: the reader either returns the answer's first
// element or raises one of its documented exceptions; it never crashes,
// reads a file or reaches the network.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/SoapAnswer.h"

namespace {

void DecodeEveryText(const plat::TXmlElement& element) {
  try {
    plat::DecodeBase64(element.Text);
  } catch (const plat::ESoapAnswerError&) {
  }
  for (const plat::TXmlElement& child : element.Children) DecodeEveryText(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    DecodeEveryText(plat::ReadSoapAnswer(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const plat::ESoapFault&) {
  } catch (const plat::ESoapAnswerError&) {
  }
  return 0;
}
