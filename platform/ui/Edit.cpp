/*
 * Edits a text that is kept through StoreText, with the selection as a start and a length in
 * UTF-16 units. Typing, deleting, cutting and pasting all end in ReplaceSelection. It cuts the
 * insert to MaxLength, splices it in, puts the caret after it, sets Modified and stores the
 * result. The memo's StoreText splits the text into lines at CR LF, CR or LF and then calls
 * TextChanged, which runs OnChange.
 */
#include "platform/ui/Edit.h"

#include <algorithm>

#include "platform/ui/FormText.h"
#include "platform/ui/TextMetrics.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

constexpr char16_t CtrlC = 3;
constexpr char16_t CtrlV = 22;
constexpr char16_t CtrlX = 24;
constexpr char16_t Backspace = 8;
// The frame of an edit: two pixels of border and two of margin, above and below.
constexpr int32_t EditFrameHeight = 8;

// A one-line edit takes pasted text up to its first line break.
StringView FirstLine(StringView text) { return text.substr(0, text.find_first_of(u"\r\n")); }

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
  // autoSize_ starts true, so the height is set here; the memo turns the flag off afterwards.
  AdjustHeight();
}

void TCustomEdit::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustHeight();
}

void TCustomEdit::AdjustHeight() {
  if (autoSize_) SetHeight(TextHeight(Font()) + EditFrameHeight);
}

void TCustomEdit::SetText(StringView text) {
  // An unchanged text keeps the selection and reports no change.
  if (text == Text()) return;
  selStart_ = 0;
  selLength_ = 0;
  StoreText(text);
}

void TCustomEdit::SetSelStart(int32_t start) {
  // Clamped to the text: on "abc", -1 gives 0 and 9 gives 3.
  selStart_ = std::clamp(start, 0, Length());
  selLength_ = 0;
}

void TCustomEdit::SetSelLength(int32_t length) { selLength_ = std::clamp(length, 0, Length() - selStart_); }

String TCustomEdit::SelText() const {
  const String text = Text();
  const size_t start = std::min(static_cast<size_t>(selStart_), text.size());
  return text.substr(start, static_cast<size_t>(selLength_));
}

void TCustomEdit::SetSelText(StringView text) { ReplaceSelection(text); }

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = Length();
}

void TCustomEdit::ReplaceSelection(StringView text) {
  const String old = Text();
  // Lines changed directly in a memo can leave the selection past the text's end, so it is clamped
  // first.
  selStart_ = std::min(selStart_, Length());
  selLength_ = std::min(selLength_, Length() - selStart_);
  if (maxLength_ > 0) {
    // MaxLength 5 with "abcd" and "bc" selected leaves room for 5 - (4 - 2) = 3 units, so "xyzw"
    // is cut to "xyz".
    const auto room = std::max<int32_t>(0, maxLength_ - (Length() - selLength_));
    text = text.substr(0, static_cast<size_t>(room));
  }
  // With nothing to insert and nothing selected, the text and Modified stay as they are.
  if (text.empty() && selLength_ == 0) return;
  String updated = old.substr(0, static_cast<size_t>(selStart_));
  updated += text;
  updated += old.substr(static_cast<size_t>(selStart_ + selLength_));
  selStart_ += static_cast<int32_t>(text.size());
  selLength_ = 0;
  modified_ = true;
  StoreText(updated);
}

void TCustomEdit::DeleteAround(bool forward) {
  if (selLength_ == 0) {
    const String text = Text();
    if (forward) {
      if (selStart_ >= Length()) return;
      // A line break goes as one.
      selLength_ = text.compare(static_cast<size_t>(selStart_), 2, u"\r\n") == 0 ? 2 : 1;
    } else {
      if (selStart_ == 0) return;
      // Backspace at caret 4 in "ab\r\ncd" removes both units of the break, which leaves "abcd"
      // with the caret at 2.
      const int32_t width = selStart_ >= 2 && text.compare(static_cast<size_t>(selStart_ - 2), 2, u"\r\n") == 0 ? 2 : 1;
      selStart_ -= width;
      selLength_ = width;
    }
  }
  ReplaceSelection(String());
}

void TCustomEdit::CopyToClipboard() const {
  // A password edit or an empty selection puts nothing on the clipboard.
  if (passwordChar_ == 0 && selLength_ > 0) Clipboard().SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  if (readOnly_) return;
  CopyToClipboard();
  // A password edit copied nothing, so cutting in it removes nothing either.
  if (passwordChar_ == 0) ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (readOnly_) return;
  const String& text = Clipboard().AsText();
  ReplaceSelection(Multiline() ? StringView(text) : FirstLine(text));
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  if (autoSelect_ && !Multiline()) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::DefaultKeyDown(uint16_t key, TShiftState shift) {
  // With a selection, Left collapses it to its start and Right to its end (caret); without one,
  // they move by one unit.
  const int32_t caret = selStart_ + selLength_;
  switch (key) {
    case VK_DELETE:
      if (!readOnly_) DeleteAround(true);
      break;
    // SetSelStart clamps, so Left at 0 and Right at the end stay where they are.
    case VK_LEFT: SetSelStart(selLength_ > 0 ? selStart_ : selStart_ - 1); break;
    case VK_RIGHT: SetSelStart(selLength_ > 0 ? caret : caret + 1); break;
    case VK_HOME: SetSelStart(0); break;
    case VK_END: SetSelStart(Length()); break;
    default: break;
  }
}

void TCustomEdit::DefaultKeyPress(char16_t key) {
  // Checked before the read-only test, so a read-only edit still copies.
  if (key == CtrlC) {
    CopyToClipboard();
    return;
  }
  if (readOnly_) return;
  switch (key) {
    case CtrlX: CutToClipboard(); return;
    case CtrlV: PasteFromClipboard(); return;
    case Backspace: DeleteAround(false); return;
    default:
      if (key >= 0x20) ReplaceSelection(StringView(&key, 1));
  }
}

void TCustomEdit::Describe(TControlDescription& description) const {
  const String text = Text();
  description.AddText(u"text", passwordChar_ != 0 ? String(text.size(), passwordChar_) : text);
  if (readOnly_) description.AddFlag(u"read-only");
  TWinControl::Describe(description);
}

// An empty text leaves no lines. A trailing break adds an empty last line, so "a\r\n" gives "a"
// and "".
void TCustomMemo::StoreText(StringView text) {
  if (text == Text()) return;
  lines_.Clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(u"\r\n", start);
    if (end == StringView::npos) {
      lines_.Add(text.substr(start));
      break;
    }
    lines_.Add(text.substr(start, end - start));
    start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
    if (start == text.size()) lines_.Add(u"");
  }
  TextChanged();
}

String TCustomMemo::JoinLines() const {
  String text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += u"\r\n";
    text += lines_[i];
  }
  return text;
}

TDialogCodes TCustomMemo::DialogCodes() const {
  TDialogCodes codes = TCustomEdit::DialogCodes();
  if (wantReturns_) codes |= DLGC_WANTALLKEYS;
  if (wantTabs_) codes |= DLGC_WANTTAB;
  return codes;
}

void TCustomMemo::DefaultKeyPress(char16_t key) {
  // LF always makes a new line and CR only with WantReturns; both insert CR LF.
  const bool newLine = key == u'\n' || (key == u'\r' && wantReturns_);
  if (!ReadOnly() && newLine) {
    SetSelText(u"\r\n");
    return;
  }
  if (!ReadOnly() && key == u'\t' && wantTabs_) {
    SetSelText(u"\t");
    return;
  }
  // Enter without WantReturns and Tab without WantTabs fall through to here, where units below
  // 0x20 are not inserted.
  TCustomEdit::DefaultKeyPress(key);
}

}  // namespace plat
