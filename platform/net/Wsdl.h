// Reading a web service's description (WSDL 1.1) for the address that a
// proxy sends its SOAP 1.2 requests to. The description is outside data and
// is read as a SOAP answer is (see XmlSaxReader.h): no network, entities
// left unexpanded, a document type refused, reading stopped at the limits
// below; of the whole description only that address is kept.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

// What a description may hold. Each operation of a service takes a few dozen
// elements across its messages, port types and bindings, and its types a
// few more each, so a service of hundreds of operations stays far under the
// size and element limits; a schema's types nested inside types go deeper
// than any answer does. The size limit also bounds the parser's time: it
// checks one tag's attributes against each other in time that grows with the
// square of their number.
inline constexpr size_t kMaxWsdlSize = size_t{1} << 20;
inline constexpr size_t kMaxWsdlElements = 100000;
inline constexpr size_t kMaxWsdlDepth = 64;

// The description cannot be read: not XML, not WSDL 1.1, or refused.
class EWsdlError : public Exception {
public:
  using Exception::Exception;
};

// The description reads, but gives no SOAP 1.2 address of a port.
class EWsdlNoSoap12Address : public EWsdlError {
public:
  using EWsdlError::EWsdlError;
};

// The SOAP 1.2 address of the first port, among the description's services,
// whose location is not blank. The location is trimmed (an address's blanks
// collapse) and, when relative, resolved against `descriptionUrl`, the
// address the description was fetched from (a fragment alone names that
// address itself); the result must be an http or https address. Raises
// EWsdlError (or its subclass).
String ReadWsdlSoap12Address(std::string_view xml, StringView descriptionUrl);

}  // namespace plat
