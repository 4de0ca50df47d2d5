// The plug-in's identity and requirements, compiled in: the framework keeps the
// fields, defaults, validation and empty hooks; a plug-in's own class fills the
// values and overrides the hooks it needs.
#pragma once

#include <cstdint>

#include "platform/com/ComTypes.h"
#include "platform/core/String.h"
#include "platform/win/Graphics.h"

namespace plg {

class Tarvos;

// Versions of the plug-in, the framework and the host: major in bits 40-47,
// minor in bits 32-39, a date-like build in the low 32 bits.
constexpr int64_t SlozVerzi(uint32_t high, uint32_t low) {
  return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

// Versions compare as unsigned numbers: the host may hand over one whose top
// bit is set, and it is a high version, not a negative one.
constexpr bool JeVerzeNizsi(int64_t verze, int64_t minimum) {
  return static_cast<uint64_t>(verze) < static_cast<uint64_t>(minimum);
}

class TPluginKonfigBase {
public:
  virtual ~TPluginKonfigBase() = default;

  // Second phase of creation: the descendant's values, then the derived names.
  // Validation is separate so that it can be asked of any instance.
  void Inicializuj();
  // One line per fault ("\r- ..."), empty when the configuration is sound.
  plat::String ChybyKonfigurace() const;

  const GUID& PluginClass_ID() const { return FPluginClass_ID; }
  const plat::String& PluginSystemoveJmeno() const { return FPluginSystemoveJmeno; }
  const plat::String& PluginClassName() const { return FPluginClassName; }
  const plat::String& PluginPrefixTabulek() const { return FPluginPrefixTabulek; }
  const plat::String& PluginIdentifikator() const { return FPluginIdentifikator; }
  int64_t PluginMinimalniPozadovanaVerzeTarvosu() const { return FPluginMinimalniPozadovanaVerzeTarvosu; }
  int64_t PluginMinimalniPozadovanaVerzeTarvosu_ver3() const { return FPluginMinimalniPozadovanaVerzeTarvosu_ver3; }
  int32_t PluginMinimalniPozadovanaVerzeSQLServeru() const { return FPluginMinimalniPozadovanaVerzeSQLServeru; }
  const plat::String& PluginCopyrightVyrobce() const { return FPluginCopyrightVyrobce; }
  bool PluginJeVyzadovanRestartTarvosu() const { return FPluginJeVyzadovanRestartTarvosu; }
  // The translation portal's service address (http or https) and the longest
  // time in milliseconds that one of its requests may take.
  const plat::String& PluginPortalPrekladu() const { return FPluginPortalPrekladu; }
  int32_t PluginLimitPortaluPrekladu() const { return FPluginLimitPortaluPrekladu; }
  // A deployment that runs its own portal points the plug-in at it.
  void NastavPortalPrekladu(plat::StringView adresa, int32_t limit);

  const plat::String& AutoImp_Formulare_Cesky() const { return FAutoImp_Formulare_Cesky; }
  const plat::String& AutoImp_Formulare_Jazyk() const { return FAutoImp_Formulare_Jazyk; }
  const plat::String& AutoImp_Filtry_Cesky() const { return FAutoImp_Filtry_Cesky; }
  const plat::String& AutoImp_FiltryN_Cesky() const { return FAutoImp_FiltryN_Cesky; }
  const plat::String& AutoImp_Filtry_Jazyk() const { return FAutoImp_Filtry_Jazyk; }
  const plat::String& AutoImp_FiltryN_Jazyk() const { return FAutoImp_FiltryN_Jazyk; }
  const plat::String& AutoImp_Opisy_Cesky() const { return FAutoImp_Opisy_Cesky; }
  const plat::String& AutoImp_OpisyN_Cesky() const { return FAutoImp_OpisyN_Cesky; }
  const plat::String& AutoImp_Opisy_Jazyk() const { return FAutoImp_Opisy_Jazyk; }
  const plat::String& AutoImp_OpisyN_Jazyk() const { return FAutoImp_OpisyN_Jazyk; }

  plat::String PluginVerejneJmeno() const { return GetPluginVerejneJmeno(); }
  plat::String PluginTechnickyPopis() const { return GetPluginTechnickyPopis(); }
  plat::String PluginHistorieVerzi() const { return GetPluginHistorieVerzi(); }
  const plat::TImage* PluginLogo() const { return GetPluginLogo(); }
  plat::TColor PluginProgressBarColor() const { return GetPluginProgressBarColor(); }

  virtual plat::String GetPluginVerejneJmeno() const { return plat::String(); }
  virtual plat::String GetPluginTechnickyPopis() const { return plat::String(); }
  virtual plat::String GetPluginHistorieVerzi() const { return plat::String(); }
  virtual const plat::TImage* GetPluginLogo() const { return nullptr; }
  virtual plat::TColor GetPluginProgressBarColor() const { return plat::clWhite; }

  virtual void VlastniInicializacePluginu(const Tarvos& tarvos) {}
  virtual void ExtKomIDJeRovnoNule(const Tarvos& tarvos) {}
  virtual void PluginConfiguration(const Tarvos& tarvos) {}
  virtual plat::String VlastniInstalacniSkript() const { return plat::String(); }
  virtual bool VlastniInstalacniProcedura(const Tarvos& tarvos) { return true; }
  virtual void PluginUninstall(const Tarvos& tarvos);
  virtual plat::String PluginJazykoveDLL(int32_t jazyk) const { return plat::String(); }
  virtual plat::String PartnerIdentification() const = 0;

  plat::String PluginJazykoveDLL_Ext(int32_t jazyk) const;

protected:
  TPluginKonfigBase();
  virtual void NaplnKonfiguraci() = 0;

  GUID FPluginClass_ID{};
  plat::String FPluginSystemoveJmeno;
  plat::String FPluginClassName;
  plat::String FPluginPrefixTabulek;
  plat::String FPluginIdentifikator;
  int64_t FPluginMinimalniPozadovanaVerzeTarvosu = 0;
  int64_t FPluginMinimalniPozadovanaVerzeTarvosu_ver3 = 0;
  int32_t FPluginMinimalniPozadovanaVerzeSQLServeru = 0;
  plat::String FPluginCopyrightVyrobce;
  uint16_t FPluginRokZacatkuVyvoje = 0;
  bool FPluginJeVyzadovanRestartTarvosu = true;
  plat::String FPluginPortalPrekladu;
  int32_t FPluginLimitPortaluPrekladu = 60000;
  plat::String FPluginAutoImp_FileName_Formulare;
  plat::String FPluginAutoImp_FileName_Filtry;
  plat::String FPluginAutoImp_FileName_Opisy;

private:
  void OdvodJmenaAutoImportu();

  plat::String FAutoImp_Formulare_Cesky;
  plat::String FAutoImp_Formulare_Jazyk;
  plat::String FAutoImp_Filtry_Cesky;
  plat::String FAutoImp_FiltryN_Cesky;
  plat::String FAutoImp_Filtry_Jazyk;
  plat::String FAutoImp_FiltryN_Jazyk;
  plat::String FAutoImp_Opisy_Cesky;
  plat::String FAutoImp_OpisyN_Cesky;
  plat::String FAutoImp_Opisy_Jazyk;
  plat::String FAutoImp_OpisyN_Jazyk;
};

}  // namespace plg
