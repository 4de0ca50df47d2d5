// The translators of the message catalogue: a language module beside the
// plug-in module answers by message number; the built-in Slovak answers from
// the catalogue's second text.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/String.h"

namespace plg {

using TplgTxt = uint8_t;

// A loaded language module; unloaded when the last translator that uses it goes.
class JazykovyModul {
public:
  explicit JazykovyModul(void* handle) : handle_(handle) {}
  ~JazykovyModul();
  JazykovyModul(const JazykovyModul&) = delete;
  JazykovyModul& operator=(const JazykovyModul&) = delete;

  void* Export(const char* name) const;

private:
  void* handle_;
};

class TplgAktivniJazyk : public plat::TObject {
public:
  // An empty text lets the next translator, or the Czech text, answer.
  virtual plat::String CtiOznam(TplgTxt hlaska) const = 0;
};

// The module's exports, with the calling conventions of the language modules.
using TplgPrekladHlasekA = const char* (*)(uint32_t cislo);
using TplgPrekladHlasekW = const char16_t* (*)(uint32_t cislo);
using TplgPrekladHlasekCP = const char* (*)(uint32_t cislo, int32_t* codePage);

// A translator that answers from a language module, which it keeps loaded.
template <class Preklad>
class TplgJazykPrekladDLL : public TplgAktivniJazyk {
public:
  TplgJazykPrekladDLL(std::unique_ptr<JazykovyModul> modul, Preklad preklad)
      : FModul(std::move(modul)), FPreklad(preklad) {}
  plat::String CtiOznam(TplgTxt hlaska) const override;

private:
  std::unique_ptr<JazykovyModul> FModul;
  Preklad FPreklad;
};

using TplgJazykPrekladHlasekA = TplgJazykPrekladDLL<TplgPrekladHlasekA>;
using TplgJazykPrekladHlasekW = TplgJazykPrekladDLL<TplgPrekladHlasekW>;
using TplgJazykPrekladHlasekCP = TplgJazykPrekladDLL<TplgPrekladHlasekCP>;

template <>
plat::String TplgJazykPrekladHlasekA::CtiOznam(TplgTxt hlaska) const;
template <>
plat::String TplgJazykPrekladHlasekW::CtiOznam(TplgTxt hlaska) const;
template <>
plat::String TplgJazykPrekladHlasekCP::CtiOznam(TplgTxt hlaska) const;

class TplgJazykPrekladHlasek04 : public TplgAktivniJazyk {
public:
  plat::String CtiOznam(TplgTxt hlaska) const override;
};

}  // namespace plg
