/*
 * Fills in this plug-in's identity, version requirements and texts, and gives out the single
 * process-wide configuration. PluginKonfig creates the instance on first use and runs the
 * two-phase Inicializuj. It then validates the result, and any fault stops the plug-in with the
 * list of faults.
 */
#include "src/runtime/plgKonfig.h"

#include <memory>

#include "platform/com/Guid.h"
#include "src/runtime/PluginStop.h"

namespace plg {

using plat::String;

void TPluginKonfig::NaplnKonfiguraci() {
  FPluginClass_ID = plat::StringToGUID(u"{F19C20AB-052D-4211-8BC5-02C76F2457F1}");
  FPluginSystemoveJmeno = u"PlugLumbra121Tirmalunex";
  FPluginClassName = u"PlugLumbraTirmalunexRun";
  FPluginPrefixTabulek = u"GTab";
  // The minimum host version for each major line is built with SlozVerzi. EfektivniMinimumTarvosu
  // chooses between them by the host's major version and raises each to the framework's floor.
  FPluginMinimalniPozadovanaVerzeTarvosu = SlozVerzi(0x200, 0x20200100);
  FPluginMinimalniPozadovanaVerzeTarvosu_ver3 = SlozVerzi(0x300, 0x20200100);
  FPluginMinimalniPozadovanaVerzeSQLServeru = 0x0C000000;
  FPluginCopyrightVyrobce = u"Lumbra";
  FPluginPortalPrekladu = u"http://portal.lumbra.cz/preklady/wsTranslationPortal.asmx";
}

String TPluginKonfig::GetPluginVerejneJmeno() const { return u"Plánování kapacit oddělení"; }

String TPluginKonfig::GetPluginTechnickyPopis() const { return u"Plánování projektů"; }

String TPluginKonfig::GetPluginHistorieVerzi() const {
  return u"[Novinka] - 020020250409\r - Převod položek kooperačních objednávek do položek FaP\r\r";
}

String TPluginKonfig::PartnerIdentification() const {
  return u"Lumbra - plánování zakázek a kapacit oddělení";
}

TPluginKonfig& PluginKonfig() {
  // The function-local pointer keeps the instance alive until static destruction, and every caller
  // receives a reference to that one object.
  static std::unique_ptr<TPluginKonfig> konfig;
  if (!konfig) {
    konfig = std::make_unique<TPluginKonfig>();
    konfig->Inicializuj();
    const String chyby = konfig->ChybyKonfigurace();
    // The fault list begins with "\r", so the message gets a header line followed by one line per
    // fault.
    if (!chyby.empty()) ZastavPlugin(u"Chyby konfigurace\r" + chyby);
  }
  return *konfig;
}

}  // namespace plg
