/*
 * Tests how the global data module loads an icon set, and the image list type that holds the
 * icons. The fixture resets the resource modules around each test. Teardown also drops the global
 * module and fails the test if any system icons were not destroyed. Host icons must be registered
 * with the simulator before Nacti builds the module, or no icon loads. The later tests use a
 * standalone TImageListTv to cover adding one icon to linked lists, batched change notifications,
 * greying, glyphs, joined icons and saving to bitmap files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "hostsim/SimIcons.h"
#include "platform/ui/Buttons.h"
#include "platform/win/Icons.h"
#include "platform/win/Resources.h"
#include "src/ui/plgDmGlob.h"
#include "src/ui/sqIcons.h"
#include "tests/support/BmpReader.h"

namespace plg {
namespace {

// Colour that the tests expect in the transparent parts of drawn bitmaps, and as a glyph's
// transparent colour.
constexpr plat::TColor kPozadi = 0xFEFEFE;

// Fails at the first size or pixel that differs, and reports that pixel's x and y.
void OcekavejStejne(const plat::TBitmap& bitmapa, const plat::TBitmap& ocekavana) {
  ASSERT_EQ(bitmapa.Width(), ocekavana.Width());
  ASSERT_EQ(bitmapa.Height(), ocekavana.Height());
  for (int32_t y = 0; y < ocekavana.Height(); ++y)
    for (int32_t x = 0; x < ocekavana.Width(); ++x)
      ASSERT_EQ(bitmapa.Pixel(x, y), ocekavana.Pixel(x, y)) << x << ", " << y;
}

class SadaIkon : public ::testing::Test {
protected:
  void SetUp() override { plat::ResetResourceModules(); }
  void TearDown() override {
    // The global module is dropped before the count of live system icons is checked, so the count
    // also covers icons that the module held.
    ResetDataModuleGlobPLG();
    plat::ResetResourceModules();
    EXPECT_EQ(plat::SystemIconCount(), 0) << "icons nobody destroyed";
    plat::ResetSystemIcons();
  }

  // Builds the global module for set `sada` and returns it. The reference stays valid until
  // TearDown resets the module.
  static const TDataModuleGlobPLG& Nacti(int32_t sada) {
    VytvorDataModuleGlobPLG(sada);
    return *DataModuleGlobPLG();
  }
};

TEST_F(SadaIkon, EveryIconGoesIntoAllThreeListsAtItsPosition) {
  sim::RegisterHostIcons();
  const TDataModuleGlobPLG& dm = Nacti(0);
  EXPECT_EQ(AktivniSadaIkon(), 0);
  const TImageIndexes& idx = dm.Idx();
  // Several index fields can name one image: both Tarvos fields are 0, and both Info fields are
  // 11.
  EXPECT_EQ(idx.iiTarvos, 0);
  EXPECT_EQ(idx.iiTarvosLirm, 0);
  EXPECT_EQ(idx.iiNotChecked, 2);
  EXPECT_EQ(idx.iiChecked, 3);
  EXPECT_EQ(idx.iiInfo, 11);
  EXPECT_EQ(idx.iiInfoWhite, 11);
  EXPECT_EQ(idx.Ikona(u"X_STAVDOKLADU3"), 123);
  EXPECT_EQ(idx.Ikona(u"X_BOLD"), 157);
  // The three lists hold the same 158 images at the same positions, all at 32-bit depth.
  for (const TImageListTv* seznam : {&dm.ImageList16_16(), &dm.ImageList20_20(), &dm.ImageList32_32()}) {
    EXPECT_EQ(seznam->Count(), 158);
    EXPECT_EQ(seznam->ColorDepth(), plat::cd32Bit);
  }
  EXPECT_EQ(dm.ImageList16_16().Width(), 16);
  // The list named 20_20 holds images of 24 by 24 pixels.
  EXPECT_EQ(dm.ImageList20_20().Width(), 24);
  EXPECT_EQ(dm.ImageList20_20().Height(), 24);
  EXPECT_EQ(dm.ImageList32_32().Width(), 32);

  // The host's icons are opaque but for their top row.
  plat::TBitmap bitmapa;
  // With true as the last argument the bitmap comes back transparent: its top row is background
  // and its middle is not.
  ASSERT_TRUE(dm.ImageList20_20().GetBitmap_Tv(idx.iiInfo, &bitmapa, true));
  EXPECT_EQ(bitmapa.Width(), 24);
  EXPECT_EQ(bitmapa.Pixel(5, 0), kPozadi);
  EXPECT_NE(bitmapa.Pixel(5, 12), kPozadi);
  EXPECT_TRUE(bitmapa.Transparent());
}

TEST_F(SadaIkon, AMissingIconShiftsTheFollowingOnes) {
  const plat::String chybi[] = {u"X_CHECKGRAY", u"X_SESTAVY"};
  sim::RegisterHostIcons(chybi);
  const TImageIndexes& idx = Nacti(0).Idx();
  EXPECT_EQ(idx.Ikona(u"X_CHECKGRAY"), -1);
  // X_CHECKGRAY is missing, so the image that was at 2 moves down to 1.
  EXPECT_EQ(idx.iiNotChecked, 1);
  EXPECT_EQ(idx.iiSestavy, -1);
  EXPECT_EQ(idx.iiSestavyWhite, -1);
  EXPECT_EQ(idx.iiUlozenaNastaveni, -1);
  // 158 images minus the 2 missing ones leaves 156.
  EXPECT_EQ(DataModuleGlobPLG()->ImageList32_32().Count(), 156);
}

TEST_F(SadaIkon, SetOneLooksTheIconsUpWithAPrefix) {
  sim::RegisterHostIcons();
  const TDataModuleGlobPLG& dm = Nacti(1);
  EXPECT_EQ(AktivniSadaIkon(), 1);
  EXPECT_EQ(dm.Idx().iiTarvos, 0);
  EXPECT_EQ(dm.Idx().iiTarvosLirm, 0);
  // Under set 1 only the one icon at 0 is found, so iiInfo stays -1.
  EXPECT_EQ(dm.Idx().iiInfo, -1);
  EXPECT_EQ(dm.ImageList16_16().Count(), 1);
}

TEST_F(SadaIkon, WithoutTheHostsProgramNoIconLoads) {
  const TDataModuleGlobPLG& dm = Nacti(0);
  EXPECT_EQ(dm.Idx().iiTarvos, -1);
  EXPECT_EQ(dm.ImageList32_32().Count(), 0);
}

TEST_F(SadaIkon, AFailedAddTakesTheIconOutOfTheOtherLists) {
  TImageListTv a(nullptr);
  TImageListTv b(nullptr);
  TImageListTv c(nullptr);
  plat::TIcon ikona;
  plat::TMemoryStream proud;
  const std::vector<sim::TSimIconImage> obrazky = {sim::MakeIconImage(16, 8, 0x00FF00)};
  proud.Write(sim::IcoFile(obrazky));
  proud.SetPosition(0);
  ikona.LoadFromStream(proud);
  // The second argument names the lists that already hold this icon at the same position.
  EXPECT_EQ(a.AddIcon_Tv(ikona, {}), 0);
  EXPECT_EQ(b.AddIcon_Tv(ikona, {&a}), 0);
  plat::TIcon prazdna;
  // The empty icon fails to add, and its position is taken out of a and b as well, leaving both
  // lists empty.
  EXPECT_EQ(c.AddIcon_Tv(prazdna, {&a, &b}), -1);
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(b.Count(), 0);
  // A list that is already empty stays at 0.
  EXPECT_EQ(c.AddIcon_Tv(prazdna, {&a}), -1);
  EXPECT_EQ(a.Count(), 0);
}

TEST_F(SadaIkon, NotificationsWaitForTheOutermostEndUpdate) {
  TImageListTv seznam(nullptr);
  int zmeny = 0;
  seznam.OnChange = [&](plat::TCustomImageList&) { ++zmeny; };
  // Updates nest. OnChange fires once, at the outermost EndUpdate, however many adds came in
  // between.
  seznam.BeginUpdate();
  seznam.BeginUpdate();
  seznam.AddIcon(0);
  seznam.AddIcon(0);
  seznam.EndUpdate();
  EXPECT_EQ(zmeny, 0);
  seznam.EndUpdate();
  EXPECT_EQ(zmeny, 1);
  // An unmatched EndUpdate does not notify again. After it, each add notifies at once.
  seznam.EndUpdate();
  EXPECT_EQ(zmeny, 1);
  seznam.AddIcon(0);
  EXPECT_EQ(zmeny, 2);
}

TEST_F(SadaIkon, GreyKeepsTheBackgroundAndLightensColours) {
  EXPECT_EQ(SedaBarva(0x000000), 0x6C6C6C);  // 10 + 98 = 108
  EXPECT_EQ(SedaBarva(0xFFFFFF), 0xF6F6F6);  // 240 + 6 = 246
  EXPECT_EQ(SedaBarva(0x0000FF), 0x9F9F9F);  // 95 + 64 = 159
  plat::TBitmap bitmapa(2, 1);
  bitmapa.SetPixel(0, 0, kPozadi);
  bitmapa.SetPixel(1, 0, 0x000000);
  ZesedniBitmapu(bitmapa);
  EXPECT_EQ(bitmapa.Pixel(0, 0), kPozadi);
  EXPECT_EQ(bitmapa.Pixel(1, 0), 0x6C6C6C);
}

TEST_F(SadaIkon, GlyphsAndJoinedIconsDrawTheListsImages) {
  sim::RegisterHostIcons();
  // The module hands out a const list, but SpojIkony appends to it.
  TImageListTv& seznam = const_cast<TImageListTv&>(Nacti(0).ImageList16_16());
  plat::TBitmap glyph;
  // With size 0 the glyph is two 16-pixel halves: the image, then its grey version made with
  // SedaBarva.
  ASSERT_TRUE(seznam.VytvorGlyph(3, &glyph, 0));
  EXPECT_EQ(glyph.Width(), 32);
  EXPECT_EQ(glyph.Height(), 16);
  const plat::TColor barva = glyph.Pixel(4, 8);
  EXPECT_NE(barva, kPozadi);
  EXPECT_EQ(glyph.Pixel(16 + 4, 8), SedaBarva(barva));
  EXPECT_EQ(glyph.Pixel(4, 0), kPozadi);
  EXPECT_EQ(glyph.TransparentColor(), kPozadi);

  plat::TBitmap velky;
  // With size 40 the halves are 40 pixels each, so the glyph is 80 wide; pixel 60 is pixel 20 of
  // the grey half.
  ASSERT_TRUE(seznam.VytvorGlyph(3, &velky, 40));
  EXPECT_EQ(velky.Width(), 80);
  EXPECT_EQ(velky.Pixel(20, 30), barva);
  EXPECT_EQ(velky.Pixel(60, 30), SedaBarva(barva));

  // The joined icon is appended after the 158 loaded images, so it lands at 158, and image 4 is
  // drawn over image 3.
  const int spojena = seznam.SpojIkony(3, 4);
  ASSERT_EQ(spojena, 158);
  plat::TBitmap vysledek;
  ASSERT_TRUE(seznam.GetBitmap_Tv(spojena, &vysledek, false));
  plat::TBitmap druha;
  ASSERT_TRUE(seznam.GetBitmap_Tv(4, &druha, false));
  EXPECT_EQ(vysledek.Pixel(4, 8), druha.Pixel(4, 8));
  EXPECT_EQ(vysledek.Pixel(4, 0), kPozadi);

  // After the join the list holds indices 0 to 158, so both -1 and 159 are out of range.
  for (int mimo : {-1, 159}) {
    EXPECT_FALSE(seznam.GetBitmap_Tv(mimo, &vysledek, false));
    EXPECT_FALSE(seznam.VytvorGlyph(mimo, &vysledek, 0));
    EXPECT_EQ(seznam.SpojIkony(mimo, 0), -1);
  }
  EXPECT_FALSE(seznam.GetBitmap_Tv(0, nullptr, false));
}

TEST_F(SadaIkon, AButtonGetsTheGlyphInTwoParts) {
  sim::RegisterHostIcons();
  const TImageListTv& seznam = Nacti(0).ImageList16_16();
  plat::TBitBtn bitBtn(nullptr);
  plat::TSpeedButton speedButton(nullptr);
  for (plat::TButtonGlyph* tlacitko :
       {static_cast<plat::TButtonGlyph*>(&bitBtn), static_cast<plat::TButtonGlyph*>(&speedButton)}) {
    for (int32_t rozmer : {0, 20}) {
      SCOPED_TRACE(rozmer);
      ASSERT_TRUE(seznam.NastavGlyph(3, *tlacitko, rozmer));
      plat::TBitmap ocekavany;
      ASSERT_TRUE(seznam.VytvorGlyph(3, &ocekavany, rozmer));
      OcekavejStejne(tlacitko->Glyph(), ocekavany);
      EXPECT_EQ(tlacitko->NumGlyphs(), 2);
      EXPECT_TRUE(tlacitko->Glyph().Transparent());
      EXPECT_EQ(tlacitko->Glyph().TransparentColor(), kPozadi);
    }
    // An image that is not there leaves the button as it was.
    EXPECT_FALSE(seznam.NastavGlyph(158, *tlacitko, 0));
    // Width 40 is left from the last pass: two 20-pixel halves.
    EXPECT_EQ(tlacitko->Glyph().Width(), 40);
    EXPECT_EQ(tlacitko->NumGlyphs(), 2);
  }
}

// Gives each test an empty temporary folder, named by the run's random seed, and removes it before
// the base teardown runs.
class UlozeniSady : public SadaIkon {
protected:
  void SetUp() override {
    SadaIkon::SetUp();
    slozka_ = std::filesystem::temp_directory_path() /
              ("tv_sadaikon_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(slozka_);
    std::filesystem::create_directories(slozka_);
  }
  void TearDown() override {
    std::filesystem::remove_all(slozka_);
    SadaIkon::TearDown();
  }

  // An icon of one colour, its top row transparent.
  static void PridejIkonu(TImageListTv& seznam, plat::TColor barva) {
    plat::TIcon ikona;
    plat::TMemoryStream proud;
    const std::vector<sim::TSimIconImage> obrazky = {sim::MakeIconImage(16, 24, barva)};
    proud.Write(sim::IcoFile(obrazky));
    proud.SetPosition(0);
    ikona.LoadFromStream(proud);
    ASSERT_NE(seznam.AddIcon_Tv(ikona, {}), -1);
  }

  std::set<std::string> Soubory() const {
    std::set<std::string> jmena;
    // Only the file names are collected, so they compare with plain names.
    for (const auto& polozka : std::filesystem::directory_iterator(slozka_)) jmena.insert(polozka.path().filename());
    return jmena;
  }

  std::filesystem::path slozka_;
};

// The image at index 2 is a placeholder with no picture to take: it has no
// file, and the images after it keep their index in the name.
TEST_F(UlozeniSady, EveryImageThatCanBeTakenGoesIntoABitmapFileNamedByItsIndex) {
  TImageListTv seznam(nullptr);
  PridejIkonu(seznam, 0x0000FF);
  PridejIkonu(seznam, 0x00FF00);
  // AddIcon(0) adds a placeholder at 2.
  seznam.AddIcon(0);
  PridejIkonu(seznam, 0xFF0000);
  const std::string slozka = slozka_.string();
  // The folder is emptied before each pass. Written with or without a trailing separator, the path
  // yields the same files.
  for (const std::string& cesta : {slozka, slozka + "/"}) {
    SCOPED_TRACE(cesta);
    std::filesystem::remove_all(slozka_);
    std::filesystem::create_directories(slozka_);
    seznam.SaveToFile(plat::FromUtf8(cesta), u"sada");
    EXPECT_EQ(Soubory(), (std::set<std::string>{"sada_1_0.bmp", "sada_1_1.bmp", "sada_1_3.bmp"}));
    for (int index : {0, 1, 3}) {
      plat::TBitmap obrazek;
      ASSERT_TRUE(seznam.GetBitmap(index, obrazek));
      // Each file must hold the same pixels that GetBitmap gives for its index.
      OcekavejStejne(tvtest::ReadBmpFile(slozka_ / ("sada_1_" + std::to_string(index) + ".bmp")), obrazek);
    }
  }
}

}  // namespace
}  // namespace plg
