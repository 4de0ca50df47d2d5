// A SOAP 1.2 request in document style with literal parameters: the
// operation's element in the service's namespace, holding one element of text
// per parameter, inside the envelope's body, in UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/String.h"

namespace plat {

inline constexpr char kSoap12Namespace[] = "http://www.w3.org/2003/05/soap-envelope";

// The text as XML character data, UTF-8. A carriage return is written as a
// reference so that it survives the reader's line-end normalisation; a
// control character that XML cannot carry raises Exception.
std::string XmlEscape(StringView text);

// The content type that carries a SOAP 1.2 action.
std::string SoapContentType(StringView action);

class TSoapRequest {
public:
  TSoapRequest(StringView serviceNamespace, StringView operation);

  void AddText(StringView name, StringView value);
  void AddInteger(StringView name, int64_t value);
  std::string Xml() const;

private:
  std::string operation_;
  std::string serviceNamespace_;
  std::string parameters_;
};

}  // namespace plat
