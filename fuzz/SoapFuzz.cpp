// Any bytes as a SOAP answer: the reader either returns the answer's first
// element or raises one of its documented exceptions; it never crashes,
// reads a file or reaches the network, and what it returns nests no deeper
// than its limit allows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/SoapAnswer.h"

namespace {

// The answer is the first element of the envelope's body.
constexpr size_t kAnswerDepth = 3;

void DecodeEveryText(const plat::TXmlElement& element) {
  try {
    plat::DecodeBase64(element.Text);
  } catch (const plat::ESoapAnswerError&) {
  }
  for (const plat::TXmlElement& child : element.Children) DecodeEveryText(child);
}

size_t Depth(const plat::TXmlElement& element) {
  size_t deepest = 0;
  for (const plat::TXmlElement& child : element.Children) deepest = std::max(deepest, Depth(child));
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const plat::TXmlElement answer = plat::ReadSoapAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    if (Depth(answer) + kAnswerDepth - 1 > plat::kMaxSoapAnswerDepth) __builtin_trap();
    DecodeEveryText(answer);
  } catch (const plat::ESoapFault&) {
  } catch (const plat::ESoapAnswerError&) {
  }
  return 0;
}
