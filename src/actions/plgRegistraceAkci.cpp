/*
 * Holds one process-wide creator of action registrations in a function-local static.
 * RegistraceAkci calls it when one is set and otherwise returns an empty string;
 * ResetTvurceRegistraceAkci empties it again.
 */
#include "src/actions/plgRegistraceAkci.h"

#include "platform/core/SysUtils.h"

namespace plg {

namespace {

TTvurceRegistraceAkci& Tvurce() {
  static TTvurceRegistraceAkci tvurce;
  return tvurce;
}

}  // namespace

// The GUID is compared ignoring case.
bool JeGUIDRegistraceAkci(plat::StringView guid) { return plat::SameText(guid, GUIDRegistraceAkci); }

void NastavTvurceRegistraceAkci(TTvurceRegistraceAkci tvurce) { Tvurce() = std::move(tvurce); }

bool JeTvurceRegistraceAkci() { return static_cast<bool>(Tvurce()); }

plat::String RegistraceAkci(const Tarvos& tarvos, const plat::TStringList& seznamAkci,
                            const plat::String& tridaJmeno) {
  return Tvurce() ? Tvurce()(tarvos, seznamAkci, tridaJmeno) : plat::String();
}

void ResetTvurceRegistraceAkci() { Tvurce() = nullptr; }

}  // namespace plg
