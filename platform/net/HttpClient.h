// An HTTP client session: one connection cache and one cookie store for all of
// its requests, as the platform's web transport keeps them between the calls
// of a SOAP proxy. Only http and https are spoken and redirects are not
// followed, so an address from configuration cannot lead anywhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

// The largest answer body a client takes in unless told otherwise, in bytes:
// room for the largest file that a web service hands over in one answer.
inline constexpr size_t kDefaultMaxResponseSize = size_t{64} << 20;

enum class THttpErrorKind { Connection, Timeout, Protocol, TooLarge, Other };

class EHttpError : public Exception {
public:
  EHttpError(THttpErrorKind kind, String message) : Exception(std::move(message)), kind_(kind) {}
  THttpErrorKind Kind() const { return kind_; }

private:
  THttpErrorKind kind_;
};

struct THttpResponse {
  int32_t Status = 0;
  std::string ContentType;
  std::string Body;
};

class THttpClient {
public:
  THttpClient();
  ~THttpClient();
  THttpClient(const THttpClient&) = delete;
  THttpClient& operator=(const THttpClient&) = delete;

  String UserAgent;
  // Milliseconds to establish the connection, and for the whole request.
  int32_t ConnectTimeout = 15000;
  int32_t ReceiveTimeout = 60000;
  // The largest answer body taken in, in bytes.
  size_t MaxResponseSize = kDefaultMaxResponseSize;

  // Any HTTP status is an answer; only a request that gets none raises. A GET
  // takes in no more than the smaller of MaxResponseSize and its own limit.
  THttpResponse Post(StringView url, std::string_view contentType, std::string_view body);
  THttpResponse Get(StringView url, size_t maxResponseSize = SIZE_MAX);

private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace plat
