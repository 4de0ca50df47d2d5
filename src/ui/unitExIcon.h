// Icons and cursors with all their images (sizes and colour depths), where the
// toolkit's own icon object keeps only one. Read from a group-icon resource, an
// .ico stream, a system icon or a device-independent bitmap on the clipboard;
// written back as a complete .ico stream or a clipboard bitmap; drawn onto the
// toolkit's bitmaps, and rebuilt from any picture in another size, depth or
// palette.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Stream.h"
#include "platform/win/Application.h"
#include "platform/win/Bitmap.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Graphic.h"
#include "platform/win/Resources.h"

namespace plg {

// One image: its data exactly as an icon resource holds it (information
// header with twice the image's height, colour table, colour bits, mask; a
// cursor image starts with its 4-byte hotspot). Objects share an image through
// a shared pointer, which is its reference count.
class TExIconImage {
public:
  explicit TExIconImage(bool isIcon) : FIsIcon(isIcon) {}
  ~TExIconImage() { FreeHandle(); }
  TExIconImage(const TExIconImage&) = delete;
  TExIconImage& operator=(const TExIconImage&) = delete;

  bool IsIcon() const { return FIsIcon; }
  plat::HICON Handle() const { return FHandle; }
  const plat::HPALETTE& PaletteHandle() const { return FPalette; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  plat::TPixelFormat PixelFormat() const { return FPixelFormat; }
  bool HasMemoryImage() const { return FMemoryImage.has_value(); }
  // Makes sure of the memory image first.
  const plat::TMemoryStream& MemoryImage();

  void HandleNeeded();
  // An image that has only a system icon gets its data from the icon's
  // bitmaps, in the image's pixel format.
  void ImageNeeded();
  void PaletteNeeded();
  // The bitmap inside the memory image, from its information header on
  // (colour table, colour bits, mask), past a cursor's hotspot; empty without
  // a memory image.
  std::span<const uint8_t> GetBitmapInfo() const;
  // The information header alone; empty when the memory image holds none.
  std::span<const uint8_t> GetBitmapInfoHeader() const;
  void FreeHandle();

  // Takes the data of one image as a resource or an .ico stream holds it.
  void SetMemoryImage(std::span<const uint8_t> bytes, int32_t width, int32_t height);
  // Takes a bitmap's header, colour table and colour bits followed by the
  // mask, with the image's own height in the header: the size comes from the
  // header, whose height is then doubled; a cursor gets the hotspot (0, 0).
  void SetImageFromDib(std::vector<uint8_t> dib);
  void SetSize(int32_t width, int32_t height);
  void SetPixelFormat(plat::TPixelFormat format) { FPixelFormat = format; }
  // Takes a system icon as the image's own: it is destroyed with the image.
  void AdoptHandle(plat::HICON handle) { FHandle = handle; }
  // Gives the system icon away: the image forgets it.
  plat::HICON TakeHandle();
  // Forgets the palette; the next one is worked out from the colour table.
  void DropPalette();

private:
  size_t HeaderOffset() const;

  bool FIsIcon;
  plat::HICON FHandle = 0;
  plat::HPALETTE FPalette;
  std::optional<plat::TMemoryStream> FMemoryImage;
  bool FGotPalette = false;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  plat::TPixelFormat FPixelFormat = plat::pfDevice;
};

using TExIconImagePtr = std::shared_ptr<TExIconImage>;

class TExIconCursor : public plat::TGraphic {
public:
  static constexpr plat::TColor kDefaultTransparentColor = 0x00F8E6FE;

  // From another icon of the family its images are shared; any other picture
  // becomes the current image.
  void Assign(const plat::TGraphic* source) override;
  // The bitmap becomes the current image, transparent where it has its
  // transparent colour.
  void Assign(const plat::TBitmap& source);
  // The clipboard's bitmap becomes the current image; without one nothing changes.
  void Assign(const plat::TClipboard& clipboard);
  void AssignTo(plat::TBitmap& dest) const override;
  void Draw(plat::TBitmap& canvas, const plat::TRect& rect) const override;
  bool GetEmpty() const override;
  int32_t GetHeight() const override;
  int32_t GetWidth() const override;
  bool GetTransparent() const override { return true; }
  plat::HPALETTE GetPalette() const;
  // A new width or height rebuilds the current image in that size.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  // A palette of 1 to 256 colours rebuilds the current image in the depth
  // that holds them; any other only drops the image's palette.
  void SetPalette(const plat::HPALETTE& palette);
  void LoadFromStream(plat::TMemoryStream& stream) override;
  void SaveToStream(plat::TMemoryStream& stream) override;
  // Only a non-empty CF_DIB block is taken: it becomes the current image.
  void LoadFromClipboardFormat(uint16_t format, std::span<const uint8_t> data, const plat::HPALETTE& palette);
  // The current image as a CF_DIB block; no palette goes with it.
  void SaveToClipboardFormat(uint16_t& format, std::vector<uint8_t>& data, plat::HPALETTE& palette) const;

  void LoadFromResourceName(plat::HMODULE instance, plat::StringView resName);
  void LoadFromResourceId(plat::HMODULE instance, int32_t resId);
  TExIconImage& GetImage(int index) const;
  plat::HICON Handle();
  // Adopts a system icon as the current image; the image destroys it. A
  // monochrome icon raises "Invalid Bitmap".
  void SetHandle(plat::HICON handle);
  plat::HICON Releasehandle();
  plat::TPixelFormat PixelFormat() const;
  // A new pixel format rebuilds the current image in it, with the module's
  // palette of that depth.
  void SetPixelFormat(plat::TPixelFormat format);
  int ImageCount() const { return static_cast<int>(FImages.size()); }
  int CurrentImage() const { return FCurrentImage; }
  void SetCurrentImage(int index);
  plat::TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(plat::TColor colour) { FTransparentColor = colour; }
  void SaveImageToFile(plat::StringView fileName);

  bool IsIcon() const { return FIsIcon; }

protected:
  explicit TExIconCursor(bool isIcon);
  TExIconImage& Current() const { return GetImage(FCurrentImage); }

private:
  // What the current image is rebuilt as.
  struct TImageShape {
    int32_t Width;
    int32_t Height;
    plat::TPixelFormat Format;
    plat::HPALETTE Palette;
  };
  // Draws the picture stretched into a rectangle of a bitmap.
  using TDrawInto = std::function<void(plat::TBitmap&, const plat::TRect&)>;

  TImageShape CurrentShape() const;
  // Replaces the current image by one made from a picture: `draw` gives its
  // colours, and `copy`, the picture at its own size, is transparent where it
  // has `maskColour`.
  void BuildCurrentImage(const TImageShape& shape, const TDrawInto& draw, const plat::TBitmap& copy,
                         plat::TColor maskColour);
  // Builds the current image anew from the icon itself.
  void Rebuild(const TImageShape& shape);
  TExIconImagePtr& CurrentSlot();
  void ReplaceCurrent(TExIconImagePtr image);
  void LoadFromResource(plat::HMODULE instance, const plat::TResourceName& name);
  // Every image is read before any replaces the object's own: a load that
  // fails leaves the object as it was.
  void AdoptImages(std::vector<TExIconImagePtr> images);

  bool FIsIcon;
  std::vector<TExIconImagePtr> FImages;
  int FCurrentImage = 0;
  plat::TColor FTransparentColor = kDefaultTransparentColor;
};

class TExIcon : public TExIconCursor {
public:
  TExIcon();
};

// "Invalid Icon or Cursor", "Invalid Bitmap", and the pixel format that an
// image's information header yields ("Pixel Format Not Valid for Icons or
// Cursors" for others).
[[noreturn]] void ChybaIkony();
[[noreturn]] void ChybaBitmapy();
plat::TPixelFormat FormatObrazku(std::span<const uint8_t> header);

// The module's palettes: 256 colours (colour cube, greys, system colours) and
// black and white.
const plat::HPALETTE& Paleta256();
const plat::HPALETTE& Paleta2();

}  // namespace plg
