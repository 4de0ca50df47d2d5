// Status bars: a row of panels with texts, or one simple text. An owner-drawn
// panel is drawn by OnDrawPanel on the bar's canvas. Nothing asks a bar to
// repaint without a screen: Paint does what the window system's request would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

namespace plat {

enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanel {
public:
  const String& Text() const { return text_; }
  void SetText(StringView text) { text_ = String(text); }
  int32_t Width() const { return width_; }
  void SetWidth(int32_t width) { width_ = width; }
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle style) { style_ = style; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

private:
  String text_;
  int32_t width_ = 50;
  TStatusPanelStyle style_ = psText;
  TAlignment alignment_ = taLeftJustify;
};

class TStatusPanels {
public:
  int Count() const { return static_cast<int>(panels_.size()); }
  TStatusPanel* Items(int index) const;
  TStatusPanel* operator[](int index) const { return Items(index); }
  TStatusPanel* Add();
  void Delete(int index);
  // -1 for a panel of another bar.
  int IndexOf(const TStatusPanel* panel) const;
  void Clear() { panels_.clear(); }

private:
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

class TStatusBar;
using TDrawPanelEvent = std::function<void(TStatusBar& statusBar, TStatusPanel& panel, const TRect& rect)>;

class TStatusBar : public TWinControl {
public:
  explicit TStatusBar(TComponent* owner);

  TStatusPanels& Panels() { return panels_; }
  const TStatusPanels& Panels() const { return panels_; }
  // One text across the whole bar instead of the panels.
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple) { simplePanel_ = simple; }
  const String& SimpleText() const { return simpleText_; }
  void SetSimpleText(StringView text) { simpleText_ = String(text); }

  TDrawPanelEvent OnDrawPanel;
  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  // Clears the canvas to the bar's colour at its size, then runs OnDrawPanel
  // for each owner-drawn panel with the panel's rectangle (the panels side by
  // side from the left, each as wide as it says, as high as the bar) and the
  // canvas font set to the bar's font. Text panels keep their text to
  // themselves, as a bar of one simple text does.
  void Paint();

  void Describe(TControlDescription& description) const override;

private:
  TStatusPanels panels_;
  bool simplePanel_ = false;
  String simpleText_;
  TCanvas canvas_;
};

}  // namespace plat
