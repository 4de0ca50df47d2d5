/*
 * Lays a text over an edit mask and turns it back. ParseMask turns the mask into one MaskPosition
 * per shown character, and EditTextOf and TextOf convert between the stored text and the edit text
 * on those positions. The key handlers change a copy of the edit text and hand it to
 * StoreEditText. StoreEditText resets overwriteAll_, sets caret_ and stores the converted text
 * only when it differs. caret_ and overwriteAll_ are shared by every handler, and SetText,
 * SetEditMask and DoEnter reset them.
 */
#include "platform/ui/MaskEdit.h"

#include <algorithm>

#include "platform/ui/FormText.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

constexpr char16_t CtrlC = 3;
constexpr char16_t CtrlV = 22;
constexpr char16_t Backspace = 8;

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

}  // namespace

void TCustomMaskEdit::SetEditMask(StringView mask) {
  const String text = Text();
  editMask_ = String(mask);
  ParseMask();
  caret_ = 0;
  overwriteAll_ = false;
  // With a mask that yields no positions the present text is kept as it stands.
  if (IsMasked()) TCustomEdit::SetText(TextOf(EditTextOf(text)));
}

void TCustomMaskEdit::ParseMask() {
  positions_.clear();
  keepLiterals_ = true;
  blank_ = u'_';
  size_t i = 0;
  // Only the part before the first ';' makes positions.
  for (; i < editMask_.size() && editMask_[i] != u';'; ++i) {
    const char16_t ch = editMask_[i];
    // An escaped character, even '0' or '9', becomes a literal; a trailing '\' with nothing after
    // it falls through and is kept as a literal '\'.
    if (ch == u'\\' && i + 1 < editMask_.size()) {
      positions_.push_back({editMask_[++i]});
    } else if (ch == u'0' || ch == u'9') {
      positions_.push_back({0});
    } else if (ch != u'!' || i != 0) {
      positions_.push_back({ch});
    }
  }
  // Without a ';' the defaults set above stay.
  if (i >= editMask_.size()) return;
  const size_t keepStart = i + 1;
  // find gives npos when there is no second ';', and min clamps it to the size. For "99/99;0;*"
  // this gives positions 9,9,'/',9,9, keepStart 6 and keepEnd 7.
  const size_t keepEnd = std::min(editMask_.find(u';', keepStart), editMask_.size());
  // Only a part of exactly "0" drops the literals; an empty part, as in "99;;x", keeps them.
  keepLiterals_ = StringView(editMask_).substr(keepStart, keepEnd - keepStart) != u"0";
  // The blank is the one character after the second ';'; anything after it is ignored.
  if (keepEnd + 1 < editMask_.size()) blank_ = editMask_[keepEnd + 1];
}

String TCustomMaskEdit::EditTextOf(StringView text) const {
  String editText;
  size_t next = 0;
  for (size_t i = 0; i < positions_.size(); ++i) {
    const MaskPosition& position = positions_[i];
    // Without the literals the text holds only what the digit positions hold.
    const size_t source = keepLiterals_ ? i : next;
    if (position.Literal != 0) {
      editText += position.Literal;
      continue;
    }
    // A non-digit or a missing character leaves the position blank.
    editText += source < text.size() && IsDigit(text[source]) ? text[source] : blank_;
    ++next;
  }
  return editText;
}

String TCustomMaskEdit::TextOf(StringView editText) const {
  String text;
  for (size_t i = 0; i < positions_.size() && i < editText.size(); ++i) {
    if (positions_[i].Literal != 0 && !keepLiterals_) continue;
    // A blank in a digit position becomes a space, while a literal equal to the blank stays. With
    // blank '_', the edit text "1_-34" gives "1 -34".
    text += positions_[i].Literal == 0 && editText[i] == blank_ ? u' ' : editText[i];
  }
  return text;
}

String TCustomMaskEdit::EditText() const { return IsMasked() ? EditTextOf(Text()) : Text(); }

void TCustomMaskEdit::SetText(StringView text) {
  if (!IsMasked()) {
    TCustomEdit::SetText(text);
    return;
  }
  caret_ = 0;
  overwriteAll_ = false;
  TCustomEdit::SetText(TextOf(EditTextOf(text)));
}

int32_t TCustomMaskEdit::NextDigitPosition(int32_t from) const {
  for (int32_t i = std::max(from, 0); i < PositionCount(); ++i)
    if (positions_[static_cast<size_t>(i)].Literal == 0) return i;
  return PositionCount();
}

int32_t TCustomMaskEdit::PreviousDigitPosition(int32_t before) const {
  for (int32_t i = std::min(before, PositionCount()) - 1; i >= 0; --i)
    if (positions_[static_cast<size_t>(i)].Literal == 0) return i;
  return -1;
}

void TCustomMaskEdit::StoreEditText(const String& editText, int32_t caret) {
  overwriteAll_ = false;
  caret_ = caret;
  const String text = TextOf(editText);
  // Caret and overwriteAll_ change even when the text does not; Modified is set only on a real
  // change.
  if (text == Text()) return;
  SetModified(true);
  StoreText(text);
}

void TCustomMaskEdit::TypeMasked(char16_t ch) {
  if (!IsDigit(ch)) return;
  // After entering, typing starts from an all-blank edit text at the first digit position.
  String editText = overwriteAll_ ? EditTextOf(String()) : EditText();
  const int32_t position = NextDigitPosition(overwriteAll_ ? 0 : caret_);
  // With no digit position left the character is dropped and overwriteAll_ stays set.
  if (position >= PositionCount()) return;
  editText[static_cast<size_t>(position)] = ch;
  StoreEditText(editText, position + 1);
}

void TCustomMaskEdit::EmptyPosition(int32_t position, int32_t caret) {
  if (overwriteAll_) {
    StoreEditText(EditTextOf(String()), 0);
    return;
  }
  String editText = EditText();
  // An out-of-range position, -1 from Backspace at the start or PositionCount() from Delete,
  // changes no character but still stores the caret.
  if (position >= 0 && position < PositionCount()) editText[static_cast<size_t>(position)] = blank_;
  StoreEditText(editText, caret);
}

void TCustomMaskEdit::DoEnter() {
  caret_ = 0;
  overwriteAll_ = IsMasked() && AutoSelect();
  TCustomEdit::DoEnter();
}

void TCustomMaskEdit::DefaultKeyDown(uint16_t key, TShiftState shift) {
  if (!IsMasked()) {
    TCustomEdit::DefaultKeyDown(key, shift);
    return;
  }
  switch (key) {
    case VK_DELETE:
      // Delete blanks the next digit position at or after the caret and leaves the caret where it
      // is.
      if (!ReadOnly()) EmptyPosition(NextDigitPosition(caret_), caret_);
      return;
    case VK_LEFT: caret_ = std::max(caret_ - 1, 0); break;
    case VK_RIGHT: caret_ = std::min(caret_ + 1, PositionCount()); break;
    case VK_HOME: caret_ = 0; break;
    case VK_END: caret_ = PositionCount(); break;
    // Other keys are not passed to the base while masked.
    default: return;
  }
  overwriteAll_ = false;
}

void TCustomMaskEdit::DefaultKeyPress(char16_t key) {
  // Ctrl+C is passed to the base even while masked.
  if (!IsMasked() || key == CtrlC) {
    TCustomEdit::DefaultKeyPress(key);
    return;
  }
  if (ReadOnly()) return;
  if (key == Backspace) {
    const int32_t position = PreviousDigitPosition(caret_);
    // The caret moves onto the emptied position, or to 0 when there is none before it.
    EmptyPosition(position, std::max(position, 0));
  } else if (key == CtrlV) {
    // Each pasted character is typed in turn and non-digits are skipped, so pasting "12-34" fills
    // four positions.
    for (char16_t ch : Clipboard().AsText()) TypeMasked(ch);
  } else {
    TypeMasked(key);
  }
}

void TCustomMaskEdit::Describe(TControlDescription& description) const {
  TCustomEdit::Describe(description);
  if (IsMasked()) description.AddText(u"mask", editMask_);
}

}  // namespace plat
