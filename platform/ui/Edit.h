// Edit controls: the one-line edit and the memo. Typed characters replace the
// selection (within MaxLength), Backspace and Delete remove, the arrows, Home
// and End move the caret, Ctrl+C, Ctrl+X and Ctrl+V use the clipboard; a
// read-only edit only copies. OnChange follows every change of the text, typed
// or set. A one-line edit with AutoSelect selects its whole text when it gets
// the focus.
#pragma once

#include <cstdint>

#include "platform/core/StringList.h"
#include "platform/ui/WinControl.h"

namespace plat {

class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent* owner);

  // Setting the text puts the caret at its start.
  void SetText(StringView text) override;

  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t maxLength) { maxLength_ = maxLength; }
  bool ReadOnly() const { return readOnly_; }
  virtual void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Shown in place of every character; 0 shows the text.
  char16_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char16_t ch) { passwordChar_ = ch; }
  // A one-line edit as high as its font's line and its frame.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
  // Set by typing, not by setting the text.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  int32_t SelStart() const { return selStart_; }
  void SetSelStart(int32_t start);
  int32_t SelLength() const { return selLength_; }
  void SetSelLength(int32_t length);
  String SelText() const;
  // Replaces the selection, as typing does.
  void SetSelText(StringView text);
  void SelectAll();
  void ClearSelection() { SetSelText(String()); }
  void Clear() { SetText(String()); }

  void CopyToClipboard() const;
  void CutToClipboard();
  void PasteFromClipboard();

  TNotifyEvent OnChange;

  void Describe(TControlDescription& description) const override;

protected:
  virtual void Change();
  virtual bool Multiline() const { return false; }
  // Stores a new text (the memo into its lines) and tells of the change.
  virtual void StoreText(StringView text) { TWinControl::SetText(text); }
  void TextChanged() override { Change(); }
  void FontChanged() override { AdjustHeight(); }
  void DoEnter() override;
  TDialogCodes DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  void DefaultKeyPress(char16_t key) override;

private:
  void AdjustHeight();
  void ReplaceSelection(StringView text);
  void DeleteAround(bool forward);
  int32_t Length() const { return static_cast<int32_t>(Text().size()); }

  int32_t maxLength_ = 0;
  bool readOnly_ = false;
  char16_t passwordChar_ = 0;
  bool autoSize_ = true;
  bool autoSelect_ = true;
  bool modified_ = false;
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
};

class TEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A memo keeps its text as lines. Its text is the lines joined by CR LF; a
// text that ends with a line break has an empty last line.
class TCustomMemo : public TCustomEdit {
public:
  explicit TCustomMemo(TComponent* owner) : TCustomEdit(owner) { SetAutoSize(false); }

  String Text() const override { return JoinLines(); }
  // Changes made here directly fire no OnChange.
  TStringList& Lines() { return lines_; }
  const TStringList& Lines() const { return lines_; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars) { scrollBars_ = scrollBars; }
  // Enter makes a new line (else it goes to the form's default button).
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool want) { wantTabs_ = want; }

protected:
  bool Multiline() const override { return true; }
  void StoreText(StringView text) override;
  TDialogCodes DialogCodes() const override;
  void DefaultKeyPress(char16_t key) override;

private:
  String JoinLines() const;

  TStringList lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
public:
  using TCustomMemo::TCustomMemo;
};

}  // namespace plat
