/*
 * Writes a whole buffer to a file opened in binary mode, so the bytes go out unchanged, and
 * reports failures as the platform-style exceptions.
 */
#include "src/ui/ZapisSouboru.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/core/Format.h"

namespace plg {

namespace {

struct TZavreniSouboru {
  // The deleter closes the file on every exit, thrown ones included.
  void operator()(std::FILE* soubor) const { std::fclose(soubor); }
};

}  // namespace

void ZapisSoubor(plat::StringView jmeno, std::string_view obsah) {
  const std::unique_ptr<std::FILE, TZavreniSouboru> soubor(std::fopen(plat::ToUtf8(jmeno).c_str(), "wb"));
  if (!soubor) {
    const plat::String duvod = plat::FromUtf8(std::generic_category().message(errno));
    throw EFCreateError(plat::Format(u"Cannot create file \"%s\". %s", {jmeno, duvod}));
  }
  // Flushing here makes a buffered write error surface as EWriteError.
  if (std::fwrite(obsah.data(), 1, obsah.size(), soubor.get()) != obsah.size() || std::fflush(soubor.get()) != 0)
    throw EWriteError(u"Stream write error");
}

}  // namespace plg
