#include "platform/net/Wsdl.h"

#include <optional>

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

class TWsdlReader : public TXmlSaxReader {
public:
  TWsdlReader() : TXmlSaxReader(kWsdlBounds) {}

  String Read(std::string_view xml) {
    if (std::optional<String> refusal = Parse(xml)) throw EWsdlError(std::move(*refusal));
    if (!address_) throw EWsdlNoSoap12Address(u"The service description gives no SOAP 1.2 address of a port");
    return std::move(*address_);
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
    if (Depth() == kAddressDepth && inPort_ && !address_ && tag.Is(kWsdlSoap12Namespace, "address")) {
      std::optional<String> location = tag.Attribute("location");
      if (location && !location->empty()) address_ = std::move(location);
    }
  }

  bool inService_ = false;
  bool inPort_ = false;
  std::optional<String> address_;
};

}  // namespace

String ReadWsdlSoap12Address(std::string_view xml) { return TWsdlReader().Read(xml); }

}  // namespace plat
