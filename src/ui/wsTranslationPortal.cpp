/*
 * A SOAP client for the translation portal. Each wsSoap operation builds a TVolani named after the
 * operation, adds its parameters to the request and posts it over the owned HTTP transport to
 * FAdresa. TVolani checks that the answer is the operation's Response element in the portal's
 * namespace. It turns transport errors, SOAP faults and malformed answers into plat::Exception
 * texts that name the operation. The reader helpers map absent elements to empty strings or
 * std::nullopt, and arrays are read through Pole. VratSluzbuPrekladu settles the address, given
 * directly or read from the WSDL description over the same transport, before the proxy is made.
 */
#include "src/ui/wsTranslationPortal.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SoapAnswer.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/Wsdl.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr int32_t kHttpOk = 200;
// Transport limits are in milliseconds; the timeout message shows them in seconds, so 30000 is
// shown as 30 divided out of 1000.
constexpr double kMilisekundZaSekundu = 1000.0;
// Where a service of this kind publishes its description: the query after
// the service's address.
constexpr char16_t kDotazNaPopis[] = u"?WSDL";
// The request for the description, as the texts of a failed connection name it.
constexpr char16_t kZadostOPopis[] = u"žádost o popis služby";

// Gives the name sent as the Typ element; a value outside the enumeration throws.
String TypSouboru(TypeOfFile typ) {
  switch (typ) {
    case TypeOfFile::TarvosPelundPluginLangDll: return u"TarvosPelundPluginLangDll";
  }
  throw plat::Exception(u"Neznámý druh souboru portálu překladů");
}

// What the user reads when the portal cannot be reached or answers wrongly.
[[noreturn]] void ChybaSpojeni(const plat::EHttpError& chyba, StringView operace, int32_t limit) {
  // Every branch throws, so callers inside catch blocks need no return after calling this.
  switch (chyba.Kind()) {
    case plat::THttpErrorKind::Timeout:
      throw plat::Exception(Format(u"Portál překladů neodpověděl na %s do %s s.",
                                   {String(operace), plat::FloatToStr(limit / kMilisekundZaSekundu)}));
    case plat::THttpErrorKind::Connection:
      throw plat::Exception(Format(u"Portál překladů není dostupný (%s): %s", {String(operace), chyba.Message()}));
    case plat::THttpErrorKind::TooLarge:
      throw plat::Exception(Format(u"Odpověď portálu překladů na %s je příliš velká.", {String(operace)}));
    default:
      throw plat::Exception(Format(u"Spojení s portálem překladů selhalo (%s): %s", {String(operace), chyba.Message()}));
  }
}

// A fault comes with an error status; any other answer to an error status is
// reported by its status.
plat::TXmlElement PrectiOdpoved(const plat::THttpResponse& odpoved, StringView operace) {
  // On status 200, any parse error propagates. On any other status, the body is parsed only to
  // surface a fault. A successful parse and every other plat::Exception are discarded, so the HTTP
  // status is what gets reported.
  if (odpoved.Status == kHttpOk) return plat::ReadSoapAnswer(odpoved.Body);
  try {
    plat::ReadSoapAnswer(odpoved.Body);
  } catch (const plat::ESoapFault&) {
    throw;
  } catch (const plat::Exception&) {
  }
  throw plat::Exception(Format(u"Portál překladů odpověděl na %s chybou HTTP %d.", {String(operace), odpoved.Status}));
}

// The address of the service's SOAP 1.2 port, from its description at
// `popis`; a relative one is taken relative to `popis`. The description is
// taken in only up to the reader's size limit, so a longer one is refused as
// too large before it is parsed.
String AdresaZPopisu(const String& popis, plat::THttpClient& transport) {
  plat::THttpResponse odpoved;
  try {
    // If Get fails, ChybaSpojeni throws, so odpoved is read only after a successful fetch.
    odpoved = transport.Get(popis, plat::kMaxWsdlSize);
  } catch (const plat::EHttpError& chyba) {
    ChybaSpojeni(chyba, kZadostOPopis, transport.ReceiveTimeout);
  }
  // A non-200 description is refused before any parsing.
  if (odpoved.Status != kHttpOk)
    throw plat::Exception(Format(u"Popis služby portálu překladů (%s) nelze načíst: portál odpověděl chybou HTTP %d.",
                                 {popis, odpoved.Status}));
  try {
    return plat::ReadWsdlSoap12Address(odpoved.Body, popis);
  } catch (const plat::EWsdlNoSoap12Address&) {
    throw plat::Exception(Format(u"Popis služby portálu překladů (%s) neuvádí adresu pro SOAP 1.2.", {popis}));
  } catch (const plat::EWsdlError& chyba) {
    throw plat::Exception(Format(u"Popis služby portálu překladů (%s) nelze přečíst: %s", {popis, chyba.Message()}));
  }
}

int32_t CeleCislo(const plat::TXmlElement& prvek) {
  int32_t hodnota = 0;
  // Surrounding whitespace is trimmed, so " 12 " reads as 12. Empty or non-numeric text throws
  // ESoapAnswerError, which the calling operation reports as an invalid answer.
  if (!plat::TryStrToInt(plat::Trim(prvek.Text), hodnota))
    throw plat::ESoapAnswerError(u"The element " + prvek.Name + u" is not an integer");
  return hodnota;
}

String TextPrvku(const plat::TXmlElement& rodic, StringView jmeno) {
  const plat::TXmlElement* prvek = rodic.Child(jmeno);
  // An absent element and an empty one both read as an empty string.
  return prvek != nullptr ? prvek->Text : String();
}

// An optional property of an answer: absent when its element is.
std::optional<String> VolitelnyText(const plat::TXmlElement& rodic, StringView jmeno) {
  const plat::TXmlElement* prvek = rodic.Child(jmeno);
  return prvek != nullptr ? std::optional<String>(prvek->Text) : std::nullopt;
}

std::optional<TByteArray> VolitelneBajty(const plat::TXmlElement& rodic, StringView jmeno) {
  const plat::TXmlElement* prvek = rodic.Child(jmeno);
  // A present but empty element decodes to empty bytes, which is not the same as nullopt.
  return prvek != nullptr ? std::optional<TByteArray>(plat::DecodeBase64(prvek->Text)) : std::nullopt;
}

// An array of the answer: the items of its name in the result element, each
// read by `cti`; a missing result element is an empty array.
template <class Polozka, class F>
std::vector<Polozka> Pole(const plat::TXmlElement& odpoved, StringView vysledek, StringView polozka, F cti) {
  std::vector<Polozka> pole;
  const plat::TXmlElement* prvek = odpoved.Child(vysledek);
  // A missing result element means no items, not an error.
  if (prvek == nullptr) return pole;
  for (const plat::TXmlElement& dite : prvek->Children)
    if (dite.Name == polozka) pole.push_back(cti(dite));
  return pole;
}

Language CtiLanguage(const plat::TXmlElement& prvek) {
  // ID must be present and numeric; the two names may be missing.
  return {CeleCislo(prvek.Required(u"ID")), TextPrvku(prvek, u"SysName"), TextPrvku(prvek, u"PubName")};
}

OldText CtiOldText(const plat::TXmlElement& prvek) {
  return {VolitelnyText(prvek, u"ID"),  VolitelneBajty(prvek, u"CZ"), VolitelneBajty(prvek, u"SK"),
          VolitelneBajty(prvek, u"EN"), VolitelneBajty(prvek, u"DE"), VolitelneBajty(prvek, u"PL"),
          VolitelneBajty(prvek, u"RO"), VolitelneBajty(prvek, u"RU")};
}

TrText CtiTrText(const plat::TXmlElement& prvek) { return {VolitelnyText(prvek, u"I"), VolitelneBajty(prvek, u"T")}; }

// Every property of a commit's result is always written.
CommitResult CtiCommitResult(const plat::TXmlElement& prvek) {
  return {CeleCislo(prvek.Required(u"New")),          CeleCislo(prvek.Required(u"Changed")),
          CeleCislo(prvek.Required(u"Activated")),    CeleCislo(prvek.Required(u"Deactivated")),
          CeleCislo(prvek.Required(u"InfosChanged")), CeleCislo(prvek.Required(u"AuthorsChanged")),
          CeleCislo(prvek.Required(u"CategoriesChanged"))};
}

// A property that was never set is not written.
void PridejText(plat::TSoapElements& cil, StringView jmeno, const std::optional<String>& hodnota) {
  if (hodnota) cil.AddText(jmeno, *hodnota);
}

void PridejBajty(plat::TSoapElements& cil, StringView jmeno, const std::optional<TByteArray>& hodnota) {
  if (hodnota) cil.AddBytes(jmeno, *hodnota);
}

plat::TSoapElements ZapisText(const Text& text) {
  plat::TSoapElements prvky;
  PridejText(prvky, u"ID", text.ID);
  PridejBajty(prvky, u"CZ", text.CZ);
  PridejBajty(prvky, u"I", text.I);
  PridejBajty(prvky, u"EN", text.EN);
  PridejBajty(prvky, u"DE", text.DE);
  PridejBajty(prvky, u"SK", text.SK);
  PridejBajty(prvky, u"PL", text.PL);
  PridejBajty(prvky, u"RO", text.RO);
  PridejText(prvky, u"A", text.A);
  PridejText(prvky, u"C", text.C);
  return prvky;
}

plat::TSoapElements ZapisRetezce(const ArrayOfString& retezce) {
  plat::TSoapElements prvky;
  // Each string becomes its own element named "string".
  for (const String& retezec : retezce) prvky.AddText(u"string", retezec);
  return prvky;
}

}  // namespace

// One operation: the request in, the operation's answer element out, every
// failure turned into a text the user can act on.
class wsSoap::TVolani {
public:
  // The request's root element has the operation's name in the portal namespace.
  TVolani(wsSoap& sluzba, StringView operace) : sluzba_(sluzba), operace_(operace), pozadavek_(kNamespacePortaluPrekladu, operace) {}

  plat::TSoapRequest& Pozadavek() { return pozadavek_; }

  plat::TXmlElement Odesli() {
    try {
      // The SOAP action is the namespace followed by the operation's name, as the header
      // describes.
      const String akce = String(kNamespacePortaluPrekladu) + operace_;
      const plat::THttpResponse odpoved =
          sluzba_.FTransport->Post(sluzba_.FAdresa, plat::SoapContentType(akce), pozadavek_.Xml());
      plat::TXmlElement vysledek = PrectiOdpoved(odpoved, operace_);
      // Rejects an answer meant for another operation or namespace. The ESoapAnswerError thrown
      // here is caught by the handler below.
      if (vysledek.Name != operace_ + u"Response" || vysledek.Namespace != kNamespacePortaluPrekladu)
        throw plat::ESoapAnswerError(u"The answer is " + vysledek.Name);
      return vysledek;
    } catch (const plat::EHttpError& chyba) {
      ChybaSpojeni(chyba, operace_, sluzba_.FTransport->ReceiveTimeout);
    } catch (const plat::ESoapFault& chyba) {
      throw plat::Exception(Format(u"Portál překladů odmítl %s: %s", {operace_, chyba.Message()}));
    } catch (const plat::ESoapAnswerError& chyba) {
      throw NeplatnaOdpoved(chyba);
    }
  }

  // Sends the request and reads the answer's content by `cti`; a malformed
  // content is reported as a malformed answer.
  template <class F>
  auto Odesli(F cti) {
    const plat::TXmlElement odpoved = Odesli();
    try {
      // The reader runs outside Odesli()'s handlers, so its ESoapAnswerError is turned into user
      // text here instead.
      return cti(odpoved);
    } catch (const plat::ESoapAnswerError& chyba) {
      throw NeplatnaOdpoved(chyba);
    }
  }

private:
  // Returned rather than thrown, so each caller throws it itself.
  plat::Exception NeplatnaOdpoved(const plat::ESoapAnswerError& chyba) const {
    return plat::Exception(Format(u"Portál překladů vrátil na %s neplatnou odpověď: %s", {operace_, chyba.Message()}));
  }

  // A reference, so a TVolani must not outlive its wsSoap.
  wsSoap& sluzba_;
  String operace_;
  plat::TSoapRequest pozadavek_;
};

wsSoap::wsSoap(String adresa, std::unique_ptr<plat::THttpClient> transport)
    : FAdresa(std::move(adresa)), FTransport(std::move(transport)) {}

wsSoap::~wsSoap() = default;

void wsSoap::Login(StringView LoginName, StringView Password, int32_t ApiVer) {
  TVolani volani(*this, u"Login");
  volani.Pozadavek().AddText(u"LoginName", LoginName);
  volani.Pozadavek().AddText(u"Password", Password);
  volani.Pozadavek().AddInteger(u"ApiVer", ApiVer);
  // The answer's content is ignored; only a failure throws.
  volani.Odesli();
}

void wsSoap::Logoff() { TVolani(*this, u"Logoff").Odesli(); }

ArrayOfLanguage wsSoap::GetLanguages() {
  return TVolani(*this, u"GetLanguages").Odesli([](const plat::TXmlElement& odpoved) {
    return Pole<Language>(odpoved, u"GetLanguagesResult", u"Language", CtiLanguage);
  });
}

TByteArray wsSoap::GetLanguageFile(int32_t Language, TypeOfFile Typ) {
  TVolani volani(*this, u"GetLanguageFile");
  volani.Pozadavek().AddInteger(u"Language", Language);
  volani.Pozadavek().AddText(u"Typ", TypSouboru(Typ));
  return volani.Odesli([](const plat::TXmlElement& odpoved) {
    // A missing result element yields empty bytes, matching the header's promise.
    return VolitelneBajty(odpoved, u"GetLanguageFileResult").value_or(TByteArray());
  });
}

void wsSoap::PutTexts(const ArrayOfText& Texts) {
  plat::TSoapElements texty;
  // Each Text becomes one "Text" element inside "Texts", built before the request exists.
  for (const Text& text : Texts) texty.AddElement(u"Text", ZapisText(text));
  TVolani volani(*this, u"PutTexts");
  volani.Pozadavek().AddElement(u"Texts", texty);
  volani.Odesli();
}

ArrayOfOldText wsSoap::CheckTexts() {
  return TVolani(*this, u"CheckTexts").Odesli([](const plat::TXmlElement& odpoved) {
    return Pole<OldText>(odpoved, u"CheckTextsResult", u"OldText", CtiOldText);
  });
}

CommitResult wsSoap::Commit(const ArrayOfString& ResolveByDeleting, const ArrayOfString& ResolveByPreserving) {
  TVolani volani(*this, u"Commit");
  volani.Pozadavek().AddElement(u"ResolveByDeleting", ZapisRetezce(ResolveByDeleting));
  volani.Pozadavek().AddElement(u"ResolveByPreserving", ZapisRetezce(ResolveByPreserving));
  // CommitResult is required, and every one of its counts must be an integer.
  return volani.Odesli([](const plat::TXmlElement& odpoved) { return CtiCommitResult(odpoved.Required(u"CommitResult")); });
}

ArrayOfTrText wsSoap::GetTexts(int32_t Language) {
  TVolani volani(*this, u"GetTexts");
  volani.Pozadavek().AddInteger(u"Language", Language);
  return volani.Odesli([](const plat::TXmlElement& odpoved) {
    return Pole<TrText>(odpoved, u"GetTextsResult", u"TrText", CtiTrText);
  });
}

std::unique_ptr<plat::THttpClient> VytvorTransport() {
  auto transport = std::make_unique<plat::THttpClient>();
  transport->UserAgent = PluginKonfig().PluginSystemoveJmeno();
  // The same configured limit serves both timeouts. The receive limit is also the figure quoted in
  // timeout messages.
  transport->ReceiveTimeout = PluginKonfig().PluginLimitPortaluPrekladu();
  transport->ConnectTimeout = PluginKonfig().PluginLimitPortaluPrekladu();
  return transport;
}

std::unique_ptr<wsSoap> VratSluzbuPrekladu(bool UseWSDL, StringView Addr, std::unique_ptr<plat::THttpClient> Transport) {
  // A caller may supply its own transport; otherwise the configured one is built.
  if (!Transport) Transport = VytvorTransport();
  const String sluzba = PluginKonfig().PluginPortalPrekladu();
  String adresa;
  // "?WSDL" is appended only to the configured address; a non-empty Addr is fetched exactly as
  // given.
  if (UseWSDL)
    adresa = AdresaZPopisu(Addr.empty() ? sluzba + kDotazNaPopis : String(Addr), *Transport);
  else
    adresa = Addr.empty() ? sluzba : String(Addr);
  // The transport that fetched the description is handed on to the proxy.
  return std::make_unique<wsSoap>(std::move(adresa), std::move(Transport));
}

}  // namespace plg
