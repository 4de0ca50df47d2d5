/*
 * Converts between 16-bit text and code-page bytes with iconv, treating UTF-8 separately through
 * ToUtf8 and FromUtf8. Converter opens one iconv handle per call and runs the input through a
 * fixed buffer. Each unit iconv rejects is skipped by a caller-supplied byte count and replaced
 * with a question mark, so conversion never fails because of the text.
 */
#include "platform/core/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/String.h"

namespace plat {

namespace {

// Native byte order matches the char16_t data in memory, so no byte-order mark is needed.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One conversion with iconv, closed when done.
class Converter {
public:
  // iconv_open signals failure with (iconv_t)-1, which here means an unknown code page.
  Converter(const char* to, const char* from, int codePage) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw EConvertError(Format(u"Code page %d is not supported", {codePage}));
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // Converts all of `input`; a unit that cannot be converted is skipped
  // (`skip(position)` tells how many bytes) and `replacement` is written instead.
  template <typename Skip>
  std::string Run(std::string_view input, std::string_view replacement, Skip skip) {
    std::string output;
    char buffer[256];
    // iconv's interface takes char** but only advances the pointer over the input.
    auto* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
      char* out = buffer;
      size_t outLeft = sizeof buffer;
      size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      // errno is saved before append can change it.
      int error = errno;
      // Whatever iconv produced is kept, even when it stopped on an error.
      output.append(buffer, out);
      // On E2BIG the buffer was full, and the loop runs again to drain it. A call that did not
      // fail has consumed all input, which ends the loop.
      if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
      // EILSEQ: not convertible here; EINVAL: cut off at the end.
      size_t skipped = std::min(inLeft, skip(std::string_view(in, inLeft)));
      in += skipped;
      inLeft -= skipped;
      // One replacement for each skipped unit.
      output.append(replacement);
    }
    return output;
  }

private:
  iconv_t handle_;
};

std::string IconvName(int codePage) {
  // Code page 0 becomes "CP1250" and 1252 becomes "CP1252".
  return "CP" + std::to_string(codePage == kAnsiCodePage ? kSystemAnsiCodePage : codePage);
}

bool IsUtf8(int codePage) { return codePage == kUtf8CodePage; }

bool IsLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The bytes of one character of UTF-16 text: a surrogate pair, or one unit.
size_t Utf16CharBytes(std::string_view rest) {
  // A pair needs four bytes; memcpy reads units from bytes that may be unaligned.
  if (rest.size() >= 4) {
    char16_t first, second;
    std::memcpy(&first, rest.data(), 2);
    std::memcpy(&second, rest.data() + 2, 2);
    // An unconvertible pair becomes one "?", and a lone surrogate is skipped as two bytes.
    if (IsLeadSurrogate(first) && IsTrailSurrogate(second)) return 4;
  }
  return 2;
}

}  // namespace

std::string ToCodePage(StringView text, int codePage) {
  if (IsUtf8(codePage)) return ToUtf8(text);
  std::string name = IconvName(codePage);
  Converter converter(name.c_str(), kUtf16, codePage);
  // n characters are passed as 2n bytes in native order, matching kUtf16.
  std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  // "?" is one byte, the replacement in the target code page.
  return converter.Run(bytes, "?", Utf16CharBytes);
}

String FromCodePage(std::string_view bytes, int codePage) {
  if (IsUtf8(codePage)) return FromUtf8(bytes);
  std::string name = IconvName(codePage);
  Converter converter(kUtf16, name.c_str(), codePage);
  // The replacement must be a UTF-16 unit in native order, since the output is UTF-16.
  static constexpr char16_t kQuestionMark = u'?';
  std::string converted = converter.Run(
      bytes, std::string_view(reinterpret_cast<const char*>(&kQuestionMark), sizeof kQuestionMark),
      [](std::string_view) -> size_t { return 1; });
  // Two bytes of output make one character.
  String text(converted.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), converted.data(), text.size() * sizeof(char16_t));
  return text;
}

std::string ToAnsi(StringView text) { return ToCodePage(text, kAnsiCodePage); }

String FromAnsi(std::string_view bytes) { return FromCodePage(bytes, kAnsiCodePage); }

}  // namespace plat
