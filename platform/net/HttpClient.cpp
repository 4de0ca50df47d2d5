#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/core/Format.h"

namespace plat {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

}  // namespace

struct THttpClient::Session {
  CURL* handle = nullptr;
  std::string body;
  size_t limit = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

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
};

THttpClient::THttpClient() : session_(std::make_unique<Session>()) {
  InitCurlOnce();
  session_->handle = curl_easy_init();
  if (session_->handle == nullptr) throw EHttpError(THttpErrorKind::Other, u"The HTTP client cannot be created");
  CURL* h = session_->handle;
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

THttpResponse THttpClient::Post(StringView url, std::string_view contentType, std::string_view body) {
  CURL* h = session_->handle;
  session_->body.clear();
  session_->limit = MaxResponseSize;
  session_->tooLarge = false;
  session_->errorText[0] = '\0';

  const std::string address = ToUtf8(url);
  const std::string agent = ToUtf8(UserAgent);
  const std::string typeHeader = "Content-Type: " + std::string(contentType);
  curl_slist* headers = curl_slist_append(nullptr, typeHeader.c_str());
  // No "Expect: 100-continue" round trip before the body.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectTimeout));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(ReceiveTimeout));

  const CURLcode code = curl_easy_perform(h);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  if (code != CURLE_OK) {
    const char* detail = session_->errorText[0] != '\0' ? session_->errorText : curl_easy_strerror(code);
    throw EHttpError(KindOf(code, session_->tooLarge), Format(u"%s: %s", {String(url), FromUtf8(detail)}));
  }

  THttpResponse response;
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  response.Status = static_cast<int32_t>(status);
  char* type = nullptr;
  curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type);
  if (type != nullptr) response.ContentType = type;
  response.Body = std::move(session_->body);
  return response;
}

}  // namespace plat
