// A SOAP 1.2 request in document style with literal parameters: the
// operation's element in the service's namespace, holding one element per
// parameter (a text, a number, bytes as base64, or elements of its own),
// inside the envelope's body, in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/String.h"

namespace plat {

inline constexpr char kSoap12Namespace[] = "http://www.w3.org/2003/05/soap-envelope";

// The text as XML character data, UTF-8. A carriage return is written as a
// reference so that it survives the reader's line-end normalisation; a
// control character that XML cannot carry raises Exception.
std::string XmlEscape(StringView text);

// The content type that carries a SOAP 1.2 action.
std::string SoapContentType(StringView action);

// Bytes as base64 text, without line breaks.
std::string EncodeBase64(std::string_view bytes);

// The child elements of one element, in the order they are added; they are
// in the namespace of the request.
class TSoapElements {
public:
  void AddText(StringView name, StringView value);
  void AddInteger(StringView name, int64_t value);
  void AddBytes(StringView name, std::string_view bytes);
  void AddElement(StringView name, const TSoapElements& children);

protected:
  const std::string& Content() const { return content_; }

private:
  std::string content_;
};

// The operation's parameters are its child elements.
class TSoapRequest : public TSoapElements {
public:
  TSoapRequest(StringView serviceNamespace, StringView operation);

  std::string Xml() const;

private:
  std::string operation_;
  std::string serviceNamespace_;
};

}  // namespace plat
