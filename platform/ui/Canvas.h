// What a control draws on: a bitmap with the font that texts are drawn in.
// No glyphs are rendered without a screen: each text drawn is kept with its
// place and its font, beside the pixels, for tests and descriptions to read.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Bitmap.h"
#include "platform/win/Font.h"

namespace plat {

// A text as it was drawn.
struct TDrawnText {
  TPoint Place;
  String Text;
  TFont Font;

  bool operator==(const TDrawnText&) const = default;
};

// The state of an item drawn by its owner (selected, focused and the like).
using TCustomDrawState = uint32_t;

class TCanvas : public TBitmap {
public:
  TFont Font;

  // Draws the text in the canvas's font, its top left corner at (x, y).
  void TextOut(int32_t x, int32_t y, StringView text);
  const std::vector<TDrawnText>& Texts() const { return texts_; }

  // What the window system does before a control paints: the canvas takes the
  // size, is filled with the colour and holds no texts.
  void Clear(int32_t width, int32_t height, TColor colour);

private:
  std::vector<TDrawnText> texts_;
};

}  // namespace plat
