/*
 * Answers whether a face name is among the installed fonts, a process-wide list filled with a
 * fixed set of system faces on first use, replaceable by a host or test and restorable with
 * ResetInstalledFonts.
 */
#include "platform/win/Font.h"

#include <algorithm>

#include "platform/core/SysUtils.h"

namespace plat {

namespace {

std::vector<String> SystemFonts() {
  return {u"Arial", u"Courier New", u"Microsoft Sans Serif", u"Segoe UI", u"Tahoma", u"Times New Roman"};
}

std::vector<String>& InstalledFonts() {
  static std::vector<String> fonts = SystemFonts();
  return fonts;
}

}  // namespace

bool FontInstalled(StringView faceName) {
  const auto& fonts = InstalledFonts();
  return std::any_of(fonts.begin(), fonts.end(),
                     [&](const String& font) { return AnsiSameText(font, faceName); });
}

// An empty list makes every FontInstalled call false.
void SetInstalledFonts(std::vector<String> faceNames) { InstalledFonts() = std::move(faceNames); }

void ResetInstalledFonts() { InstalledFonts() = SystemFonts(); }

}  // namespace plat
