// The host's icons in image lists of one size each, and the loader that reads
// them from the host's program so that the plug-in's windows look like the
// host's. Every icon goes into all lists at one index; -1 means no icon.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/ui/Buttons.h"
#include "platform/ui/ImgList.h"
#include "platform/win/Bitmap.h"
#include "platform/win/Icon.h"
#include "platform/win/Resources.h"

namespace plg {

inline constexpr int kPocetIkon = 158;
// The colour that the bitmap operations fill the background with and take as transparent.
inline constexpr plat::TColor kBarvaPozadi = 0xFEFEFE;
// The sizes of the three lists, then the largest size tried when fitting an icon.
inline constexpr std::array<int32_t, 4> VelikostiIkon = {16, 24, 32, 48};

// The index of each icon in all three lists; -1 when the icon is not there.
struct TImageIndexes {
  TImageIndexes() { Ikony.fill(-1); }

  int32_t iiTarvos = -1;
  int32_t iiSystem = -1;
  int32_t iiInfo = -1;
  int32_t iiChecked = -1;
  int32_t iiNotChecked = -1;
  int32_t iiChange = -1;
  int32_t iiTabulka = -1;
  int32_t iiDatabase = -1;
  int32_t iiDatabaseExt = -1;
  int32_t iiDBChange = -1;
  int32_t iiTrigger = -1;
  int32_t iiStoredProc = -1;
  int32_t iiSestavy = -1;
  int32_t iiLock = -1;
  int32_t iiChar = -1;
  int32_t iiAtribut = -1;
  // Variants that show the icon of another field.
  int32_t iiTarvosLirm = -1;
  int32_t iiSestavyWhite = -1;
  int32_t iiUlozenaNastaveni = -1;
  int32_t iiInfoWhite = -1;
  int32_t iiDatabaseWhite = -1;
  int32_t iiSystemWhite = -1;
  // Every icon of the set, in the order of JmenaIkon.
  std::array<int32_t, kPocetIkon> Ikony;

  // The index of the icon of that resource name; -1 for a name not in the set.
  int32_t Ikona(plat::StringView jmeno) const;
};

// The resource names of the set, in load order.
const std::array<const char16_t*, kPocetIkon>& JmenaIkon();

class TImageListTv : public plat::TImageList {
public:
  explicit TImageListTv(plat::TComponent* owner);

  void NastavRozmer(int32_t rozmer);
  // Notifications are held back between BeginUpdate and the matching EndUpdate.
  void Change() override;
  void BeginUpdate() { ++FLockUpdate; }
  void EndUpdate();

  // Fits the icon to the list and adds it; -1 on any failure, and then each of
  // `seznamy` loses its last image, so that lists filled together stay equal.
  int AddIcon_Tv(plat::TIcon& icon, std::initializer_list<TImageListTv*> seznamy);
  void Delete_Tv(int index) { Delete(index); }
  void ReplaceIcon_Tv(int index, plat::TIcon& icon);
  bool GetBitmap_Tv(int index, plat::TBitmap* bitmap, bool zapniPruhlednost) const;
  // Adds image 1 greyed with image 2 drawn over it; the new index, or -1.
  int SpojIkony(int index1, int index2);
  // The normal image and its greyed copy side by side, at the list's size or
  // at `rozmer` pixels.
  bool VytvorGlyph(int index, plat::TBitmap* bitmap, int32_t rozmer) const;
  // Gives a speed button or a bit button that glyph, in two parts; false,
  // leaving the button as it was, when there is no such image.
  bool NastavGlyph(int index, plat::TButtonGlyph& button, int32_t rozmer) const;
  // One bitmap file per image, "<Cesta>/<Prefix>_1_<index>.bmp".
  void SaveToFile(plat::StringView Cesta, plat::StringView Prefix) const;

private:
  void UpravVelikostIkony(plat::TIcon& icon) const;
  bool PlatnyIndex(int index) const { return index >= 0 && index < Count(); }

  int32_t FLockUpdate = 0;
  bool FBylChange = false;
};

// Greys every pixel but the background colour.
plat::TColor SedaBarva(plat::TColor barva);
void ZesedniBitmapu(plat::TBitmap& bitmap);

// The icon set chosen for the user (1 looks the icons up as "XC_" + name), and
// the one in use, taken from it when loading starts.
void NastavZvolenouSaduIkon(int32_t sada);
int32_t AktivniSadaIkon();

// Reads every icon of the set from the module into the three lists.
void NactiIkony(plat::HMODULE modul, TImageListTv& seznam16, TImageListTv& seznam24, TImageListTv& seznam32,
                TImageIndexes& indexy);

// Tests only.
void ResetSadyIkon();

}  // namespace plg
