#include "platform/net/SoapEnvelope.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"

namespace plat {

namespace {

// Element names and namespaces are the program's own; they are escaped all
// the same, so that nothing reaches the document unescaped.
std::string Element(StringView name, const std::string& content) {
  const std::string tag = XmlEscape(name);
  return "<" + tag + ">" + content + "</" + tag + ">";
}

}  // namespace

std::string XmlEscape(StringView text) {
  String escaped;
  escaped.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&': escaped += u"&amp;"; break;
      case u'<': escaped += u"&lt;"; break;
      case u'>': escaped += u"&gt;"; break;
      case u'"': escaped += u"&quot;"; break;
      case u'\'': escaped += u"&apos;"; break;
      case u'\r': escaped += u"&#13;"; break;
      case u'\t':
      case u'\n': escaped += c; break;
      default:
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
          throw Exception(Format(u"The character #%d cannot be sent in XML", {static_cast<int32_t>(c)}));
        escaped += c;
    }
  }
  return ToUtf8(escaped);
}

std::string SoapContentType(StringView action) {
  return "application/soap+xml; charset=utf-8; action=\"" + XmlEscape(action) + "\"";
}

TSoapRequest::TSoapRequest(StringView serviceNamespace, StringView operation)
    : operation_(XmlEscape(operation)), serviceNamespace_(XmlEscape(serviceNamespace)) {}

void TSoapRequest::AddText(StringView name, StringView value) { parameters_ += Element(name, XmlEscape(value)); }

void TSoapRequest::AddInteger(StringView name, int64_t value) {
  parameters_ += Element(name, std::to_string(value));
}

std::string TSoapRequest::Xml() const {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + "<soap12:Envelope xmlns:soap12=\"" +
         kSoap12Namespace + "\"><soap12:Body><" + operation_ + " xmlns=\"" + serviceNamespace_ + "\">" +
         parameters_ + "</" + operation_ + "></soap12:Body></soap12:Envelope>";
}

}  // namespace plat
