/*
 * Answers catalogue questions through the host's SQL connection: each function runs one query with
 * tarvos.OpenSql and reads column 0 of its first row. CisloPrehledu looks up the overview's view
 * by its system name in TabObecnyPrehled and shifts the host's number into the user-defined range.
 */
#include "src/definitions/DotazyKatalogu.h"

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {
constexpr int32_t PrvniUzivatelskyPrehled = 100000;
}

bool JeViewPluginu(const String& text) { return plat::SameText(text.substr(0, 4), u"hvw_"); }

bool JeUzivatelskyPrehled(int32_t cislo) { return cislo >= PrvniUzivatelskyPrehled; }

int32_t CisloPrehledu(const Tarvos& tarvos, uint8_t prehled) {
  // at() throws std::out_of_range for a prehled past the end of GplgBrowse.
  const TplgVychoziNastaveniBrowse& definice = Declarations().GplgBrowse.at(prehled);
  // The 0 returned here lies below PrvniUzivatelskyPrehled, so JeUzivatelskyPrehled rejects it; no
  // query is run.
  if (definice.JmenoView.empty() || !JeViewPluginu(definice.JmenoView)) return 0;
  const TvQuery q =
      tarvos.OpenSql(Format(u"SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=%s", {QuotedStrN(definice.JmenoView)}));
  // No row means the host does not know the view: the error joins two catalogue messages with the
  // view's and overview's names.
  if (q.Eof())
    throw plat::Exception(
        Format(VratHlasku(86) + u"\r\r\001%s\001", {definice.JmenoView, definice.Jmeno, VratHlasku(61)}));
  // Example: host number 7 gives 100007.
  return q.GetValue(0).AsInteger() + PrvniUzivatelskyPrehled;
}

String VratJmenoDB(const Tarvos& tarvos) { return tarvos.OpenSql(u"SELECT DB_NAME()").GetValue(0).AsString(); }

bool ExistujeSloupec(const Tarvos& tarvos, const String& tabulka, const String& sloupec) {
  // COLUMNPROPERTY yields NULL when the user table ('U') or the column does not exist, so only an
  // existing column selects 1.
  return tarvos
             .OpenSql(u"IF COLUMNPROPERTY(OBJECT_ID(" + QuotedStrN(tabulka) + u",N'U')," + QuotedStrN(sloupec) +
                      u",N'AllowsNull')IS NOT NULL SELECT 1 ELSE SELECT 0")
             .GetValue(0)
             .AsInteger() == 1;
}

}  // namespace plg
