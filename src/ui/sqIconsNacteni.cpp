// Reading the host's icon set: every group icon with all its images goes
// through an .ico stream into the toolkit's icon object, which then makes the
// image that each list's size needs.
#include <exception>
#include <utility>

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "src/ui/sqIcons.h"
#include "src/ui/unitExIcon.h"

namespace plg {

namespace {

// The growth step handed to each list through SetAllocBy before the set is read.
constexpr int32_t kKrokSeznamu = 832;
constexpr int32_t kSadaSPredponou = 1;
constexpr char16_t kPredpona[] = u"XC_";

// The set chosen for the user. It takes effect only when NactiIkony next copies it into
// gAktivniSadaIkon, so changing it does not alter lists that are already loaded.
int32_t gZvolenaSadaIkon = 0;
// -1 until the first NactiIkony; ResetSadyIkon restores both values.
int32_t gAktivniSadaIkon = -1;

// Pairs a resource name with a TImageIndexes field, so that NactiIkony can fill the named fields
// by a lookup in Ikony once the whole set is in.
struct TPojmenovanePole {
  const char16_t* Jmeno;
  int32_t TImageIndexes::*Pole;
};

// The fields the program reads by name.
constexpr TPojmenovanePole kPojmenovana[] = {
    {u"MAINICON", &TImageIndexes::iiTarvos},         {u"X_SYSTEM", &TImageIndexes::iiSystem},
    {u"X_INFO", &TImageIndexes::iiInfo},             {u"X_CHECKED", &TImageIndexes::iiChecked},
    {u"X_NOTCHECKED", &TImageIndexes::iiNotChecked}, {u"X_CHANGE", &TImageIndexes::iiChange},
    {u"X_TABULKA", &TImageIndexes::iiTabulka},       {u"X_DATABASE", &TImageIndexes::iiDatabase},
    {u"X_DATABASEEXT", &TImageIndexes::iiDatabaseExt}, {u"X_DBCHANGE", &TImageIndexes::iiDBChange},
    {u"X_TRIGGER", &TImageIndexes::iiTrigger},       {u"X_STOREDPROC", &TImageIndexes::iiStoredProc},
    {u"X_SESTAVY", &TImageIndexes::iiSestavy},       {u"X_LOCK", &TImageIndexes::iiLock},
    {u"X_CHAR", &TImageIndexes::iiChar},             {u"X_ATRIBUT", &TImageIndexes::iiAtribut},
};

// Fields that show the icon of another field: copy, original.
constexpr std::pair<int32_t TImageIndexes::*, int32_t TImageIndexes::*> kKopie[] = {
    {&TImageIndexes::iiTarvosLirm, &TImageIndexes::iiTarvos},
    {&TImageIndexes::iiSestavyWhite, &TImageIndexes::iiSestavy},
    {&TImageIndexes::iiUlozenaNastaveni, &TImageIndexes::iiSestavy},
    {&TImageIndexes::iiInfoWhite, &TImageIndexes::iiInfo},
    {&TImageIndexes::iiDatabaseWhite, &TImageIndexes::iiDatabase},
    {&TImageIndexes::iiSystemWhite, &TImageIndexes::iiSystem},
};

// One icon object, stream and multi-image icon serve every icon of the set.
class TNacitac {
public:
  // Keeps references to the three lists, so the lists must outlive the loader.
  TNacitac(plat::HMODULE modul, TImageListTv& seznam16, TImageListTv& seznam24, TImageListTv& seznam32)
      : modul_(modul), seznam16_(seznam16), seznam24_(seznam24), seznam32_(seznam32) {}

  // Adds one group icon to the lists in the order 16, 24, 32 and returns the 32 list's index. That
  // index equals the index in the other two lists, because a failed add removes the last image
  // from each list already filled. For example, if the 24 add fails, seznam16 drops the image it
  // just took, and all three lists keep the same count.
  int32_t NactiIkonu(plat::StringView jmeno, bool predpona) {
    // Only set 1 with predpona true changes the name; every other case looks the name up as given.
    const plat::String hledane =
        predpona && gAktivniSadaIkon == kSadaSPredponou ? kPredpona + plat::String(jmeno) : plat::String(jmeno);
    try {
      exIcon_.LoadFromResourceName(modul_, hledane);
      // The same stream serves every icon, so it is emptied before each write and rewound before
      // it is read.
      proud_.Clear();
      exIcon_.SaveToStream(proud_);
      proud_.SetPosition(0);
      ikona_.LoadFromStream(proud_);
      if (seznam16_.AddIcon_Tv(ikona_, {}) == -1) return -1;
      if (seznam24_.AddIcon_Tv(ikona_, {&seznam16_}) == -1) return -1;
      return seznam32_.AddIcon_Tv(ikona_, {&seznam16_, &seznam24_});
    } catch (const std::exception&) {
      return -1;
    }
  }

private:
  plat::HMODULE modul_;
  TImageListTv& seznam16_;
  TImageListTv& seznam24_;
  TImageListTv& seznam32_;
  plat::TIcon ikona_;
  plat::TMemoryStream proud_;
  TExIcon exIcon_;
};

}  // namespace

// A linear, case-insensitive search of JmenaIkon, where the first of any duplicate names wins.
// Before NactiIkony has run, every name gives -1.
int32_t TImageIndexes::Ikona(plat::StringView jmeno) const {
  for (size_t i = 0; i < Ikony.size(); ++i) {
    if (plat::SameText(JmenaIkon()[i], jmeno)) return Ikony[i];
  }
  return -1;
}

void NastavZvolenouSaduIkon(int32_t sada) { gZvolenaSadaIkon = sada; }

int32_t AktivniSadaIkon() { return gAktivniSadaIkon; }

void NactiIkony(plat::HMODULE modul, TImageListTv& seznam16, TImageListTv& seznam24, TImageListTv& seznam32,
                TImageIndexes& indexy) {
  // The chosen set is fixed here, so NactiIkonu sees a single set for the whole load.
  gAktivniSadaIkon = gZvolenaSadaIkon;
  // Resets every index to -1, so that no index from an earlier load survives.
  indexy = TImageIndexes();
  TNacitac nacitac(modul, seznam16, seznam24, seznam32);
  TImageListTv* seznamy[] = {&seznam16, &seznam24, &seznam32};
  for (size_t i = 0; i < std::size(seznamy); ++i) {
    // List i gets VelikostiIkon[i], which is 16, 24 or 32; only the first three entries are used
    // here.
    seznamy[i]->NastavRozmer(VelikostiIkon[i]);
    seznamy[i]->SetAllocBy(kKrokSeznamu);
  }
  for (size_t i = 0; i < indexy.Ikony.size(); ++i) {
    // The program's own icon is never taken from another set.
    indexy.Ikony[i] = nacitac.NactiIkonu(JmenaIkon()[i], i != 0);
  }
  // Named fields are filled after the loop, by lookup, so their order in kPojmenovana does not
  // matter; a name missing from the set leaves -1.
  for (const TPojmenovanePole& pole : kPojmenovana) indexy.*pole.Pole = indexy.Ikona(pole.Jmeno);
  // Copies run after the named fields because they read them; the copy of a missing icon is -1
  // too.
  for (const auto& [kopie, puvodni] : kKopie) indexy.*kopie = indexy.*puvodni;
}

void ResetSadyIkon() {
  gZvolenaSadaIkon = 0;
  gAktivniSadaIkon = -1;
}

}  // namespace plg
