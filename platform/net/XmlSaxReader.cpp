#include "platform/net/XmlSaxReader.h"

#include <libxml/parserInternals.h>

#include <climits>
#include <mutex>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/net/HttpClient.h"

namespace plat {

namespace {

// The parser takes the document's length as an int.
static_assert(kDefaultMaxResponseSize <= static_cast<size_t>(INT_MAX));

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The fields of one attribute in what the parser reports.
constexpr int kAttributeFields = 5;
constexpr int kAttributeName = 0;
constexpr int kAttributeUri = 2;
constexpr int kAttributeValue = 3;
constexpr int kAttributeValueEnd = 4;

// With entities left unexpanded the parser hands an ampersand of a value on
// as this reference, and every other reference decoded.
constexpr char16_t kAmpersandReference[] = u"&#38;";

// The document is UTF-8, as the protocols read here have it, whatever it
// declares (a byte order mark before it is passed over). The network is off
// and errors are reported to the caller, not printed. A text may be as long as
// the document (the huge option lifts libxml2's own limit of ten million
// bytes), and the document's length is bounded by the transport's limit. No
// DTD is loaded and no entity substituted: the reader refuses a document type
// and keeps no entity declarations.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                               XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC;

}  // namespace

String FromXml(const xmlChar* text) {
  return text == nullptr ? String() : FromUtf8(reinterpret_cast<const char*>(text));
}

bool TXmlTag::Is(const char* uri, const char* name) const {
  return Uri != nullptr && xmlStrEqual(Uri, BAD_CAST uri) && xmlStrEqual(Name, BAD_CAST name);
}

std::optional<String> TXmlTag::Attribute(const char* name) const {
  for (int i = 0; i < AttributeCount; ++i) {
    const xmlChar** attribute = Attributes + static_cast<ptrdiff_t>(i) * kAttributeFields;
    if (attribute[kAttributeUri] != nullptr || !xmlStrEqual(attribute[kAttributeName], BAD_CAST name)) continue;
    const auto* value = reinterpret_cast<const char*>(attribute[kAttributeValue]);
    const auto* end = reinterpret_cast<const char*>(attribute[kAttributeValueEnd]);
    return StringReplace(FromUtf8(std::string_view(value, static_cast<size_t>(end - value))), kAmpersandReference, u"&",
                         rfReplaceAll);
  }
  return std::nullopt;
}

TXmlSaxReader::TXmlSaxReader(const TXmlBounds& bounds) : bounds_(bounds) {
  handler_.initialized = XML_SAX2_MAGIC;
  handler_.startElementNs = &TXmlSaxReader::OnStart;
  handler_.endElementNs = &TXmlSaxReader::OnEnd;
  handler_.characters = &TXmlSaxReader::OnCharacters;
  handler_.ignorableWhitespace = &TXmlSaxReader::OnCharacters;
  handler_.cdataBlock = &TXmlSaxReader::OnCharacters;
  handler_.internalSubset = &TXmlSaxReader::OnDocumentType;
  handler_.serror = &TXmlSaxReader::OnError;
}

TXmlSaxReader::~TXmlSaxReader() = default;

std::optional<String> TXmlSaxReader::Parse(std::string_view xml) {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  if (xml.size() > kDefaultMaxResponseSize) return Say(Format(u"is larger than %d bytes", {kDefaultMaxResponseSize}));
  if (xml.starts_with(kUtf8ByteOrderMark)) xml.remove_prefix(kUtf8ByteOrderMark.size());
  parser_.reset(xmlCreatePushParserCtxt(&handler_, this, nullptr, 0, nullptr));
  if (!parser_) return Say(u"cannot be read");
  xmlSwitchEncoding(parser_.get(), XML_CHAR_ENCODING_UTF8);
  xmlCtxtUseOptions(parser_.get(), kParseOptions);
  xmlParseChunk(parser_.get(), xml.data(), static_cast<int>(xml.size()), 1);
  if (refusal_) return refusal_;
  if (parser_->wellFormed == 0) return Say(u"is not well-formed XML");
  return std::nullopt;
}

void TXmlSaxReader::Refuse(String why) {
  if (!refusal_) refusal_ = std::move(why);
  xmlStopParser(parser_.get());
}

void TXmlSaxReader::OnStart(void* reader, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri, int,
                            const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
  TXmlSaxReader& self = Of(reader);
  ++self.elements_;
  ++self.depth_;
  if (self.elements_ > self.bounds_.MaxElements)
    return self.Refuse(self.Say(Format(u"has more than %d elements", {self.bounds_.MaxElements})));
  if (self.depth_ > self.bounds_.MaxDepth)
    return self.Refuse(self.Say(Format(u"nests its elements more than %d deep", {self.bounds_.MaxDepth})));
  self.Start({name, prefix, uri, attributeCount, attributes});
}

void TXmlSaxReader::OnEnd(void* reader, const xmlChar*, const xmlChar*, const xmlChar*) {
  TXmlSaxReader& self = Of(reader);
  self.End();
  --self.depth_;
}

void TXmlSaxReader::OnCharacters(void* reader, const xmlChar* text, int length) {
  Of(reader).Characters(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length)));
}

void TXmlSaxReader::OnDocumentType(void* reader, const xmlChar*, const xmlChar*, const xmlChar*) {
  TXmlSaxReader& self = Of(reader);
  self.Refuse(self.Say(u"declares a document type"));
}

String TXmlSaxReader::Say(StringView what) const { return String(bounds_.Document) + u" " + String(what); }

}  // namespace plat
