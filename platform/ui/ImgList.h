// Image lists: pictures of one size kept at indexes that controls, menus and
// actions refer to. A picture is a system icon that the list owns: adding an
// icon keeps a copy of it. Other handles (placeholders) are kept as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/win/Application.h"
#include "platform/win/Bitmap.h"

namespace plat {

enum TColorDepth { cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit };

// How a picture is drawn: as it is, or as the picture of a selected item,
// blended half and half with the selection colour.
enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };

// The selection colour that dsSelected blends with: the highlight colour of
// the window system's classic scheme.
constexpr TColor clSelectionBlend = 0x6A240A;

class TCustomImageList : public TComponent {
public:
  explicit TCustomImageList(TComponent* owner) : TComponent(owner) {}
  ~TCustomImageList() override;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // A new size empties the list, as its pictures no longer fit.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  int32_t AllocBy() const { return allocBy_; }
  void SetAllocBy(int32_t allocBy) { allocBy_ = allocBy; }
  TColorDepth ColorDepth() const { return colorDepth_; }
  void SetColorDepth(TColorDepth depth) { colorDepth_ = depth; }

  int Count() const { return static_cast<int>(icons_.size()); }
  // Returns the new picture's index.
  int AddIcon(HICON icon);
  // Adds the bitmap with its mask colour transparent; returns the new index.
  int AddMasked(const TBitmap& bitmap, TColor maskColour);
  void ReplaceIcon(int index, HICON icon);
  HICON Icon(int index) const;
  void Delete(int index);
  void Clear();

  // Draws the picture at (x, y) at the list's size; false for an index outside
  // the list or a placeholder.
  bool Draw(TBitmap& canvas, int32_t x, int32_t y, int index, TDrawingStyle style = dsNormal) const;
  // The picture as a bitmap of the list's size; false when there is none.
  bool GetBitmap(int index, TBitmap& bitmap) const;

  // Called after every change of the pictures; tells OnChange.
  virtual void Change();
  std::function<void(TCustomImageList&)> OnChange;

private:
  struct TEntry {
    HICON Icon;
    bool Owned;
  };

  void CheckIndex(int index) const;
  static TEntry Copied(HICON icon);
  static void Release(const TEntry& entry);

  int32_t width_ = 16;
  int32_t height_ = 16;
  int32_t allocBy_ = 4;
  TColorDepth colorDepth_ = cdDeviceDependent;
  std::vector<TEntry> icons_;
};

class TImageList : public TCustomImageList {
public:
  using TCustomImageList::TCustomImageList;
};

}  // namespace plat
