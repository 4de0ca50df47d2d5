#include "hostsim/Report.h"

#include <cstdio>

#include "platform/ui/Form.h"

namespace sim {

// Formats simulator output. Printable converts UTF-16 to UTF-8, puts the indent after each line
// break and shows the other control characters as octal escapes. PrintEvent writes one event per
// line through Printable. PrintForegroundRequest names a window by its form when a form has that
// handle.
std::string Printable(const String& text, const std::string& indent) {
  String shown;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      // A CR LF pair counts as one break, so "a\r\nb" with a four-space indent becomes "a", a
      // newline, four spaces, then "b". A tab stays as it is, and char 1 becomes \001.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      shown += u'\n';
      shown += plat::FromUtf8(indent);
    } else if (c < 0x20 && c != u'\t') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(c));
      shown += plat::FromUtf8(escape);
    } else {
      shown += c;
    }
  }
  return plat::ToUtf8(shown);
}

void PrintEvent(std::ostream& out, const SimEvent& event) {
  const std::string kind = EventKindName(event.Kind);
  out << "  " << kind;
  if (!event.Database.empty()) out << " [" << plat::ToUtf8(event.Database) << "]";
  out << ": " << Printable(event.Text, std::string(4, ' ')) << "\n";
}

void PrintForegroundRequest(std::ostream& out, plat::HWND window) {
  for (int i = 0; i < plat::Screen().FormCount(); ++i) {
    const plat::TCustomForm* form = plat::Screen().Forms(i);
    if (form->Handle() != window) continue;
    out << "  foreground: " << plat::ToUtf8(form->Name()) << "\n";
    return;
  }
  // When no form has this handle, the raw handle value is printed.
  out << "  foreground: handle " << window << "\n";
}

}  // namespace sim
