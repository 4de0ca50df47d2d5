// Edits with an edit mask. A mask has up to three parts separated by ';':
// the positions, whether the text keeps the literals (1, the default, or 0),
// and the character that shows an empty position (default '_'). Among the
// positions, 0 and 9 take a digit, '\' makes the next character a literal, a
// leading '!' is a directive without a position, and every other character is
// a literal shown where it stands.
//
// The control shows the edit text: literals in place, empty positions as the
// blank character. Its text holds the same with blanks for empty positions, or
// only the characters of the digit positions when the literals are not kept.
// A typed character goes to the next digit position from the caret when it is
// a digit and is refused otherwise; Backspace and Delete empty a position. A
// text set by the program is laid over the mask: position by position when the
// literals are kept, else its characters fill the digit positions in order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Edit.h"

namespace plat {

class TCustomMaskEdit : public TCustomEdit {
public:
  explicit TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

  const String& EditMask() const { return editMask_; }
  // The present text is laid over the new mask.
  void SetEditMask(StringView mask);
  bool IsMasked() const { return !positions_.empty(); }
  // What the control shows; the text itself without a mask.
  String EditText() const;

  void SetText(StringView text) override;

  void Describe(TControlDescription& description) const override;

protected:
  void DoEnter() override;
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  void DefaultKeyPress(char16_t key) override;

private:
  struct MaskPosition {
    char16_t Literal = 0;  // 0 for a digit position
  };

  void ParseMask();
  String EditTextOf(StringView text) const;
  String TextOf(StringView editText) const;
  int32_t PositionCount() const { return static_cast<int32_t>(positions_.size()); }
  // The first digit position at or after `from`, or PositionCount().
  int32_t NextDigitPosition(int32_t from) const;
  // The last digit position before `before`, or -1.
  int32_t PreviousDigitPosition(int32_t before) const;
  void StoreEditText(const String& editText, int32_t caret);
  void TypeMasked(char16_t ch);
  void EmptyPosition(int32_t position, int32_t caret);

  String editMask_;
  std::vector<MaskPosition> positions_;
  bool keepLiterals_ = true;
  char16_t blank_ = u'_';
  int32_t caret_ = 0;
  // The whole edit text is selected, as entering the control selects it: the
  // next character or Backspace empties every position first.
  bool overwriteAll_ = false;
};

}  // namespace plat
