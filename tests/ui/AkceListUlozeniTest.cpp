// Saving the result list into a text file: which rows each command takes, the
// padded columns, the 8-bit code page and the line ends, byte for byte.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "src/ui/ZapisSouboru.h"
#include "tests/ui/AkceTestPodpora.h"

namespace plg::testy {
namespace {

// The lines of a text whose every line ends with CR LF.
std::vector<std::string> RadkySouboru(const std::string& text) {
  // Each CR LF found ends one line, and the search resumes two characters past it; for example
  // "a\r\nb\r\n" gives {"a", "b"} and leaves zacatek at 6, the text size.
  std::vector<std::string> radky;
  size_t zacatek = 0;
  for (size_t konec; (konec = text.find("\r\n", zacatek)) != std::string::npos; zacatek = konec + 2)
    radky.push_back(text.substr(zacatek, konec - zacatek));
  // If the text does not end with CR LF, the loop stops short of its end and the trailing text is
  // never returned, so this check fails instead.
  EXPECT_EQ(zacatek, text.size()) << "the text ends with a line end";
  // Every CR LF found holds exactly one line feed, so any surplus line feed must stand without its
  // carriage return.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<std::ptrdiff_t>(radky.size()))
      << "no line feed without its carriage return";
  return radky;
}

class AkceListUlozeniTest : public OknaAkciTest {
protected:
  // The file of an earlier run is removed so that the existence checks see only this test's
  // writing; the answerer counts and records every file dialog, gives it nazev_ without an
  // extension, and confirms or cancels it as potvrdit_ says.
  void SetUp() override {
    OknaAkciTest::SetUp();
    std::filesystem::remove(Soubor());
    plat::SetFileDialogAnswerer([this](plat::TOpenDialog& dialog) {
      ++dialogy_;
      posledni_ = {plat::ToUtf8(dialog.DefaultExt()), plat::ToUtf8(dialog.Filter()), dialog.Options(),
                   dialog.IsSaveDialog()};
      dialog.SetFileName(plat::FromUtf8(nazev_));
      return potvrdit_;
    });
  }
  // The file is removed before the base teardown, so no run leaves it behind.
  void TearDown() override {
    std::filesystem::remove(Soubor());
    OknaAkciTest::TearDown();
  }

  // The chosen name has no extension: the dialog adds its default one.
  std::filesystem::path Soubor() const { return nazev_ + ".txt"; }

  // Binary mode keeps the CR LF pairs untranslated, and a missing file reads as an empty string.
  std::string Obsah() const {
    std::ifstream soubor(Soubor(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(soubor), {});
  }

  // Entries of every state. The first error takes two rows and is followed by
  // an entry without a state, whose rows belong to no error.
  static TVlastnikOkna<TAkceList> Vysledky() {
    // The "Skrytý" column has no width, and no saved line in these tests contains its values.
    TVlastnikOkna<TAkceList> okno =
        TAkceList::CreateAkce(u"Export", {u"Projekt", 200, u"Průběh", 500, u"Skrytý"}, 0, 10, nullptr);
    okno->AddRadek(TAkceList::FStOk, {u"P-001", u"Hotovo", u"h1"});
    // The two lines of this text become two saved rows; the second one leaves the state and first
    // columns blank.
    okno->AddRadek(TAkceList::FStError, {u"P-002", u"Chyba A\r\nChyba B", u"h2"});
    okno->AddRadek(TAkceList::FStNic, {u"P-003", u"bez stavu\r\ndruhý"});
    okno->AddRadek(TAkceList::FStWarning, {u"P-004", u"Pozor"});
    okno->AddRadek(TAkceList::FStRuning, {u"P-005", u"Běží"});
    okno->AddRadek(TAkceList::FStError, {u"Ž-006", u"Šíleně žluťoučký"});
    return okno;
  }

  // The menu item is found by its name, and choosing it opens the file dialog handled by the
  // answerer set up in SetUp.
  void Uloz(const TAkceList& okno, plat::StringView prikaz) {
    plat::ChooseMenuItem(Najdi<plat::TMenuItem>(okno, prikaz));
  }

  struct TDialog {
    std::string pripona;
    std::string filtr;
    plat::TOpenOptions volby = 0;
    bool ukladaci = false;
  };

  // Test programs may run side by side: each test has a file of its own.
  std::string nazev_ =
      testing::TempDir() + "akce_" + testing::UnitTest::GetInstance()->current_test_info()->name();
  // Tests set this to false to cancel the dialog.
  bool potvrdit_ = true;
  // The number of file dialogs shown so far.
  int dialogy_ = 0;
  TDialog posledni_;
};

// Only the error rows are saved; each column is padded to its widest text plus two: "Err" gives 5,
// "Projekt" gives 9, so the texts start at 14, and "Šíleně žluťoučký" (16) pads every text of the
// second column to 18.
TEST_F(AkceListUlozeniTest, ErrorsAreSavedWithAllTheirRowsInPaddedColumns) {
  TVlastnikOkna<TAkceList> okno = Vysledky();
  Uloz(*okno, u"UlozitChyby1");
  // Windows-1250: ů F9, ě EC, Ž 8E, Š 8A, í ED, ž 9E, ť 9D, č E8, ý FD.
  EXPECT_EQ(Obsah(),
            "     Projekt  Pr\xF9"
            "b\xECh            \r\n"
            "Err  P-002    Chyba A           \r\n"
            "              Chyba B           \r\n"
            "Err  \x8E-006    \x8A\xEDlen\xEC \x9Elu\x9Dou\xE8k\xFD  \r\n");
}

// Each case lists the start of every expected line; with only "OK" in the state column, it narrows
// to 4 and the header starts with four spaces.
TEST_F(AkceListUlozeniTest, EachCommandSavesTheRowsOfItsStates) {
  struct TPripad {
    const char16_t* prikaz;
    std::vector<std::string> zacatkyRadku;
  };
  const TPripad pripady[] = {
      {u"Ulozit1",
       {"     Projekt", "OK   P-001", "Err  P-002", "              Chyba B", "     P-003", "              dru",
        "Wr   P-004", "     P-005", "Err  \x8E-006"}},
      {u"Uloitbezchybnpoloky1", {"    Projekt", "OK  P-001"}},
      {u"UlozitChybyUpoz1", {"     Projekt", "Err  P-002", "              Chyba B", "Wr   P-004", "Err  \x8E-006"}},
  };
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(plat::ToUtf8(pripad.prikaz));
    TVlastnikOkna<TAkceList> okno = Vysledky();
    Uloz(*okno, pripad.prikaz);
    const std::vector<std::string> radky = RadkySouboru(Obsah());
    // A wrong line count stops the case here, before the indexing below could run past either
    // vector.
    ASSERT_EQ(radky.size(), pripad.zacatkyRadku.size());
    for (size_t i = 0; i < radky.size(); ++i)
      EXPECT_EQ(radky[i].substr(0, pripad.zacatkyRadku[i].size()), pripad.zacatkyRadku[i]);
  }
}

// With the dialog cancelled, its settings can still be checked from the recorded copy.
TEST_F(AkceListUlozeniTest, TheSaveDialogAsksForATextFile) {
  TVlastnikOkna<TAkceList> okno = Vysledky();
  potvrdit_ = false;
  Uloz(*okno, u"Ulozit1");
  EXPECT_EQ(dialogy_, 1);
  EXPECT_TRUE(posledni_.ukladaci);
  EXPECT_EQ(posledni_.pripona, "txt");
  EXPECT_EQ(posledni_.filtr, "TXT|*.txt|*|*.*");
  EXPECT_EQ(posledni_.volby,
            plat::ofOverwritePrompt | plat::ofHideReadOnly | plat::ofPathMustExist | plat::ofEnableSizing);
  EXPECT_FALSE(std::filesystem::exists(Soubor())) << "a cancelled dialog writes nothing";
}

// With no visible column, the dialog is still shown once, but no file is created.
TEST_F(AkceListUlozeniTest, AListOfHiddenColumnsWritesNothing) {
  TVlastnikOkna<TAkceList> okno = TAkceList::CreateAkce(u"Export", {u"Skrytý"}, 0, 10, nullptr);
  okno->AddRadek(TAkceList::FStOk, {u"x"});
  Uloz(*okno, u"Ulozit1");
  EXPECT_EQ(dialogy_, 1);
  EXPECT_FALSE(std::filesystem::exists(Soubor()));
}

// The name points into a directory that does not exist; it must be set before saving, because
// Soubor() builds the expected message from it.
TEST_F(AkceListUlozeniTest, AFileThatCannotBeWrittenIsReportedToTheUser) {
  std::vector<std::string> chyby;
  plat::Application().SetOnException([&](const plat::Exception& e) {
    chyby.push_back(plat::ToUtf8(e.Message()));
    EXPECT_NE(dynamic_cast<const EFCreateError*>(&e), nullptr);
  });
  nazev_ = testing::TempDir() + "akce_neexistuje/seznam";
  TVlastnikOkna<TAkceList> okno = Vysledky();
  Uloz(*okno, u"Ulozit1");
  ASSERT_EQ(chyby.size(), 1U);
  EXPECT_EQ(chyby[0], "Cannot create file \"" + Soubor().string() + "\". No such file or directory");
  // The failure reaches the application's exception handler and leaves the window open.
  EXPECT_TRUE(okno->Visible());
}

TEST_F(AkceListUlozeniTest, TheSaveButtonServesOnlyAnEndedRun) {
  TVlastnikOkna<TAkceList> okno = Vysledky();
  // While the run has not ended, the toolbar button is refused and shows no dialog, so dialogy_
  // ends at 1.
  EXPECT_THROW(plat::Click(Najdi<plat::TToolButton>(*okno, u"tbSave")), plat::EUserActionError);
  // The callback works on the waiting form that setModalAndKill shows after the run, where the
  // button saves and ButtonOK closes it.
  Odpovidej(0, [&](plat::TCustomForm& cekajici) {
    plat::Click(Najdi<plat::TToolButton>(cekajici, u"tbSave"));
    plat::Click(Najdi<plat::TButton>(cekajici, u"ButtonOK"));
  });
  TAkceList::setModalAndKill(okno, true);
  EXPECT_EQ(dialogy_, 1);
  const std::string obsah = Obsah();
  // P-005 is the running entry, saved here with the rest.
  EXPECT_NE(obsah.find("     P-005    B\xEC\x9E\xED  "), std::string::npos) << "every row is saved";
}

}  // namespace
}  // namespace plg::testy
