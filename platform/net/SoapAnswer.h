// Reading a SOAP 1.2 answer. The answer is outside data: it is parsed without
// network access, with entities left unexpanded, and an answer that declares a
// document type is refused, so an answer can neither reach out nor grow
// inside the reader. The HTTP client hands the answer over whole (bounded by
// the client's limit) and the parser takes it in one push; of it, only the
// body's first element is kept, and reading stops at the limits below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

// What an answer may hold. The answers read here are records of a few fields
// and lists of them: they nest five or six elements below the envelope (a
// fault's subcodes a few more), and a list of nine thousand records of nine
// fields stays under the element limit. Reading stops as soon as an
// answer passes either limit, so a flood of elements cannot build a tree
// larger than the limits allow, however small each element is.
inline constexpr size_t kMaxSoapAnswerElements = 100000;
inline constexpr size_t kMaxSoapAnswerDepth = 32;

// An element of the answer: its namespace, local name, the text directly in
// it and its child elements in order.
struct TXmlElement {
  String Namespace;
  String Name;
  String Text;
  std::vector<TXmlElement> Children;

  // The first child of that local name; nullptr when there is none.
  const TXmlElement* Child(StringView name) const;
  // The first child of that local name; a missing one raises ESoapAnswerError.
  const TXmlElement& Required(StringView name) const;
};

// The service reported a fault: the message is the fault's reason text.
class ESoapFault : public Exception {
public:
  ESoapFault(String code, String reason) : Exception(std::move(reason)), code_(std::move(code)) {}
  const String& Code() const { return code_; }

private:
  String code_;
};

// The answer is not a SOAP 1.2 answer that can be read.
class ESoapAnswerError : public Exception {
public:
  using Exception::Exception;
};

// The first element in the envelope's body; a fault there raises ESoapFault.
// An answer longer than the transport's default limit, or beyond the limits
// above, raises ESoapAnswerError; within them a text may be as long as the
// answer.
TXmlElement ReadSoapAnswer(std::string_view xml);

// The bytes of base64 text (blanks and line ends between the characters are
// allowed); anything else raises ESoapAnswerError.
std::string DecodeBase64(StringView text);

}  // namespace plat
