/*
 * Keeps pictures as entries of a handle and a flag that says whether the list owns it. Copied
 * decides ownership: a real icon is copied and owned, while any other handle is stored unowned.
 * Release destroys only owned handles, on delete, replace, clear, destruction and size change.
 * Every change of the pictures ends in Change, which tells OnChange. Draw renders at the list's
 * size, and dsSelected first blends the icon's colour bitmap with the selection colour.
 */
#include "platform/ui/ImgList.h"

#include "platform/win/Icons.h"

namespace plat {

namespace {

// Three 8-bit channels in the low 24 bits of a colour. Anything above them is dropped by the
// blend.
constexpr int kColourChannels = 3;
constexpr int kChannelBits = 8;
constexpr TColor kChannelMask = 0xFF;

// Half the colour and half the selection colour, channel by channel.
TColor BlendedWithSelection(TColor colour) {
  // Each channel is the truncated mean of the two. For example, white 0xFFFFFF with 0x6A240A gives
  // (0xFF+0x0A)/2 = 0x84, (0xFF+0x24)/2 = 0x91 and (0xFF+0x6A)/2 = 0xB4, which makes 0xB49184.
  TColor blended = 0;
  for (int channel = 0; channel < kColourChannels; ++channel) {
    const int shift = channel * kChannelBits;
    const TColor mixed = (((colour >> shift) & kChannelMask) + ((clSelectionBlend >> shift) & kChannelMask)) / 2;
    blended |= mixed << shift;
  }
  return blended;
}

// Returns false when GetIconInfo fails. Otherwise every pixel of info.Color is blended, and the
// result is stretched into rect through info.Mask.
bool DrawSelected(TBitmap& canvas, const TRect& rect, HICON icon) {
  TIconInfo info;
  if (!GetIconInfo(icon, info)) return false;
  for (int32_t y = 0; y < info.Color.Height(); ++y)
    for (int32_t x = 0; x < info.Color.Width(); ++x)
      info.Color.SetPixel(x, y, BlendedWithSelection(info.Color.Pixel(x, y)));
  canvas.StretchDraw(rect, info.Color, &info.Mask);
  return true;
}

}  // namespace

TCustomImageList::~TCustomImageList() {
  for (const TEntry& entry : icons_) Release(entry);
}

// Setting the same width changes nothing and calls no OnChange.
void TCustomImageList::SetWidth(int32_t width) {
  if (width == width_) return;
  width_ = width;
  Clear();
}

void TCustomImageList::SetHeight(int32_t height) {
  if (height == height_) return;
  height_ = height;
  Clear();
}

TCustomImageList::TEntry TCustomImageList::Copied(HICON icon) {
  if (!IsIcon(icon)) return {icon, false};
  return {CopyIcon(icon), true};
}

void TCustomImageList::Release(const TEntry& entry) {
  if (entry.Owned) DestroyIcon(entry.Icon);
}

// The new picture always goes at the end, so its index is Count() - 1.
int TCustomImageList::AddIcon(HICON icon) {
  icons_.push_back(Copied(icon));
  Change();
  return Count() - 1;
}

int TCustomImageList::AddMasked(const TBitmap& bitmap, TColor maskColour) {
  // The icon made from the bitmap is always owned.
  icons_.push_back({CreateIconFromBitmap(bitmap, maskColour), true});
  Change();
  return Count() - 1;
}

// The copy is made before the old entry is released, so replacing an owned icon with its own
// handle still copies a valid icon.
void TCustomImageList::ReplaceIcon(int index, HICON icon) {
  CheckIndex(index);
  TEntry& entry = icons_[static_cast<size_t>(index)];
  const TEntry copy = Copied(icon);
  Release(entry);
  entry = copy;
  Change();
}

HICON TCustomImageList::Icon(int index) const {
  CheckIndex(index);
  return icons_[static_cast<size_t>(index)].Icon;
}

// Later pictures move down one index.
void TCustomImageList::Delete(int index) {
  CheckIndex(index);
  Release(icons_[static_cast<size_t>(index)]);
  icons_.erase(icons_.begin() + index);
  Change();
}

// OnChange is told even when the list was already empty.
void TCustomImageList::Clear() {
  for (const TEntry& entry : icons_) Release(entry);
  icons_.clear();
  Change();
}

// An index outside the list returns false here, while Icon, ReplaceIcon and Delete throw. Every
// style except dsSelected is drawn the same way.
bool TCustomImageList::Draw(TBitmap& canvas, int32_t x, int32_t y, int index, TDrawingStyle style) const {
  if (index < 0 || index >= Count()) return false;
  const HICON icon = icons_[static_cast<size_t>(index)].Icon;
  if (style == dsSelected) return DrawSelected(canvas, Bounds(x, y, width_, height_), icon);
  return DrawIconEx(canvas, x, y, icon, width_, height_);
}

// A placeholder or a bad index returns false before the bitmap is resized.
bool TCustomImageList::GetBitmap(int index, TBitmap& bitmap) const {
  if (index < 0 || index >= Count() || !IsIcon(icons_[static_cast<size_t>(index)].Icon)) return false;
  bitmap.SetSize(width_, height_);
  return Draw(bitmap, 0, 0, index);
}

void TCustomImageList::Change() {
  if (OnChange) OnChange(*this);
}

void TCustomImageList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EInvalidOperation(u"Invalid ImageList Index");
}

}  // namespace plat
