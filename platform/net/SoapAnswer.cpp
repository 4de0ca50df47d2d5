#include "platform/net/SoapAnswer.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/Format.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SoapEnvelope.h"

namespace plat {

namespace {

// The parser takes the answer's length as an int.
static_assert(kDefaultMaxResponseSize <= static_cast<size_t>(INT_MAX));

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The element of the envelope's body that is the answer.
constexpr size_t kAnswerDepth = 3;

// The answer is UTF-8, as the protocol has it, whatever it declares (a byte
// order mark before it is passed over). The network is off and errors are
// reported to the caller, not printed. A text may be as long as the answer
// (the huge option lifts libxml2's own limit of ten million bytes), and the
// answer's length is bounded by the transport's limit. No DTD is loaded and
// no entity substituted: the reader refuses a document type and keeps no
// entity declarations.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                               XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC;

struct FreeParser {
  void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};
using ParserPtr = std::unique_ptr<xmlParserCtxt, FreeParser>;

String FromXml(const xmlChar* text) {
  return text == nullptr ? String() : FromUtf8(reinterpret_cast<const char*>(text));
}

bool IsSoapElement(const xmlChar* name, const xmlChar* uri, const char* expected) {
  return uri != nullptr && xmlStrEqual(uri, BAD_CAST kSoap12Namespace) && xmlStrEqual(name, BAD_CAST expected);
}

// Builds the first element of the envelope's body while the parser streams
// the answer, and stops the parser at the first thing it refuses. Only the
// answer's elements are kept; the rest is counted and passed over.
class TAnswerReader {
public:
  TAnswerReader() {
    handler_.initialized = XML_SAX2_MAGIC;
    handler_.startElementNs = &TAnswerReader::StartElement;
    handler_.endElementNs = &TAnswerReader::EndElement;
    handler_.characters = &TAnswerReader::Characters;
    handler_.ignorableWhitespace = &TAnswerReader::Characters;
    handler_.cdataBlock = &TAnswerReader::Characters;
    handler_.internalSubset = &TAnswerReader::DocumentType;
    handler_.serror = &TAnswerReader::Error;
  }

  TAnswerReader(const TAnswerReader&) = delete;
  TAnswerReader& operator=(const TAnswerReader&) = delete;

  TXmlElement Read(std::string_view xml) {
    if (xml.starts_with(kUtf8ByteOrderMark)) xml.remove_prefix(kUtf8ByteOrderMark.size());
    parser_ = ParserPtr(xmlCreatePushParserCtxt(&handler_, this, nullptr, 0, nullptr));
    if (!parser_) throw ESoapAnswerError(u"The answer cannot be read");
    xmlSwitchEncoding(parser_.get(), XML_CHAR_ENCODING_UTF8);
    xmlCtxtUseOptions(parser_.get(), kParseOptions);
    xmlParseChunk(parser_.get(), xml.data(), static_cast<int>(xml.size()), 1);
    if (refusal_) throw ESoapAnswerError(*refusal_);
    if (parser_->wellFormed == 0) throw ESoapAnswerError(u"The answer is not well-formed XML");
    if (!bodySeen_) throw ESoapAnswerError(u"The SOAP envelope has no body");
    if (!answerSeen_) throw ESoapAnswerError(u"The SOAP body is empty");
    return std::move(answer_);
  }

private:
  static TAnswerReader& Of(void* reader) { return *static_cast<TAnswerReader*>(reader); }

  static void StartElement(void* reader, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri, int,
                           const xmlChar**, int, int, const xmlChar**) {
    Of(reader).Start(name, prefix, uri);
  }
  static void EndElement(void* reader, const xmlChar*, const xmlChar*, const xmlChar*) { Of(reader).End(); }
  static void Characters(void* reader, const xmlChar* text, int length) {
    TAnswerReader& self = Of(reader);
    if (!self.open_.empty()) self.texts_.back().append(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
  }
  static void DocumentType(void* reader, const xmlChar*, const xmlChar*, const xmlChar*) {
    Of(reader).Refuse(u"The answer declares a document type");
  }
  static void Error(void*, xmlErrorPtr) {}

  void Start(const xmlChar* name, const xmlChar* prefix, const xmlChar* uri) {
    ++elements_;
    ++depth_;
    if (elements_ > kMaxSoapAnswerElements)
      return Refuse(Format(u"The answer has more than %d elements", {kMaxSoapAnswerElements}));
    if (depth_ > kMaxSoapAnswerDepth)
      return Refuse(Format(u"The answer nests its elements more than %d deep", {kMaxSoapAnswerDepth}));
    if (depth_ == 1 && !IsSoapElement(name, uri, "Envelope"))
      return Refuse(u"The answer is not a SOAP 1.2 envelope");
    if (depth_ == kAnswerDepth - 1 && !bodySeen_ && IsSoapElement(name, uri, "Body")) {
      bodySeen_ = true;
      inBody_ = true;
    }
    TXmlElement* element = nullptr;
    if (!open_.empty()) {
      element = &open_.back()->Children.emplace_back();
    } else if (depth_ == kAnswerDepth && inBody_ && !answerSeen_) {
      answerSeen_ = true;
      element = &answer_;
    }
    if (element == nullptr) return;
    // A prefix that names no namespace stays part of the name.
    element->Name = uri == nullptr && prefix != nullptr ? FromXml(prefix) + u":" + FromXml(name) : FromXml(name);
    element->Namespace = FromXml(uri);
    open_.push_back(element);
    texts_.emplace_back();
  }

  void End() {
    if (!open_.empty()) {
      open_.back()->Text = FromUtf8(texts_.back());
      open_.pop_back();
      texts_.pop_back();
    }
    if (depth_ == kAnswerDepth - 1) inBody_ = false;
    --depth_;
  }

  void Refuse(String why) {
    if (!refusal_) refusal_ = std::move(why);
    xmlStopParser(parser_.get());
  }

  xmlSAXHandler handler_{};
  ParserPtr parser_;
  size_t elements_ = 0;
  size_t depth_ = 0;
  bool bodySeen_ = false;
  bool inBody_ = false;
  bool answerSeen_ = false;
  TXmlElement answer_;
  // The answer's elements that are open, innermost last, with their text so
  // far. A child is added only to the innermost one, so the addresses of the
  // others stay valid.
  std::vector<TXmlElement*> open_;
  std::vector<std::string> texts_;
  std::optional<String> refusal_;
};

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
  if (xml.size() > kDefaultMaxResponseSize)
    throw ESoapAnswerError(Format(u"The answer is larger than %d bytes", {kDefaultMaxResponseSize}));
  TXmlElement answer = TAnswerReader().Read(xml);
  if (answer.Namespace == FromUtf8(kSoap12Namespace) && answer.Name == u"Fault") RaiseFault(answer);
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
