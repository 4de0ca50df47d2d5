// Pictures and the controls that show them. A picture is opaque data with a
// size; nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace plat {

struct TPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Data;

  bool Empty() const { return Width == 0 && Height == 0 && Data.empty(); }
  bool operator==(const TPicture&) const = default;
};

class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner) {}

  const TPicture& Picture() const { return picture_; }
  // With AutoSize the image takes the picture's size.
  void SetPicture(const TPicture& picture);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Center() const { return center_; }
  void SetCenter(bool center) { center_ = center; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  void Describe(TControlDescription& description) const override;

private:
  void FitPicture();

  TPicture picture_;
  bool autoSize_ = false;
  bool center_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
};

// An area its owner paints itself in OnPaint. Nothing asks it to repaint
// without a screen: Paint does what the window system's request would, and
// the canvas keeps the pixels for tests to read.
class TPaintBox : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

  TNotifyEvent OnPaint;

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  // Clears the canvas to the box's colour at its size, then runs OnPaint.
  void Paint();

private:
  TCanvas canvas_;
};

}  // namespace plat
