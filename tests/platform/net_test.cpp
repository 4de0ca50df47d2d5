// The web transport and the SOAP runtime: what a client of a web service can
// rely on when it talks to a server and reads its answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/SoapAnswer.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/Wsdl.h"
#include "tests/support/MistniServer.h"

namespace plat {
namespace {

// The one path every local server in these tests serves; server.Adresa turns it into the address
// given to the client, and the GET test expects the request target to begin with it.
const std::string kCesta = "/sluzba";

// Wraps a body in a SOAP 1.2 envelope under the prefix e rather than the soap12 that TSoapRequest
// writes, so a reader that accepts these answers cannot depend on one particular prefix.
std::string Envelope(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\">"
         "<e:Body>" + body + "</e:Body></e:Envelope>";
}

TEST(HttpClient, SendsTheBodyContentTypeAndUserAgentAndKeepsCookiesOfTheSession) {
  std::atomic<int> pozadavky{0};
  std::string prijato, typ, agent, cookie;
  testy::MistniServer server(kCesta, [&](const httplib::Request& q, httplib::Response& r) {
    // The post-increment makes only the first request set the session cookie; each later request
    // records the Cookie header it arrives with, so cookie stays empty unless the client sends the
    // cookie back.
    if (pozadavky++ == 0) {
      r.set_header("Set-Cookie", "relace=42; Path=/");
    } else {
      cookie = q.get_header_value("Cookie");
    }
    // These three are overwritten by every request, so after both posts they hold what the second
    // post sent.
    prijato = q.body;
    typ = q.get_header_value("Content-Type");
    agent = q.get_header_value("User-Agent");
    // A status other than 200 shows that the client passes on the server's status as it is.
    r.status = 202;
    r.set_content("odpověď", "text/plain");
  });
  THttpClient klient;
  // UserAgent is a UTF-16 String, and the server compares it with the UTF-8 bytes of the same
  // text, so the client must send the header encoded as UTF-8.
  klient.UserAgent = u"Agent Č";
  klient.Post(FromUtf8(server.Adresa(kCesta)), "application/x-test", "první");
  // Only the second answer is checked; the first post serves just to receive the cookie.
  const THttpResponse odpoved = klient.Post(FromUtf8(server.Adresa(kCesta)), "application/x-test", "druhý");
  EXPECT_EQ(odpoved.Status, 202);
  EXPECT_EQ(odpoved.Body, "odpověď");
  EXPECT_EQ(odpoved.ContentType, "text/plain");
  EXPECT_EQ(prijato, "druhý");
  EXPECT_EQ(typ, "application/x-test");
  EXPECT_EQ(agent, "Agent Č");
  // Only name=value comes back; the Path attribute of Set-Cookie is not sent with the request.
  EXPECT_EQ(cookie, "relace=42");
}

TEST(HttpClient, GetsTheAddressWithItsQueryInTheSessionAndAPostAfterItPostsAgain) {
  struct Prijaty {
    std::string Metoda, Cil, Telo, Agent, Cookie;
  };
  // The handler runs on the server's thread, so prijate is shared between two threads and is
  // touched only while mutex is held.
  std::vector<Prijaty> prijate;
  std::mutex mutex;
  testy::MistniServer server(kCesta, [&](const httplib::Request& q, httplib::Response& r) {
    const std::lock_guard<std::mutex> zamek(mutex);
    if (prijate.empty()) r.set_header("Set-Cookie", "relace=42; Path=/");
    prijate.push_back({q.method, q.target, q.body, q.get_header_value("User-Agent"), q.get_header_value("Cookie")});
    r.set_content(q.method + " odpověď", "text/plain");
  });
  THttpClient klient;
  klient.UserAgent = u"Agent Č";
  const String adresa = FromUtf8(server.Adresa(kCesta));
  EXPECT_EQ(klient.Post(adresa, "text/plain", "první").Body, "POST odpověď");
  // The query is appended to the same address, and the GET runs between two posts so that the test
  // can check what the GET carries and what the post after it carries.
  const THttpResponse odpoved = klient.Get(adresa + u"?WSDL");
  EXPECT_EQ(odpoved.Status, 200);
  EXPECT_EQ(odpoved.Body, "GET odpověď");
  EXPECT_EQ(klient.Post(adresa, "text/plain", "druhý").Body, "POST odpověď");

  // Taking the lock before reading prijate keeps the reads from overlapping a handler that is
  // still writing.
  const std::lock_guard<std::mutex> zamek(mutex);
  // Three requests in order: the first POST, the GET, and the second POST.
  ASSERT_EQ(prijate.size(), 3u);
  EXPECT_EQ(prijate[1].Metoda, "GET");
  // The target the server sees keeps the query string.
  EXPECT_EQ(prijate[1].Cil, kCesta + "?WSDL");
  EXPECT_EQ(prijate[1].Telo, "");
  EXPECT_EQ(prijate[1].Agent, "Agent Č");
  // The GET carries the cookie set by the first POST, so one session's cookies serve both methods.
  EXPECT_EQ(prijate[1].Cookie, "relace=42");
  EXPECT_EQ(prijate[2].Metoda, "POST");
  // The POST after the GET still sends its body.
  EXPECT_EQ(prijate[2].Telo, "druhý");
}

// Both methods of the client go through the same request.
enum class Metoda { Post, Get };
// Lets each failure test run once with POST and once with GET.
constexpr Metoda kMetody[] = {Metoda::Post, Metoda::Get};

// A POST always sends the body "x" as text/plain; a GET sends no body.
THttpResponse Pozadavek(THttpClient& klient, Metoda metoda, const std::string& adresa) {
  return metoda == Metoda::Post ? klient.Post(FromUtf8(adresa), "text/plain", "x") : klient.Get(FromUtf8(adresa));
}

// Returns the kind of the EHttpError that the request raises, and also checks that its message is
// not empty. When nothing is raised, it records a failure and returns Other, which no caller
// expects, so the caller's comparison fails too. Any other exception type is not caught here.
THttpErrorKind ChybaPozadavku(THttpClient& klient, const std::string& adresa, Metoda metoda) {
  try {
    Pozadavek(klient, metoda, adresa);
  } catch (const EHttpError& e) {
    EXPECT_FALSE(e.Message().empty());
    return e.Kind();
  }
  ADD_FAILURE() << "no error for " << adresa;
  return THttpErrorKind::Other;
}

TEST(HttpClient, RequestsThatGetNoAnswerRaiseByTheirKind) {
  // The User-Agent header selects how the server behaves, so one server serves every case and the
  // client only changes its UserAgent between requests.
  testy::MistniServer server(kCesta, [](const httplib::Request& q, httplib::Response& r) {
    const std::string druh = q.get_header_value("User-Agent");
    // The 800 ms sleep is longer than the client's ReceiveTimeout, so the client stops waiting and
    // raises Timeout.
    if (druh == "pomalu") std::this_thread::sleep_for(std::chrono::milliseconds(800));
    if (druh == "preruseni")
      r.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
    // 2000 bytes exceed the MaxResponseSize of 1000 set below, so the client raises TooLarge.
    if (druh == "velka") r.set_content(std::string(2000, 'a'), "text/plain");
  });
  for (const Metoda metoda : kMetody) {
    SCOPED_TRACE(metoda == Metoda::Post ? "POST" : "GET");
    THttpClient klient;
    // A new client per method keeps MaxResponseSize, set later in the loop, from carrying over to
    // the next method's timeout and connection cases.
    klient.ReceiveTimeout = 300;
    klient.UserAgent = u"pomalu";
    EXPECT_EQ(ChybaPozadavku(klient, server.Adresa(kCesta), metoda), THttpErrorKind::Timeout);
    klient.UserAgent = u"preruseni";
    EXPECT_EQ(ChybaPozadavku(klient, server.Adresa(kCesta), metoda), THttpErrorKind::Connection);
    klient.UserAgent = u"velka";
    // Set only after the first two cases, so those run with the default limit.
    klient.MaxResponseSize = 1000;
    EXPECT_EQ(ChybaPozadavku(klient, server.Adresa(kCesta), metoda), THttpErrorKind::TooLarge);
    // Addresses that are not http are refused as Protocol; these two never reach the local server.
    EXPECT_EQ(ChybaPozadavku(klient, "file:///etc/passwd", metoda), THttpErrorKind::Protocol);
    EXPECT_EQ(ChybaPozadavku(klient, "ftp://127.0.0.1/", metoda), THttpErrorKind::Protocol);
  }
}

// A GET may take in less than the client does for every request, never more.
TEST(HttpClient, AGetTakesInNoMoreThanTheSmallerOfItsOwnLimitAndTheClients) {
  const size_t delka = 2000;
  testy::MistniServer server(kCesta, [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(std::string(delka, 'a'), "text/plain");
  });
  const String adresa = FromUtf8(server.Adresa(kCesta));
  // True only when Get raises TooLarge; a successful Get gives false, and any other exception is
  // not caught here.
  const auto prilisVelka = [&](THttpClient& klient, size_t limit) {
    try {
      klient.Get(adresa, limit);
    } catch (const EHttpError& e) {
      return e.Kind() == THttpErrorKind::TooLarge;
    }
    return false;
  };
  THttpClient klient;
  // A limit equal to the body's length is enough: 2000 bytes are taken in with a limit of 2000.
  EXPECT_EQ(klient.Get(adresa, delka).Body.size(), delka);
  // 1999 is one byte short, so the same GET is refused.
  EXPECT_TRUE(prilisVelka(klient, delka - 1));
  klient.MaxResponseSize = delka - 1;
  // The call asks for 2000, but the client's own limit is now 1999; the smaller limit applies, so
  // the GET is refused.
  EXPECT_TRUE(prilisVelka(klient, delka));
}

TEST(HttpClient, AServerThatIsNotThereIsAConnectionError) {
  std::string adresa;
  {
    // The server lives only inside this block; once it is destroyed, its address is left with
    // nothing answering on it.
    testy::MistniServer server(kCesta, [](const httplib::Request&, httplib::Response&) {});
    adresa = server.Adresa(kCesta);
  }
  THttpClient klient;
  for (const Metoda metoda : kMetody) EXPECT_EQ(ChybaPozadavku(klient, adresa, metoda), THttpErrorKind::Connection);
}

TEST(HttpClient, RedirectsAreNotFollowed) {
  testy::MistniServer server(kCesta, [](const httplib::Request&, httplib::Response& r) {
    // The redirect points to another address, and the client returns the 302 itself instead of
    // sending a request to the Location.
    r.status = 302;
    r.set_header("Location", "http://127.0.0.1:1/jinam");
  });
  THttpClient klient;
  for (const Metoda metoda : kMetody) EXPECT_EQ(Pozadavek(klient, metoda, server.Adresa(kCesta)).Status, 302);
}

TEST(SoapEnvelope, EscapesEveryTextAndRefusesWhatXmlCannotCarry) {
  // Each of the five characters that XML treats as special becomes an entity, apostrophes and
  // quotes included.
  EXPECT_EQ(XmlEscape(u"<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;");
  // A carriage return becomes a character reference, while the line feed, the tab and the
  // non-ASCII letter pass through unchanged.
  EXPECT_EQ(XmlEscape(u"a\r\nb\tč"), "a&#13;\nb\tč");
  // A control character such as 0x01 cannot appear in XML 1.0 text at all, so escaping it throws.
  EXPECT_THROW(XmlEscape(u"a\001b"), Exception);

  TSoapRequest pozadavek(u"http://example.org/ns/", u"Login");
  // The markup inside the value is escaped, so it stays the text of Password and adds no elements.
  pozadavek.AddText(u"Password", u"</Password><Admin>1</Admin>");
  pozadavek.AddInteger(u"ApiVer", 2);
  // The operation element carries the namespace as its default xmlns, the text follows in escaped
  // form, and the integer is written in decimal.
  EXPECT_EQ(pozadavek.Xml(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><Login "
            "xmlns=\"http://example.org/ns/\"><Password>&lt;/Password&gt;&lt;Admin&gt;1&lt;/Admin&gt;</Password>"
            "<ApiVer>2</ApiVer></Login></soap12:Body></soap12:Envelope>");
  // The SOAP action goes into the action parameter of the Content-Type, in quotes.
  EXPECT_EQ(SoapContentType(u"http://example.org/ns/Login"),
            "application/soap+xml; charset=utf-8; action=\"http://example.org/ns/Login\"");
}

TEST(SoapEnvelope, WritesElementsWithinElementsAndBytesAsBase64) {
  // The test vectors of RFC 4648.
  const std::pair<std::string, std::string> vektory[] = {{"", ""},         {"f", "Zg=="},     {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [bajty, text] : vektory) EXPECT_EQ(EncodeBase64(bajty), text) << bajty;
  // A string holding every byte from 0 to 255 once; FromUtf8 is needed because DecodeBase64 takes
  // a String.
  std::string vsechny;
  for (int b = 0; b < 256; ++b) vsechny += static_cast<char>(b);
  EXPECT_EQ(DecodeBase64(FromUtf8(EncodeBase64(vsechny))), vsechny);

  TSoapElements polozka;
  polozka.AddText(u"ID", u"a<b");
  // The length argument is required because the literal begins with a NUL; the two bytes 0x00 0xFF
  // are written as AP8=.
  polozka.AddBytes(u"CZ", std::string("\0\xFF", 2));
  TSoapElements seznam;
  seznam.AddElement(u"Item", polozka);
  // An empty element list is written as an open and a close tag, not as a self-closing tag.
  seznam.AddElement(u"Item", TSoapElements());
  TSoapRequest pozadavek(u"http://example.org/ns/", u"Put");
  pozadavek.AddElement(u"Items", seznam);
  EXPECT_EQ(pozadavek.Xml(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><Put "
            "xmlns=\"http://example.org/ns/\"><Items><Item><ID>a&lt;b</ID><CZ>AP8=</CZ></Item><Item></Item></Items>"
            "</Put></soap12:Body></soap12:Envelope>");
}

TEST(SoapAnswer, ReadsTheFirstElementOfTheBody) {
  // ReadSoapAnswer returns the first element inside Body, with its name and namespace kept apart.
  const TXmlElement odpoved = ReadSoapAnswer(Envelope(
      "<R xmlns=\"urn:x\"><Result><Item><ID>3</ID><Name>Deutsch &amp; Č</Name></Item><Item><ID>5</ID></Item>"
      "</Result></R>"));
  EXPECT_EQ(odpoved.Name, u"R");
  EXPECT_EQ(odpoved.Namespace, u"urn:x");
  // Required throws ESoapAnswerError when the child is missing, while Child returns nullptr, as
  // the second Item shows.
  const TXmlElement& vysledek = odpoved.Required(u"Result");
  ASSERT_EQ(vysledek.Children.size(), 2u);
  // The &amp; entity is decoded in the returned text.
  EXPECT_EQ(vysledek.Children[0].Required(u"Name").Text, u"Deutsch & Č");
  EXPECT_EQ(vysledek.Children[1].Child(u"Name"), nullptr);
  EXPECT_THROW(vysledek.Children[1].Required(u"Name"), ESoapAnswerError);
}

// The protocol's encoding is UTF-8: a byte order mark before the answer is
// passed over, and a declaration of another encoding changes nothing.
TEST(SoapAnswer, ReadsTheAnswerAsUtf8WhateverItDeclares) {
  const std::string obalka = "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><R>Č</R></e:Body></e:Envelope>";
  // The first prefix is a UTF-8 byte order mark and the second declares ISO-8859-1; in both cases
  // the bytes of Č must read as Č.
  for (const std::string& uvod : {std::string("\xEF\xBB\xBF"), std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")})
    EXPECT_EQ(ReadSoapAnswer(uvod + obalka).Text, u"Č") << uvod;
}

TEST(SoapAnswer, AFaultRaisesWithItsReasonAndCode) {
  try {
    // The Code value is returned exactly as written, prefix included, and the message is the text
    // of Reason.
    ReadSoapAnswer(Envelope("<e:Fault><e:Code><e:Value>e:Sender</e:Value></e:Code>"
                            "<e:Reason><e:Text xml:lang=\"cs\">Neplatné heslo</e:Text></e:Reason></e:Fault>"));
    FAIL() << "no fault raised";
  } catch (const ESoapFault& fault) {
    EXPECT_EQ(fault.Message(), u"Neplatné heslo");
    EXPECT_EQ(fault.Code(), u"e:Sender");
  }
}

TEST(SoapAnswer, RefusesWhatIsNotASoap12AnswerOrDeclaresADocumentType) {
  // In order: empty input, input cut off, no namespace, the SOAP 1.1 namespace, a Header without a
  // Body, a Body holding only a blank, and three answers that use entities.
  const char* const odpovedi[] = {
      "",
      "<neuplne",
      "<Envelope><Body><R/></Body></Envelope>",
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><R/></e:Body></e:Envelope>",
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Header/></e:Envelope>",
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body> </e:Body></e:Envelope>",
      // An external entity must never be read, a nested one never expanded.
      "<!DOCTYPE e:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><R>&x;</R></e:Body></e:Envelope>",
      "<!DOCTYPE e:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><R>&b;</R></e:Body></e:Envelope>",
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><R>&undeclared;</R></e:Body></e:Envelope>",
  };
  for (const char* odpoved : odpovedi) EXPECT_THROW(ReadSoapAnswer(odpoved), ESoapAnswerError) << odpoved;
}

// libxml2 on its own refuses a text of over ten million bytes; an answer may
// carry a text as long as the transport takes, and no answer may be longer.
TEST(SoapAnswer, ReadsATextAsLongAsTheTransportTakesButNoLongerAnswer) {
  constexpr size_t kDlouhyText = 12'000'000;
  // The text is read in full, all twelve million characters of it.
  const TXmlElement odpoved = ReadSoapAnswer(Envelope("<R>" + std::string(kDlouhyText, 'A') + "</R>"));
  EXPECT_EQ(odpoved.Text.size(), kDlouhyText);

  // Blanks after the root element are still well-formed XML, so only the answer's length can be
  // why it is refused.
  const std::string prilisDlouha = Envelope("<R></R>") + std::string(kDefaultMaxResponseSize, ' ');
  try {
    ReadSoapAnswer(prilisDlouha);
    FAIL() << "an answer longer than the transport takes was read";
  } catch (const ESoapAnswerError& e) {
    EXPECT_EQ(e.Message(), u"The answer is larger than 67108864 bytes");
  }
}

// An answer as wide or as deep as the limits allow is read; one element more
// in number or in depth and it is refused with a text that says which.
TEST(SoapAnswer, RefusesAnAnswerWithMoreElementsOrDeeperNestingThanItsLimits) {
  // The envelope, its body and the answer are three elements, three deep.
  constexpr size_t kObal = 3;
  // siroka(n) builds an answer of exactly n elements: the three of the envelope and n minus three
  // empty children of R. For n = 5, R gets two children, and 3 + 2 = 5.
  const auto siroka = [](size_t prvku) {
    std::string deti;
    for (size_t i = kObal; i < prvku; ++i) deti += "<a/>";
    return Envelope("<R>" + deti + "</R>");
  };
  // hluboka(d) nests d minus three a elements inside R, so the innermost lies at depth d. For d =
  // 5, two a elements lie below R, at depths 4 and 5.
  const auto hluboka = [](size_t hloubka) {
    std::string otevreni, zavreni;
    for (size_t i = kObal; i < hloubka; ++i) {
      otevreni += "<a>";
      zavreni += "</a>";
    }
    return Envelope("<R>" + otevreni + zavreni + "</R>");
  };
  EXPECT_EQ(ReadSoapAnswer(siroka(kMaxSoapAnswerElements)).Children.size(), kMaxSoapAnswerElements - kObal);
  const TXmlElement nejhlubsi = ReadSoapAnswer(hluboka(kMaxSoapAnswerDepth));
  size_t hloubka = kObal;
  // Counting starts at three because R is the third level, then goes down through first children
  // until it reaches a leaf.
  for (const TXmlElement* prvek = &nejhlubsi; !prvek->Children.empty(); prvek = &prvek->Children[0]) ++hloubka;
  EXPECT_EQ(hloubka, kMaxSoapAnswerDepth);

  const std::pair<std::string, String> odmitnute[] = {
      {siroka(kMaxSoapAnswerElements + 1), u"The answer has more than 100000 elements"},
      {hluboka(kMaxSoapAnswerDepth + 1), u"The answer nests its elements more than 32 deep"},
  };
  for (const auto& [odpoved, text] : odmitnute) {
    try {
      ReadSoapAnswer(odpoved);
      ADD_FAILURE() << "no refusal: " << ToUtf8(text);
    } catch (const ESoapAnswerError& e) {
      EXPECT_EQ(e.Message(), text);
    }
  }
}

TEST(SoapAnswer, DecodesBase64AndRefusesAnythingElse) {
  // An empty text decodes to no bytes.
  EXPECT_EQ(DecodeBase64(u""), "");
  EXPECT_EQ(DecodeBase64(u"UEsDBA=="), std::string("PK\x03\x04"));
  // Line breaks and spaces inside the text are skipped.
  EXPECT_EQ(DecodeBase64(u"YWJj\r\n ZGU="), "abcde");
  EXPECT_EQ(DecodeBase64(u"YQ=="), "a");
  // Refused in order: missing padding, leftover bits that are not zero, too much padding, data
  // after padding, a character outside the alphabet, and a character after the padding.
  for (const char16_t* spatne : {u"YQ", u"YR==", u"Y===", u"YQ==YQ==", u"Y*Q=", u"ZGU=x"})
    EXPECT_THROW(DecodeBase64(spatne), ESoapAnswerError) << ToUtf8(spatne);
}

std::string Popis(const std::string& obsah) {
  // The wsdl prefix is WSDL 1.1, soap is the SOAP 1.1 binding and soap12 the SOAP 1.2 binding; the
  // tests put their own content inside.
  return "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
         "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\">" +
         obsah + "</wsdl:definitions>";
}

// A SOAP 1.1 port, placed ahead of the 1.2 ports so that the reader has to pass over it.
const std::string kPortSoap11 =
    "<wsdl:port name=\"P11\" binding=\"B11\"><soap:address location=\"http://h/soap11\"/></wsdl:port>";

// Where the descriptions of these tests were fetched from.
const String kAdresaPopisu = u"http://h/portal/sluzba.asmx?WSDL";

// A description whose one service has a port of each SOAP 1.2 location.
std::string SAdresami(std::initializer_list<std::string> lokace) {
  std::string porty;
  // Locations are inserted without escaping, so the tests can put entities, blanks and odd schemes
  // into them.
  for (const std::string& l : lokace) porty += "<wsdl:port><soap12:address location=\"" + l + "\"/></wsdl:port>";
  return Popis("<wsdl:service>" + kPortSoap11 + porty + "</wsdl:service>");
}

TEST(Wsdl, FindsTheSoap12AddressOfAPortOfAService) {
  const std::pair<std::string, String> pripady[] = {
      {Popis("<wsdl:service name=\"S\">" + kPortSoap11 +
             "<wsdl:port name=\"P12\" binding=\"B12\"><soap12:address location=\"http://h/soap12\"/></wsdl:port>"
             "</wsdl:service>"),
       u"http://h/soap12"},
      // The namespaces count, not the prefixes.
      {"<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap12/\">"
       "<service><port><soap:address location=\"http://h/jiny\"/></port></service></definitions>",
       u"http://h/jiny"},
      // An address anywhere but in a service's port is none, and neither is
      // one without a location.
      {Popis("<wsdl:binding><soap12:address location=\"http://h/vazba\"/></wsdl:binding>"
             "<wsdl:port><soap12:address location=\"http://h/mimo\"/></wsdl:port>"
             "<wsdl:service><wsdl:port><wsdl:documentation><soap12:address location=\"http://h/hloubeji\"/>"
             "</wsdl:documentation></wsdl:port></wsdl:service>"
             "<wsdl:service><wsdl:port><soap12:address location=\"\"/></wsdl:port>"
             "<wsdl:port><soap12:address location=\"http://h/a?x=1&amp;y=&#50;\"/></wsdl:port>"
             "<wsdl:port><soap12:address location=\"http://h/druhy\"/></wsdl:port></wsdl:service>"),
       u"http://h/a?x=1&y=2"},
      // An address's blanks collapse: one of blanks alone is none, and the
      // blanks around one are not part of it.
      {SAdresami({" \t&#10; ", "http://h/za-prazdnou"}), u"http://h/za-prazdnou"},
      {SAdresami({" \r\n\thttps://h/soap12 \n"}), u"https://h/soap12"},
      // A relative address is relative to the description's own.
      {SAdresami({"soap12.asmx"}), u"http://h/portal/soap12.asmx"},
      {SAdresami({"../x/soap12.asmx"}), u"http://h/x/soap12.asmx"},
      {SAdresami({"/root.asmx"}), u"http://h/root.asmx"},
      {SAdresami({"?port=12"}), u"http://h/portal/sluzba.asmx?port=12"},
      {SAdresami({"//jiny/soap12.asmx"}), u"http://jiny/soap12.asmx"},
      {SAdresami({"  soap12.asmx  "}), u"http://h/portal/soap12.asmx"},
      // A fragment alone keeps the description's path and query.
      {SAdresami({"#soap12"}), u"http://h/portal/sluzba.asmx?WSDL#soap12"},
      {SAdresami({" #soap12\n"}), u"http://h/portal/sluzba.asmx?WSDL#soap12"},
  };
  // Each relative address is resolved against kAdresaPopisu.
  for (const auto& [popis, adresa] : pripady) EXPECT_EQ(ReadWsdlSoap12Address(popis, kAdresaPopisu), adresa) << popis;
  // The description's own fragment is replaced by the address's fragment, not added to it.
  EXPECT_EQ(ReadWsdlSoap12Address(SAdresami({"#soap12"}), u"https://p.example/svc/service.asmx?WSDL"),
            u"https://p.example/svc/service.asmx?WSDL#soap12");
  EXPECT_EQ(ReadWsdlSoap12Address(SAdresami({"#soap12"}), u"https://p.example/svc/service.asmx?WSDL#popis"),
            u"https://p.example/svc/service.asmx?WSDL#soap12");
}

// A description exactly as long as the limit is read; the address stands at
// its end.
TEST(Wsdl, ReadsADescriptionAsLongAsItsLimit) {
  const std::string port = SAdresami({"http://h/na-konci"});
  // Blanks before the root pad the description to exactly kMaxWsdlSize bytes, and the ASSERT
  // confirms the length before it is read.
  const std::string popis = std::string(kMaxWsdlSize - port.size(), ' ') + port;
  ASSERT_EQ(popis.size(), kMaxWsdlSize);
  EXPECT_EQ(ReadWsdlSoap12Address(popis, kAdresaPopisu), u"http://h/na-konci");
}

TEST(Wsdl, RefusesWhatIsNotWsdlOrGivesNoSoap12AddressWithATextThatSaysWhich) {
  std::string mnoho, otevreni, zavreni;
  // kMaxWsdlElements empty elements plus the definitions root come to one element over the limit.
  for (size_t i = 0; i < kMaxWsdlElements; ++i) mnoho += "<x/>";
  // The root, kMaxWsdlDepth minus one nested elements and one innermost empty element reach a
  // depth of kMaxWsdlDepth plus one.
  for (size_t i = 1; i < kMaxWsdlDepth; ++i) {
    otevreni += "<wsdl:documentation>";
    zavreni += "</wsdl:documentation>";
  }
  const String neniHttp = u"The SOAP 1.2 address of the service description is not an http or https address";
  struct Pripad {
    std::string popis;
    bool adresaChybi;  // read, but without a SOAP 1.2 address
    String text;
    // The default base address; the last four cases replace it with an empty one or a file
    // address.
    String adresaPopisu = kAdresaPopisu;
  };
  const Pripad pripady[] = {
      {"", false, u"The service description is not well-formed XML"},
      {"Service unavailable", false, u"The service description is not well-formed XML"},
      {Popis("<wsdl:service>"), false, u"The service description is not well-formed XML"},
      {"<description xmlns=\"http://www.w3.org/ns/wsdl\"/>", false, u"The service description is not WSDL 1.1"},
      {"<!DOCTYPE wsdl:definitions [<!ENTITY x \"http://jinam/\">]>" +
           Popis("<wsdl:service><wsdl:port><soap12:address location=\"&x;\"/></wsdl:port></wsdl:service>"),
       false, u"The service description declares a document type"},
      {Popis(mnoho), false, u"The service description has more than 100000 elements"},
      {Popis(otevreni + "<wsdl:documentation/>" + zavreni), false,
       u"The service description nests its elements more than 64 deep"},
      // One byte over 1 MiB, refused before the parser sees it.
      {std::string(kMaxWsdlSize + 1 - SAdresami({"http://h/soap12"}).size(), ' ') + SAdresami({"http://h/soap12"}),
       false, u"The service description is larger than 1048576 bytes"},
      {Popis("<wsdl:service>" + kPortSoap11 + "</wsdl:service>"), true,
       u"The service description gives no SOAP 1.2 address of a port"},
      {SAdresami({"", "  ", "\t"}), true, u"The service description gives no SOAP 1.2 address of a port"},
      // What is not an http or https address after resolving is none.
      {SAdresami({"file:///etc/passwd"}), true, neniHttp},
      {SAdresami({"ftp://h/soap12"}), true, neniHttp},
      {SAdresami({"javascript:alert(1)"}), true, neniHttp},
      {SAdresami({"http://h/s mezerou"}), true, neniHttp},
      {SAdresami({"#s mezerou"}), true, neniHttp},
      // A relative address needs an address to be relative to.
      {SAdresami({"soap12.asmx"}), true, neniHttp, u""},
      {SAdresami({"soap12.asmx"}), true, neniHttp, u"file:///portal/sluzba.wsdl"},
      {SAdresami({"#soap12"}), true, neniHttp, u""},
      {SAdresami({"#soap12"}), true, neniHttp, u"file:///portal/sluzba.wsdl"},
  };
  for (const Pripad& p : pripady) {
    // The description is cut to 200 characters because some cases are a megabyte long.
    SCOPED_TRACE(ToUtf8(p.text) + " " + p.popis.substr(0, 200));
    try {
      ReadWsdlSoap12Address(p.popis, p.adresaPopisu);
      ADD_FAILURE() << "no refusal";
    } catch (const EWsdlError& e) {
      // The subclass EWsdlNoSoap12Address separates a description that was read but gave no usable
      // address from one that was refused as a whole.
      EXPECT_EQ(dynamic_cast<const EWsdlNoSoap12Address*>(&e) != nullptr, p.adresaChybi);
      EXPECT_EQ(e.Message(), p.text);
    }
  }
}

}  // namespace
}  // namespace plat
