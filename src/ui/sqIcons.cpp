/*
 * Implements the image list that holds the host's icons, and derives greyed images and two-part
 * button glyphs from its images. Notifications can be batched: while FLockUpdate is above zero,
 * Change only notes the change, and EndUpdate sends a single notification when the last lock ends.
 * Icons are brought to the list's size before they are added or replaced. A failed add removes the
 * last image from each of the sibling lists it is given, so lists filled icon by icon keep
 * matching counts. Greying turns each pixel that is not the background into a light grey taken
 * from its mean.
 */
#include "src/ui/sqIcons.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/win/BmpFile.h"

namespace plg {

namespace {

constexpr int kMaxSlozka = 240;
constexpr int kPosunSede = 10;
constexpr double kZesvetleni = 0.4;
// The normal image and its greyed copy.
constexpr int32_t kCastiGlyphu = 2;

}  // namespace

// The icons are kept at 32-bit colour depth.
TImageListTv::TImageListTv(plat::TComponent* owner) : plat::TImageList(owner) { SetColorDepth(plat::cd32Bit); }

void TImageListTv::NastavRozmer(int32_t rozmer) {
  SetHeight(rozmer);
  SetWidth(rozmer);
}

void TImageListTv::Change() {
  if (FLockUpdate > 0) {
    FBylChange = true;
    return;
  }
  plat::TImageList::Change();
}

void TImageListTv::EndUpdate() {
  --FLockUpdate;
  if (FLockUpdate > 0) return;
  // An EndUpdate without a matching lock would push the count below zero; it is clamped back to
  // zero here.
  FLockUpdate = 0;
  if (!FBylChange) return;
  FBylChange = false;
  plat::TImageList::Change();
}

// The icon object makes its system icon from the image that suits the size
// asked for; the sizes from the list's own up are tried until one is wide enough.
void TImageListTv::UpravVelikostIkony(plat::TIcon& icon) const {
  // Only sizes not smaller than the list's width are tried; when there is none, the loop does not
  // run and the icon keeps its size.
  const auto prvni = std::find_if(VelikostiIkon.begin(), VelikostiIkon.end(), [this](int32_t v) { return v >= Width(); });
  for (auto velikost = prvni; velikost != VelikostiIkon.end(); ++velikost) {
    icon.DestroyHandle();
    icon.SetSize(*velikost, *velikost);
    // Stops at the first size that yields a handle at least as wide as the list; if none does, the
    // icon is left at the last size tried.
    if (icon.Handle() != 0 && icon.Width() >= Width()) return;
  }
}

int TImageListTv::AddIcon_Tv(plat::TIcon& icon, std::initializer_list<TImageListTv*> seznamy) {
  int vysledek = -1;
  try {
    UpravVelikostIkony(icon);
    const plat::HICON handle = icon.Handle();
    // A missing handle or an exception from resizing or adding both end up as -1.
    if (handle != 0) vysledek = AddIcon(handle);
  } catch (const std::exception&) {
    vysledek = -1;
  }
  if (vysledek != -1) return vysledek;
  for (TImageListTv* seznam : seznamy) {
    // Each given list loses its last image; an empty list is left alone.
    if (seznam->Count() > 0) seznam->Delete(seznam->Count() - 1);
  }
  return -1;
}

void TImageListTv::ReplaceIcon_Tv(int index, plat::TIcon& icon) {
  UpravVelikostIkony(icon);
  ReplaceIcon(index, icon.Handle());
}

bool TImageListTv::GetBitmap_Tv(int index, plat::TBitmap* bitmap, bool zapniPruhlednost) const {
  // A null bitmap or an index outside the list gives false and leaves the bitmap untouched.
  if (bitmap == nullptr || !PlatnyIndex(index)) return false;
  bitmap->SetPixelFormat(plat::pf24bit);
  bitmap->SetSize(Width(), Height());
  // The background fill gives the uncovered pixels kBarvaPozadi, which the transparency and the
  // greying both rely on.
  bitmap->Fill(kBarvaPozadi);
  Draw(*bitmap, 0, 0, index);
  if (zapniPruhlednost) {
    bitmap->SetTransparentColor(kBarvaPozadi);
    bitmap->SetTransparent(true);
  }
  return true;
}

int TImageListTv::SpojIkony(int index1, int index2) {
  plat::TBitmap bitmap;
  // The first image is greyed, the second is drawn over it, and the result is added masked by the
  // background colour; the return is the new index, or -1 when index1 is invalid.
  if (!GetBitmap_Tv(index1, &bitmap, false)) return -1;
  ZesedniBitmapu(bitmap);
  Draw(bitmap, 0, 0, index2);
  return AddMasked(bitmap, kBarvaPozadi);
}

bool TImageListTv::VytvorGlyph(int index, plat::TBitmap* bitmap, int32_t rozmer) const {
  if (bitmap == nullptr || !PlatnyIndex(index)) return false;
  bitmap->SetPixelFormat(plat::pf24bit);
  // A size of 0 means the list's own size; otherwise each half is stretched to a rozmer-square.
  // The bitmap is twice as wide, with the normal image on the left and the greyed one on the
  // right.
  if (rozmer == 0) {
    bitmap->SetSize(2 * Width(), Height());
  } else {
    bitmap->SetSize(2 * rozmer, rozmer);
  }
  bitmap->Fill(kBarvaPozadi);
  plat::TBitmap sedy;
  if (rozmer == 0) {
    Draw(*bitmap, 0, 0, index);
  } else {
    // The image is drawn at its own size on a background-filled bitmap first, so the stretch
    // scales the background together with the image.
    plat::TBitmap pomocny(Width(), Height());
    pomocny.Fill(kBarvaPozadi);
    Draw(pomocny, 0, 0, index);
    bitmap->StretchDraw(plat::Bounds(0, 0, rozmer, rozmer), pomocny);
  }
  if (!GetBitmap_Tv(index, &sedy, true)) return false;
  ZesedniBitmapu(sedy);
  if (rozmer == 0) {
    bitmap->Draw(Width(), 0, sedy);
  } else {
    bitmap->StretchDraw(plat::Bounds(rozmer, 0, rozmer, rozmer), sedy);
  }
  bitmap->SetTransparentColor(kBarvaPozadi);
  bitmap->SetTransparent(true);
  return true;
}

bool TImageListTv::NastavGlyph(int index, plat::TButtonGlyph& button, int32_t rozmer) const {
  plat::TBitmap glyph;
  if (!VytvorGlyph(index, &glyph, rozmer)) return false;
  button.SetGlyph(glyph);
  // Tells the button that the bitmap holds two images side by side.
  button.SetNumGlyphs(kCastiGlyphu);
  return true;
}

// An image that cannot be taken has no file; the others keep their index in
// the name.
void TImageListTv::SaveToFile(plat::StringView Cesta, plat::StringView Prefix) const {
  const plat::String zaklad = plat::IncludeTrailingPathDelimiter(Cesta) + plat::String(Prefix);
  for (int index = 0; index < Count(); ++index) {
    plat::TBitmap bitmapa;
    // Example: Cesta "C:\Ikony", Prefix "ic" and index 3 give "C:\Ikony\ic_1_3.bmp".
    if (GetBitmap(index, bitmapa)) plat::SaveBitmapToFile(bitmapa, plat::Format(u"%s_1_%d.bmp", {zaklad, index}));
  }
}

plat::TColor SedaBarva(plat::TColor barva) {
  const int soucet = (barva & 0xFF) + ((barva >> 8) & 0xFF) + ((barva >> 16) & 0xFF);
  int seda = std::min(soucet / 3 + kPosunSede, kMaxSlozka);
  // Example: bytes 30, 60 and 90 sum to 180; 180 / 3 + 10 = 70, which is under the cap of 240;
  // then 70 + round(185 * 0.4) = 70 + 74 = 144 in all three bytes. White caps at 240 and ends at
  // 246.
  seda += static_cast<int>(std::lround((255 - seda) * kZesvetleni));
  return seda | (seda << 8) | (seda << 16);
}

void ZesedniBitmapu(plat::TBitmap& bitmap) {
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      const plat::TColor barva = bitmap.Pixel(x, y);
      // Background pixels are kept, so transparency by that colour still works on the greyed
      // image.
      if (barva != kBarvaPozadi) bitmap.SetPixel(x, y, SedaBarva(barva));
    }
  }
}

}  // namespace plg
