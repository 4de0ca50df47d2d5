/*
 * Converts doubles to text and back using the settings' decimal separator. FloatToStr is
 * FloatToText in general form with 15 significant digits. Reading first rewrites the text with
 * NumberScanner into a plain ASCII number, then hands that to from_chars; any failure gives false,
 * and StrToFloat turns it into EConvertError.
 */
#include <charconv>
#include <string>

#include "platform/core/Exception.h"
#include "platform/core/FloatText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

constexpr int kFloatToStrPrecision = 15;

// Rewrites the number into the C locale's plain form ("-12.5e3") for
// from_chars; an empty result means the text is not a number.
class NumberScanner {
public:
  NumberScanner(StringView text, char16_t decimalSeparator)
      : text_(text), decimalSeparator_(decimalSeparator) {}

  // Either side of the separator may be empty but not both, so ",5" and "5," pass while "," and
  // "e3" fail; "1e" fails for lack of exponent digits, and text such as "INF" has no digits and
  // fails.
  std::string Scan() {
    SkipBlanks();
    Sign();
    size_t mantissaDigits = Digits();
    if (Peek() == decimalSeparator_) {
      ++pos_;
      out_ += '.';
      mantissaDigits += Digits();
    }
    if (mantissaDigits == 0) return {};
    if (Peek() == u'E' || Peek() == u'e') {
      ++pos_;
      out_ += 'e';
      Sign();
      if (Digits() == 0) return {};
    }
    SkipBlanks();
    return pos_ == text_.size() ? out_ : std::string();
  }

private:
  char16_t Peek() const { return pos_ < text_.size() ? text_[pos_] : char16_t{0}; }

  void SkipBlanks() {
    while (Peek() == u' ') ++pos_;
  }

  void Sign() {
    // Only ASCII signs and digits are ever copied, so narrowing them to char keeps their value.
    if (Peek() == u'-' || Peek() == u'+') out_ += static_cast<char>(text_[pos_++]);
  }

  size_t Digits() {
    size_t count = 0;
    for (; Peek() >= u'0' && Peek() <= u'9'; ++count) out_ += static_cast<char>(text_[pos_++]);
    return count;
  }

  StringView text_;
  char16_t decimalSeparator_;
  size_t pos_ = 0;
  std::string out_;
};

}  // namespace

String FloatToStr(double value) {
  return FloatToText(value, ffGeneral, kFloatToStrPrecision, 0, FormatSettings());
}

bool TryStrToFloat(StringView text, double& value) {
  std::string plain = NumberScanner(text, FormatSettings().DecimalSeparator).Scan();
  if (plain.empty()) return false;
  // from_chars takes no leading "+".
  const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
  double parsed = 0;
  auto [end, error] = std::from_chars(first, plain.data() + plain.size(), parsed);
  // A value beyond the range of double, such as "1e999", makes from_chars report an error and the
  // text is refused.
  if (error != std::errc() || end != plain.data() + plain.size()) return false;
  value = parsed;
  return true;
}

double StrToFloat(StringView text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) {
    throw EConvertError(u"'" + String(text) + u"' is not a valid floating point value");
  }
  return value;
}

}  // namespace plat
