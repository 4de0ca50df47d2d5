/*
 * Builds SOAP 1.2 requests as UTF-8 text, passing every piece of text through XmlEscape: values,
 * element names, the operation and the namespace. TSoapElements appends finished child elements to
 * its content string, and TSoapRequest::Xml wraps that content in the operation element, the body
 * and the envelope. Nesting is built bottom-up: a child TSoapElements is filled first, then added
 * whole with AddElement, which copies its content as it is at that moment.
 */
#include "platform/net/SoapEnvelope.h"

#include <algorithm>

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
  // This only reserves the least that is needed; each escape makes the result longer.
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
        // Apart from tab and line feed, code units below 0x20 and U+FFFE or U+FFFF are outside XML
        // 1.0's characters, so they raise here instead of producing a document a reader would
        // reject.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
          throw Exception(Format(u"The character #%d cannot be sent in XML", {static_cast<int32_t>(c)}));
        escaped += c;
    }
  }
  return ToUtf8(escaped);
}

std::string SoapContentType(StringView action) {
  // A double quote in the action becomes &quot; and so cannot close the quoted parameter early.
  return "application/soap+xml; charset=utf-8; action=\"" + XmlEscape(action) + "\"";
}

std::string EncodeBase64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr size_t kGroupBytes = 3;
  constexpr size_t kGroupChars = 4;
  constexpr uint32_t kSixBits = 0x3F;
  // The text is sized and filled with '=' up front, 4 characters for each started group of 3
  // bytes, so 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupChars, '=');
  char* out = text.data();
  for (size_t i = 0; i < bytes.size(); i += kGroupBytes, out += kGroupChars) {
    // With 5 bytes the second group has present = 2, so it writes three characters and keeps one
    // '='.
    const size_t present = std::min(kGroupBytes, bytes.size() - i);
    uint32_t group = 0;
    // The missing bytes of a last group count as zero, so the shifts below are the same for every
    // group.
    for (size_t j = 0; j < kGroupBytes; ++j)
      group = (group << 8) | (j < present ? static_cast<uint8_t>(bytes[i + j]) : 0u);
    // A group of n bytes gives n + 1 characters; padding fills the rest.
    for (size_t j = 0; j <= present; ++j) out[j] = kAlphabet[(group >> (6 * (kGroupChars - 1 - j))) & kSixBits];
  }
  return text;
}

void TSoapElements::AddText(StringView name, StringView value) { content_ += Element(name, XmlEscape(value)); }

// std::to_string gives decimal digits with an optional leading minus, which need no escaping.
void TSoapElements::AddInteger(StringView name, int64_t value) { content_ += Element(name, std::to_string(value)); }

void TSoapElements::AddBytes(StringView name, std::string_view bytes) { content_ += Element(name, EncodeBase64(bytes)); }

void TSoapElements::AddElement(StringView name, const TSoapElements& children) {
  // The children's content is already escaped and goes in unchanged.
  content_ += Element(name, children.content_);
}

// Both are escaped once here, so Xml inserts them as they are.
TSoapRequest::TSoapRequest(StringView serviceNamespace, StringView operation)
    : operation_(XmlEscape(operation)), serviceNamespace_(XmlEscape(serviceNamespace)) {}

std::string TSoapRequest::Xml() const {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + "<soap12:Envelope xmlns:soap12=\"" +
         kSoap12Namespace + "\"><soap12:Body><" + operation_ + " xmlns=\"" + serviceNamespace_ + "\">" +
         Content() + "</" + operation_ + "></soap12:Body></soap12:Envelope>";
}

}  // namespace plat
