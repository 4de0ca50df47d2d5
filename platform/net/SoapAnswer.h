// Reading a SOAP 1.2 answer. The answer is outside data: it is parsed without
// network access, with entities left unexpanded, and an answer that declares a
// document type is refused, so an answer can neither reach out nor grow
// inside the reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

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
TXmlElement ReadSoapAnswer(std::string_view xml);

// The bytes of base64 text (blanks and line ends between the characters are
// allowed); anything else raises ESoapAnswerError.
std::string DecodeBase64(StringView text);

}  // namespace plat
