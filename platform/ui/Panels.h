// Containers: panels with bevels, group boxes with a caption, radio groups
// (a group box whose items are radio buttons), bevels and splitters.
#pragma once

#include <cstdint>

#include "platform/core/StringList.h"
#include "platform/ui/WinControl.h"

namespace plat {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TWinControl {
public:
  explicit TCustomPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  int32_t BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int32_t width);
  int32_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int32_t width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  // Whether the panel shows its parent's themed background.
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool parentBackground) { parentBackground_ = parentBackground; }

  void Describe(TControlDescription& description) const override;

protected:
  void AdjustClientRect(TRect& rect) const override;

private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int32_t bevelWidth_ = 1;
  int32_t borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
  bool parentBackground_ = true;
};

class TPanel : public TCustomPanel {
public:
  using TCustomPanel::TCustomPanel;
};

class TCustomGroupBox : public TWinControl {
public:
  explicit TCustomGroupBox(TComponent* owner) : TWinControl(owner) {}

  void Describe(TControlDescription& description) const override;

protected:
  // Below the caption, inside the frame.
  void AdjustClientRect(TRect& rect) const override;
  // Its accelerator moves the focus to its first control.
  bool DialogChar(char16_t ch) override;
};

class TGroupBox : public TCustomGroupBox {
public:
  using TCustomGroupBox::TCustomGroupBox;
};

// The items are the captions of its radio buttons; the checked one is the
// item index (-1 for none). The arrows move the check while it has the focus.
class TRadioGroup : public TCustomGroupBox {
public:
  explicit TRadioGroup(TComponent* owner);

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  // Held within -1 .. Count - 1; a change clicks the group.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns; }

  void Describe(TControlDescription& description) const override;

protected:
  TDialogCodes DialogCodes() const override { return DLGC_WANTARROWS; }
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  bool DialogChar(char16_t ch) override;

private:
  TStringList items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* owner) : TGraphicControl(owner) {}

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape) { shape_ = shape; }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style) { style_ = style; }

private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

// Lets the user move the edge between the controls aligned beside it.
class TSplitter : public TGraphicControl {
public:
  explicit TSplitter(TComponent* owner);

  int32_t MinSize() const { return minSize_; }
  void SetMinSize(int32_t size) { minSize_ = size; }

private:
  int32_t minSize_ = 30;
};

}  // namespace plat
