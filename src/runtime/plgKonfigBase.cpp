/*
 * Holds the framework side of the plug-in configuration: defaults, validation, derived file names
 * and default hooks. A descendant fills the protected fields in NaplnKonfiguraci, and Inicializuj
 * then derives the auto-import names from them. ChybyKonfigurace runs every check and joins all
 * faults into one text instead of stopping at the first. PluginJazykoveDLL_Ext builds a default
 * language-library name when the descendant's hook gives none.
 */
#include "src/runtime/plgKonfigBase.h"

#include "host/Tarvos.h"
#include "platform/com/Guid.h"
#include "platform/core/Format.h"
#include "src/runtime/Hlasky.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

constexpr size_t MaxDelkaJmena = 30;
constexpr size_t MaxDelkaVerejnehoJmena = 100;
// SQL Server 2005 and older are refused.
constexpr int32_t NejnizsiPovolenySQLServer = 0x0A000000;

// Each line is the format with "%s" first, so the new fault is appended after the existing ones.
// For example, "" then "\r- a" then "\r- a\r- b".
void PridejChybu(String& chyby, const char16_t* radek) { chyby = Format(radek, {chyby}); }

}  // namespace

// Without a descendant's own values, the table prefix is "Tab" and the SQL Server minimum is the
// threshold that plgVerze's table names "2008 SP1".
TPluginKonfigBase::TPluginKonfigBase()
    : FPluginPrefixTabulek(u"Tab"), FPluginMinimalniPozadovanaVerzeSQLServeru(0x0A0009E3) {}

void TPluginKonfigBase::Inicializuj() {
  // The order matters because OdvodJmenaAutoImportu reads the file-name fields that
  // NaplnKonfiguraci sets. Reversed, every derived name would stay empty.
  NaplnKonfiguraci();
  OdvodJmenaAutoImportu();
}

String TPluginKonfigBase::ChybyKonfigurace() const {
  String chyby;
  if (plat::IsNullGuid(FPluginClass_ID)) PridejChybu(chyby, u"%s\r- nevyplneno FPluginClass_ID (GUID pluginu)");
  // Lengths are counted in String units. A name of 31 units is rejected, while one of 30 passes.
  if (FPluginSystemoveJmeno.empty())
    PridejChybu(chyby, u"%s\r- nevyplneno FPluginSystemoveJmeno");
  else if (FPluginSystemoveJmeno.size() > MaxDelkaJmena)
    PridejChybu(chyby, u"%s\r- delka FPluginSystemoveJmeno muze byt max. 30 znaku");
  if (FPluginClassName.empty())
    PridejChybu(chyby, u"%s\r- nevyplneno FPluginClassName");
  else if (FPluginClassName.size() > MaxDelkaJmena)
    PridejChybu(chyby, u"%s\r- delka FPluginClassName muze byt max. 30 znaku");
  const String verejneJmeno = GetPluginVerejneJmeno();
  if (verejneJmeno.empty())
    PridejChybu(chyby, u"%s\r- nevyplneno GetPluginVerejneJmeno");
  else if (verejneJmeno.size() > MaxDelkaVerejnehoJmena)
    PridejChybu(chyby, u"%s\r- delka PluginVerejneJmeno muze byt max. 100 znaku");
  if (FPluginPrefixTabulek.empty())
    PridejChybu(chyby, u"%s\r- nevyplneno FPluginPrefixTabulek");
  else if (FPluginPrefixTabulek[0] == u'V')
    PridejChybu(chyby, u"%s\r- FPluginPrefixTabulek nesmi zacinat na 'V'");
  else if (FPluginPrefixTabulek.starts_with(u"hvw_"))
    PridejChybu(chyby, u"%s\r- FPluginPrefixTabulek nesmi zacinat na 'hvw_'");
  // Only one of the two minimums is needed. The check fails only when both are 0.
  if (FPluginMinimalniPozadovanaVerzeTarvosu == 0 && FPluginMinimalniPozadovanaVerzeTarvosu_ver3 == 0)
    PridejChybu(chyby, u"%s\r- nevyplneno FPluginMinimalniPozadovanaVerzeTarvosu[_ver3]");
  if (FPluginMinimalniPozadovanaVerzeSQLServeru == 0)
    PridejChybu(chyby, u"%s\r- nevyplneno FPluginMinimalniPozadovanaVerzeSQLServeru");
  else if (FPluginMinimalniPozadovanaVerzeSQLServeru < NejnizsiPovolenySQLServer)
    PridejChybu(chyby, u"%s\r- FPluginMinimalniPozadovanaVerzeSQLServeru - MS SQL 2005 ci nizsi uz nelze");
  return chyby;
}

// Each group is derived only when its base name is set, otherwise it stays empty. For base "Abc",
// the form names are "Abc.HFMX" and the language pattern "Abc%.2d.HFMX", which formatted with
// language 5 gives "Abc05.HFMX". The "N" variants add N right after the base.
void TPluginKonfigBase::OdvodJmenaAutoImportu() {
  if (const String& b = FPluginAutoImp_FileName_Formulare; !b.empty()) {
    FAutoImp_Formulare_Cesky = b + u"." + u"HFMX";
    FAutoImp_Formulare_Jazyk = b + u"%.2d." + u"HFMX";
  }
  if (const String& b = FPluginAutoImp_FileName_Filtry; !b.empty()) {
    FAutoImp_Filtry_Cesky = b + u"." + u"HFLX";
    FAutoImp_FiltryN_Cesky = b + u"N." + u"HFLX";
    FAutoImp_Filtry_Jazyk = b + u"%.2d." + u"HFLX";
    FAutoImp_FiltryN_Jazyk = b + u"N%.2d." + u"HFLX";
  }
  if (const String& b = FPluginAutoImp_FileName_Opisy; !b.empty()) {
    FAutoImp_Opisy_Cesky = b + u"." + u"HDOX";
    FAutoImp_OpisyN_Cesky = b + u"N." + u"HDOX";
    FAutoImp_Opisy_Jazyk = b + u"%.2d." + u"HDOX";
    FAutoImp_OpisyN_Jazyk = b + u"N%.2d." + u"HDOX";
  }
}

void TPluginKonfigBase::NastavPortalPrekladu(plat::StringView adresa, int32_t limit) {
  FPluginPortalPrekladu = String(adresa);
  FPluginLimitPortaluPrekladu = limit;
}

void TPluginKonfigBase::PluginUninstall(const Tarvos& tarvos) { tarvos.ShowMessage(VratHlasku(172)); }

// The descendant's name wins. Otherwise, system name "Abc" and language 3 give "AbcLng3.DLL",
// since %d has no padding.
String TPluginKonfigBase::PluginJazykoveDLL_Ext(int32_t jazyk) const {
  String jmeno = PluginJazykoveDLL(jazyk);
  if (!jmeno.empty()) return jmeno;
  return Format(u"%sLng%d.DLL", {FPluginSystemoveJmeno, jazyk});
}

}  // namespace plg
