/*
 * Carries out Format: Formatter copies literal text and, at each '%', reads a Spec, takes the next
 * argument, converts it by the type letter and pads the result with blanks to the width. Its
 * shared state is pos_ in the format and next_ in the arguments; "*" and an index both move next_,
 * so later specifiers continue after them. Integers go through Digits and ZeroPadded, floats
 * through FloatToText with settings fetched once per call. Every error raises EConvertError
 * quoting the whole format.
 */
#include "platform/core/Format.h"

#include <cstddef>
#include <optional>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/FloatText.h"
#include "platform/core/FormatSettings.h"

namespace plat {

namespace {

// Wider fields than this are a broken format, not a wish for megabytes of blanks.
constexpr int kMaxField = 1 << 20;
// %e and %g default to 15 significant digits; %f, %n and %m round 18 significant digits to 2
// decimals by default, with %m using the currency decimals instead.
constexpr int kDefaultFloatPrecision = 15;
constexpr int kFixedPrecision = 18;
constexpr int kDefaultDecimals = 2;
constexpr int kExponentDigits = 3;

struct Spec {
  bool leftJustify = false;
  std::optional<int> width;
  std::optional<int> precision;
  char16_t type = 0;
};

// Digits are put in front from the lowest one; the do-while makes 0 give "0".
String Digits(uint64_t value, int base) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  String text;
  do {
    text.insert(text.begin(), kDigits[value % base]);
    value /= base;
  } while (value != 0);
  return text;
}

// Precision is a least digit count: 42 with 5 gives "00042"; the sign is added afterwards, so -42
// gives "-00042".
String ZeroPadded(String digits, std::optional<int> precision) {
  if (precision && *precision > static_cast<int>(digits.size())) {
    digits.insert(0, *precision - digits.size(), u'0');
  }
  return digits;
}

class Formatter {
public:
  Formatter(StringView format, std::span<const FormatArg> args)
      : format_(format), args_(args), settings_(FormatSettings()) {}

  String Run() {
    while (pos_ < format_.size()) {
      // When no '%' is left, npos makes substr copy the rest of the format.
      size_t percent = format_.find(u'%', pos_);
      out_.append(format_.substr(pos_, percent - pos_));
      if (percent == StringView::npos) break;
      pos_ = percent + 1;
      FormatOne();
    }
    return std::move(out_);
  }

private:
  [[noreturn]] void Invalid() const {
    throw EConvertError(u"Format '" + String(format_) + u"' invalid or incompatible with argument");
  }

  [[noreturn]] void Missing() const {
    throw EConvertError(u"No argument for format '" + String(format_) + u"'");
  }

  char16_t Peek() const { return pos_ < format_.size() ? format_[pos_] : char16_t{0}; }

  const FormatArg& TakeArg() {
    if (next_ >= args_.size()) Missing();
    return args_[next_++];
  }

  // The "*" argument must be an integer within plus or minus kMaxField.
  int TakeIntArg() {
    const FormatArg& arg = TakeArg();
    if (arg.kind() != FormatArg::Kind::Int32 && arg.kind() != FormatArg::Kind::Int64) Invalid();
    if (arg.Int() > kMaxField || arg.Int() < -kMaxField) Invalid();
    return static_cast<int>(arg.Int());
  }

  // Digits or "*"; nothing when neither is there.
  std::optional<int> ReadNumber() {
    if (Peek() == u'*') {
      ++pos_;
      return TakeIntArg();
    }
    if (Peek() < u'0' || Peek() > u'9') return std::nullopt;
    int value = 0;
    while (Peek() >= u'0' && Peek() <= u'9') {
      value = value * 10 + (Peek() - u'0');
      if (value > kMaxField) Invalid();
      ++pos_;
    }
    return value;
  }

  // The first number is an index when ':' follows and a width otherwise; a negative width from
  // "*", as -5, means left justification at width 5, and a negative precision from "*" means none.
  Spec ReadSpec() {
    Spec spec;
    std::optional<int> number = ReadNumber();
    if (Peek() == u':') {
      ++pos_;
      if (number.value_or(0) < 0) Invalid();
      // Indexes count from 0: in "%1:s %s" the first specifier takes the second argument and the
      // next the third.
      next_ = static_cast<size_t>(number.value_or(0));
      number.reset();
    }
    if (!number) {
      if (Peek() == u'-') {
        spec.leftJustify = true;
        ++pos_;
      }
      number = ReadNumber();
    }
    if (number && *number < 0) {
      spec.leftJustify = true;
      number = -*number;
    }
    spec.width = number;
    if (Peek() == u'.') {
      ++pos_;
      spec.precision = ReadNumber().value_or(0);
      if (*spec.precision < 0) spec.precision.reset();
    }
    // A format ending right after '%' or inside a specifier has no type letter.
    if (pos_ >= format_.size()) Invalid();
    spec.type = format_[pos_++];
    if (spec.type >= u'A' && spec.type <= u'Z') spec.type += u'a' - u'A';
    return spec;
  }

  void FormatOne() {
    if (Peek() == u'%') {
      out_ += u'%';
      ++pos_;
      return;
    }
    Spec spec = ReadSpec();
    String text = Convert(spec, TakeArg());
    size_t width = static_cast<size_t>(spec.width.value_or(0));
    if (text.size() < width) {
      // Blanks go after the text when left-justified and before it otherwise; longer text is never
      // cut.
      text.insert(spec.leftJustify ? text.size() : 0, width - text.size(), u' ');
    }
    out_ += text;
  }

  String Convert(const Spec& spec, const FormatArg& arg) {
    switch (spec.type) {
      case u'd':
        return Decimal(spec, arg);
      case u'u':
        return ZeroPadded(Digits(Unsigned(arg), 10), spec.precision);
      case u'x':
        return ZeroPadded(Digits(Unsigned(arg), 16), spec.precision);
      case u'e':
        return Float(arg, ffExponent, spec.precision.value_or(kDefaultFloatPrecision), kExponentDigits);
      case u'f':
        return Float(arg, ffFixed, kFixedPrecision, spec.precision.value_or(kDefaultDecimals));
      case u'g':
        return Float(arg, ffGeneral, spec.precision.value_or(kDefaultFloatPrecision), kExponentDigits);
      case u'n':
        return Float(arg, ffNumber, kFixedPrecision, spec.precision.value_or(kDefaultDecimals));
      case u'm':
        return Float(arg, ffCurrency, kFixedPrecision,
                     spec.precision.value_or(settings_.CurrencyDecimals));
      case u's':
        return Text(spec, arg);
      case u'p':
        return Pointer(arg);
      default:
        Invalid();
    }
  }

  String Decimal(const Spec& spec, const FormatArg& arg) {
    bool negative = false;
    uint64_t magnitude = 0;
    switch (arg.kind()) {
      case FormatArg::Kind::Int32:
      case FormatArg::Kind::Int64:
        negative = arg.Int() < 0;
        // Negating in unsigned arithmetic gives the magnitude even for the smallest int64, which
        // has no positive counterpart.
        magnitude = negative ? 0 - static_cast<uint64_t>(arg.Int()) : static_cast<uint64_t>(arg.Int());
        break;
      case FormatArg::Kind::UInt64:
        magnitude = arg.UInt();
        break;
      default:
        Invalid();
    }
    return (negative ? u"-" : u"") + ZeroPadded(Digits(magnitude, 10), spec.precision);
  }

  // %u and %x see a 32-bit argument as 32 bits, so -1 is FFFFFFFF, not 16 F's.
  uint64_t Unsigned(const FormatArg& arg) {
    switch (arg.kind()) {
      case FormatArg::Kind::Int32:
        return static_cast<uint32_t>(arg.Int());
      case FormatArg::Kind::Int64:
        // A negative 64-bit value keeps all 64 bits, so -1 prints sixteen F's.
        return static_cast<uint64_t>(arg.Int());
      case FormatArg::Kind::UInt64:
        return arg.UInt();
      default:
        Invalid();
    }
  }

  String Float(const FormatArg& arg, TFloatFormat format, int precision, int digits) {
    if (arg.kind() != FormatArg::Kind::Float) Invalid();
    return FloatToText(arg.Float(), format, precision, digits, settings_);
  }

  String Text(const Spec& spec, const FormatArg& arg) {
    if (arg.kind() != FormatArg::Kind::Text) Invalid();
    StringView text = arg.Text();
    // Precision keeps at most that many characters; a longer limit leaves the text whole.
    if (spec.precision) text = text.substr(0, static_cast<size_t>(*spec.precision));
    return String(text);
  }

  String Pointer(const FormatArg& arg) {
    if (arg.kind() != FormatArg::Kind::Pointer) Invalid();
    auto address = reinterpret_cast<uintptr_t>(arg.Pointer());
    // Two hex digits per byte of a pointer, so 16 digits where pointers are 8 bytes.
    return ZeroPadded(Digits(address, 16), static_cast<int>(sizeof(void*) * 2));
  }

  StringView format_;
  std::span<const FormatArg> args_;
  const TFormatSettings& settings_;
  size_t pos_ = 0;
  size_t next_ = 0;
  String out_;
};

}  // namespace

String Format(StringView format, std::initializer_list<FormatArg> args) {
  // The initializer list lives until the call ends, so the text views inside the arguments stay
  // valid while Run reads them.
  return Formatter(format, std::span<const FormatArg>(args.begin(), args.size())).Run();
}

}  // namespace plat
