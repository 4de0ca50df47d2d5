/*
 * Range setters for the progress bar and the gauge reject a minimum above the maximum by throwing
 * before anything is stored, then pass the current position or progress back through its setter so
 * it is clamped into the new range. PercentDone and Describe only read the stored values.
 */
#include "platform/ui/Progress.h"

#include <algorithm>
#include <limits>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"

namespace plat {

void TProgressBar::CheckRange(int32_t min, int32_t max) const {
  // Equal bounds are accepted, giving a range of one value.
  if (max < min) throw EInvalidOperation(Format(u"%s property out of range", {ClassName()}));
}

void TProgressBar::SetMin(int32_t min) {
  CheckRange(min, max_);
  min_ = min;
  // Re-clamps the position to the new range, e.g. position 50 after SetMin(60) becomes 60.
  SetPosition(position_);
}

void TProgressBar::SetMax(int32_t max) {
  CheckRange(min_, max);
  max_ = max;
  SetPosition(position_);
}

void TProgressBar::SetPosition(int32_t position) { position_ = std::clamp(position, min_, max_); }

void TProgressBar::Describe(TControlDescription& description) const {
  description.AddNumber(u"position", position_);
  description.AddFlag(u"range=" + IntToStr(min_) + u".." + IntToStr(max_));
  if (state_ == pbsPaused) description.AddFlag(u"paused");
  if (state_ == pbsError) description.AddFlag(u"error");
  TWinControl::Describe(description);
}

void TGauge::SetMinValue(int32_t value) {
  // Throws before storing, so a refused value leaves the range and progress unchanged; equal
  // bounds pass.
  if (value > maxValue_)
    throw EInvalidOperation(
        Format(u"Value must be between %d and %d", {-std::numeric_limits<int32_t>::max(), maxValue_ - 1}));
  minValue_ = value;
  SetProgress(progress_);
}

void TGauge::SetMaxValue(int32_t value) {
  if (value < minValue_)
    throw EInvalidOperation(
        Format(u"Value must be between %d and %d", {minValue_ + 1, std::numeric_limits<int32_t>::max()}));
  maxValue_ = value;
  SetProgress(progress_);
}

void TGauge::SetProgress(int32_t progress) { progress_ = std::clamp(progress, minValue_, maxValue_); }

int32_t TGauge::PercentDone() const {
  // Worked in 64 bits because max - min can exceed int32 range; e.g. min 20, max 220, progress 70
  // gives 50 * 100 / 200 = 25. An empty range reports 0.
  const int64_t range = int64_t{maxValue_} - minValue_;
  return range == 0 ? 0 : static_cast<int32_t>((int64_t{progress_} - minValue_) * 100 / range);
}

void TGauge::Describe(TControlDescription& description) const {
  description.AddNumber(u"progress", progress_);
  description.AddFlag(u"range=" + IntToStr(minValue_) + u".." + IntToStr(maxValue_));
  TGraphicControl::Describe(description);
}

}  // namespace plat
