#include "platform/net/SoapAnswer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>
#include <mutex>

#include "platform/net/SoapEnvelope.h"

namespace plat {

namespace {

// No DTD is loaded and no entity is substituted (neither option is given);
// the network is off, and errors are reported to the caller, not printed.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

struct FreeDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, FreeDoc>;

String FromXml(const xmlChar* text) {
  return text == nullptr ? String() : FromUtf8(reinterpret_cast<const char*>(text));
}

bool IsSoapElement(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
         xmlStrEqual(node->ns->href, BAD_CAST kSoap12Namespace) && xmlStrEqual(node->name, BAD_CAST name);
}

const xmlNode* FirstElement(const xmlNode* parent) {
  for (const xmlNode* child = parent->children; child != nullptr; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return child;
  return nullptr;
}

// The parser bounds the depth of what it accepts, and so the recursion here.
TXmlElement Convert(const xmlNode* node) {
  TXmlElement element;
  element.Name = FromXml(node->name);
  if (node->ns != nullptr) element.Namespace = FromXml(node->ns->href);
  std::string text;
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE)
      element.Children.push_back(Convert(child));
    else if (child->type == XML_TEXT_NODE && child->content != nullptr)
      text += reinterpret_cast<const char*>(child->content);
    else if (child->type == XML_ENTITY_REF_NODE)
      throw ESoapAnswerError(u"The answer refers to an entity");
  }
  element.Text = FromUtf8(text);
  return element;
}

[[noreturn]] void RaiseFault(const TXmlElement& fault) {
  String code;
  if (const TXmlElement* c = fault.Child(u"Code"))
    if (const TXmlElement* value = c->Child(u"Value")) code = value->Text;
  String reason;
  if (const TXmlElement* r = fault.Child(u"Reason"))
    if (const TXmlElement* text = r->Child(u"Text")) reason = text->Text;
  throw ESoapFault(code, reason.empty() ? String(u"SOAP fault ") + code : reason);
}

int Base64Value(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

bool IsXmlBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

const TXmlElement* TXmlElement::Child(StringView name) const {
  for (const TXmlElement& child : Children)
    if (child.Name == name) return &child;
  return nullptr;
}

const TXmlElement& TXmlElement::Required(StringView name) const {
  const TXmlElement* child = Child(name);
  if (child == nullptr) throw ESoapAnswerError(u"The element " + Name + u" has no " + String(name));
  return *child;
}

TXmlElement ReadSoapAnswer(std::string_view xml) {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  if (xml.size() > static_cast<size_t>(INT_MAX)) throw ESoapAnswerError(u"The answer is too large");
  const DocPtr doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", kParseOptions));
  if (!doc) throw ESoapAnswerError(u"The answer is not well-formed XML");
  if (doc->intSubset != nullptr || doc->extSubset != nullptr)
    throw ESoapAnswerError(u"The answer declares a document type");
  const xmlNode* envelope = xmlDocGetRootElement(doc.get());
  if (!IsSoapElement(envelope, "Envelope")) throw ESoapAnswerError(u"The answer is not a SOAP 1.2 envelope");
  const xmlNode* body = nullptr;
  for (const xmlNode* child = envelope->children; child != nullptr && body == nullptr; child = child->next)
    if (IsSoapElement(child, "Body")) body = child;
  if (body == nullptr) throw ESoapAnswerError(u"The SOAP envelope has no body");
  const xmlNode* first = FirstElement(body);
  if (first == nullptr) throw ESoapAnswerError(u"The SOAP body is empty");
  TXmlElement answer = Convert(first);
  if (IsSoapElement(first, "Fault")) RaiseFault(answer);
  return answer;
}

std::string DecodeBase64(StringView text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t buffer = 0;
  int bits = 0;
  size_t padding = 0;
  for (const char16_t c : text) {
    if (IsXmlBlank(c)) continue;
    if (c == u'=') {
      ++padding;
      continue;
    }
    const int value = Base64Value(c);
    if (value < 0 || padding > 0) throw ESoapAnswerError(u"The answer's binary data is not base64");
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  // What is left must be the zero bits of a final group and its padding.
  const bool complete = bits == 0 ? padding == 0 : (bits == 4 && padding == 2) || (bits == 2 && padding == 1);
  if (!complete || (buffer & ((1u << bits) - 1)) != 0)
    throw ESoapAnswerError(u"The answer's binary data is not base64");
  return bytes;
}

}  // namespace plat
