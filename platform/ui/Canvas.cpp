/*
 * Stores each text with its place and a copy of the font at that moment; Clear drops them.
 */
#include "platform/ui/Canvas.h"

namespace plat {

void TCanvas::TextOut(int32_t x, int32_t y, StringView text) { texts_.push_back({TPoint{x, y}, String(text), Font}); }

void TCanvas::Clear(int32_t width, int32_t height, TColor colour) {
  SetSize(width, height);
  Fill(colour);
  texts_.clear();
}

}  // namespace plat
