/*
 * Creates the application and the screen lazily on first access, and ResetApplication destroys
 * both. The screen never lets its monitor list be empty. It picks the monitor for a rectangle by
 * largest overlap, then by nearest centre, and keeps its forms ordered with the last activated
 * first. An exception goes to the installed handler, or else to a message box.
 */
#include "platform/win/Application.h"

#include <algorithm>
#include <memory>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Messages.h"

namespace plat {

namespace {

std::unique_ptr<TApplication> gApplication;
std::unique_ptr<TScreen> gScreen;

// Used at start and whenever an empty monitor list is set; its work area leaves out a task bar at
// the bottom.
TMonitor DefaultMonitor() {
  constexpr int32_t TaskBarHeight = 40;
  return TMonitor{0, TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1080 - TaskBarHeight}, true};
}

// Width and height are computed in 64 bits. No overlap, touching edges included, gives 0.
int64_t IntersectionArea(const TRect& a, const TRect& b) {
  const int64_t width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const int64_t height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance between the two centres, with both halves summed before dividing; e.g. monitor
// 0..1920 and rect 2000..2100 give dx = (0 + 1920 - 2000 - 2100) / 2 = -1090. It is only compared,
// so no square root is taken.
int64_t DistanceToCentre(const TRect& monitor, const TRect& rect) {
  const int64_t dx = (int64_t{monitor.Left} + monitor.Right - rect.Left - rect.Right) / 2;
  const int64_t dy = (int64_t{monitor.Top} + monitor.Bottom - rect.Top - rect.Bottom) / 2;
  return dx * dx + dy * dy;
}

}  // namespace

void TApplication::SetOnException(TExceptionEvent handler, const void* owner) {
  onException_ = std::move(handler);
  // The owner token is kept only with a real handler, so installing an empty handler also clears
  // the owner.
  onExceptionOwner_ = onException_ ? owner : nullptr;
}

void TApplication::HandleException(const Exception& e) {
  // EAbort is dropped before any handler or message box sees it.
  if (dynamic_cast<const EAbort*>(&e) != nullptr) return;
  if (onException_) {
    onException_(e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(const Exception& e) {
  MessageBox(handle_, e.Message(), title_, MB_OK | MB_ICONSTOP);
}

// Loops until no posted message is left, so messages posted by a handler during the loop are
// delivered too.
void TApplication::ProcessMessages() {
  while (DispatchPostedMessage()) {
  }
}

TScreen::TScreen() : monitors_{DefaultMonitor()} {}

const TMonitor& TScreen::Monitors(int index) const {
  if (index < 0 || index >= MonitorCount())
    throw EStringListError(u"List index out of bounds (" + IntToStr(index) + u")");
  return monitors_[static_cast<size_t>(index)];
}

const TMonitor& TScreen::PrimaryMonitor() const { return monitors_.front(); }

void TScreen::SetMonitors(std::vector<TMonitor> monitors) {
  // Renumbers every monitor and marks only the first as primary, whatever the caller set. This
  // keeps front() valid for PrimaryMonitor.
  monitors_ = monitors.empty() ? std::vector<TMonitor>{DefaultMonitor()} : std::move(monitors);
  for (size_t i = 0; i < monitors_.size(); ++i) {
    monitors_[i].MonitorNum = static_cast<int>(i);
    monitors_[i].Primary = i == 0;
  }
}

const TMonitor& TScreen::MonitorFromRect(const TRect& rect) const {
  // Starts from the first monitor with area 0, so only a strictly larger overlap replaces it, and
  // ties keep the earlier monitor.
  const TMonitor* best = &monitors_.front();
  int64_t bestArea = 0;
  for (const TMonitor& monitor : monitors_) {
    const int64_t area = IntersectionArea(monitor.BoundsRect, rect);
    if (area > bestArea) {
      best = &monitor;
      bestArea = area;
    }
  }
  if (bestArea > 0) return *best;
  // With no overlap at all, the monitor whose centre is nearest wins; min_element keeps the first
  // of equal distances.
  return *std::min_element(monitors_.begin(), monitors_.end(), [&](const TMonitor& a, const TMonitor& b) {
    return DistanceToCentre(a.BoundsRect, rect) < DistanceToCentre(b.BoundsRect, rect);
  });
}

TCustomForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount())
    throw EStringListError(u"List index out of bounds (" + IntToStr(index) + u")");
  return forms_[static_cast<size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) {
  // A form already listed is not added a second time.
  if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  std::erase(forms_, form);
  // Removing the active form clears both the active form and the active control.
  if (activeForm_ == form) {
    activeForm_ = nullptr;
    activeControl_ = nullptr;
  }
}

void TScreen::SetActiveForm(TCustomForm* form) {
  activeForm_ = form;
  if (form == nullptr) return;
  // Moves the form to the front, adding it when absent. A null form only clears the active form
  // and leaves the order alone.
  std::erase(forms_, form);
  forms_.insert(forms_.begin(), form);
}

TApplication& Application() {
  // Created on the first call, and again after ResetApplication.
  if (!gApplication) gApplication = std::make_unique<TApplication>();
  return *gApplication;
}

TScreen& Screen() {
  if (!gScreen) gScreen = std::make_unique<TScreen>();
  return *gScreen;
}

void ResetApplication() {
  gApplication.reset();
  gScreen.reset();
}

}  // namespace plat
