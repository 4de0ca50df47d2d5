// The portal's operations that hand a plug-in's texts over and take their
// translations back, against a portal played by a local HTTP server: what
// each operation sends, how its answer is read, and how its failures reach
// the caller.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/net/HttpClient.h"
#include "src/ui/wsTranslationPortal.h"
#include "tests/support/MistniServer.h"

namespace plg {
namespace {

using plat::String;

const std::string kCestaSluzby = "/preklady/wsTranslationPortal.asmx";
const std::string kNamespace = "http://portal.lumbra.cz/";
const std::string kObsahSoap = "application/soap+xml; charset=utf-8";

std::string Obalka(const std::string& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>" + telo + "</soap:Body></soap:Envelope>";
}

// The portal answers each operation with the content of its response element
// given by the test, or with a whole body (a fault) in its place.
class Portal {
public:
  struct Pozadavek {
    std::string Akce;
    std::string Telo;
  };

  std::map<std::string, std::string> Obsah;
  std::map<std::string, std::string> Fault;

  Portal() : server_(kCestaSluzby, [this](const httplib::Request& q, httplib::Response& r) { Odpovez(q, r); }) {}

  std::string Adresa() const { return server_.Adresa(kCestaSluzby); }

  Pozadavek Posledni() {
    const std::lock_guard<std::mutex> zamek(mutex_);
    return posledni_;
  }

private:
  void Odpovez(const httplib::Request& q, httplib::Response& r) {
    std::smatch shoda;
    const std::string typ = q.get_header_value("Content-Type");
    const std::string akce = std::regex_search(typ, shoda, std::regex("action=\"([^\"]*)\"")) ? shoda[1].str() : "";
    const std::string operace = akce.substr(akce.rfind('/') + 1);
    {
      const std::lock_guard<std::mutex> zamek(mutex_);
      posledni_ = {akce, q.body};
    }
    if (const auto fault = Fault.find(operace); fault != Fault.end()) {
      r.status = 500;
      r.set_content(Obalka(fault->second), kObsahSoap);
      return;
    }
    const auto obsah = Obsah.find(operace);
    const std::string vysledek = obsah != Obsah.end() ? obsah->second : std::string();
    r.set_content(Obalka("<" + operace + "Response xmlns=\"" + kNamespace + "\">" + vysledek + "</" + operace + "Response>"),
                  kObsahSoap);
  }

  testy::MistniServer server_;
  std::mutex mutex_;
  Pozadavek posledni_;
};

// What the request carries in the envelope's body.
std::string TeloObalky(const std::string& pozadavek) {
  const std::string zacatek = "<soap12:Body>";
  const size_t od = pozadavek.find(zacatek);
  const size_t po = pozadavek.find("</soap12:Body>");
  if (od == std::string::npos || po == std::string::npos) return pozadavek;
  return pozadavek.substr(od + zacatek.size(), po - od - zacatek.size());
}

const std::string kCommitResult =
    "<CommitResult><New>1</New><Changed>2</Changed><Activated>3</Activated><Deactivated>4</Deactivated>"
    "<InfosChanged>5</InfosChanged><AuthorsChanged>6</AuthorsChanged><CategoriesChanged>7</CategoriesChanged>"
    "</CommitResult>";

class PortalPrekladuTest : public ::testing::Test {
protected:
  PortalPrekladuTest() { portal_.Obsah["Commit"] = kCommitResult; }

  std::unique_ptr<wsSoap> Sluzba() { return VratSluzbuPrekladu(plat::FromUtf8(portal_.Adresa()), nullptr); }

  // The text that the call fails with.
  String Chyba(const std::function<void(wsSoap&)>& volej) {
    try {
      volej(*Sluzba());
    } catch (const plat::Exception& e) {
      return e.Message();
    }
    ADD_FAILURE() << "the call did not fail";
    return String();
  }

  Portal portal_;
};

// A call of each operation, by its name.
const std::map<std::string, std::function<void(wsSoap&)>> kVolani = {
    {"PutTexts", [](wsSoap& s) { s.PutTexts({Text()}); }},
    {"CheckTexts", [](wsSoap& s) { s.CheckTexts(); }},
    {"Commit", [](wsSoap& s) { s.Commit({}, {}); }},
    {"GetTexts", [](wsSoap& s) { s.GetTexts(3); }},
};

TEST_F(PortalPrekladuTest, EachOperationSendsItsParametersInTheServicesNamespaceUnderItsAction) {
  Text uplny;
  uplny.ID = u"m1";
  uplny.CZ = "cz";
  uplny.I = "i";
  uplny.EN = "en";
  uplny.DE = "de";
  uplny.SK = "sk";
  uplny.PL = "pl";
  uplny.RO = "ro";
  uplny.A = u"Autor & spol.";
  uplny.C = u"Kategorie";
  // Only what was set is written: an empty text that was set is written empty.
  Text castecny;
  castecny.ID = u"m2";
  castecny.A = u"";
  castecny.SK = std::string("\0\xFF", 2);

  struct Pripad {
    const char* operace;
    std::function<void(wsSoap&)> volej;
    std::string telo;
  };
  const Pripad pripady[] = {
      {"PutTexts", [&](wsSoap& s) { s.PutTexts({uplny, castecny}); },
       "<PutTexts xmlns=\"http://portal.lumbra.cz/\"><Texts>"
       "<Text><ID>m1</ID><CZ>Y3o=</CZ><I>aQ==</I><EN>ZW4=</EN><DE>ZGU=</DE><SK>c2s=</SK><PL>cGw=</PL><RO>cm8=</RO>"
       "<A>Autor &amp; spol.</A><C>Kategorie</C></Text>"
       "<Text><ID>m2</ID><SK>AP8=</SK><A></A></Text>"
       "</Texts></PutTexts>"},
      {"PutTexts", [](wsSoap& s) { s.PutTexts({}); }, "<PutTexts xmlns=\"http://portal.lumbra.cz/\"><Texts></Texts></PutTexts>"},
      {"CheckTexts", [](wsSoap& s) { s.CheckTexts(); }, "<CheckTexts xmlns=\"http://portal.lumbra.cz/\"></CheckTexts>"},
      {"Commit", [](wsSoap& s) { s.Commit({u"m3", u"m<4>"}, {}); },
       "<Commit xmlns=\"http://portal.lumbra.cz/\"><ResolveByDeleting><string>m3</string><string>m&lt;4&gt;</string>"
       "</ResolveByDeleting><ResolveByPreserving></ResolveByPreserving></Commit>"},
      {"GetTexts", [](wsSoap& s) { s.GetTexts(3); },
       "<GetTexts xmlns=\"http://portal.lumbra.cz/\"><Language>3</Language></GetTexts>"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.operace);
    p.volej(*Sluzba());
    const Portal::Pozadavek pozadavek = portal_.Posledni();
    EXPECT_EQ(pozadavek.Akce, std::string("http://portal.lumbra.cz/") + p.operace);
    EXPECT_EQ(TeloObalky(pozadavek.Telo), p.telo);
  }
}

TEST_F(PortalPrekladuTest, TextsComeBackWithThePropertiesTheAnswerHasAndNoOthers) {
  portal_.Obsah["CheckTexts"] =
      "<CheckTextsResult>"
      "<OldText><ID>m1</ID><CZ>Y3o=</CZ><SK>c2s=</SK><EN>ZW4=</EN><DE>ZGU=</DE><PL>cGw=</PL><RO>cm8=</RO>"
      "<RU>cnU=</RU></OldText>"
      "<OldText><ID>m2</ID><SK/></OldText>"
      "</CheckTextsResult>";
  portal_.Obsah["GetTexts"] =
      "<GetTextsResult><TrText><I>m1</I><T>UPhla2xhZA==</T></TrText><TrText><I>m2</I></TrText></GetTextsResult>";

  const std::unique_ptr<wsSoap> sluzba = Sluzba();
  const ArrayOfOldText stare = sluzba->CheckTexts();
  ASSERT_EQ(stare.size(), 2u);
  EXPECT_EQ(stare[0].ID, u"m1");
  EXPECT_EQ(stare[0].CZ, "cz");
  EXPECT_EQ(stare[0].SK, "sk");
  EXPECT_EQ(stare[0].EN, "en");
  EXPECT_EQ(stare[0].DE, "de");
  EXPECT_EQ(stare[0].PL, "pl");
  EXPECT_EQ(stare[0].RO, "ro");
  EXPECT_EQ(stare[0].RU, "ru");
  EXPECT_EQ(stare[1].ID, u"m2");
  EXPECT_EQ(stare[1].SK, "") << "present but empty";
  EXPECT_FALSE(stare[1].CZ.has_value());
  EXPECT_FALSE(stare[1].RU.has_value());

  const ArrayOfTrText preklady = sluzba->GetTexts(3);
  ASSERT_EQ(preklady.size(), 2u);
  EXPECT_EQ(preklady[0].I, u"m1");
  EXPECT_EQ(preklady[0].T, "P\xF8" "eklad");
  EXPECT_EQ(preklady[1].I, u"m2");
  EXPECT_FALSE(preklady[1].T.has_value());

  const CommitResult vysledek = sluzba->Commit({}, {});
  EXPECT_EQ((std::vector<int32_t>{vysledek.New, vysledek.Changed, vysledek.Activated, vysledek.Deactivated,
                                  vysledek.InfosChanged, vysledek.AuthorsChanged, vysledek.CategoriesChanged}),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PortalPrekladuTest, AnAnswerWithoutItsResultIsAnEmptyListButNoCommitResult) {
  const std::unique_ptr<wsSoap> sluzba = Sluzba();
  EXPECT_TRUE(sluzba->CheckTexts().empty());
  EXPECT_TRUE(sluzba->GetTexts(3).empty());
  portal_.Obsah["Commit"].clear();
  EXPECT_EQ(Chyba(kVolani.at("Commit")),
            u"Portál překladů vrátil na Commit neplatnou odpověď: The element CommitResponse has no CommitResult");
}

TEST_F(PortalPrekladuTest, AFaultOfAnyOperationReachesTheCallerWithItsReason) {
  for (const auto& [operace, volej] : kVolani) {
    SCOPED_TRACE(operace);
    portal_.Fault = {{operace,
                      "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                      "<soap:Text xml:lang=\"cs\">Nepřihlášen</soap:Text></soap:Reason></soap:Fault>"}};
    EXPECT_EQ(Chyba(volej), u"Portál překladů odmítl " + plat::FromUtf8(operace) + u": Nepřihlášen");
  }
}

TEST_F(PortalPrekladuTest, AnAnswerThatCannotBeReadIsReportedForItsOperation) {
  struct Pripad {
    const char* operace;
    std::string obsah;
    String text;
  };
  const Pripad pripady[] = {
      {"CheckTexts", "<CheckTextsResult><OldText><ID>m1</ID><CZ>*</CZ></OldText></CheckTextsResult>",
       u"Portál překladů vrátil na CheckTexts neplatnou odpověď: The answer's binary data is not base64"},
      {"GetTexts", "<GetTextsResult><TrText><T>YQ</T></TrText></GetTextsResult>",
       u"Portál překladů vrátil na GetTexts neplatnou odpověď: The answer's binary data is not base64"},
      {"Commit", "<CommitResult><New>x</New></CommitResult>",
       u"Portál překladů vrátil na Commit neplatnou odpověď: The element New is not an integer"},
      {"Commit", "<CommitResult><New>1</New></CommitResult>",
       u"Portál překladů vrátil na Commit neplatnou odpověď: The element CommitResult has no Changed"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(plat::ToUtf8(p.text));
    portal_.Obsah[p.operace] = p.obsah;
    EXPECT_EQ(Chyba(kVolani.at(p.operace)), p.text);
  }
}

}  // namespace
}  // namespace plg
