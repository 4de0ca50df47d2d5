// The client of the translation portal's web service: SOAP 1.2 in document
// style over HTTP, UTF-8. The download of language packages uses the login,
// the list of languages, the package of one language and the logoff.
#pragma once

#include <cstdint>
#include <memory>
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

struct Language {
  int32_t ID = 0;
  plat::String SysName;
  plat::String PubName;
};
using ArrayOfLanguage = std::vector<Language>;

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
  std::string GetLanguageFile(int32_t Language, TypeOfFile Typ);

private:
  class TVolani;
  plat::String FAdresa;
  std::unique_ptr<plat::THttpClient> FTransport;
};

// The web transport of the portal: the plug-in's system name as its user
// agent, the configured time limit.
std::unique_ptr<plat::THttpClient> VytvorTransport();

// The proxy over the transport (a new one when none is given), addressed to
// Addr, or to the configured service address when Addr is empty.
std::unique_ptr<wsSoap> VratSluzbuPrekladu(plat::StringView Addr, std::unique_ptr<plat::THttpClient> Transport);

}  // namespace plg
