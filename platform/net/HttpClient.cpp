/*
 * Each client wraps one libcurl easy handle and one Session. The constructor sets the options that
 * hold for every request. Post and Get set the method on the handle, then hand over to
 * Session::Perform, which resets the per-request state, sets the address, agent, headers and
 * timeouts, runs the transfer and turns a libcurl failure into EHttpError. The answer body flows
 * through Session::Write into Session::body, bounded by Session::limit. Since every request reuses
 * the same handle and Session, calls on one client must not overlap.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/core/Format.h"

namespace plat {

namespace {

// curl_global_init has to run once per process before any easy handle is made, and call_once keeps
// that true even when clients are constructed on several threads at once.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// tooLarge is checked before the code because a write refused by Session::Write surfaces as a
// libcurl write error, which the switch would otherwise class as Other.
THttpErrorKind KindOf(CURLcode code, bool tooLarge) {
  if (tooLarge) return THttpErrorKind::TooLarge;
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return THttpErrorKind::Connection;
    case CURLE_OPERATION_TIMEDOUT: return THttpErrorKind::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return THttpErrorKind::Protocol;
    default: return THttpErrorKind::Other;
  }
}

struct FreeHeaders {
  void operator()(curl_slist* headers) const { curl_slist_free_all(headers); }
};
using HeadersPtr = std::unique_ptr<curl_slist, FreeHeaders>;

}  // namespace

struct THttpClient::Session {
  CURL* handle = nullptr;
  std::string body;
  size_t limit = 0;
  bool tooLarge = false;
  // libcurl writes its detailed message here through CURLOPT_ERRORBUFFER; Perform clears the first
  // byte so a message left from an earlier failure is not reported again.
  char errorText[CURL_ERROR_SIZE] = {};

  // Returning fewer bytes than offered makes libcurl abort the transfer. The check runs before
  // appending, so body never grows past limit: with limit 100 and 90 bytes held, a 20-byte chunk
  // gives 110 > 100 and nothing is appended.
  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* session = static_cast<Session*>(user);
    const size_t bytes = size * count;
    if (session->body.size() + bytes > session->limit) {
      session->tooLarge = true;
      return 0;
    }
    session->body.append(data, bytes);
    return bytes;
  }

  // One request with what the client is set to, its answer body taken in up
  // to `maxResponseSize`; the method and its body are set on the handle before.
  THttpResponse Perform(const THttpClient& client, StringView url, curl_slist* headers, size_t maxResponseSize);
};

THttpClient::THttpClient() : session_(std::make_unique<Session>()) {
  InitCurlOnce();
  session_->handle = curl_easy_init();
  if (session_->handle == nullptr) throw EHttpError(THttpErrorKind::Other, u"The HTTP client cannot be created");
  CURL* h = session_->handle;
  // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters when clients run on
  // several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty name turns the cookie engine on without reading any file.
  curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Session::Write);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, session_.get());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, session_->errorText);
}

THttpClient::~THttpClient() { curl_easy_cleanup(session_->handle); }

THttpResponse THttpClient::Session::Perform(const THttpClient& client, StringView url, curl_slist* headers,
                                            size_t maxResponseSize) {
  // The Session is reused, so each request starts from an empty body, its own limit and cleared
  // flags.
  body.clear();
  limit = maxResponseSize;
  tooLarge = false;
  errorText[0] = '\0';

  const std::string address = ToUtf8(url);
  const std::string agent = ToUtf8(client.UserAgent);
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  // A value of 0 leaves libcurl with no limit for that timeout.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client.ConnectTimeout));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(client.ReceiveTimeout));

  const CURLcode code = curl_easy_perform(handle);
  // The caller frees the headers once this returns; the handle must not keep them.
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
  // Only a transfer that fails raises. An HTTP error status is not a libcurl failure here, since
  // CURLOPT_FAILONERROR is never set, so it comes back as an answer.
  if (code != CURLE_OK) {
    const char* detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    throw EHttpError(KindOf(code, tooLarge), Format(u"%s: %s", {String(url), FromUtf8(detail)}));
  }

  THttpResponse response;
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  response.Status = static_cast<int32_t>(status);
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  // The type is null when the server sent no Content-Type, and ContentType then stays empty.
  if (type != nullptr) response.ContentType = type;
  response.Body = std::move(body);
  return response;
}

THttpResponse THttpClient::Post(StringView url, std::string_view contentType, std::string_view body) {
  const std::string typeHeader = "Content-Type: " + std::string(contentType);
  // HeadersPtr frees the header list when Post returns, which is after Perform has taken it off
  // the handle.
  const HeadersPtr headers(curl_slist_append(nullptr, typeHeader.c_str()));
  // No "Expect: 100-continue" round trip before the body.
  curl_slist_append(headers.get(), "Expect:");
  CURL* h = session_->handle;
  // POSTFIELDS points into the caller's body without copying it, which holds because Perform runs
  // within this call; setting it also switches the handle to POST.
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  return session_->Perform(*this, url, headers.get(), MaxResponseSize);
}

THttpResponse THttpClient::Get(StringView url, size_t maxResponseSize) {
  // The handle may have posted before: this turns it back to GET.
  curl_easy_setopt(session_->handle, CURLOPT_HTTPGET, 1L);
  // The client's limit always caps the per-call one: with MaxResponseSize at 64 MiB and a limit of
  // 1 MiB, 1 MiB is used; the default SIZE_MAX leaves MaxResponseSize.
  return session_->Perform(*this, url, nullptr, std::min(MaxResponseSize, maxResponseSize));
}

}  // namespace plat
