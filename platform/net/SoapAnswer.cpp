#include "platform/net/SoapAnswer.h"

#include <optional>

#include "platform/net/SoapEnvelope.h"
#include "platform/net/XmlSaxReader.h"

namespace plat {

namespace {

// The element of the envelope's body that is the answer.
constexpr size_t kAnswerDepth = 3;

constexpr TXmlBounds kAnswerBounds{u"The answer", kMaxSoapAnswerElements, kMaxSoapAnswerDepth};

// Builds the first element of the envelope's body while the parser reads the
// answer, and stops the parser at the first thing it refuses. Only the
// answer's elements are kept; the rest is counted and passed over.
class TAnswerReader : public TXmlSaxReader {
public:
  TAnswerReader() : TXmlSaxReader(kAnswerBounds) {}

  TXmlElement Read(std::string_view xml) {
    if (std::optional<String> refusal = Parse(xml)) throw ESoapAnswerError(std::move(*refusal));
    if (!bodySeen_) throw ESoapAnswerError(u"The SOAP envelope has no body");
    if (!answerSeen_) throw ESoapAnswerError(u"The SOAP body is empty");
    return std::move(answer_);
  }

private:
  void Start(const TXmlTag& tag) override {
    if (Depth() == 1 && !tag.Is(kSoap12Namespace, "Envelope")) return Refuse(u"The answer is not a SOAP 1.2 envelope");
    if (Depth() == kAnswerDepth - 1 && !bodySeen_ && tag.Is(kSoap12Namespace, "Body")) {
      bodySeen_ = true;
      inBody_ = true;
    }
    TXmlElement* element = nullptr;
    if (!open_.empty()) {
      element = &open_.back()->Children.emplace_back();
    } else if (Depth() == kAnswerDepth && inBody_ && !answerSeen_) {
      answerSeen_ = true;
      element = &answer_;
    }
    if (element == nullptr) return;
    // A prefix that names no namespace stays part of the name.
    element->Name = tag.Uri == nullptr && tag.Prefix != nullptr ? FromXml(tag.Prefix) + u":" + FromXml(tag.Name)
                                                                : FromXml(tag.Name);
    element->Namespace = FromXml(tag.Uri);
    open_.push_back(element);
    texts_.emplace_back();
  }

  void End() override {
    if (!open_.empty()) {
      open_.back()->Text = FromUtf8(texts_.back());
      open_.pop_back();
      texts_.pop_back();
    }
    if (Depth() == kAnswerDepth - 1) inBody_ = false;
  }

  void Characters(std::string_view text) override {
    if (!open_.empty()) texts_.back().append(text);
  }

  bool bodySeen_ = false;
  bool inBody_ = false;
  bool answerSeen_ = false;
  TXmlElement answer_;
  // The answer's elements that are open, innermost last, with their text so
  // far. A child is added only to the innermost one, so the addresses of the
  // others stay valid.
  std::vector<TXmlElement*> open_;
  std::vector<std::string> texts_;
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
