// The parser that every reader of outside XML here stands on (SOAP answers,
// service descriptions). A document is parsed without network access, with
// entities left unexpanded, and one that declares a document type is refused,
// so a document can neither reach out nor grow inside the reader. The HTTP
// client hands a document over whole, its size bounded by the client's limit,
// and it is parsed in one push; reading stops at the first element past the
// reader's limits, so a flood of elements cannot make a reader keep more than
// the limits allow, however small each element is. It names libxml2's types,
// so only platform/net's own sources include it.
#pragma once

#include <libxml/parser.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/String.h"

namespace plat {

// An element's start as the parser reports it; the pointers are the parser's
// and live only as long as the call.
struct TXmlTag {
  const xmlChar* Name = nullptr;
  const xmlChar* Prefix = nullptr;
  const xmlChar* Uri = nullptr;
  int AttributeCount = 0;
  // Five pointers an attribute: local name, prefix, namespace, value start
  // and value end.
  const xmlChar** Attributes = nullptr;

  bool Is(const char* uri, const char* name) const;
  // The value of the attribute of that local name and no namespace; nullopt
  // when the element has none.
  std::optional<String> Attribute(const char* name) const;
};

// How a reader's texts name the document, and how much of it it takes.
struct TXmlBounds {
  const char16_t* Document = u"";
  size_t MaxElements = 0;
  size_t MaxDepth = 0;
};

String FromXml(const xmlChar* text);

class TXmlSaxReader {
public:
  TXmlSaxReader(const TXmlSaxReader&) = delete;
  TXmlSaxReader& operator=(const TXmlSaxReader&) = delete;

protected:
  explicit TXmlSaxReader(const TXmlBounds& bounds);
  virtual ~TXmlSaxReader();

  // Reads the whole document: why it was refused, or nothing when it was read.
  std::optional<String> Parse(std::string_view xml);
  // Stops the reading; the first reason given is the one reported.
  void Refuse(String why);
  // The depth of the element being started or ended; the root's is 1.
  size_t Depth() const { return depth_; }

private:
  struct FreeParser {
    void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
  };

  virtual void Start(const TXmlTag& tag) = 0;
  virtual void End() {}
  virtual void Characters(std::string_view) {}

  static TXmlSaxReader& Of(void* reader) { return *static_cast<TXmlSaxReader*>(reader); }
  static void OnStart(void* reader, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri, int,
                      const xmlChar**, int attributeCount, int, const xmlChar** attributes);
  static void OnEnd(void* reader, const xmlChar*, const xmlChar*, const xmlChar*);
  static void OnCharacters(void* reader, const xmlChar* text, int length);
  static void OnDocumentType(void* reader, const xmlChar*, const xmlChar*, const xmlChar*);
  static void OnError(void*, xmlErrorPtr) {}

  String Say(StringView what) const;

  TXmlBounds bounds_;
  xmlSAXHandler handler_{};
  std::unique_ptr<xmlParserCtxt, FreeParser> parser_;
  size_t elements_ = 0;
  size_t depth_ = 0;
  std::optional<String> refusal_;
};

}  // namespace plat
