/*
 * Chooses where catalogue messages come from. VratHlasku calls through gCtiOznam, which reads the
 * Czech catalogue until NastavJazyky adds at least one translator. From then on, CtiOznamPreklad
 * asks the translators in the order they were added and falls back to Czech when all answer empty.
 * Translators are language modules opened with dlopen from the plug-in module's folder, or the
 * compiled-in one for language 4. A string list keyed by language number holds them.
 */
#include "src/runtime/Hlasky.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Font.h"
#include "platform/win/Windows.h"
#include "src/runtime/plgHlasky.h"
#include "src/runtime/Prekladatele.h"
#include "src/runtime/StavVolani.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::String;

namespace {

using CtiOznam = String (*)(TplgTxt);

String CtiOznamCeskyText(TplgTxt index) { return String(CtiOznamCesky(index)); }

// Only NastavJazyky and ResetJazyku switch it, and each first clears the translators.
CtiOznam gCtiOznam = CtiOznamCeskyText;

// Named by the language number; owns its translators and so their modules.
plat::TStringList& Prekladatele() {
  static plat::TStringList prekladatele(true);
  return prekladatele;
}

String SlozkaModulu() {
  // The address of VratHlasku names this module, so the folder is the plug-in's and not the host
  // program's. The trailing slash lets a file name be appended.
  const std::filesystem::path cesta(plat::ToUtf8(plat::GetModuleFileName(reinterpret_cast<const void*>(&VratHlasku))));
  return plat::FromUtf8(cesta.parent_path().string() + "/");
}

String PosledniChybaModulu() {
  const char* chyba = dlerror();
  return chyba == nullptr ? String(u"Unknown error") : plat::FromUtf8(chyba);
}

// The translator of a loaded module, by the first export it offers.
std::unique_ptr<TplgAktivniJazyk> PrekladatelModulu(std::unique_ptr<JazykovyModul> modul) {
  // The exports are tried in this fixed order, and the first one found decides the translator type
  // even when later ones also exist.
  if (auto a = reinterpret_cast<TplgPrekladHlasekA>(modul->Export("CtiOznamID")))
    return std::make_unique<TplgJazykPrekladHlasekA>(std::move(modul), a);
  if (auto cp = reinterpret_cast<TplgPrekladHlasekCP>(modul->Export("TranslateCP")))
    return std::make_unique<TplgJazykPrekladHlasekCP>(std::move(modul), cp);
  if (auto w = reinterpret_cast<TplgPrekladHlasekW>(modul->Export("CtiOznamIDW")))
    return std::make_unique<TplgJazykPrekladHlasekW>(std::move(modul), w);
  if (auto w = reinterpret_cast<TplgPrekladHlasekW>(modul->Export("TranslateW")))
    return std::make_unique<TplgJazykPrekladHlasekW>(std::move(modul), w);
  // The module goes with the unique_ptr: one that offers no export is unloaded again.
  throw plat::Exception(u"The module exports none of CtiOznamID, TranslateCP, CtiOznamIDW, TranslateW");
}

std::unique_ptr<TplgAktivniJazyk> NactiModul(const String& soubor) {
  // RTLD_NOW resolves all symbols at load time, so a missing dependency fails here rather than on
  // a later call. RTLD_LOCAL keeps the module's symbols out of later lookups.
  void* handle = dlopen(plat::ToUtf8(soubor).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw plat::Exception(PosledniChybaModulu());
  return PrekladatelModulu(std::make_unique<JazykovyModul>(handle));
}

}  // namespace

String VratHlasku(TplgTxt index) { return gCtiOznam(index); }

String CtiOznamPreklad(TplgTxt index) {
  const plat::TStringList& prekladatele = Prekladatele();
  for (int i = 0; i < prekladatele.Count(); ++i) {
    String text = static_cast<const TplgAktivniJazyk*>(prekladatele.Objects(i))->CtiOznam(index);
    if (!text.empty()) return text;
  }
  return CtiOznamCeskyText(index);
}

bool NastavJazyky(const Tarvos& tarvos, int32_t jazyk, int32_t jazyk2) {
  // -2 replaces both languages with the stored ones.
  if (jazyk == -2) {
    jazyk = UlozenyJazyk();
    jazyk2 = UlozenyJazyk2();
  }
  // The old translators are cleared first, so a failed load leaves Czech in effect.
  Prekladatele().Clear();
  gCtiOznam = CtiOznamCeskyText;
  // Only 0 and 1 return here. Cast to unsigned, a negative number becomes large and goes on to a
  // load.
  if (static_cast<uint32_t>(jazyk) <= 1) return true;
  NactiJazykoveDLL(tarvos, jazyk);
  // A second language equal to the first, or -1, loads nothing more. A second translator answers
  // only where the first returns empty text.
  if (jazyk2 != jazyk && jazyk2 != -1) NactiJazykoveDLL(tarvos, jazyk2);
  // When nothing was added, Czech stays and the result is false.
  if (Prekladatele().Count() == 0) return false;
  gCtiOznam = CtiOznamPreklad;
  return true;
}

void NactiJazykoveDLL(const Tarvos& tarvos, int32_t jazyk) {
  String soubor = PluginKonfig().PluginJazykoveDLL_Ext(jazyk);
  // The configured name is relative to the plug-in's folder, and an empty name means there is no
  // module.
  if (!soubor.empty()) soubor = SlozkaModulu() + soubor;
  const bool existuje = !soubor.empty() && std::filesystem::exists(plat::ToUtf8(soubor));
  const String nazev = plat::IntToStr(jazyk);
  if (existuje) {
    try {
      // release hands the translator to the list, which frees it. A load error is shown to the
      // user and the language is skipped.
      Prekladatele().AddObject(nazev, NactiModul(soubor).release());
    } catch (const plat::Exception& e) {
      tarvos.ShowError(u"\001Chyba při načítání jazykového DLL\001\r" + soubor + u"\r\r" + e.Message());
    }
  } else if (jazyk == 4) {
    Prekladatele().AddObject(nazev, new TplgJazykPrekladHlasek04());
  }
}

// An empty list also gives true.
bool PrekladajiVestaveneTexty() {
  const plat::TStringList& prekladatele = Prekladatele();
  for (int i = 0; i < prekladatele.Count(); ++i) {
    if (dynamic_cast<const TplgJazykPrekladHlasek04*>(prekladatele.Objects(i)) == nullptr) return false;
  }
  return true;
}

String PrelozTextVyjimky(const String& text) {
  const int64_t cislo = plat::StrToInt64Def(text, -1);
  // Only numbers above 4999999 are looked up, starting at index 1 because 0 means no message.
  // "5000001" becomes the message whose W is 5000001, and a number not found keeps its text.
  if (cislo > 4999999) {
    for (size_t i = 1; i < GplgHlasky.size(); ++i) {
      if (GplgHlasky[i].W == cislo) return VratHlasku(static_cast<TplgTxt>(i));
    }
  }
  return text;
}

String VratText(const String& text) { return text; }

String NahradFont(const String& jmenoFontu) {
  // Only MS Sans Serif, in any case, is replaced: first by Microsoft Sans Serif, then by Tahoma.
  // With neither installed, the name stays.
  if (!plat::AnsiSameText(jmenoFontu, u"MS Sans Serif")) return jmenoFontu;
  if (ExistujeFont(u"Microsoft Sans Serif")) return u"Microsoft Sans Serif";
  if (ExistujeFont(u"Tahoma")) return u"Tahoma";
  return jmenoFontu;
}

bool ExistujeFont(const String& jmenoFontu) { return plat::FontInstalled(jmenoFontu); }

void ResetJazyku() {
  Prekladatele().Clear();
  gCtiOznam = CtiOznamCeskyText;
}

}  // namespace plg
