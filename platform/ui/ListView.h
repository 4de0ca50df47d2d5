// List views: columns with captions and widths, and items with a caption, sub
// items, pictures, a check mark and selection. Nothing scrolls without a screen.
// An item is "drawn" when the list describes itself: OnCustomDrawItem may then
// change the canvas font it is drawn with, and the description shows how the
// drawn font differs from the list's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

namespace plat {

class TCustomImageList;
class TListView;

class TListColumn {
public:
  const String& Caption() const { return caption_; }
  void SetCaption(StringView caption) { caption_ = String(caption); }
  int32_t Width() const { return width_; }
  void SetWidth(int32_t width) { width_ = width; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

private:
  String caption_;
  int32_t width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
  int32_t tag_ = 0;
};

class TListColumns {
public:
  int Count() const { return static_cast<int>(columns_.size()); }
  TListColumn* Items(int index) const;
  TListColumn* Add();
  void Delete(int index);
  void Clear() { columns_.clear(); }

private:
  std::vector<std::unique_ptr<TListColumn>> columns_;
};

class TListItem {
public:
  explicit TListItem(TListView& owner) : owner_(owner) {}

  TListView& ListView() const { return owner_; }
  int Index() const;
  const String& Caption() const { return caption_; }
  void SetCaption(StringView caption) { caption_ = String(caption); }
  // The texts of the second and further columns.
  TStringList& SubItems() { return subItems_; }
  const TStringList& SubItems() const { return subItems_; }
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index) { imageIndex_ = index; }
  int32_t StateIndex() const { return stateIndex_; }
  void SetStateIndex(int32_t index) { stateIndex_ = index; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  bool Selected() const { return selected_; }
  // In a list without multiple selection, selecting one item deselects the rest.
  void SetSelected(bool selected);
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }
  // Frees the item.
  void Delete();
  void MakeVisible(bool partialOK) {}

private:
  friend class TListView;

  TListView& owner_;
  String caption_;
  TStringList subItems_;
  int32_t imageIndex_ = -1;
  int32_t stateIndex_ = -1;
  bool checked_ = false;
  bool selected_ = false;
  void* data_ = nullptr;
};

class TListItems {
public:
  explicit TListItems(TListView& owner) : owner_(owner) {}

  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int index) const;
  TListItem* operator[](int index) const { return Item(index); }
  TListItem* Add() { return Insert(Count()); }
  TListItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int IndexOf(const TListItem* item) const;
  // Updates between these two are one change of the list.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate() { --updateCount_; }
  int UpdateCount() const { return updateCount_; }

private:
  TListView& owner_;
  std::vector<std::unique_ptr<TListItem>> items_;
  int updateCount_ = 0;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;

using TLVCustomDrawItemEvent =
    std::function<void(const TListView& sender, TListItem& item, TCustomDrawState state, bool& defaultDraw)>;

class TListView : public TWinControl {
public:
  explicit TListView(TComponent* owner);

  TListColumns& Columns() { return columns_; }
  const TListColumns& Columns() const { return columns_; }
  TListItems& Items() { return items_; }
  const TListItems& Items() const { return items_; }

  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style) { viewStyle_ = style; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool rowSelect) { rowSelect_ = rowSelect; }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect) { multiSelect_ = multiSelect; }
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool gridLines) { gridLines_ = gridLines; }
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool checkboxes) { checkboxes_ = checkboxes; }
  TCustomImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TCustomImageList* images);
  TCustomImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TCustomImageList* images);

  // The first selected item; setting it selects only that item.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int SelCount() const;
  int ItemIndex() const;
  void SetItemIndex(int index) { SetSelected(index >= 0 && index < items_.Count() ? items_.Item(index) : nullptr); }

  TLVSelectItemEvent OnSelectItem;
  TLVCustomDrawItemEvent OnCustomDrawItem;

  // Draws the item: the font it is drawn with after OnCustomDrawItem.
  TFont DrawItem(TListItem& item) const;
  // What the items are drawn with: each item starts with the list's font.
  TCanvas& Canvas() const { return canvas_; }

  void Describe(TControlDescription& description) const override;

protected:
  friend class TListItem;

  TDialogCodes DialogCodes() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  // Up and down move the selection.
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  void SelectionChanged(TListItem* item, bool selected);

  TListColumns columns_;
  TListItems items_;
  TViewStyle viewStyle_ = vsIcon;
  bool readOnly_ = false;
  bool rowSelect_ = false;
  bool multiSelect_ = false;
  bool gridLines_ = false;
  bool checkboxes_ = false;
  mutable TCanvas canvas_;
  TCustomImageList* smallImages_ = nullptr;
  TCustomImageList* stateImages_ = nullptr;
};

}  // namespace plat
