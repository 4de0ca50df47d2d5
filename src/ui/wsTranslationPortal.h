// The client of the translation portal's web service: SOAP 1.2 in document
// style over HTTP, UTF-8. The download of language packages uses the login,
// the list of languages, the package of one language and the logoff; the
// service's other operations hand a plug-in's texts to the portal and take
// their translations back (this plug-in has no texts of its own to hand over,
// so none of its paths calls them).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/String.h"

namespace plat {
class THttpClient;
struct TXmlElement;
}  // namespace plat

namespace plg {

// The namespace of the service's interface and of all its types; each
// operation's SOAP action is this followed by the operation's name.
inline constexpr char16_t kNamespacePortaluPrekladu[] = u"http://portal.lumbra.cz/";

// Only ever read: a name that the answer lacks reads as empty.
struct Language {
  int32_t ID = 0;
  plat::String SysName;
  plat::String PubName;
};
using ArrayOfLanguage = std::vector<Language>;

// The remotable types below carry their properties as the service has them:
// a property that was never set is absent from the XML, which is not the same
// as an empty one. Byte arrays travel as base64.
using TByteArray = std::string;

// A text of a plug-in as it is handed to the portal.
struct Text {
  std::optional<plat::String> ID;
  std::optional<TByteArray> CZ;
  std::optional<TByteArray> I;
  std::optional<TByteArray> EN;
  std::optional<TByteArray> DE;
  std::optional<TByteArray> SK;
  std::optional<TByteArray> PL;
  std::optional<TByteArray> RO;
  std::optional<plat::String> A;
  std::optional<plat::String> C;
};
using ArrayOfText = std::vector<Text>;

// A text as the portal reports it back.
struct OldText {
  std::optional<plat::String> ID;
  std::optional<TByteArray> CZ;
  std::optional<TByteArray> SK;
  std::optional<TByteArray> EN;
  std::optional<TByteArray> DE;
  std::optional<TByteArray> PL;
  std::optional<TByteArray> RO;
  std::optional<TByteArray> RU;
};
using ArrayOfOldText = std::vector<OldText>;

// A translated text of one language.
struct TrText {
  std::optional<plat::String> I;
  std::optional<TByteArray> T;
};
using ArrayOfTrText = std::vector<TrText>;

// What a commit changed at the portal.
struct CommitResult {
  int32_t New = 0;
  int32_t Changed = 0;
  int32_t Activated = 0;
  int32_t Deactivated = 0;
  int32_t InfosChanged = 0;
  int32_t AuthorsChanged = 0;
  int32_t CategoriesChanged = 0;
};

using ArrayOfString = std::vector<plat::String>;

// The portal's kinds of file; the plug-in asks only for its language package.
enum class TypeOfFile : int32_t { TarvosPelundPluginLangDll = 2 };

class wsSoap {
public:
  wsSoap(plat::String adresa, std::unique_ptr<plat::THttpClient> transport);
  ~wsSoap();
  wsSoap(const wsSoap&) = delete;
  wsSoap& operator=(const wsSoap&) = delete;

  void Login(plat::StringView LoginName, plat::StringView Password, int32_t ApiVer);
  void Logoff();
  ArrayOfLanguage GetLanguages();
  // The file's bytes; empty when the portal has none.
  TByteArray GetLanguageFile(int32_t Language, TypeOfFile Typ);
  void PutTexts(const ArrayOfText& Texts);
  ArrayOfOldText CheckTexts();
  CommitResult Commit(const ArrayOfString& ResolveByDeleting, const ArrayOfString& ResolveByPreserving);
  ArrayOfTrText GetTexts(int32_t Language);

private:
  class TVolani;
  plat::String FAdresa;
  std::unique_ptr<plat::THttpClient> FTransport;
};

// The web transport of the portal: the plug-in's system name as its user
// agent, the configured time limit.
std::unique_ptr<plat::THttpClient> VytvorTransport();

// The proxy over the transport (a new one when none is given). With UseWSDL
// off it is addressed to Addr, or to the configured service address when Addr
// is empty. With UseWSDL on it reads the service's description over that
// transport, from Addr, or from the configured service address followed by
// "?WSDL" when Addr is empty, and is addressed to the SOAP 1.2 port found
// there (a relative address taken relative to the description's); a
// description that cannot be fetched or read, is larger than the reader
// takes, or gives no http or https address of such a port, raises an
// Exception with a text for the user.
std::unique_ptr<wsSoap> VratSluzbuPrekladu(bool UseWSDL, plat::StringView Addr,
                                           std::unique_ptr<plat::THttpClient> Transport);

}  // namespace plg
