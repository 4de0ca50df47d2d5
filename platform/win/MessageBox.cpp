/*
 * Picks the button a message box returns: an installed answerer's choice, passed through
 * unchecked, or else the default button the flags name.
 */
#include "platform/win/MessageBox.h"

#include <array>

namespace plat {

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

// The buttons of each button set, in the order the default-button flags count them.
std::array<int, 3> Buttons(uint32_t flags) {
  // The low four bits pick the set; sets with fewer than three buttons repeat their last, so
  // MB_YESNO | MB_DEFBUTTON3 yields IDNO, and an unknown set yields IDOK.
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL, IDCANCEL};
    default: return {IDOK, IDOK, IDOK};
  }
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }

int DefaultMessageBoxButton(uint32_t flags) {
  // Bits 8 to 11 count from 0: MB_YESNOCANCEL | MB_DEFBUTTON2 is 0x103, index 1, IDNO. An index of
  // 3 or more falls back to the first button.
  const unsigned index = (flags >> 8) & 0xF;
  return Buttons(flags)[index < 3 ? index : 0];
}

int MessageBox(HWND owner, const String& text, const String& caption, uint32_t flags) {
  if (Answerer()) return Answerer()(MessageBoxRequest{owner, text, caption, flags});
  return DefaultMessageBoxButton(flags);
}

}  // namespace plat
