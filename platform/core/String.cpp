#include "platform/core/String.h"

#include <unicode/ustring.h>

namespace plat {

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

}  // namespace

String FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  // A UTF-8 text never needs more UTF-16 units than it has bytes.
  String result(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), kReplacementCharacter, nullptr, &status);
  result.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return result;
}

std::string ToUtf8(StringView text) {
  if (text.empty()) return {};
  // Each UTF-16 unit becomes at most three bytes (a pair of units four).
  std::string result(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                     static_cast<int32_t>(text.size()), kReplacementCharacter, nullptr, &status);
  result.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return result;
}

}  // namespace plat
