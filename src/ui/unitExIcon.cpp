/*
 * Reads a multi-image icon or cursor from a group-icon resource and keeps its images as shared
 * TExIconImage objects. It draws or exports the current image and copies another icon by sharing
 * that icon's images. A load builds every image in a local vector, and only AdoptImages swaps that
 * vector in. FCurrentImage selects the image that Draw, the size getters, Handle and Assign act
 * on, and Current throws a range error when it is out of range. Changed follows each change of the
 * images or of the index.
 */
#include "src/ui/unitExIcon.h"

#include "platform/win/Dib.h"
#include "platform/win/Icons.h"

namespace plg {

namespace {

constexpr int32_t kSystemIconSize = 32;  // SM_CXICON, SM_CYICON
// The group layout is a 6-byte header, with the 16-bit type at offset 2 and the count at offset 4,
// followed by count entries of 14 bytes each; each entry holds its image's resource id at offset
// 12.
constexpr size_t kGroupHeaderSize = 6;
constexpr size_t kGroupEntrySize = 14;
constexpr size_t kGroupEntryIdOffset = 12;
// An icon object needs type 1, and a cursor object needs any other type.
constexpr uint16_t kIconType = 1;

// Width and height of a group entry: bytes for an icon, 16-bit words for a cursor.
void EntrySize(std::span<const uint8_t> entry, bool isIcon, int32_t& width, int32_t& height) {
  width = isIcon ? entry[0] : plat::ReadU16(entry, 0);
  height = isIcon ? entry[1] : plat::ReadU16(entry, 2);
}

}  // namespace

// Starts with one image without data, so Current is valid from construction with FCurrentImage at
// 0.
TExIconCursor::TExIconCursor(bool isIcon) : FIsIcon(isIcon) {
  FImages.push_back(std::make_shared<TExIconImage>(isIcon));
}

// The single image is 32 by 32 at 4 bits but holds no data, so GetEmpty stays true until a load.
TExIcon::TExIcon() : TExIconCursor(true) {
  Current().SetSize(kSystemIconSize, kSystemIconSize);
  Current().SetPixelFormat(plat::pf4bit);
}

TExIconImage& TExIconCursor::GetImage(int index) const {
  if (index < 0 || index >= ImageCount()) throw plat::ERangeError(u"Range check error");
  return *FImages[static_cast<size_t>(index)];
}

TExIconImagePtr& TExIconCursor::CurrentSlot() {
  // Called for its range check: an out-of-range FCurrentImage throws here instead of indexing
  // FImages.
  Current();
  return FImages[static_cast<size_t>(FCurrentImage)];
}

void TExIconCursor::ReplaceCurrent(TExIconImagePtr image) {
  // This drops only this object's reference; other icons that share the old image keep it.
  CurrentSlot() = std::move(image);
  Changed();
}

void TExIconCursor::SetCurrentImage(int index) {
  // There is no bounds check here: a bad index throws at the next call that reaches Current.
  if (index == FCurrentImage) return;
  FCurrentImage = index;
  Changed();
}

void TExIconCursor::AdoptImages(std::vector<TExIconImagePtr> images) {
  // A group with no entries is rejected, which keeps at least one image in FImages.
  if (images.empty()) ChybaIkony();
  FImages = std::move(images);
  FCurrentImage = 0;
  Changed();
}

void TExIconCursor::LoadFromResourceName(plat::HMODULE instance, plat::StringView resName) {
  LoadFromResource(instance, plat::String(resName));
}

void TExIconCursor::LoadFromResourceId(plat::HMODULE instance, int32_t resId) { LoadFromResource(instance, resId); }

void TExIconCursor::LoadFromResource(plat::HMODULE instance, const plat::TResourceName& name) {
  const std::span<const uint8_t> group = plat::LoadResource(instance, name, plat::RT_GROUP_ICON);
  // Rejects a block too short for its header, or a group whose type does not match this object.
  if (group.size() < kGroupHeaderSize || (plat::ReadU16(group, 2) == kIconType) != FIsIcon) ChybaIkony();
  const size_t count = plat::ReadU16(group, 4);
  // For example, 3 entries need 6 + 3 * 14 = 48 bytes; a shorter block is rejected before any
  // entry is read.
  if (group.size() < kGroupHeaderSize + count * kGroupEntrySize) ChybaIkony();
  std::vector<TExIconImagePtr> images;
  images.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const auto entry = group.subspan(kGroupHeaderSize + i * kGroupEntrySize, kGroupEntrySize);
    const int32_t id = plat::ReadU16(entry, kGroupEntryIdOffset);
    int32_t width = 0;
    int32_t height = 0;
    EntrySize(entry, FIsIcon, width, height);
    auto image = std::make_shared<TExIconImage>(FIsIcon);
    // Each entry's image is a separate RT_ICON resource, found by its id and given the entry's
    // width and height.
    image->SetMemoryImage(plat::LoadResource(instance, id, plat::RT_ICON), width, height);
    images.push_back(std::move(image));
  }
  AdoptImages(std::move(images));
}

void TExIconCursor::Assign(const plat::TGraphic* source) {
  // A null source keeps the current image's size and format but drops its data and handle, so the
  // icon reads as empty; the other images stay as they are.
  if (source == nullptr) {
    TExIconImage& old = Current();
    auto empty = std::make_shared<TExIconImage>(FIsIcon);
    empty->SetSize(old.Width(), old.Height());
    empty->SetPixelFormat(old.PixelFormat());
    ReplaceCurrent(std::move(empty));
    return;
  }
  // Another icon or cursor has its image vector copied, so both objects share the same images
  // until either one replaces a slot.
  if (const auto* other = dynamic_cast<const TExIconCursor*>(source)) {
    FImages = other->FImages;
    FCurrentImage = other->FCurrentImage;
    FTransparentColor = other->FTransparentColor;
    Changed();
    return;
  }
  // Any other picture is drawn in the current image's shape, and its own-size copy gives the mask,
  // with black pixels taken as transparent.
  plat::TBitmap copy;
  source->AssignTo(copy);
  BuildCurrentImage(
      CurrentShape(), [source](plat::TBitmap& canvas, const plat::TRect& rect) { source->Draw(canvas, rect); }, copy,
      plat::clBlack);
}

void TExIconCursor::AssignTo(plat::TBitmap& dest) const {
  // The fill and the transparent colour match, so wherever Draw leaves the fill, the bitmap reads
  // as transparent.
  dest.SetPixelFormat(plat::pf24bit);
  dest.SetSize(GetWidth(), GetHeight());
  dest.Fill(FTransparentColor);
  dest.SetTransparentColor(FTransparentColor);
  dest.SetTransparent(true);
  Draw(dest, plat::Bounds(0, 0, dest.Width(), dest.Height()));
}

void TExIconCursor::Draw(plat::TBitmap& canvas, const plat::TRect& rect) const {
  TExIconImage& image = Current();
  // An image known only by its system icon is drawn through that handle; an image with neither
  // data nor a handle draws nothing.
  if (!image.HasMemoryImage()) {
    if (image.Handle() != 0) plat::DrawIconEx(canvas, rect.Left, rect.Top, image.Handle(), rect.Width(), rect.Height());
    return;
  }
  const std::span<const uint8_t> data = image.GetBitmapInfo();
  plat::TIconImageLayout layout;
  if (!plat::IconImageLayout(data, layout)) ChybaIkony();
  const plat::TBitmap colour = plat::IconColourBitmap(data, layout);
  // A 32-bit image is drawn from its colour bits alone; other depths are drawn through their mask.
  if (image.PixelFormat() == plat::pf32bit) {
    canvas.StretchDraw(rect, colour);
    return;
  }
  const plat::TBitmap mask = plat::IconMaskBitmap(data, layout);
  canvas.StretchDraw(rect, colour, &mask);
}

bool TExIconCursor::GetEmpty() const {
  const TExIconImage& image = Current();
  return image.Handle() == 0 && !image.HasMemoryImage();
}

int32_t TExIconCursor::GetWidth() const { return Current().Width(); }

int32_t TExIconCursor::GetHeight() const { return Current().Height(); }

plat::TPixelFormat TExIconCursor::PixelFormat() const { return Current().PixelFormat(); }

plat::HPALETTE TExIconCursor::GetPalette() const {
  Current().PaletteNeeded();
  return Current().PaletteHandle();
}

// The handle is created on demand and stays with the image; Releasehandle is the call that hands
// one out.
plat::HICON TExIconCursor::Handle() {
  Current().HandleNeeded();
  return Current().Handle();
}

void TExIconCursor::SetHandle(plat::HICON handle) {
  plat::TIconInfo info;
  // A failed GetIconInfo, or an icon without a colour bitmap, raises Invalid Bitmap before the
  // current image changes.
  if (!plat::GetIconInfo(handle, info) || info.Color.Empty()) ChybaBitmapy();
  auto image = std::make_shared<TExIconImage>(FIsIcon);
  image->SetSize(info.Color.Width(), info.Color.Height());
  image->SetPixelFormat(info.Color.PixelFormat());
  image->AdoptHandle(handle);
  ReplaceCurrent(std::move(image));
}

plat::HICON TExIconCursor::Releasehandle() {
  const plat::HICON handle = Handle();
  // When no other icon shares the image, the handle itself is taken from it; otherwise the caller
  // gets a copy and the shared image keeps its own.
  if (CurrentSlot().use_count() == 1) return Current().TakeHandle();
  return plat::CopyIcon(handle);
}

}  // namespace plg
