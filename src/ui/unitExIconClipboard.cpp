// The current image on the clipboard as a device-independent bitmap (CF_DIB):
// the image's header with its own height, the colour table, the colour bits
// and the mask. A block from elsewhere usually has no mask; the image then
// gets one that hides nothing.
#include <climits>

#include "platform/win/Dib.h"
#include "src/ui/unitExIcon.h"

namespace plg {

namespace {

constexpr uint64_t kColourTableEntrySize = 4;

}  // namespace

void TExIconCursor::LoadFromClipboardFormat(uint16_t format, std::span<const uint8_t> data,
                                            const plat::HPALETTE& /*palette: a DIB carries its colour table*/) {
  if (format != plat::CF_DIB || data.empty()) return;
  plat::TBitmapInfoHeader h;
  if (!plat::ReadBitmapInfoHeader(data, h) || h.biSize != plat::kBitmapInfoHeaderSize || h.biWidth <= 0 ||
      h.biHeight <= 0 || h.biHeight > INT32_MAX / 2) {
    ChybaBitmapy();
  }
  FormatObrazku(data);
  const uint64_t colourEnd = plat::kBitmapInfoHeaderSize +
                             uint64_t{plat::DibColourTableEntries(h)} * kColourTableEntrySize +
                             plat::DibRowBytes(h.biWidth, h.biBitCount) * static_cast<uint64_t>(h.biHeight);
  // Mask rows are padded to 32 bits like the colour rows.
  const uint64_t maskSize = plat::DibRowBytes(h.biWidth, 1) * static_cast<uint64_t>(h.biHeight);
  if (data.size() < colourEnd) ChybaBitmapy();
  std::vector<uint8_t> dib(data.begin(), data.begin() + static_cast<ptrdiff_t>(colourEnd));
  if (data.size() == colourEnd + maskSize) {
    dib.insert(dib.end(), data.begin() + static_cast<ptrdiff_t>(colourEnd), data.end());
  } else {
    dib.resize(static_cast<size_t>(colourEnd + maskSize), 0);
  }
  auto image = std::make_shared<TExIconImage>(FIsIcon);
  image->SetImageFromDib(std::move(dib));
  plat::TIconImageLayout layout;
  if (!plat::IconImageLayout(image->GetBitmapInfo(), layout)) ChybaBitmapy();
  ReplaceCurrent(std::move(image));
}

void TExIconCursor::SaveToClipboardFormat(uint16_t& format, std::vector<uint8_t>& data, plat::HPALETTE& palette) const {
  TExIconImage& image = Current();
  image.ImageNeeded();
  const std::span<const uint8_t> dib = image.GetBitmapInfo();
  plat::TIconImageLayout layout;
  if (!plat::IconImageLayout(dib, layout)) ChybaIkony();
  data.assign(dib.begin(), dib.begin() + static_cast<ptrdiff_t>(layout.End));
  plat::WriteU32(data, plat::kBiHeightOffset, static_cast<uint32_t>(layout.Height));
  format = plat::CF_DIB;
  palette = nullptr;
}

void TExIconCursor::Assign(const plat::TClipboard& clipboard) {
  LoadFromClipboardFormat(plat::CF_DIB, clipboard.GetAsHandle(plat::CF_DIB), nullptr);
}

}  // namespace plg
