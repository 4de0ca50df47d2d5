// The portal's operations that hand a plug-in's texts over and take their
// translations back, against a portal played by a local HTTP server: what
// each operation sends, how its answer is read, and how its failures reach
// the caller; and where the proxy sends them, with the service's description
// or without it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Wsdl.h"
#include "src/runtime/plgKonfig.h"
#include "src/ui/wsTranslationPortal.h"
#include "tests/support/MistniServer.h"

namespace plg {
namespace {

using plat::String;

// Path the service answers at; Adresa uses it by default.
const std::string kCestaSluzby = "/preklady/wsTranslationPortal.asmx";
// Where the project's description of the service puts its SOAP 1.2 port.
const std::string kCestaSoap12 = "/preklady/soap12/wsTranslationPortal.asmx";
// Second path that serves the same description over GET.
const std::string kCestaPopisu = "/popis/wsTranslationPortal.wsdl";
const std::string kNamespace = "http://portal.lumbra.cz/";
const std::string kObsahSoap = "application/soap+xml; charset=utf-8";

// Wraps a body in the SOAP 1.2 envelope the portal answers with.
std::string Obalka(const std::string& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>" + telo + "</soap:Body></soap:Envelope>";
}

// The project's description of the service, addressed to the server at
// `adresa` (scheme, host and port).
std::string PopisSluzby(const std::string& adresa) {
  // Every placeholder in the description file is replaced by the server's address, so the
  // description's ports point at this portal.
  const std::string misto = "http://{{HOST}}";
  std::ifstream soubor(TV_SOURCE_DIR "/tests/ui/wsTranslationPortal.wsdl", std::ios::binary);
  std::ostringstream obsah;
  obsah << soubor.rdbuf();
  std::string popis = obsah.str();
  for (size_t i = popis.find(misto); i != std::string::npos; i = popis.find(misto, i)) popis.replace(i, misto.size(), adresa);
  return popis;
}

// The portal answers each operation, at any path, with the content of its
// response element given by the test, or with a whole body (a fault) in its
// place; a GET, with the file of its path and query, or finds nothing.
class Portal {
public:
  // One received request: its method, target (path with query), the action taken from
  // Content-Type, its body and its User-Agent.
  struct Pozadavek {
    std::string Metoda;
    std::string Cil;
    std::string Akce;
    std::string Telo;
    std::string Agent;
  };

  // Inner content of each operation's response element, keyed by operation name. An operation
  // without an entry gets an empty response element.
  std::map<std::string, std::string> Obsah;
  // Whole body sent with status 500 for an operation. A fault is checked before Obsah, so it wins.
  std::map<std::string, std::string> Fault;
  // What a GET returns for each exact target, query included; any other target gets 404.
  std::map<std::string, std::string> Soubory;

  // The server takes every path and hands each request to Odpovez. The description needs the
  // server's address, so it is built only here and served both at the service's "?WSDL" and at
  // kCestaPopisu.
  Portal() : server_(".*", [this](const httplib::Request& q, httplib::Response& r) { Odpovez(q, r); }) {
    const std::string popis = PopisSluzby(server_.Adresa(""));
    Soubory = {{kCestaSluzby + "?WSDL", popis}, {kCestaPopisu, popis}};
  }

  std::string Adresa(const std::string& cesta = kCestaSluzby) const { return server_.Adresa(cesta); }

  // Locks the mutex that Odpovez records under. Returns an empty request if nothing arrived.
  Pozadavek Posledni() {
    const std::lock_guard<std::mutex> zamek(mutex_);
    return prijate_.empty() ? Pozadavek() : prijate_.back();
  }

  std::vector<Pozadavek> Prijate() {
    const std::lock_guard<std::mutex> zamek(mutex_);
    return prijate_;
  }

  // Clears what was received, so each case checks only its own requests.
  void Zapomen() {
    const std::lock_guard<std::mutex> zamek(mutex_);
    prijate_.clear();
  }

private:
  void Odpovez(const httplib::Request& q, httplib::Response& r) {
    std::smatch shoda;
    const std::string typ = q.get_header_value("Content-Type");
    // SOAP 1.2 carries the action in Content-Type, and the operation is the part after the last
    // '/'. With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole action is taken.
    // With no action the name is empty.
    const std::string akce = std::regex_search(typ, shoda, std::regex("action=\"([^\"]*)\"")) ? shoda[1].str() : "";
    const std::string operace = akce.substr(akce.rfind('/') + 1);
    {
      const std::lock_guard<std::mutex> zamek(mutex_);
      // Every request is recorded before it is answered, GET and POST alike.
      prijate_.push_back({q.method, q.target, akce, q.body, q.get_header_value("User-Agent")});
    }
    if (q.method == "GET") return Posli(q.target, r);
    if (const auto fault = Fault.find(operace); fault != Fault.end()) {
      r.status = 500;
      r.set_content(Obalka(fault->second), kObsahSoap);
      return;
    }
    const auto obsah = Obsah.find(operace);
    const std::string vysledek = obsah != Obsah.end() ? obsah->second : std::string();
    // For Commit, for example, the content goes inside a CommitResponse element in the service's
    // namespace.
    r.set_content(Obalka("<" + operace + "Response xmlns=\"" + kNamespace + "\">" + vysledek + "</" + operace + "Response>"),
                  kObsahSoap);
  }

  // Looks up the full target, so a path with a query is a different key from the path alone.
  void Posli(const std::string& cil, httplib::Response& r) const {
    const auto soubor = Soubory.find(cil);
    if (soubor == Soubory.end()) {
      r.status = 404;
      return;
    }
    r.set_content(soubor->second, "text/xml; charset=utf-8");
  }

  testy::MistniServer server_;
  std::mutex mutex_;
  std::vector<Pozadavek> prijate_;
};

// What the request carries in the envelope's body.
std::string TeloObalky(const std::string& pozadavek) {
  // Returns the text between the soap12 Body tags. If either tag is missing it returns the whole
  // request, so a failed comparison shows all of it.
  const std::string zacatek = "<soap12:Body>";
  const size_t od = pozadavek.find(zacatek);
  const size_t po = pozadavek.find("</soap12:Body>");
  if (od == std::string::npos || po == std::string::npos) return pozadavek;
  return pozadavek.substr(od + zacatek.size(), po - od - zacatek.size());
}

// Each count is distinct, 1 to 7, so a field read into the wrong member shows up.
const std::string kCommitResult =
    "<CommitResult><New>1</New><Changed>2</Changed><Activated>3</Activated><Deactivated>4</Deactivated>"
    "<InfosChanged>5</InfosChanged><AuthorsChanged>6</AuthorsChanged><CategoriesChanged>7</CategoriesChanged>"
    "</CommitResult>";

// The configured service address is the local portal's while a test runs.
class PortalPrekladuTest : public ::testing::Test {
protected:
  // Commit fails when its answer has no CommitResult, so each test starts with one.
  PortalPrekladuTest() { portal_.Obsah["Commit"] = kCommitResult; }

  // Saves the configured address and points it at this portal, keeping the configured limit.
  // TearDown puts the saved address back.
  void SetUp() override {
    puvodniAdresa_ = PluginKonfig().PluginPortalPrekladu();
    PluginKonfig().NastavPortalPrekladu(plat::FromUtf8(portal_.Adresa()), PluginKonfig().PluginLimitPortaluPrekladu());
  }
  void TearDown() override {
    PluginKonfig().NastavPortalPrekladu(puvodniAdresa_, PluginKonfig().PluginLimitPortaluPrekladu());
  }

  // false fetches no description, so the proxy posts to the given address. nullptr leaves it the
  // default transport, which sends the system name as its user agent.
  std::unique_ptr<wsSoap> Sluzba() { return VratSluzbuPrekladu(false, plat::FromUtf8(portal_.Adresa()), nullptr); }

  // The text that the call fails with.
  String Chyba(const std::function<void(wsSoap&)>& volej) {
    // Returns the message of the plat::Exception the call throws. If the call throws nothing, the
    // test fails and an empty text comes back.
    try {
      volej(*Sluzba());
    } catch (const plat::Exception& e) {
      return e.Message();
    }
    ADD_FAILURE() << "the call did not fail";
    return String();
  }

  Portal portal_;
  String puvodniAdresa_;
};

// A call of each operation, by its name.
const std::map<std::string, std::function<void(wsSoap&)>> kVolani = {
    {"Login", [](wsSoap& s) { s.Login(u"Plugin", u"heslo", 2); }},
    {"Logoff", [](wsSoap& s) { s.Logoff(); }},
    {"GetLanguages", [](wsSoap& s) { s.GetLanguages(); }},
    {"GetLanguageFile", [](wsSoap& s) { s.GetLanguageFile(3, TypeOfFile::TarvosPelundPluginLangDll); }},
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
  // Only ID, A and SK are set, so only they may appear in the body.
  castecny.ID = u"m2";
  castecny.A = u"";
  // A zero byte and 0xFF are bytes, not text, and go base64-encoded like every language field.
  castecny.SK = std::string("\0\xFF", 2);

  struct Pripad {
    const char* operace;
    std::function<void(wsSoap&)> volej;
    std::string telo;
  };
  // Fields go out in a fixed order, whatever order they were set in: castecny sets A before SK,
  // yet SK is written first. XML specials are escaped, an empty Texts list is still written, and
  // both Commit lists appear even when empty.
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
    // A new proxy serves each case, so Posledni is that case's POST.
    p.volej(*Sluzba());
    const Portal::Pozadavek pozadavek = portal_.Posledni();
    EXPECT_EQ(pozadavek.Akce, std::string("http://portal.lumbra.cz/") + p.operace);
    EXPECT_EQ(TeloObalky(pozadavek.Telo), p.telo);
  }
}

TEST_F(PortalPrekladuTest, TextsComeBackWithThePropertiesTheAnswerHasAndNoOthers) {
  // m2 carries only an empty SK element; m1 also carries RU.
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
  // A present but empty field and an absent one differ only in has_value.
  EXPECT_EQ(stare[1].SK, "") << "present but empty";
  EXPECT_FALSE(stare[1].CZ.has_value());
  EXPECT_FALSE(stare[1].RU.has_value());

  const ArrayOfTrText preklady = sluzba->GetTexts(3);
  ASSERT_EQ(preklady.size(), 2u);
  EXPECT_EQ(preklady[0].I, u"m1");
  // T is compared as the bytes the base64 gives, with no text conversion.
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
  // With no Obsah entry, the response elements are empty and both lists come back empty.
  EXPECT_TRUE(sluzba->CheckTexts().empty());
  EXPECT_TRUE(sluzba->GetTexts(3).empty());
  // An empty Commit content leaves no CommitResult, and Commit rejects that.
  portal_.Obsah["Commit"].clear();
  EXPECT_EQ(Chyba(kVolani.at("Commit")),
            u"Portál překladů vrátil na Commit neplatnou odpověď: The element CommitResponse has no CommitResult");
}

TEST_F(PortalPrekladuTest, AFaultOfAnyOperationReachesTheCallerWithItsReason) {
  for (const auto& [operace, volej] : kVolani) {
    SCOPED_TRACE(operace);
    // Fault is replaced on each pass, so only the operation under test fails. The text of
    // soap:Text ends the message.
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
  // The cases: a character outside base64, two characters without padding, a count that is not a
  // number, and a CommitResult that stops after New.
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
    // A later case for the same operation overwrites the earlier content.
    portal_.Obsah[p.operace] = p.obsah;
    EXPECT_EQ(Chyba(kVolani.at(p.operace)), p.text);
  }
}

// What the portal received for every operation called once: the
// description's GET first when `cilPopisu` is not empty, then each operation
// posted to `cestaOperaci` under its action, all with the user agent `agent`.
void OverOperace(std::vector<Portal::Pozadavek> prijate, const std::string& cilPopisu, const std::string& cestaOperaci,
                 const std::string& agent) {
  // prijate is taken by value, so the description's GET can be erased before the posts are
  // counted.
  if (!cilPopisu.empty()) {
    ASSERT_FALSE(prijate.empty());
    EXPECT_EQ(prijate[0].Metoda, "GET");
    EXPECT_EQ(prijate[0].Cil, cilPopisu);
    EXPECT_EQ(prijate[0].Agent, agent);
    prijate.erase(prijate.begin());
  }
  ASSERT_EQ(prijate.size(), kVolani.size());
  // kVolani is a std::map, so it walks the operations sorted by name, the same order in which
  // VolejVse calls them.
  auto operace = kVolani.begin();
  for (const Portal::Pozadavek& pozadavek : prijate) {
    EXPECT_EQ(pozadavek.Metoda, "POST");
    EXPECT_EQ(pozadavek.Cil, cestaOperaci);
    EXPECT_EQ(pozadavek.Akce, kNamespace + (operace++)->first);
    EXPECT_EQ(pozadavek.Agent, agent);
  }
}

void VolejVse(wsSoap& sluzba) {
  for (const auto& [operace, volej] : kVolani) volej(sluzba);
}

// The project's description with its SOAP 1.2 port replaced by one port for
// each location (none: the description has only its SOAP 1.1 port).
std::string SPortySoap12(const std::string& popis, std::initializer_list<std::string> lokace) {
  // Finds the first wsSoap12 port and the first closing tag after it. The span between them is
  // replaced, and an empty list removes the port.
  const std::string zacatek = "<wsdl:port name=\"wsSoap12\"";
  const std::string konec = "</wsdl:port>";
  const size_t od = popis.find(zacatek);
  const size_t po = popis.find(konec, od);
  if (od == std::string::npos || po == std::string::npos) {
    ADD_FAILURE() << "the description has no SOAP 1.2 port";
    return popis;
  }
  std::string porty;
  for (const std::string& l : lokace)
    porty += "<wsdl:port name=\"wsSoap12\" binding=\"tns:wsSoap12Binding\"><soap12:address location=\"" + l +
             "\" /></wsdl:port>";
  // The span runs from the port's start to the end of its closing tag: po + konec.size() - od
  // characters.
  return std::string(popis).replace(od, po + konec.size() - od, porty);
}

// Without the description the proxy sends to the address it is given, or to
// the configured one; with it, to the SOAP 1.2 port that the description at
// that address (or at the configured one's "?WSDL") names, fetched over the
// proxy's own transport. The description's SOAP 1.1 port comes first and
// stands where the configured address points.
TEST_F(PortalPrekladuTest, EachWayOfAddressingSendsEveryOperationToItsAddress) {
  const std::string jinaCesta = "/jinam/wsTranslationPortal.asmx";
  const std::string agentSystemu = plat::ToUtf8(PluginKonfig().PluginSystemoveJmeno());
  const std::string vlastniAgent = "Zkušební agent";
  struct Pripad {
    bool popis;
    std::string adresa;
    bool vlastniTransport;
    std::string cilPopisu;  // empty: no description is fetched
    std::string cestaOperaci;
  };
  // The four ways: an address with no description posts there; no address and no description posts
  // to the configured address; a description address is fetched and posts go to its SOAP 1.2 port;
  // no address with a description fetches the configured address plus "?WSDL".
  const Pripad pripady[] = {
      {false, portal_.Adresa(jinaCesta), true, "", jinaCesta},
      {false, "", false, "", kCestaSluzby},
      {true, portal_.Adresa(kCestaPopisu), true, kCestaPopisu, kCestaSoap12},
      {true, "", false, kCestaSluzby + "?WSDL", kCestaSoap12},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.adresa + (p.popis ? " with the description" : " without the description"));
    portal_.Zapomen();
    std::unique_ptr<plat::THttpClient> transport;
    // When the test supplies its own transport, its UserAgent is sent on every request, the
    // description's GET included. Otherwise the system name is sent.
    if (p.vlastniTransport) {
      transport = std::make_unique<plat::THttpClient>();
      transport->UserAgent = plat::FromUtf8(vlastniAgent);
    }
    VolejVse(*VratSluzbuPrekladu(p.popis, plat::FromUtf8(p.adresa), std::move(transport)));
    OverOperace(portal_.Prijate(), p.cilPopisu, p.cestaOperaci, p.vlastniTransport ? vlastniAgent : agentSystemu);
  }
}

// The description's SOAP 1.2 address is read as an address is: the blanks
// around it dropped, a port whose address is blanks alone passed over, and a
// relative address taken relative to the description's own. A description as
// long as the reader takes is read whole.
TEST_F(PortalPrekladuTest, TheDescriptionsAddressIsTrimmedAndTakenRelativeToTheDescriptions) {
  // Relative addresses resolve against this target. For example, "../x/soap12.asmx" taken from
  // /preklady/popis/ gives /preklady/x/soap12.asmx.
  const std::string cilPopisu = "/preklady/popis/sluzba.asmx?WSDL";
  const std::string popis = portal_.Soubory.at(kCestaPopisu);
  // Spaces pad the description to exactly kMaxWsdlSize. One more byte fails in the next test.
  const std::string naLimit = popis + std::string(plat::kMaxWsdlSize - popis.size(), ' ');
  struct Pripad {
    std::string popis;
    std::string cestaOperaci;
  };
  // A port that is blanks alone is passed over for the next one. "?port=12" replaces only the
  // query. "#soap12" resolves to the description's own target, fragment dropped.
  const Pripad pripady[] = {
      {SPortySoap12(popis, {" \t ", portal_.Adresa("/preklady/za-prazdnou.asmx")}), "/preklady/za-prazdnou.asmx"},
      {SPortySoap12(popis, {" \n\t" + portal_.Adresa("/preklady/odsazena.asmx") + " \n"}), "/preklady/odsazena.asmx"},
      {SPortySoap12(popis, {"soap12.asmx"}), "/preklady/popis/soap12.asmx"},
      {SPortySoap12(popis, {"../x/soap12.asmx"}), "/preklady/x/soap12.asmx"},
      {SPortySoap12(popis, {"/root.asmx"}), "/root.asmx"},
      {SPortySoap12(popis, {"?port=12"}), "/preklady/popis/sluzba.asmx?port=12"},
      {SPortySoap12(popis, {"#soap12"}), cilPopisu},
      {naLimit, kCestaSoap12},
  };
  const std::string agent = plat::ToUtf8(PluginKonfig().PluginSystemoveJmeno());
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.cestaOperaci);
    // Each case serves its own description at the same target.
    portal_.Soubory[cilPopisu] = p.popis;
    portal_.Zapomen();
    VolejVse(*VratSluzbuPrekladu(true, plat::FromUtf8(portal_.Adresa(cilPopisu)), nullptr));
    OverOperace(portal_.Prijate(), cilPopisu, p.cestaOperaci, agent);
  }
}

TEST_F(PortalPrekladuTest, ADescriptionThatCannotBeFetchedOrGivesNoSoap12PortFailsBeforeAnyOperation) {
  const std::string popis = portal_.Soubory.at(kCestaPopisu);
  const std::string deklarace = "?>";
  // Puts a document type declaration right after the XML declaration's "?>".
  const std::string sDtd = std::string(popis).insert(
      popis.find(deklarace) + deklarace.size(), "<!DOCTYPE wsdl:definitions [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>");
  // Not XML at all.
  portal_.Soubory["/popis/neni.wsdl"] = "Služba není k dispozici";
  portal_.Soubory["/popis/soap11.wsdl"] = SPortySoap12(popis, {});
  // Both SOAP 1.2 ports are empty or blank, so no address is usable.
  portal_.Soubory["/popis/prazdna.wsdl"] = SPortySoap12(popis, {"", "  "});
  // Addresses with the file and ftp schemes are not taken as SOAP 1.2 addresses.
  portal_.Soubory["/popis/soubor.wsdl"] = SPortySoap12(popis, {"file:///etc/passwd"});
  portal_.Soubory["/popis/ftp.wsdl"] = SPortySoap12(popis, {"ftp://127.0.0.1/soap12.asmx"});
  portal_.Soubory["/popis/dtd.wsdl"] = sDtd;
  // One byte over kMaxWsdlSize.
  portal_.Soubory["/popis/velky.wsdl"] = popis + std::string(plat::kMaxWsdlSize + 1 - popis.size(), ' ');
  // Port 1 on the loopback address, where the fetch fails in the transport.
  const std::string nikdo = "http://127.0.0.1:1/preklady/wsTranslationPortal.asmx?WSDL";

  struct Pripad {
    std::string adresa;
    String text;  // the whole text, or its beginning where the rest is the transport's
    bool jenZacatek;
  };
  // A description on the portal at `cesta`, and the end of the text it fails with.
  const auto naPortalu = [&](const std::string& cesta, const String& konec) {
    // The message names the description's full address in parentheses before the case's ending.
    const std::string adresa = portal_.Adresa(cesta);
    return Pripad{adresa, u"Popis služby portálu překladů (" + plat::FromUtf8(adresa) + u") " + konec, false};
  };
  const Pripad pripady[] = {
      naPortalu("/popis/chybi.wsdl", u"nelze načíst: portál odpověděl chybou HTTP 404."),
      {nikdo, u"Portál překladů není dostupný (žádost o popis služby): " + plat::FromUtf8(nikdo) + u": ", true},
      naPortalu("/popis/neni.wsdl", u"nelze přečíst: The service description is not well-formed XML"),
      naPortalu("/popis/soap11.wsdl", u"neuvádí adresu pro SOAP 1.2."),
      naPortalu("/popis/prazdna.wsdl", u"neuvádí adresu pro SOAP 1.2."),
      naPortalu("/popis/soubor.wsdl", u"neuvádí adresu pro SOAP 1.2."),
      naPortalu("/popis/ftp.wsdl", u"neuvádí adresu pro SOAP 1.2."),
      naPortalu("/popis/dtd.wsdl", u"nelze přečíst: The service description declares a document type"),
      {portal_.Adresa("/popis/velky.wsdl"), u"Odpověď portálu překladů na žádost o popis služby je příliš velká.", false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.adresa);
    portal_.Zapomen();
    try {
      VratSluzbuPrekladu(true, plat::FromUtf8(p.adresa), nullptr);
      ADD_FAILURE() << "no failure";
    } catch (const plat::Exception& e) {
      // For the unreachable address only the start is compared, because the rest is the
      // transport's own error text.
      if (p.jenZacatek)
        EXPECT_TRUE(e.Message().starts_with(p.text)) << plat::ToUtf8(e.Message());
      else
        EXPECT_EQ(e.Message(), p.text);
    }
    // Anything the portal received was the description's GET. No operation was posted before the
    // failure.
    for (const Portal::Pozadavek& pozadavek : portal_.Prijate()) EXPECT_EQ(pozadavek.Metoda, "GET");
  }
}

}  // namespace
}  // namespace plg
