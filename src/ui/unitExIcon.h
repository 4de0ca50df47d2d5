// Icons and cursors with all their images (sizes and colour depths), where the
// toolkit's own icon object keeps only one. Read from a group-icon resource or
// an .ico stream, written back as a complete .ico stream, and drawn onto the
// toolkit's bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Stream.h"
#include "platform/win/Application.h"
#include "platform/win/Bitmap.h"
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
  void ImageNeeded();
  void PaletteNeeded();
  // The information header inside the memory image; empty without one.
  std::span<const uint8_t> GetBitmapInfoHeader() const;
  void FreeHandle();

  // Takes the data of one image as a resource or an .ico stream holds it.
  void SetMemoryImage(std::span<const uint8_t> bytes, int32_t width, int32_t height);
  void SetSize(int32_t width, int32_t height);
  void SetPixelFormat(plat::TPixelFormat format) { FPixelFormat = format; }
  // Gives the system icon away: the image forgets it.
  plat::HICON TakeHandle();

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

  void Assign(const plat::TGraphic* source) override;
  void AssignTo(plat::TBitmap& dest) override;
  void Draw(plat::TBitmap& canvas, const plat::TRect& rect) override;
  bool GetEmpty() override;
  int32_t GetHeight() override;
  int32_t GetWidth() override;
  bool GetTransparent() override { return true; }
  plat::HPALETTE GetPalette();
  void LoadFromStream(plat::TMemoryStream& stream) override;
  void SaveToStream(plat::TMemoryStream& stream) override;

  void LoadFromResourceName(plat::HMODULE instance, plat::StringView resName);
  void LoadFromResourceId(plat::HMODULE instance, int32_t resId);
  TExIconImage& GetImage(int index) const;
  plat::HICON Handle();
  plat::HICON Releasehandle();
  plat::TPixelFormat PixelFormat();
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

// "Invalid Icon or Cursor" and the pixel format that an image's information
// header yields ("Pixel Format Not Valid for Icons or Cursors" for others).
[[noreturn]] void ChybaIkony();
plat::TPixelFormat FormatObrazku(std::span<const uint8_t> header);

// The module's palettes: 256 colours (colour cube, greys, system colours) and
// black and white.
const plat::HPALETTE& Paleta256();
const plat::HPALETTE& Paleta2();

}  // namespace plg
