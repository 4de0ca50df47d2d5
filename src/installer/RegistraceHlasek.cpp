// The plug-in's message texts in TabExtHlasky, one row per message and
// language, so that the host translates the captions stored as GUIDs.
#include <array>

#include "platform/core/Format.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgHlasky.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

constexpr TplgTxt HlExterniHlasky = 117;
constexpr TplgTxt HlDoplneniHlasek = 118;
constexpr size_t RadkuVPrikazu = 30;
// Messages numbered above this belong to the plug-in, the rest to the core.
constexpr uint32_t PosledniHlaskaJadra = 5049999;
constexpr char16_t SkupinaJadra[] = u"Tarvos Core";
constexpr size_t UvodRadku = 6;  // CR and "UNION" before the first row
// Asks for the user's own languages as this call read them, to go back to after the registration.
constexpr int32_t JazykUzivatele = -2;
constexpr int32_t ZadnyDruhyJazyk = -1;

constexpr std::array<int32_t, 38> Jazyky{0,    1,    4,    6,    7,    8,    9,    10,   11,   12,
                                         1033, 1031, 1036, 1030, 3082, 1040, 1043, 2068, 2070, 1035,
                                         1053, 1038, 1045, 1048, 1050, 1051, 1060, 1032, 1026, 1049,
                                         1055, 1061, 1062, 1063, 1041, 1042, 1028, 2052};

String Skupina(uint32_t cislo) {
  const String skupina = cislo > PosledniHlaskaJadra ? PluginKonfig().PluginVerejneJmeno() : String(SkupinaJadra);
  return QuotedStrN(skupina.substr(0, DelkaSkupiny));
}

String RadekHlasky(const String& radky, const THlaskaRegistrace& h, int32_t jazyk) {
  return Format(Radky({u"%s",
                       u"UNION SELECT ",
                       u"CAST(CAST(%s AS uniqueidentifier) AS BINARY(16)) AS GUID",
                       u", %d AS Jazyk",
                       u", %s AS Hlaska",
                       u", %s AS Skupina "}),
                {radky, QuotedStrN(h.GUID), jazyk, QuotedStrN(VratHlasku(h.Index)), Skupina(h.Cislo)});
}

String PrikazMerge(const String& radky) {
  const String sjednoceni = radky.substr(UvodRadku, radky.size() - UvodRadku - 1);
  return u"WITH IMP (GUID, Jazyk, Hlaska, Skupina) AS ( \r" + sjednoceni +
         u") \r"
         u" MERGE INTO TabExtHlasky AS TRG\r"
         u" USING IMP AS SRC\r"
         u" ON TRG.guid = SRC.GUID and TRG.Jazyk = SRC.Jazyk\r"
         u" WHEN MATCHED \r"
         u"\tTHEN UPDATE SET Hlaska = SRC.hlaska, Skupina = SRC.Skupina\r"
         u" WHEN NOT MATCHED \r"
         u"\tTHEN INSERT (GUID, Jazyk, Hlaska, Skupina)\r"
         u"\tVALUES (SRC.GUID, SRC.Jazyk, SRC.Hlaska, SRC.Skupina );\r";
}

// The rows of every language the plug-in can speak, 30 to a statement. The
// headings are read before the languages change, so they are the user's.
void PrikazyHlasek(TSeznamyRegistraci& seznamy, const Tarvos& tarvos, const std::vector<THlaskaRegistrace>& hlasky) {
  const String nadpis = VratHlasku(HlExterniHlasky);
  const String popis = VratHlasku(HlDoplneniHlasek);
  String radky;
  size_t pocet = 0;
  bool prvni = true;
  const auto pridejPrikaz = [&] {
    if (prvni) PridejNadpis(seznamy, nadpis);
    prvni = false;
    PridejPolozku(seznamy, PrikazMerge(radky), u"$HLASKY$", popis);
    radky.clear();
    pocet = 0;
  };
  for (const int32_t jazyk : Jazyky) {
    if (!NastavJazyky(tarvos, jazyk, ZadnyDruhyJazyk)) continue;
    for (const THlaskaRegistrace& h : hlasky) {
      radky = RadekHlasky(radky, h, jazyk);
      if (++pocet == RadkuVPrikazu) pridejPrikaz();
    }
  }
  if (pocet > 0) pridejPrikaz();
}

}  // namespace

void RegistraceHlasek(TSeznamyRegistraci& seznamy, const Tarvos& tarvos, const std::vector<THlaskaRegistrace>& hlasky) {
  if (hlasky.empty()) return;
  try {
    PrikazyHlasek(seznamy, tarvos, hlasky);
  } catch (...) {
    NastavJazyky(tarvos, JazykUzivatele, JazykUzivatele);
    throw;
  }
  NastavJazyky(tarvos, JazykUzivatele, JazykUzivatele);
}

void RegistraceHlasek(TSeznamyRegistraci& seznamy, const Tarvos& tarvos) {
  std::vector<THlaskaRegistrace> hlasky;
  for (size_t i = 0; i < GplgHlasky.size(); ++i) {
    const auto index = static_cast<TplgTxt>(i);
    String guid = VratGUIDHlasky(index, u"");
    if (!guid.empty()) hlasky.push_back({index, std::move(guid), GplgHlasky[i].W});
  }
  RegistraceHlasek(seznamy, tarvos, hlasky);
}

}  // namespace plg
