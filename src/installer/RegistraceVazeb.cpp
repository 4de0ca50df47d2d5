// The plug-in's relations between tables in TabObecnaVazba, keyed by their GUID.
#include "platform/core/Format.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

// Message number of the group heading.
constexpr TplgTxt HlDefinovaneVazby = 91;
// NazevLP and NazevPL are cut to this many characters before UlozenyPopisek. When the message has
// a GUID, that GUID is stored instead of the cut text.
constexpr size_t DelkaNazvuVazby = 100;

// An upsert keyed by GUIDVazby: the GUID text is cast to uniqueidentifier and then to BINARY(16)
// to match the column. An update sets DatZmeny and Zmenil, while an insert sets DatPorizeni and
// Autor, both from the same GETDATE() and author expression. "%2:s" in VALUES reuses popis, and
// the unindexed "%s" after it continues with the group, so the arguments follow the column order.
String SkriptVazby(const TplgVztahDef& v, const String& popis) {
  return Format(Radky({u"DECLARE @DatPorizeni DATETIME, @Autor NVARCHAR(128), @GUIDVazby BINARY(16)",
                       u"SET @GUIDVazby = CAST(CAST(%s AS uniqueidentifier) AS BINARY(16))",
                       u"SET @DatPorizeni = GETDATE()",
                       u"SET @Autor = %s",
                       u"IF EXISTS(SELECT*FROM TabObecnaVazba WHERE GUIDVazby = @GUIDVazby)",
                       u"UPDATE TabObecnaVazba SET",
                       u"Systemovy=1,",
                       u"Popis = %s,",
                       u"Skupina = %s,",
                       u"TabL = %s,",
                       u"NazevLP = %s,",
                       u"NazevLPSys = %s,",
                       u"TypLP = %d,",
                       u"TabP = %s,",
                       u"NazevPL = %s,",
                       u"NazevPLSys = %s,",
                       u"TypPL = %d,",
                       u"Podminka = %s,",
                       u"DatZmeny = @DatPorizeni,",
                       u"Zmenil = @Autor",
                       u"WHERE GUIDVazby = @GUIDVazby",
                       u"ELSE",
                       u"INSERT TabObecnaVazba(GUIDVazby, Systemovy, Popis, Skupina,",
                       u"TabL, NazevLP, NazevLPSys, TypLP, TabP, NazevPL, NazevPLSys, TypPL,",
                       u"Podminka, DatPorizeni, Autor)",
                       u"VALUES(@GUIDVazby,1,%2:s,%s,%s,%s,%s,%d,%s,%s,%s,%d,%s,@DatPorizeni,@Autor)"}),
                {QuotedStrN(v.GUIDVazby), VyrazAutora(), QuotedStrN(popis), SkupinaRegistrace(),
                 QuotedStrN(v.TabLStr), QuotedStrN(UlozenyPopisek(v.NazevLP.substr(0, DelkaNazvuVazby), v.NazevLPTxt)),
                 QuotedStrN(v.NazevLPSys), static_cast<int32_t>(v.TypLP), QuotedStrN(v.TabPStr),
                 QuotedStrN(UlozenyPopisek(v.NazevPL.substr(0, DelkaNazvuVazby), v.NazevPLTxt)),
                 QuotedStrN(v.NazevPLSys), static_cast<int32_t>(v.TypPL), QuotedStrN(v.Join)});
}

}  // namespace

void RegistraceVazeb(TSeznamyRegistraci& seznamy) {
  // Index 1 returning null means there are no relations, so no heading is written.
  if (VratVazbu(1) == nullptr) return;
  PridejNadpis(seznamy, VratHlasku(HlDefinovaneVazby));
  // Relations are numbered from 1, and the loop ends at the first index for which VratVazbu
  // returns null.
  for (int32_t i = 1; const TplgVztahDef* vazba = VratVazbu(i); ++i) {
    // Relations that PlatiProInstalator rejects are skipped, but the heading written above stays.
    if (!PlatiProInstalator(vazba->Legislativa)) continue;
    // "TabL x TabP" serves as both the Popis stored in the table and the caption in the review
    // list.
    const String popis = Format(u"%s x %s", {vazba->TabLStr, vazba->TabPStr});
    PridejPolozku(seznamy, SkriptVazby(*vazba, popis), u"$VZTAH$", popis);
  }
}

}  // namespace plg
