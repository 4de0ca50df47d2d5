/*
 * Maps a catalogue index to the message number GplgHlasky[].W and passes it to the language
 * module's export. The answer is decoded as the system ANSI code page, taken as UTF-16, or decoded
 * in the code page the module reports. The built-in Slovak translator reads the catalogue's SK
 * text instead. A null answer, or an index past the catalogue for the Slovak one, gives an empty
 * string.
 */
#include "src/runtime/Prekladatele.h"

#include <dlfcn.h>

#include "platform/core/CodePage.h"
#include "src/runtime/plgHlasky.h"

namespace plg {

namespace {

// The code page that a module's answer is written in: the low 16 bits, and 0
// for the system's ANSI code page.
int KodovaStranka(int32_t codePage) {
  // Only the low word counts: 0x00010000 gives 0 and so the system ANSI code page.
  const int stranka = codePage & 0xFFFF;
  return stranka == 0 ? plat::kSystemAnsiCodePage : stranka;
}

// An index past the catalogue still asks the module, with number 0.
uint32_t Cislo(TplgTxt hlaska) { return hlaska < GplgHlasky.size() ? GplgHlasky[hlaska].W : 0; }

}  // namespace

JazykovyModul::~JazykovyModul() {
  // A module built with a null handle is never closed.
  if (handle_ != nullptr) dlclose(handle_);
}

void* JazykovyModul::Export(const char* name) const { return dlsym(handle_, name); }

template <>
plat::String TplgJazykPrekladHlasekA::CtiOznam(TplgTxt hlaska) const {
  const char* text = FPreklad(Cislo(hlaska));
  return text == nullptr ? plat::String() : plat::FromCodePage(text, plat::kSystemAnsiCodePage);
}

template <>
plat::String TplgJazykPrekladHlasekW::CtiOznam(TplgTxt hlaska) const {
  const char16_t* text = FPreklad(Cislo(hlaska));
  return text == nullptr ? plat::String() : plat::String(text);
}

template <>
plat::String TplgJazykPrekladHlasekCP::CtiOznam(TplgTxt hlaska) const {
  int32_t codePage = 0;
  // When the module leaves the code page untouched it stays 0, which means the system ANSI code
  // page.
  const char* text = FPreklad(Cislo(hlaska), &codePage);
  return text == nullptr ? plat::String() : plat::FromCodePage(text, KodovaStranka(codePage));
}

plat::String TplgJazykPrekladHlasek04::CtiOznam(TplgTxt hlaska) const {
  return hlaska < GplgHlasky.size() ? plat::String(GplgHlasky[hlaska].SK) : plat::String();
}

}  // namespace plg
