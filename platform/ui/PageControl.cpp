/*
 * Keeps a page control's page list in step with its child sheets. TTabSheet::SetParent calls
 * RemovePage on the old control and InsertPage on the new one. The active page is the one sheet
 * SetActivePage shows, and focus is moved off the page being hidden. FindNextPage wraps around
 * past hidden tabs. User selections go through SelectPageByUser, which lets OnChanging veto and
 * then fires OnChange.
 */
#include "platform/ui/PageControl.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormText.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  // Sheets start hidden; SetActivePage shows only the active one.
  StoreVisible(false);
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() { SetParent(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const {
  if (pageControl_ == nullptr) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  // The page control is told so that a hidden active tab hands over to another page.
  if (pageControl_ != nullptr) pageControl_->TabVisibilityChanged(this);
}

void TTabSheet::SetParent(TWinControl* parent) {
  auto* pageControl = dynamic_cast<TPageControl*>(parent);
  // pageControl_ is cleared first, so the sheet is already detached while the old control picks
  // its next page.
  if (pageControl_ != nullptr && pageControl_ != pageControl) {
    TPageControl* old = pageControl_;
    pageControl_ = nullptr;
    old->RemovePage(this);
  }
  TWinControl::SetParent(parent);
  // The second check keeps a sheet re-parented to the same control from being listed twice.
  if (pageControl != nullptr && pageControl_ != pageControl) {
    pageControl_ = pageControl;
    pageControl->InsertPage(this);
  }
}

void TTabSheet::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  TWinControl::Describe(description);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

// The sheets outlive this part of the page control: the child controls are
// freed by the windowed base.
TPageControl::~TPageControl() {
  // Clearing each sheet's link stops ~TTabSheet's SetParent(nullptr) from calling RemovePage on
  // this control later.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw EInvalidOperation(Format(u"List index out of bounds (%d)", {index}));
  return pages_[static_cast<size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  // The first visible sheet inserted becomes active.
  if (activePage_ == nullptr && page->TabVisible()) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  // With pages A, B and C and B active, removing B activates C. When B is the only visible tab,
  // FindNextPage returns B itself, which becomes nullptr.
  TTabSheet* next = page == activePage_ ? FindNextPage(page, true) : activePage_;
  // Cleared so the removed page is not treated as the old page to hide.
  if (page == activePage_) activePage_ = nullptr;
  std::erase(pages_, page);
  SetActivePage(next == page ? nullptr : next);
}

void TPageControl::TabVisibilityChanged(TTabSheet* page) {
  if (page != activePage_ || page->TabVisible()) return;
  TTabSheet* next = FindNextPage(page, true);
  SetActivePage(next == page ? nullptr : next);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A page of another control, or the active one again, changes nothing.
  if (page == activePage_ || (page != nullptr && page->PageControl() != this)) return;
  TTabSheet* old = activePage_;
  TCustomForm* form = GetParentForm(*this);
  // Focus inside the page being hidden moves to the page control when it can take focus, else to
  // no control.
  if (form != nullptr && old != nullptr && old->ContainsControl(form->ActiveControl()))
    form->SetActiveControl(FocusableOnForm() ? this : nullptr);
  activePage_ = page;
  // The new page is shown before the old one is hidden.
  if (page != nullptr) page->SetVisible(true);
  if (old != nullptr) old->SetVisible(false);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward) const {
  if (pages_.empty()) return nullptr;
  const int count = PageCount();
  int start = static_cast<int>(std::find(pages_.begin(), pages_.end(), current) - pages_.begin());
  // A current page that is not found, such as nullptr, starts the search at index 0 going forward
  // or at the last page going back. With 3 pages going forward, start is 2 and the first check is
  // index 0.
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    if (pages_[static_cast<size_t>(i)]->TabVisible()) return pages_[static_cast<size_t>(i)];
  } while (i != start);
  return nullptr;
}

bool TPageControl::SelectPageByUser(TTabSheet* page) {
  // Refused requests return false without firing any event.
  if (page == nullptr || page == activePage_ || page->PageControl() != this || !page->TabVisible()) return false;
  bool allowChange = true;
  if (OnChanging) OnChanging(this, allowChange);
  if (!allowChange) return false;
  SetActivePage(page);
  if (OnChange) OnChange(this);
  return true;
}

void TPageControl::AdjustClientRect(TRect& rect) const {
  constexpr int32_t Frame = 4;
  constexpr int32_t TabRow = 20;
  // A rect of 0,0,200,100 becomes 4,24,196,96.
  rect = TRect{rect.Left + Frame, rect.Top + Frame + TabRow, rect.Right - Frame, rect.Bottom - Frame};
}

bool TPageControl::DialogChar(char16_t ch) {
  for (TTabSheet* page : pages_) {
    // The first visible tab whose caption has this accelerator takes the character, even when that
    // page is already active.
    if (!page->TabVisible() || !IsAccel(ch, page->Caption()) || !CanFocus()) continue;
    SelectPageByUser(page);
    return true;
  }
  return TWinControl::DialogChar(ch);
}

void TPageControl::DefaultKeyDown(uint16_t key, TShiftState shift) {
  // Other keys are ignored. With no active page, Right picks the first visible tab and Left the
  // last.
  if (key == VK_LEFT || key == VK_RIGHT) SelectPageByUser(FindNextPage(activePage_, key == VK_RIGHT));
}

void TPageControl::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  // Hidden tabs are left out, and the active one is marked "[*]".
  for (const TTabSheet* page : pages_)
    if (page->TabVisible()) description.AddLine((page == activePage_ ? u"[*] " : u"[ ] ") + QuoteText(page->Caption()));
}

}  // namespace plat
