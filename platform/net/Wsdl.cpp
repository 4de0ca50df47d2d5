#include "platform/net/Wsdl.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/net/XmlSaxReader.h"

namespace plat {

namespace {

constexpr char kWsdlNamespace[] = "http://schemas.xmlsoap.org/wsdl/";
constexpr char kWsdlSoap12Namespace[] = "http://schemas.xmlsoap.org/wsdl/soap12/";

constexpr TXmlBounds kWsdlBounds{u"The service description", kMaxWsdlElements, kMaxWsdlDepth};

// Where the address stands: definitions, service, port, address.
constexpr size_t kServiceDepth = 2;
constexpr size_t kPortDepth = 3;
constexpr size_t kAddressDepth = 4;

struct FreeUrl {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct FreeUrlText {
  void operator()(char* text) const { curl_free(text); }
};

std::optional<std::string> UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  const std::unique_ptr<char, FreeUrlText> owned(text);
  return std::string(text);
}

// A location that is a fragment alone names the description's own address
// (RFC 3986: the base's path and query stay), where libcurl 7.88 would drop
// the last segment of the base's path; so the fragment is set on the parsed
// base, and what that gives must still read as a whole address, as libcurl
// reads what it is handed later (a blank in the fragment does not).
bool Resolve(CURLU* url, StringView location) {
  if (!location.starts_with(u'#')) return curl_url_set(url, CURLUPART_URL, ToUtf8(location).c_str(), 0) == CURLUE_OK;
  if (curl_url_set(url, CURLUPART_FRAGMENT, ToUtf8(location.substr(1)).c_str(), 0) != CURLUE_OK) return false;
  const std::optional<std::string> address = UrlPart(url, CURLUPART_URL);
  return address && curl_url_set(url, CURLUPART_URL, address->c_str(), 0) == CURLUE_OK;
}

// The location resolved (RFC 3986) against the description's own address
// when it is relative; nothing unless the result is an http or https address.
// Only libcurl's resolution is used, since libcurl is what sends the
// requests: an address it would read otherwise is never handed to it.
std::optional<String> HttpAddress(StringView location, StringView base) {
  const std::unique_ptr<CURLU, FreeUrl> url(curl_url());
  if (!url) throw std::bad_alloc();
  // A base that does not parse leaves the handle empty, and a relative
  // location then has nothing to resolve against and does not parse either.
  curl_url_set(url.get(), CURLUPART_URL, ToUtf8(base).c_str(), 0);
  if (!Resolve(url.get(), location)) return std::nullopt;
  const std::optional<std::string> scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::optional<std::string> address = UrlPart(url.get(), CURLUPART_URL);
  return address ? std::optional<String>(FromUtf8(*address)) : std::nullopt;
}

class TWsdlReader : public TXmlSaxReader {
public:
  TWsdlReader() : TXmlSaxReader(kWsdlBounds) {}

  String Read(std::string_view xml, StringView descriptionUrl) {
    if (xml.size() > kMaxWsdlSize)
      throw EWsdlError(Format(u"The service description is larger than %d bytes", {kMaxWsdlSize}));
    if (std::optional<String> refusal = Parse(xml)) throw EWsdlError(std::move(*refusal));
    if (!location_) throw EWsdlNoSoap12Address(u"The service description gives no SOAP 1.2 address of a port");
    std::optional<String> address = HttpAddress(*location_, descriptionUrl);
    if (!address)
      throw EWsdlNoSoap12Address(u"The SOAP 1.2 address of the service description is not an http or https address");
    return std::move(*address);
  }

private:
  // Each level is set when an element of its depth starts, and an element
  // starts only below its parent's start, so each tells whether the element
  // of its depth now open is what it looks for within the levels above.
  void Start(const TXmlTag& tag) override {
    if (Depth() == 1 && !tag.Is(kWsdlNamespace, "definitions"))
      return Refuse(u"The service description is not WSDL 1.1");
    if (Depth() == kServiceDepth) inService_ = tag.Is(kWsdlNamespace, "service");
    if (Depth() == kPortDepth) inPort_ = inService_ && tag.Is(kWsdlNamespace, "port");
    if (Depth() == kAddressDepth && inPort_ && !location_ && tag.Is(kWsdlSoap12Namespace, "address")) {
      // An address's blanks collapse: one of blanks alone is none.
      const std::optional<String> location = tag.Attribute("location");
      if (!location) return;
      String trimmed = Trim(*location);
      if (!trimmed.empty()) location_ = std::move(trimmed);
    }
  }

  bool inService_ = false;
  bool inPort_ = false;
  std::optional<String> location_;
};

}  // namespace

String ReadWsdlSoap12Address(std::string_view xml, StringView descriptionUrl) {
  return TWsdlReader().Read(xml, descriptionUrl);
}

}  // namespace plat
