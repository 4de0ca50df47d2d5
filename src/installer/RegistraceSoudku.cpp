// The order of the plug-in's folders in TabSoudkyPoradi: they keep their block
// where the host's order already has them, or go after the last folder.
#include "platform/core/Format.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

// Message numbers for the group heading and for the caption of the single order script.
constexpr TplgTxt HlUzivatelskeSoudecky = 94;
constexpr TplgTxt HlPoradiSoudku = 95;

}  // namespace

// Builds one script for all folders. seznam collects the quoted names, each with a leading comma
// that substr(1) strips later. poradi collects, per folder, an upsert that sets Poradi to its
// 1-based position plus @Offset. "%2:s" reuses the third argument, the quoted name.
String SkriptPoradiSoudku(const std::vector<String>& soudky) {
  String seznam;
  String poradi;
  for (size_t p = 0; p < soudky.size(); ++p) {
    const String jmeno = QuotedStrN(soudky[p]);
    seznam += u"," + jmeno;
    poradi = Format(Radky({u"%s",
                           u"SET @Poradi = %d + @Offset",
                           u"IF EXISTS(SELECT*FROM TabSoudkyPoradi WHERE Soudek = %s)",
                           u"UPDATE TabSoudkyPoradi SET",
                           u"Poradi = @Poradi",
                           u"WHERE Soudek = %2:s",
                           u"ELSE",
                           u"INSERT TabSoudkyPoradi(Soudek,Poradi)VALUES(%2:s,@Poradi)"}),
                    {poradi, static_cast<int32_t>(p + 1), jmeno});
  }
  // An empty list gives an empty script, and the caller then adds no item.
  if (poradi.empty()) return String();
  // @Offset is 0 on an empty table. Otherwise it is the lowest Poradi among these folders minus
  // one, so the block starts where the first of them already stood. For example, with folders at 5
  // and 7 the offset is 4 and the folders get 5, 6, 7. A minimum of 0, or no matching row, puts
  // the block after MAX(Poradi). The closing DELETE drops rows for folders no longer in TabSoudky.
  return Format(Radky({u"DECLARE @Offset INT, @Poradi INT",
                       u"IF NOT EXISTS(SELECT*FROM TabSoudkyPoradi)",
                       u"SET @Offset = 0",
                       u"ELSE",
                       u"BEGIN",
                       u"SELECT @Offset = ISNULL(MIN(Poradi),0) FROM TabSoudkyPoradi WHERE Soudek IN(%s)",
                       u"IF @Offset > 0",
                       u"SET @Offset = @Offset - 1",
                       u"ELSE",
                       u"SELECT @Offset = MAX(Poradi) FROM TabSoudkyPoradi",
                       u"END",
                       u"%s",
                       u"DELETE TabSoudkyPoradi WHERE Soudek NOT IN(SELECT Soudek FROM TabSoudky)"}),
                {seznam.substr(1), poradi});
}

void RegistracePoradiSoudku(TSeznamyRegistraci& seznamy) {
  uint8_t prvni = 0;
  // Nothing is added, not even the heading, when PrvniIndexSoudku reports false.
  if (!PrvniIndexSoudku(prvni)) return;
  PridejNadpis(seznamy, VratHlasku(HlUzivatelskeSoudecky));
  const auto& definice = Declarations().GplgSoudky;
  std::vector<String> soudky;
  // Takes the folders from index prvni to the end of GplgSoudky, in declaration order, which
  // becomes their order in the table.
  for (size_t i = prvni; i < definice.size(); ++i) soudky.push_back(definice[i].Jmeno);
  const String skript = SkriptPoradiSoudku(soudky);
  if (!skript.empty()) PridejPolozku(seznamy, skript, u"$SOUDEK$", VratHlasku(HlPoradiSoudku));
}

}  // namespace plg
