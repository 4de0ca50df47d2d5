// Progress indicators: the progress bar (a position between Min and Max, a
// normal, error or paused state, optionally a marquee) and the gauge (a
// progress between MinValue and MaxValue with a fore colour).
#pragma once

#include <cstdint>

#include "platform/ui/WinControl.h"

namespace plat {

enum TProgressBarStyle { pbstNormal, pbstMarquee };
enum TProgressBarState { pbsNormal, pbsError, pbsPaused };

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* owner) : TWinControl(owner) {}

  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  // A minimum above the maximum (or the reverse) raises EInvalidOperation
  // "TProgressBar property out of range"; the position stays within the range.
  void SetMin(int32_t min);
  void SetMax(int32_t max);
  int32_t Position() const { return position_; }
  void SetPosition(int32_t position);
  int32_t Step() const { return step_; }
  void SetStep(int32_t step) { step_ = step; }
  void StepIt() { SetPosition(position_ + step_); }
  void StepBy(int32_t delta) { SetPosition(position_ + delta); }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }
  TProgressBarStyle Style() const { return style_; }
  void SetStyle(TProgressBarStyle style) { style_ = style; }
  TProgressBarState State() const { return state_; }
  void SetState(TProgressBarState state) { state_ = state; }

  void Describe(TControlDescription& description) const override;

private:
  void CheckRange(int32_t min, int32_t max) const;

  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t position_ = 0;
  int32_t step_ = 10;
  bool smooth_ = false;
  TProgressBarStyle style_ = pbstNormal;
  TProgressBarState state_ = pbsNormal;
};

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

class TGauge : public TGraphicControl {
public:
  explicit TGauge(TComponent* owner) : TGraphicControl(owner) {}

  int32_t MinValue() const { return minValue_; }
  int32_t MaxValue() const { return maxValue_; }
  // A minimum above the maximum (or the reverse) raises EInvalidOperation
  // "Value must be between %d and %d"; the progress stays within the range.
  void SetMinValue(int32_t value);
  void SetMaxValue(int32_t value);
  int32_t Progress() const { return progress_; }
  void SetProgress(int32_t progress);
  void AddProgress(int32_t delta) { SetProgress(progress_ + delta); }
  // Whole percent of the range done.
  int32_t PercentDone() const;
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor color) { foreColor_ = color; }
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor color) { backColor_ = color; }
  bool ShowText() const { return showText_; }
  void SetShowText(bool showText) { showText_ = showText; }
  TGaugeKind Kind() const { return kind_; }
  void SetKind(TGaugeKind kind) { kind_ = kind; }

  void Describe(TControlDescription& description) const override;

private:
  int32_t minValue_ = 0;
  int32_t maxValue_ = 100;
  int32_t progress_ = 0;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clWhite;
  bool showText_ = true;
  TGaugeKind kind_ = gkHorizontalBar;
};

}  // namespace plat
