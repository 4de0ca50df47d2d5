#include "src/ui/wsTranslationPortal.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SoapAnswer.h"
#include "platform/net/SoapEnvelope.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr int32_t kHttpOk = 200;
constexpr double kMilisekundZaSekundu = 1000.0;

String TypSouboru(TypeOfFile typ) {
  switch (typ) {
    case TypeOfFile::TarvosPelundPluginLangDll: return u"TarvosPelundPluginLangDll";
  }
  throw plat::Exception(u"Neznámý druh souboru portálu překladů");
}

// What the user reads when the portal cannot be reached or answers wrongly.
[[noreturn]] void ChybaSpojeni(const plat::EHttpError& chyba, StringView operace, int32_t limit) {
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
  if (odpoved.Status == kHttpOk) return plat::ReadSoapAnswer(odpoved.Body);
  try {
    plat::ReadSoapAnswer(odpoved.Body);
  } catch (const plat::ESoapFault&) {
    throw;
  } catch (const plat::Exception&) {
  }
  throw plat::Exception(Format(u"Portál překladů odpověděl na %s chybou HTTP %d.", {String(operace), odpoved.Status}));
}

int32_t CeleCislo(const plat::TXmlElement& prvek) {
  int32_t hodnota = 0;
  if (!plat::TryStrToInt(plat::Trim(prvek.Text), hodnota))
    throw plat::ESoapAnswerError(u"The element " + prvek.Name + u" is not an integer");
  return hodnota;
}

String TextPrvku(const plat::TXmlElement& rodic, StringView jmeno) {
  const plat::TXmlElement* prvek = rodic.Child(jmeno);
  return prvek != nullptr ? prvek->Text : String();
}

}  // namespace

// One operation: the request in, the operation's answer element out, every
// failure turned into a text the user can act on.
class wsSoap::TVolani {
public:
  TVolani(wsSoap& sluzba, StringView operace) : sluzba_(sluzba), operace_(operace), pozadavek_(kNamespacePortaluPrekladu, operace) {}

  plat::TSoapRequest& Pozadavek() { return pozadavek_; }

  plat::TXmlElement Odesli() {
    try {
      const String akce = String(kNamespacePortaluPrekladu) + operace_;
      const plat::THttpResponse odpoved =
          sluzba_.FTransport->Post(sluzba_.FAdresa, plat::SoapContentType(akce), pozadavek_.Xml());
      plat::TXmlElement vysledek = PrectiOdpoved(odpoved, operace_);
      if (vysledek.Name != operace_ + u"Response" || vysledek.Namespace != kNamespacePortaluPrekladu)
        throw plat::ESoapAnswerError(u"The answer is " + vysledek.Name);
      return vysledek;
    } catch (const plat::EHttpError& chyba) {
      ChybaSpojeni(chyba, operace_, sluzba_.FTransport->ReceiveTimeout);
    } catch (const plat::ESoapFault& chyba) {
      throw plat::Exception(Format(u"Portál překladů odmítl %s: %s", {operace_, chyba.Message()}));
    } catch (const plat::ESoapAnswerError& chyba) {
      throw plat::Exception(Format(u"Portál překladů vrátil na %s neplatnou odpověď: %s", {operace_, chyba.Message()}));
    }
  }

  // The answer's content read by `cti`; a malformed one is reported as above.
  template <class F>
  auto Precti(const plat::TXmlElement& odpoved, F cti) {
    try {
      return cti(odpoved);
    } catch (const plat::ESoapAnswerError& chyba) {
      throw plat::Exception(Format(u"Portál překladů vrátil na %s neplatnou odpověď: %s", {operace_, chyba.Message()}));
    }
  }

private:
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
  volani.Odesli();
}

void wsSoap::Logoff() { TVolani(*this, u"Logoff").Odesli(); }

ArrayOfLanguage wsSoap::GetLanguages() {
  TVolani volani(*this, u"GetLanguages");
  return volani.Precti(volani.Odesli(), [](const plat::TXmlElement& odpoved) {
    ArrayOfLanguage jazyky;
    const plat::TXmlElement* vysledek = odpoved.Child(u"GetLanguagesResult");
    if (vysledek == nullptr) return jazyky;
    for (const plat::TXmlElement& prvek : vysledek->Children) {
      if (prvek.Name != u"Language") continue;
      jazyky.push_back({CeleCislo(prvek.Required(u"ID")), TextPrvku(prvek, u"SysName"), TextPrvku(prvek, u"PubName")});
    }
    return jazyky;
  });
}

std::string wsSoap::GetLanguageFile(int32_t Language, TypeOfFile Typ) {
  TVolani volani(*this, u"GetLanguageFile");
  volani.Pozadavek().AddInteger(u"Language", Language);
  volani.Pozadavek().AddText(u"Typ", TypSouboru(Typ));
  return volani.Precti(volani.Odesli(), [](const plat::TXmlElement& odpoved) {
    const plat::TXmlElement* vysledek = odpoved.Child(u"GetLanguageFileResult");
    return vysledek != nullptr ? plat::DecodeBase64(vysledek->Text) : std::string();
  });
}

std::unique_ptr<plat::THttpClient> VytvorTransport() {
  auto transport = std::make_unique<plat::THttpClient>();
  transport->UserAgent = PluginKonfig().PluginSystemoveJmeno();
  transport->ReceiveTimeout = PluginKonfig().PluginLimitPortaluPrekladu();
  transport->ConnectTimeout = PluginKonfig().PluginLimitPortaluPrekladu();
  return transport;
}

std::unique_ptr<wsSoap> VratSluzbuPrekladu(StringView Addr, std::unique_ptr<plat::THttpClient> Transport) {
  String adresa = Addr.empty() ? PluginKonfig().PluginPortalPrekladu() : String(Addr);
  return std::make_unique<wsSoap>(std::move(adresa), Transport ? std::move(Transport) : VytvorTransport());
}

}  // namespace plg
