/*
 * Turns TDateTime values into text by a format pattern and reads dates back from text in the order
 * of the settings' short date format. DateTimeFormatter decodes the value once, then walks the
 * pattern, copying quoted text and other characters and expanding each run of y, m, d, h, n, s or
 * z into a zero-padded number through Format. Reading goes from DateScanner, which splits the text
 * into two or three numbers, to DateOrder, which says which number is day, month or year, then
 * ExpandYear for short years and TryEncodeDate, which judges the ranges. Both directions read
 * FormatSettings() afresh on each call.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TimeStamp.h"

namespace plat {

namespace {

// Only ASCII capitals are lowered; every other character passes unchanged, so case-insensitive
// matching covers just the Latin token letters.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

class DateTimeFormatter {
public:
  DateTimeFormatter(StringView format, TDateTime value)
      : format_(format), settings_(FormatSettings()) {
    // All parts are decoded here once and reused by every token; DecodeTime has already rounded to
    // whole milliseconds.
    DecodeDate(value, year_, month_, day_);
    DecodeTime(value, hour_, minute_, second_, millisecond_);
  }

  String Run() {
    while (pos_ < format_.size()) {
      char16_t c = format_[pos_];
      if (c == u'\'' || c == u'"') {
        Quoted(c);
      } else if (IsToken(Lower(c))) {
        Token(Lower(c));
      } else {
        out_ += c == u'/' ? settings_.DateSeparator : c == u':' ? settings_.TimeSeparator : c;
        ++pos_;
      }
    }
    return std::move(out_);
  }

private:
  static bool IsToken(char16_t c) { return StringView(u"ymdhnsz").find(c) != StringView::npos; }

  // Counts equal letters from pos_, ignoring case, so "YyYy" gives 4; the caller decides how many
  // of them a token consumes.
  size_t RunLength(char16_t letter) const {
    size_t end = pos_;
    while (end < format_.size() && Lower(format_[end]) == letter) ++end;
    return end - pos_;
  }

  // An unclosed quote copies the rest of the pattern; the min keeps pos_ at the end instead of one
  // past it.
  void Quoted(char16_t quote) {
    size_t end = format_.find(quote, pos_ + 1);
    if (end == StringView::npos) end = format_.size();
    out_.append(format_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = std::min(end + 1, format_.size());
  }

  // "%.*d" pads with zeros to at least minDigits and never cuts, so month 7 with 2 gives "07" and
  // year 12345 with 4 gives "12345".
  void Number(int value, size_t consumed, int minDigits) {
    out_ += Format(u"%.*d", {minDigits, value});
    pos_ += consumed;
  }

  // At most two letters are consumed per token, so "ddd" on day 5 reads as "dd" then "d" and gives
  // "055".
  void Pair(int value, size_t run) {
    size_t consumed = std::min<size_t>(run, 2);
    Number(value, consumed, static_cast<int>(consumed));
  }

  void Token(char16_t letter) {
    size_t run = RunLength(letter);
    // "m" right after an hour means minutes, so "hh:mm" reads as expected.
    if (letter == u'm' && lastLetter_ == u'h') letter = u'n';
    lastLetter_ = letter;
    switch (letter) {
      case u'y':
        // One or two y's print the last two digits ("y" on 2024 gives "24"); three or more consume
        // the whole run and print at least four digits.
        return run <= 2 ? Number(year_ % 100, run, 2) : Number(year_, run, 4);
      case u'z':
        // Three or more z's consume exactly three and pad to three digits; "zz" is two single z's,
        // so 7 ms prints "77".
        return run >= 3 ? Number(millisecond_, 3, 3) : Number(millisecond_, 1, 1);
      case u'm':
        return Pair(month_, run);
      case u'd':
        return Pair(day_, run);
      case u'h':
        return Pair(hour_, run);
      case u'n':
        return Pair(minute_, run);
      default:
        // Only 's' reaches here, since IsToken admits nothing else and 'm' after an hour has
        // become 'n'.
        return Pair(second_, run);
    }
  }

  StringView format_;
  const TFormatSettings& settings_;
  int year_, month_, day_, hour_, minute_, second_, millisecond_;
  size_t pos_ = 0;
  char16_t lastLetter_ = 0;
  String out_;
};

// The digit count lets the year tell typed length from value: "05" is short and gets expanded,
// "0005" is the year 5.
struct DatePart {
  int value;
  size_t digits;
};

// Reads "number sep number [sep number]" with blanks around the numbers.
class DateScanner {
public:
  DateScanner(StringView text, char16_t separator) : text_(text), separator_(separator) {}

  // A fourth number is never read: the loop stops at three, the separator stays unread and the end
  // check fails, so "1/2/3/4" is rejected, as are "1/2/" and "7".
  std::optional<std::array<DatePart, 3>> Scan(size_t& count) {
    std::array<DatePart, 3> parts{};
    count = 0;
    do {
      std::optional<DatePart> part = Number();
      if (!part) return std::nullopt;
      parts[count++] = *part;
    } while (count < parts.size() && Separator());
    SkipBlanks();
    if (pos_ != text_.size() || count < 2) return std::nullopt;
    return parts;
  }

private:
  // Only the space character counts as a blank; tabs stop the scan.
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
  }

  bool Separator() {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != separator_) return false;
    ++pos_;
    return true;
  }

  std::optional<DatePart> Number() {
    SkipBlanks();
    DatePart part{0, 0};
    // Nine digits keep the value within an int; no date part needs more.
    for (; pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9'; ++pos_) {
      // Leading zeros count as digits, so ten digits fail even when the value is small.
      if (++part.digits > 9) return std::nullopt;
      part.value = part.value * 10 + (text_[pos_] - u'0');
    }
    return part.digits > 0 ? std::optional(part) : std::nullopt;
  }

  StringView text_;
  char16_t separator_;
  size_t pos_ = 0;
};

// The letters d, m and y in the order the short date format names them.
String DateOrder(StringView shortDateFormat) {
  String order;
  for (char16_t c : shortDateFormat) {
    c = Lower(c);
    if ((c == u'd' || c == u'm' || c == u'y') && order.find(c) == String::npos) order += c;
  }
  // Missing letters are appended in d, m, y order, so the result always holds all three and the
  // erase of 'y' in TryStrToDate always finds it.
  for (char16_t c : StringView(u"dmy")) {
    if (order.find(c) == String::npos) order += c;
  }
  return order;
}

int CurrentYear() {
  int year = 0, month = 0, day = 0;
  // Goes through Now(), so a clock set by SetClock moves the year used for defaults and expansion.
  DecodeDate(Now(), year, month, day);
  return year;
}

// A short year lands within the 50 years before or after the current year.
int ExpandYear(int year) {
  // With 2024 the window starts at 1974: 30 becomes 1930, below the start, so 2030; 80 stays 1980;
  // 74 stays 1974.
  int windowStart = CurrentYear() - 50;
  year += windowStart / 100 * 100;
  return year < windowStart ? year + 100 : year;
}

}  // namespace

String FormatDateTime(StringView format, TDateTime value) {
  return DateTimeFormatter(format, value).Run();
}

String DateTimeToStr(TDateTime value) {
  const TFormatSettings& settings = FormatSettings();
  String text = FormatDateTime(settings.ShortDateFormat, value);
  // A value with no time of day gives the date alone.
  if (ToTimeStamp(value).milliseconds != 0) {
    text += u' ' + FormatDateTime(settings.LongTimeFormat, value);
  }
  return text;
}

bool TryStrToDate(StringView text, TDateTime& date) {
  const TFormatSettings& settings = FormatSettings();
  size_t count = 0;
  auto parts = DateScanner(text, settings.DateSeparator).Scan(count);
  if (!parts) return false;
  String order = DateOrder(settings.ShortDateFormat);
  // Two numbers mean the year was left out; dropping 'y' keeps day and month in their order, so
  // with "ymd" the text "3/15" is month 3, day 15.
  if (count == 2) order.erase(order.find(u'y'), 1);
  // The default year is marked as four digits so it is not expanded again.
  DatePart year{CurrentYear(), 4}, month{0, 0}, day{0, 0};
  for (size_t i = 0; i < count; ++i) {
    (order[i] == u'y' ? year : order[i] == u'm' ? month : day) = (*parts)[i];
  }
  int fullYear = year.digits <= 2 ? ExpandYear(year.value) : year.value;
  // Ranges are judged only here, so "31/2/2024" scans fine and fails in TryEncodeDate.
  return TryEncodeDate(fullYear, month.value, day.value, date);
}

TDateTime StrToDate(StringView text) {
  TDateTime date = 0;
  if (!TryStrToDate(text, date)) throw EConvertError(u"'" + String(text) + u"' is not a valid date");
  return date;
}

}  // namespace plat
