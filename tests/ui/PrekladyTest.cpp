// The translation window against a portal played by a local HTTP server: the
// download of the language packages, the refusals before anything is sent,
// the failures of the portal in the middle of a download, the upload
// direction and the folder picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "platform/win/FolderBrowser.h"
#include "src/controls/DBEditTV.h"
#include "src/plugin/ResetProcesu.h"
#include "src/runtime/plgKonfig.h"
#include "src/ui/Tarvos.DirDlg.h"
#include "src/ui/plgPreklady.h"
#include "tests/support/MistniServer.h"

namespace plg {
namespace {

using plat::String;
namespace fs = std::filesystem;

// The path that the local server answers on. The portal address given to the window is built from
// it in SetUp.
const std::string kCestaSluzby = "/preklady/wsTranslationPortal.asmx";
// The prefix of the SOAP action inside the Content-Type header. Odpovez takes the operation name
// from the word that follows it.
const std::string kNamespace = "http://portal.lumbra.cz/";
// The spaces at both ends matter. The login check compares the password exactly, and the first
// download test expects the password to be sent unchanged, while a password made only of spaces is
// refused as missing.
const std::string kHeslo = " tajné heslo ";
// The timeout given to the window through the configuration. The slow answer waits three times
// this long, 1500 ms.
constexpr int32_t kLimitMs = 500;
// Tens of megabytes take their time through the sanitizers.
constexpr int32_t kLimitVelkehoPrenosuMs = 30000;

// Encodes with the standard base64 alphabet. The output is pre-sized to (n+2)/3*4 characters, all
// '=', so the padding of a short last group is simply left in place. For example, the 5 bytes of
// "PK en" give 8 characters; the last group holds 2 bytes, so cil[3] stays '='.
std::string Base64(const std::string& bajty) {
  static const char abeceda[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Written in place: a package of megabytes takes too long character by
  // character through the sanitizers.
  std::string text((bajty.size() + 2) / 3 * 4, '=');
  char* cil = text.data();
  for (size_t i = 0; i < bajty.size(); i += 3, cil += 4) {
    // Each byte is cast to uint8_t before shifting. Otherwise a signed char of 0x80 or more would
    // be sign-extended and spoil the upper bits of the group.
    uint32_t skupina = static_cast<uint8_t>(bajty[i]) << 16;
    if (i + 1 < bajty.size()) skupina |= static_cast<uint8_t>(bajty[i + 1]) << 8;
    if (i + 2 < bajty.size()) skupina |= static_cast<uint8_t>(bajty[i + 2]);
    cil[0] = abeceda[(skupina >> 18) & 63];
    cil[1] = abeceda[(skupina >> 12) & 63];
    if (i + 1 < bajty.size()) cil[2] = abeceda[(skupina >> 6) & 63];
    if (i + 2 < bajty.size()) cil[3] = abeceda[skupina & 63];
  }
  return text;
}

// Wraps a body in a SOAP 1.2 envelope. Both normal answers and faults use it.
std::string Obalka(const std::string& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
         "<soap:Body>" + telo + "</soap:Body></soap:Envelope>";
}

// A SOAP fault whose reason text the expectations below require the window to show after "odmítl
// <operation>: ".
std::string Fault(const std::string& duvod) {
  return Obalka("<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                "<soap:Text xml:lang=\"cs\">" + duvod + "</soap:Text></soap:Reason></soap:Fault>");
}

// How the portal answers one request. A flood is a hostile answer: sixty
// megabytes of empty elements in the operation's result.
enum class Chovani { Normalne, Chyba, ChybaHttp, Pomalu, Preruseni, Dtd, Zaplava };

// Doubles "<a/>" until it reaches at least 60,000,000 characters (16,777,216 × 4), then cuts it to
// exactly that. Since 4 divides 60,000,000, the cut falls between elements, leaving 15,000,000
// whole elements, far over the 100000 elements in the expected message.
std::string Zaplava(const std::string& operace) {
  constexpr size_t kVelikostZaplavy = 60'000'000;
  std::string prvky = "<a/>";
  while (prvky.size() < kVelikostZaplavy) prvky += prvky;
  prvky.resize(kVelikostZaplavy);
  return Obalka("<" + operace + "Response xmlns=\"" + kNamespace + "\"><" + operace + "Result>" + prvky + "</" + operace +
                "Result></" + operace + "Response>");
}

// The translation portal: it knows one password, offers its languages with
// their packages and records every request.
class Portal {
public:
  // One recorded request: the operation from the action header, the raw body and the User-Agent
  // header.
  struct Pozadavek {
    std::string Operace;
    std::string Telo;
    std::string Agent;
  };

  std::vector<std::pair<int, std::string>> Jazyky{{3, "Deutsch"}, {5, "English"}};
  // The first package is built with an explicit length of 8, so its embedded NUL is kept. The
  // download tests check exactly these 8 bytes.
  std::map<int, std::string> Soubory{{3, std::string("PK\x03\x04 de\0", 8)}, {5, "PK en"}};
  // Keyed by the operation, or by "GetLanguageFile" and the language's ID.
  std::map<std::string, Chovani> Zvlastni;

  // The handler runs on the server's thread, so everything it records goes through mutex_.
  Portal() : server_(kCestaSluzby, [this](const httplib::Request& q, httplib::Response& r) { Odpovez(q, r); }) {}

  std::string Adresa() const { return server_.Adresa(kCestaSluzby); }

  // Returns a copy taken under the lock, because the server thread may be appending at the same
  // moment.
  std::vector<Pozadavek> Prijate() {
    const std::lock_guard<std::mutex> zamek(mutex_);
    return prijate_;
  }
  std::vector<std::string> Operace() {
    std::vector<std::string> operace;
    for (const Pozadavek& p : Prijate()) operace.push_back(p.Operace);
    return operace;
  }

private:
  // Returns the first capture group of the first match, or an empty string when nothing matches.
  static std::string Najdi(const std::string& text, const std::string& vzor) {
    std::smatch shoda;
    return std::regex_search(text, shoda, std::regex(vzor)) ? shoda[1].str() : std::string();
  }

  void Odpovez(const httplib::Request& q, httplib::Response& r) {
    const std::string operace = Najdi(q.get_header_value("Content-Type"), "action=\"" + kNamespace + "(\\w+)\"");
    {
      const std::lock_guard<std::mutex> zamek(mutex_);
      prijate_.push_back({operace, q.body, q.get_header_value("User-Agent")});
    }
    const std::string jazyk = Najdi(q.body, "<Language>(\\d+)</Language>");
    // A request whose body names a language is looked up as operation plus ID, for example
    // "GetLanguageFile5". Login, GetLanguages and Logoff are looked up by the operation alone.
    auto zvlastni = Zvlastni.find(jazyk.empty() ? operace : operace + jazyk);
    const Chovani chovani = zvlastni == Zvlastni.end() ? Chovani::Normalne : zvlastni->second;
    // The password is checked before any special behaviour is applied. A wrong password therefore
    // always gets the fault, whatever Zvlastni holds for Login.
    if (operace == "Login" && Najdi(q.body, "<Password>([^<]*)</Password>") != kHeslo) {
      r.status = 500;
      r.set_content(Fault("Neplatné heslo"), "application/soap+xml; charset=utf-8");
      return;
    }
    switch (chovani) {
      case Chovani::Chyba:
        r.status = 500;
        r.set_content(Fault("Soubor nenalezen"), "application/soap+xml; charset=utf-8");
        return;
      case Chovani::ChybaHttp:
        r.status = 503;
        r.set_content("Service Unavailable", "text/plain");
        return;
      // Sleeps and then answers normally (break, not return). The answer therefore arrives only
      // after the window's timeout has passed.
      case Chovani::Pomalu: std::this_thread::sleep_for(std::chrono::milliseconds(3 * kLimitMs)); break;
      case Chovani::Preruseni:
        // The headers announce 1000 bytes, but the provider returning false ends the stream with
        // none of them sent. The client sees a broken transfer, not an HTTP error.
        r.set_content_provider(1000, "application/soap+xml", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
      // A document whose DTD declares an external entity used in the body. The expectations
      // require the window to reject it as an invalid answer.
      case Chovani::Dtd:
        r.set_content("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + Obalka("<x>&e;</x>"),
                      "application/soap+xml");
        return;
      case Chovani::Zaplava: r.set_content(Zaplava(operace), "application/soap+xml; charset=utf-8"); return;
      case Chovani::Normalne: break;
    }
    r.set_content(Obalka(Vysledek(operace, jazyk)), "application/soap+xml; charset=utf-8");
  }

  // GetLanguages lists every language, and GetLanguageFile returns the base64 of the requested
  // package. Any other operation, such as Login or Logoff, gets an empty response element.
  // Soubory[] inserts an empty package for an unknown ID.
  std::string Vysledek(const std::string& operace, const std::string& jazyk) {
    const std::string otevreni = "<" + operace + "Response xmlns=\"" + kNamespace + "\">";
    const std::string zavreni = "</" + operace + "Response>";
    if (operace == "GetLanguages") {
      std::string seznam;
      for (const auto& [id, jmeno] : Jazyky)
        seznam += "<Language><ID>" + std::to_string(id) + "</ID><SysName>x</SysName><PubName>" + jmeno + "</PubName></Language>";
      return otevreni + "<GetLanguagesResult>" + seznam + "</GetLanguagesResult>" + zavreni;
    }
    if (operace == "GetLanguageFile")
      return otevreni + "<GetLanguageFileResult>" + Base64(Soubory[std::stoi(jazyk)]) + "</GetLanguageFileResult>" + zavreni;
    return otevreni + zavreni;
  }

  testy::MistniServer server_;
  std::mutex mutex_;
  std::vector<Pozadavek> prijate_;
};

// What the window showed once the user had pressed OK.
struct StavOkna {
  // The result memo line by line, whether OK is still visible, the caption of the cancel button,
  // the folder field and the name of the focused control.
  std::vector<String> Vysledek;
  bool OkViditelne = true;
  String Storno;
  String Cesta;
  String Aktivni;
};

class PrekladyTest : public ::testing::Test {
protected:
  // Saves the configured portal address and limit, then points the window at the local portal.
  // Exceptions reaching the application are collected into chyby_ instead of being shown. The
  // folder name joins the process ID and the test name, so concurrent runs and separate tests
  // never share a folder.
  void SetUp() override {
    ResetStavuProcesu();
    puvodniAdresa_ = PluginKonfig().PluginPortalPrekladu();
    puvodniLimit_ = PluginKonfig().PluginLimitPortaluPrekladu();
    PluginKonfig().NastavPortalPrekladu(plat::FromUtf8(portal_.Adresa()), kLimitMs);
    plat::Application().SetOnException([this](const plat::Exception& e) { chyby_.push_back(e.Message()); });
    slozka_ = fs::temp_directory_path() / ("tv-preklady-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(slozka_);
    fs::create_directories(slozka_);
  }
  // Restores the configuration, drops the exception handler and both dialog answerers, resets the
  // process and removes the folder.
  void TearDown() override {
    PluginKonfig().NastavPortalPrekladu(puvodniAdresa_, puvodniLimit_);
    plat::Application().SetOnException(nullptr);
    plat::SetFileDialogAnswerer(nullptr);
    plat::SetFolderBrowserAnswerer(nullptr);
    ResetStavuProcesu();
    fs::remove_all(slozka_);
  }

  // Opens the window; the user types the password and the folder (when the
  // window has the field), presses OK and reads the window, then closes it.
  StavOkna Prenos(TplgSmerPrenosuHlasek smer, const std::string& heslo, const String& cesta) {
    // The user callback runs while the window is modal. Clicking OK runs the whole transfer before
    // the memo is read, and the cancel button then closes the window. The user is cleared
    // afterwards, so a later OtevriPreklady runs without it.
    StavOkna stav;
    plat::SetWindowUser([&](plat::TCustomForm& form) {
      auto& okno = dynamic_cast<TfrmPreklady&>(form);
      plat::TypeText(*okno.EditHeslo, plat::FromUtf8(heslo));
      // The folder panel is hidden in the upload direction, and then no folder is typed.
      if (okno.PanelCesta->Visible()) plat::TypeText(*okno.ceCesta, cesta);
      plat::Click(*okno.bOK);
      for (int i = 0; i < okno.MemoVysledek->Lines().Count(); ++i) stav.Vysledek.push_back(okno.MemoVysledek->Lines()[i]);
      stav.OkViditelne = okno.bOK->Visible();
      stav.Storno = okno.bStorno->Caption();
      stav.Cesta = okno.ceCesta->Text();
      if (okno.ActiveControl() != nullptr) stav.Aktivni = okno.ActiveControl()->Name();
      plat::Click(*okno.bStorno);
    });
    OtevriPreklady(tarvos_, smer);
    plat::SetWindowUser(nullptr);
    return stav;
  }

  String Slozka() const { return plat::FromUtf8(slozka_.string()); }
  String Soubor(int jazyk) const {
    // The path exactly as the window reports it in the memo, joined with '/'.
    return Slozka() + u"/PlugLumbra121TirmalunexLng" + plat::FromUtf8(std::to_string(jazyk)) + u".zip";
  }
  std::string Obsah(int jazyk) const {
    std::ifstream vstup(slozka_ / ("PlugLumbra121TirmalunexLng" + std::to_string(jazyk) + ".zip"), std::ios::binary);
    std::stringstream obsah;
    obsah << vstup.rdbuf();
    return obsah.str();
  }
  void Zapis(int jazyk, const std::string& obsah) const {
    std::ofstream(slozka_ / ("PlugLumbra121TirmalunexLng" + std::to_string(jazyk) + ".zip"), std::ios::binary) << obsah;
  }
  // Counts the folder's entries. Exactly the packages must be there, with nothing left over from a
  // write.
  size_t PocetSouboru() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(slozka_), fs::directory_iterator()));
  }
  std::vector<String> ChybyHostitele() const { return host_->Log.Texts(sim::SimEventKind::ShowError); }

  Portal portal_;
  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};
  std::vector<String> chyby_;
  fs::path slozka_;

private:
  String puvodniAdresa_;
  int32_t puvodniLimit_ = 0;
};

// One Login, one GetLanguages, one GetLanguageFile for each of the portal's two languages, and a
// Logoff.
const std::vector<std::string> kCelyPrenos = {"Login", "GetLanguages", "GetLanguageFile", "GetLanguageFile", "Logoff"};

TEST_F(PrekladyTest, DownloadsEveryLanguageIntoTheFolderAndReplacesOlderPackages) {
  // The old package is longer than the new one, so writing over it in place without truncating
  // would leave a tail and fail the content check.
  Zapis(3, "stary balicek, delsi nez novy");
  // The folder is typed with spaces around it; stav.Cesta must show it trimmed.
  const StavOkna stav = Prenos(sphDoDLL, kHeslo, u"  " + Slozka() + u"  ");

  EXPECT_TRUE(chyby_.empty()) << plat::ToUtf8(chyby_.front());
  EXPECT_EQ(stav.Vysledek, (std::vector<String>{u"Deutsch (3)", Soubor(3) + u" (8 bytes)", u"", u"English (5)",
                                                Soubor(5) + u" (5 bytes)", u""}));
  EXPECT_EQ(Obsah(3), std::string("PK\x03\x04 de\0", 8));
  EXPECT_EQ(Obsah(5), "PK en");
  EXPECT_EQ(PocetSouboru(), 2u) << "no temporary file is left behind";
  EXPECT_EQ(stav.Cesta, Slozka());
  EXPECT_FALSE(stav.OkViditelne);
  EXPECT_EQ(stav.Storno, u"Zavřít");

  const std::vector<Portal::Pozadavek> prijate = portal_.Prijate();
  EXPECT_EQ(portal_.Operace(), kCelyPrenos);
  EXPECT_NE(prijate[0].Telo.find("<LoginName>PlugLumbra121Tirmalunex</LoginName><Password> tajné heslo </Password>"
                                 "<ApiVer>2</ApiVer>"),
            std::string::npos)
      << prijate[0].Telo;
  EXPECT_NE(prijate[2].Telo.find("<Language>3</Language><Typ>TarvosPelundPluginLangDll</Typ>"), std::string::npos);
  for (const Portal::Pozadavek& p : prijate) EXPECT_EQ(p.Agent, "PlugLumbra121Tirmalunex");
}

// A package whose base64 text is longer than the XML parser's own limit of a
// text, but within what the transport takes.
TEST_F(PrekladyTest, DownloadsAPackageOfTwentyMegabytes) {
  // 20 MiB = 20,971,520 bytes. The byte pattern repeats every 251 bytes, and 251 shares no factor
  // with base64's groups of 3 bytes and 4 characters, so a lost or shifted group anywhere changes
  // the result.
  constexpr size_t kVelikost = 20u << 20;
  constexpr unsigned kPrvocislo = 251;
  std::string balicek(kVelikost, '\0');
  for (size_t i = 0; i < kVelikost; ++i) balicek[i] = static_cast<char>(i % kPrvocislo);
  portal_.Soubory[3] = balicek;
  // The large limit, since the base64 text of this package is about 28 MB.
  PluginKonfig().NastavPortalPrekladu(plat::FromUtf8(portal_.Adresa()), kLimitVelkehoPrenosuMs);

  const StavOkna stav = Prenos(sphDoDLL, kHeslo, Slozka());

  EXPECT_TRUE(chyby_.empty()) << plat::ToUtf8(chyby_.front());
  ASSERT_EQ(stav.Vysledek.size(), 6u);
  EXPECT_EQ(stav.Vysledek[1], Soubor(3) + u" (20971520 bytes)");
  // Compared with == so that a failure does not print 20 MB of bytes.
  EXPECT_TRUE(Obsah(3) == balicek) << "the package on disk differs from the portal's";
}

// Both spellings of the folder must produce the same reported file path.
TEST_F(PrekladyTest, AFolderWithOrWithoutItsTrailingDelimiterGivesTheSameFiles) {
  for (const String& cesta : {Slozka(), Slozka() + u"/"}) {
    chyby_.clear();
    const StavOkna stav = Prenos(sphDoDLL, kHeslo, cesta);
    ASSERT_EQ(stav.Vysledek.size(), 6u) << plat::ToUtf8(cesta);
    EXPECT_EQ(stav.Vysledek[1], Soubor(3) + u" (8 bytes)");
  }
}

// With no languages there is no GetLanguageFile, yet Logoff is still sent and the window ends as
// finished.
TEST_F(PrekladyTest, APortalWithoutLanguagesStillLogsOffAndTheWindowCloses) {
  portal_.Jazyky.clear();
  const StavOkna stav = Prenos(sphDoDLL, kHeslo, Slozka());
  EXPECT_TRUE(stav.Vysledek.empty());
  EXPECT_EQ(portal_.Operace(), (std::vector<std::string>{"Login", "GetLanguages", "Logoff"}));
  EXPECT_FALSE(stav.OkViditelne);
  EXPECT_EQ(stav.Storno, u"Zavřít");
}

// Each case must show one message through the host's error, put the focus on the field at fault,
// and send nothing to the portal.
TEST_F(PrekladyTest, AMissingPasswordOrFolderIsRefusedBeforeAnythingIsSent) {
  struct Pripad {
    std::string heslo;
    String cesta;
    String hlaska;
    bool naHeslo;
  };
  const Pripad pripady[] = {
      {"   ", Slozka(), u"Není zadáno heslo!", true},
      {"x", u"   ", u"Není zadán adresář pro uložení jazykových DLL!", false},
      {"x", Slozka() + u"/neni", u"Adresář pro uložení jazykových DLL neexistuje!", false},
  };
  for (const Pripad& p : pripady) {
    host_->Log.Clear();
    const StavOkna stav = Prenos(sphDoDLL, p.heslo, p.cesta);
    EXPECT_EQ(ChybyHostitele(), std::vector<String>{p.hlaska});
    EXPECT_TRUE(stav.OkViditelne);
    EXPECT_EQ(stav.Storno, u"Storno");
    EXPECT_EQ(stav.Aktivni, p.naHeslo ? u"EditHeslo" : u"ceCesta");
  }
  EXPECT_TRUE(portal_.Prijate().empty());
  EXPECT_TRUE(chyby_.empty());
}

// In each case the German package succeeds and the English one fails. The English file from before
// must stay unchanged, and Logoff must still be sent.
TEST_F(PrekladyTest, AFailureInTheMiddleKeepsWhatWasDoneAndThePackageThatWasThereAndLogsOff) {
  struct Pripad {
    Chovani chovani;
    String text;
    int32_t limitMs;
  };
  // The texts are prefixes, since the rest of each message (the time, the transport's or parser's
  // detail) differs between runs. The flood needs the large limit to arrive in full.
  const Pripad pripady[] = {
      {Chovani::Chyba, u"Portál překladů odmítl GetLanguageFile: Soubor nenalezen", kLimitMs},
      {Chovani::ChybaHttp, u"Portál překladů odpověděl na GetLanguageFile chybou HTTP 503.", kLimitMs},
      {Chovani::Pomalu, u"Portál překladů neodpověděl na GetLanguageFile do 0", kLimitMs},
      {Chovani::Preruseni, u"Portál překladů není dostupný (GetLanguageFile): ", kLimitMs},
      {Chovani::Dtd, u"Portál překladů vrátil na GetLanguageFile neplatnou odpověď: ", kLimitMs},
      {Chovani::Zaplava,
       u"Portál překladů vrátil na GetLanguageFile neplatnou odpověď: The answer has more than 100000 elements",
       kLimitVelkehoPrenosuMs},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(plat::ToUtf8(p.text));
    chyby_.clear();
    // The folder is rebuilt for each case, so the file count and the old English package start the
    // same every time.
    fs::remove_all(slozka_);
    fs::create_directories(slozka_);
    Zapis(5, "predchozi anglictina");
    portal_.Zvlastni = {{"GetLanguageFile5", p.chovani}};
    PluginKonfig().NastavPortalPrekladu(plat::FromUtf8(portal_.Adresa()), p.limitMs);
    // The portal's log runs through all the cases, so only the requests added by this case are
    // compared.
    const size_t predtim = portal_.Prijate().size();

    const StavOkna stav = Prenos(sphDoDLL, kHeslo, Slozka());

    ASSERT_EQ(chyby_.size(), 1u);
    EXPECT_EQ(chyby_[0].substr(0, p.text.size()), p.text) << plat::ToUtf8(chyby_[0]);
    EXPECT_EQ(stav.Vysledek, (std::vector<String>{u"Deutsch (3)", Soubor(3) + u" (8 bytes)", u"", u"English (5)"}));
    EXPECT_EQ(Obsah(3), std::string("PK\x03\x04 de\0", 8));
    EXPECT_EQ(Obsah(5), "predchozi anglictina");
    EXPECT_EQ(PocetSouboru(), 2u);
    const std::vector<std::string> operace = portal_.Operace();
    EXPECT_EQ(std::vector<std::string>(operace.begin() + static_cast<long>(predtim), operace.end()), kCelyPrenos);
    EXPECT_TRUE(stav.OkViditelne);
    EXPECT_EQ(stav.Storno, u"Storno");
  }
}

// The logoff is an operation of the portal like the others: when it fails
// after a download, the download has failed; when a step has failed before
// it, that step's failure is the one the user reads.
TEST_F(PrekladyTest, AFailingLogoffFailsTheDownloadButNeverHidesTheFailureBeforeIt) {
  struct Pripad {
    const char* popis;
    std::map<std::string, Chovani> zvlastni;
    String text;
    size_t radku;
  };
  // After a full download, the Logoff fault becomes the only error, and all six lines stay. After
  // a failed package, only the package's error is shown, the memo stops at four lines, and Logoff
  // is still sent.
  const Pripad pripady[] = {
      {"after every package", {{"Logoff", Chovani::Chyba}}, u"Portál překladů odmítl Logoff: Soubor nenalezen", 6},
      {"after a failed package",
       {{"Logoff", Chovani::Chyba}, {"GetLanguageFile5", Chovani::ChybaHttp}},
       u"Portál překladů odpověděl na GetLanguageFile chybou HTTP 503.",
       4},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    chyby_.clear();
    portal_.Zvlastni = p.zvlastni;
    const size_t predtim = portal_.Prijate().size();

    const StavOkna stav = Prenos(sphDoDLL, kHeslo, Slozka());

    EXPECT_EQ(chyby_, std::vector<String>{p.text});
    EXPECT_EQ(stav.Vysledek.size(), p.radku);
    EXPECT_EQ(Obsah(3), std::string("PK\x03\x04 de\0", 8));
    const std::vector<std::string> operace = portal_.Operace();
    EXPECT_EQ(std::vector<std::string>(operace.begin() + static_cast<long>(predtim), operace.end()), kCelyPrenos);
    EXPECT_TRUE(stav.OkViditelne);
    EXPECT_EQ(stav.Storno, u"Storno");
  }
}

// Only Login reaches the portal: a refused login is followed by neither the language list nor a
// Logoff.
TEST_F(PrekladyTest, ARefusedLoginIsNotFollowedByALogoff) {
  const StavOkna stav = Prenos(sphDoDLL, "jine heslo", Slozka());
  EXPECT_EQ(chyby_, std::vector<String>{u"Portál překladů odmítl Login: Neplatné heslo"});
  EXPECT_EQ(portal_.Operace(), std::vector<std::string>{"Login"});
  EXPECT_TRUE(stav.Vysledek.empty());
  EXPECT_TRUE(stav.OkViditelne);
}

TEST_F(PrekladyTest, APasswordIsSentEscaped) {
  // The password holds all five characters that XML escapes, each expected in its entity form.
  Prenos(sphDoDLL, "<a>&\"'", Slozka());
  ASSERT_FALSE(portal_.Prijate().empty());
  EXPECT_NE(portal_.Prijate()[0].Telo.find("<Password>&lt;a&gt;&amp;&quot;&apos;</Password>"), std::string::npos);
}

TEST_F(PrekladyTest, AnUnreachablePortalIsReportedAsSuch) {
  // A loopback address on port 1, where the test expects no server. The error must start with the
  // unreachable message naming Login.
  PluginKonfig().NastavPortalPrekladu(u"http://127.0.0.1:1/preklady/wsTranslationPortal.asmx", kLimitMs);
  const StavOkna stav = Prenos(sphDoDLL, kHeslo, Slozka());
  ASSERT_EQ(chyby_.size(), 1u);
  EXPECT_EQ(chyby_[0].rfind(u"Portál překladů není dostupný (Login): ", 0), 0u) << plat::ToUtf8(chyby_[0]);
  EXPECT_TRUE(stav.OkViditelne);
}

// The first opening only checks that the folder panel is hidden. With no messages to upload, the
// window reports that, hides OK and never contacts the portal.
TEST_F(PrekladyTest, TheUploadHasNoFolderAndOnlyReportsThatThereAreNoMessages) {
  bool cestaViditelna = true;
  plat::SetWindowUser([&](plat::TCustomForm& form) {
    cestaViditelna = dynamic_cast<TfrmPreklady&>(form).PanelCesta->Visible();
  });
  OtevriPreklady(tarvos_, sphNaWeb);
  EXPECT_FALSE(cestaViditelna);

  const StavOkna stav = Prenos(sphNaWeb, "x", String());
  EXPECT_EQ(stav.Vysledek, std::vector<String>{u"Plugin neobsahuje žádné hlášky!"});
  EXPECT_FALSE(stav.OkViditelne);
  EXPECT_EQ(stav.Storno, u"Zavřít");
  EXPECT_TRUE(portal_.Prijate().empty());
}

TEST_F(PrekladyTest, TheWindowsTextsAndThePasswordThatCanBeShown) {
  plat::SetWindowUser([](plat::TCustomForm& form) {
    auto& okno = dynamic_cast<TfrmPreklady&>(form);
    EXPECT_EQ(okno.Caption(), u"PlugLumbra121Tirmalunex");
    EXPECT_EQ(okno.lbHeslo->Caption(), u"Heslo:");
    EXPECT_EQ(okno.chbZobrazitHeslo->Caption(), u"Zobrazit heslo");
    EXPECT_EQ(okno.lbCesta->Caption(), u"Adresář pro uložení jazykových DLL:");
    EXPECT_EQ(okno.lbVysledek->Caption(), u"Výsledek:");
    EXPECT_EQ(okno.bOK->Caption(), u"OK");
    EXPECT_EQ(okno.bStorno->Caption(), u"Storno");
    EXPECT_TRUE(okno.PanelCesta->Visible());
    EXPECT_TRUE(okno.MemoVysledek->ReadOnly());
    EXPECT_EQ(okno.EditHeslo->PasswordChar(), u'*');
    // Each click on the checkbox toggles between showing the password in plain text and masking it
    // with '*'.
    plat::Click(*okno.chbZobrazitHeslo);
    EXPECT_EQ(okno.EditHeslo->PasswordChar(), u'\0');
    plat::Click(*okno.chbZobrazitHeslo);
    EXPECT_EQ(okno.EditHeslo->PasswordChar(), u'*');
  });
  OtevriPreklady(tarvos_, sphDoDLL);
}

// The first pick starts from the empty field and is confirmed, so the field takes the chosen
// folder. The second pick starts from "/jina" and is cancelled, so the field keeps "/jina".
TEST_F(PrekladyTest, TheFolderButtonPicksAFolderStartingFromTheTypedOne) {
  std::vector<std::pair<String, String>> videno;
  bool potvrdit = true;
  plat::SetFileDialogAnswerer([&](plat::TOpenDialog& dialog) {
    EXPECT_NE(dialog.Options() & plat::ofPickFolders, 0u);
    videno.emplace_back(dialog.Title(), dialog.InitialDir());
    dialog.SetFileName(u"/vybrana/slozka");
    return potvrdit;
  });
  std::vector<String> cesty;
  plat::SetWindowUser([&](plat::TCustomForm& form) {
    auto& okno = dynamic_cast<TfrmPreklady&>(form);
    plat::ClickEditButton(*okno.ceCesta);
    cesty.push_back(okno.ceCesta->Text());
    potvrdit = false;
    okno.ceCesta->SetText(u"/jina");
    plat::ClickEditButton(*okno.ceCesta);
    cesty.push_back(okno.ceCesta->Text());
  });
  OtevriPreklady(tarvos_, sphDoDLL);
  EXPECT_EQ(cesty, (std::vector<String>{u"/vybrana/slozka", u"/jina"}));
  const String titulek = u"Adresář pro uložení jazykových DLL";
  EXPECT_EQ(videno, (std::vector<std::pair<String, String>>{{titulek, String()}, {titulek, u"/jina"}}));
}

// With OldStyle set, a special root folder that this system lacks makes Execute return false
// without asking the user. rdDRIVES maps to "/", and the picker is asked for file-system folders
// only.
TEST_F(PrekladyTest, TheOldStylePickerStartsFromItsSpecialFolder) {
  std::vector<plat::FolderBrowseRequest> pozadavky;
  plat::SetFolderBrowserAnswerer([&](const plat::FolderBrowseRequest& r) -> std::optional<String> {
    pozadavky.push_back(r);
    return String(u"/data/jazyky");
  });
  TDirectoryDialogTv dialog(nullptr);
  dialog.OldStyle = true;
  dialog.Title = u"Složka";
  dialog.DirName = u"/data";
  dialog.RootDir = rdPRINTERS;
  EXPECT_FALSE(dialog.Execute()) << "a special folder this system lacks";
  EXPECT_TRUE(pozadavky.empty());
  dialog.RootDir = rdDRIVES;
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.DirName, u"/data/jazyky");
  ASSERT_EQ(pozadavky.size(), 1u);
  EXPECT_EQ(pozadavky[0].Root, u"/");
  EXPECT_EQ(pozadavky[0].Initial, u"/data");
  EXPECT_EQ(pozadavky[0].Title, u"Složka");
  EXPECT_EQ(pozadavky[0].Flags, plat::BIF_RETURNONLYFSDIRS);
}

}  // namespace
}  // namespace plg
