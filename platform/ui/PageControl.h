// Page controls: tab sheets of which one, the active page, is shown. Setting
// the active page in code fires no event; the user choosing a tab (or its
// accelerator) asks OnChanging and then fires OnChange. A sheet whose tab is
// hidden cannot be chosen by the user; hiding the active page's tab makes the
// next visible page active.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/WinControl.h"

namespace plat {

class TPageControl;

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  // Puts the sheet on a page control (its parent) as the last page.
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);

  void SetParent(TWinControl* parent) override;
  void Describe(TControlDescription& description) const override;

protected:
  bool AlignedWhileHidden() const override { return true; }

private:
  friend class TPageControl;

  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return activePage_ != nullptr ? activePage_->PageIndex() : -1; }
  void SetActivePageIndex(int index) { SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr); }
  // The next (or previous) page with a visible tab after `current`, wrapping.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward) const;
  // The user choosing a tab: OnChanging may refuse, OnChange follows.
  bool SelectPageByUser(TTabSheet* page);

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

  void Describe(TControlDescription& description) const override;

protected:
  friend class TTabSheet;

  // Inside the frame, below the row of tabs.
  void AdjustClientRect(TRect& rect) const override;
  TDialogCodes DialogCodes() const override { return DLGC_WANTARROWS; }
  // Left and right choose the neighbouring tab.
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  bool DialogChar(char16_t ch) override;

private:
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void TabVisibilityChanged(TTabSheet* page);

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace plat
