// The plug-in's overviews in TabObecnyPrehled: the row with its view, column
// descriptions and caption, the view itself, the folder in TabSoudky and the
// overview's commands, all in one transaction per overview.
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/SloupcePrehledu.h"
#include "src/installer/sqViewAttr.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

constexpr TplgTxt HlDefinovanePrehledy = 88;
constexpr TplgTxt HlCislaVycerpana = 123;
// DelkaNazvuSys sizes @NazevSys in the script; DelkaNazvu cuts the declared name to 50 characters
// before UlozenyPopisek.
constexpr int32_t DelkaNazvuSys = 36;
constexpr size_t DelkaNazvu = 50;
// The SQL literal used when there is no parent, no column list or no helper text.
constexpr char16_t NULL_[] = u"NULL";

const TplgVychoziNastaveniBrowse* PredekPrehledu(const TplgVychoziNastaveniBrowse& prehled) {
  const auto& prehledy = Declarations().GplgBrowse;
  // Predek equal to bZadny, or past the declared overviews, means no parent, so nothing is indexed
  // out of range.
  if (prehled.Predek == bZadny || prehled.Predek >= prehledy.size()) return nullptr;
  return &prehledy[prehled.Predek];
}

// The folder of the overview: its parent's when it has one.
TplgSoudek SoudekPrehledu(const TplgVychoziNastaveniBrowse& prehled) {
  const TplgVychoziNastaveniBrowse* predek = PredekPrehledu(prehled);
  return predek != nullptr ? predek->Soudek : prehled.Soudek;
}

String JmenoSoudku(TplgSoudek soudek) {
  const auto& soudky = Declarations().GplgSoudky;
  // A folder index past the declared folders gives an empty name, and names are trimmed, so a
  // blank name also counts as no folder.
  return soudek < soudky.size() ? plat::Trim(soudky[soudek].Jmeno) : String();
}

// For every folder, the indexes of the valid overviews in it, in index order.
std::vector<std::vector<uint8_t>> ClenoveSoudku(uint8_t prvni) {
  const auto& prehledy = Declarations().GplgBrowse;
  std::vector<std::vector<uint8_t>> clenove(Declarations().GplgSoudky.size());
  // Starts at `prvni` and applies the same legislation test on the overview as RegistracePrehledu;
  // an overview with a parent is counted in its parent's folder.
  for (size_t i = prvni; i < prehledy.size(); ++i) {
    if (!PlatiProInstalator(prehledy[i].Legislativa)) continue;
    const TplgSoudek soudek = SoudekPrehledu(prehledy[i]);
    // Overviews with no named folder are left out of every list.
    if (soudek < clenove.size() && !JmenoSoudku(soudek).empty()) clenove[soudek].push_back(static_cast<uint8_t>(i));
  }
  return clenove;
}

// The 1-based position of `index` among its folder's members, 0 when absent; members {3,7,9} and
// index 7 give 2, which becomes @Poradi.
int32_t PoziceVSoudku(const std::vector<uint8_t>& clenove, uint8_t index) {
  for (size_t i = 0; i < clenove.size(); ++i) {
    if (clenove[i] == index) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

// When the overview has no folder, the folder it registered before (Systemovy = 1 under its view
// name) is removed: its child folders are detached, its rights rows deleted, then the folder row
// itself.
String SkriptOdebraniSoudku() {
  return Radky({u"IF EXISTS(SELECT*FROM TabSoudky",
                u"WHERE BrowseID = @NazevSys AND Systemovy = 1)",
                u"BEGIN",
                u"UPDATE x SET",
                u"IDPredek=NULL",
                u"FROM TabSoudky x",
                u"JOIN TabSoudky p ON p.ID = x.IDPredek",
                u"WHERE p.BrowseID = @NazevSys AND p.Systemovy = 1",
                u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
                u"DELETE x FROM TabPravaSoudky x",
                u"JOIN TabSoudky p ON p.ID = x.IDSoudek",
                u"WHERE p.BrowseID = @NazevSys AND p.Systemovy = 1",
                u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
                u"DELETE FROM TabSoudky WHERE BrowseID = @NazevSys AND Systemovy = 1",
                u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
                u"END"});
}

String SkriptSoudku(const TplgVychoziNastaveniBrowse& prehled, uint8_t index,
                    const std::vector<std::vector<uint8_t>>& clenove) {
  const TplgSoudek soudek = SoudekPrehledu(prehled);
  const String jmeno = JmenoSoudku(soudek);
  if (jmeno.empty()) return SkriptOdebraniSoudku();
  // A non-empty name means soudek is below GplgSoudky.size(), which is clenove's size, so
  // clenove[soudek] is in range.
  const TplgVychoziNastaveniBrowse* predek = PredekPrehledu(prehled);
  // The parent's folder row is looked up by folder name and the parent's view name. If that row
  // does not exist yet, @IDPredek stays NULL, so the parent's registration has to come earlier in
  // the list for the link to be made.
  return Format(Radky({u"SET @NazevSysPredek = %s",
                       u"SET @Soudek = %s",
                       u"SET @Poradi = %d",
                       u"SET @IDPredek = NULL",
                       u"IF @NazevSysPredek IS NOT NULL",
                       u"BEGIN",
                       u"SELECT @IDPredek = ID FROM TabSoudky",
                       u"WHERE Soudek=@Soudek AND BrowseID=@NazevSysPredek AND Systemovy = 1",
                       u"END",
                       u"IF EXISTS(SELECT*FROM TabSoudky",
                       u"WHERE BrowseID = @NazevSys AND Systemovy = 1)",
                       u"UPDATE TabSoudky SET",
                       u"Soudek=@Soudek,",
                       u"Skupina=@Skupina,",
                       u"IDPredek=@IDPredek,",
                       u"Poradi=@Poradi",
                       u"WHERE BrowseID = @NazevSys AND Systemovy = 1",
                       u"ELSE",
                       u"INSERT TabSoudky(Skupina,Soudek,BrowseID,Poradi,DatPorizeni,Autor,Systemovy,IDPredek)",
                       u"VALUES(@Skupina,@Soudek,@NazevSys,@Poradi,@DatPorizeni,@Autor,1,@IDPredek)",
                       u"IF @@ERROR<>0 GOTO CHYBAROLLBACK"}),
                {predek != nullptr ? QuotedStrN(predek->JmenoView) : String(NULL_), QuotedStrN(jmeno),
                 PoziceVSoudku(clenove[soudek], index)});
}

// No columns give SQL NULL; otherwise the list is encoded by ZakodujSeznamDefinic and quoted.
String DefAttrs(const plat::TStringList& sloupce) {
  if (sloupce.Count() == 0) return NULL_;
  String text;
  ZakodujSeznamDefinic(sloupce, text);
  return QuotedStrN(text);
}

// Builds one overview's whole transaction. `soudek` and `akce` are pasted in after @Cislo has been
// raised by PosunUzivatelskehoPrehledu, so the command script sees the host's number for the
// overview and both fragments see the variables declared here.
String SkriptPrehledu(const TplgVychoziNastaveniBrowse& p, const String& defAttrs, const String& soudek,
                      const String& akce) {
  // Helper text is NULL when the declaration has none, else its stored caption form.
  const String pomocnicek =
      p.Pomocnicek.empty() ? String(NULL_) : QuotedStrN(UlozenyPopisek(p.Pomocnicek, p.PomocnicekTxt));
  // An existing view is dropped first, even when @JeToDBView is 0 and the view is not created
  // again. A new NazevSys gets the first free number in 1..9999999 from hp_NajdiPrvniVolny; a
  // result outside that range raises HlCislaVycerpana and rolls back. New rows are inserted with
  // empty Nazev and Skupina, so one UPDATE fills both new and existing rows. CREATE VIEW and its
  // grant run through EXEC because CREATE VIEW must start its own batch.
  return Format(
      Radky({u"DECLARE @NazevSys NVARCHAR(%d), @Skupina NVARCHAR(%d),",
             u"@Cislo INT, @GUID BINARY(16), @BlobTab NVARCHAR(128), @Poradi INT,",
             u"@DatPorizeni DATETIME, @Autor NVARCHAR(128), @JeToDBView BIT,",
             u"@IDPredek INT, @NazevSysPredek NVARCHAR(255), @Soudek NVARCHAR(255)",
             u"SET @NazevSys = %s",
             u"SET @Skupina = %s",
             u"SET @BlobTab = %s",
             u"SET @JeToDBView = %d",
             u"BEGIN TRANSACTION",
             u"IF OBJECT_ID(N'dbo.' + @NazevSys,'V') IS NOT NULL",
             u"BEGIN",
             u"DECLARE @Skript NVARCHAR(1000)",
             u"SET @Skript = N'DROP VIEW dbo.' + @NazevSys",
             u"EXEC(@Skript)",
             u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
             u"END",
             u"SET @DatPorizeni = GETDATE()",
             u"SET @Autor = %s",
             u"SELECT @Cislo=Cislo FROM TabObecnyPrehled WHERE NazevSys=@NazevSys",
             u"IF @@ROWCOUNT=0",
             u"BEGIN",
             u"EXEC @Cislo = dbo.hp_NajdiPrvniVolny N'TabObecnyPrehled',N'Cislo',1,9999999,'',1,1",
             u"IF @Cislo <= 0 OR @Cislo > 9999999",
             u"BEGIN",
             u"RAISERROR(%s, 16, 1)",
             u"GOTO CHYBAROLLBACK",
             u"END",
             u"INSERT TabObecnyPrehled(Cislo,Skupina,Nazev,NazevSys,DatPorizeni,Autor)",
             u"VALUES(@Cislo,'','',@NazevSys,@DatPorizeni,@Autor)",
             u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
             u"END",
             u"UPDATE TabObecnyPrehled SET",
             u"Pomocnicek=%s,",
             u"Nazev=%s,",
             u"BlobTableName=@BlobTab,",
             u"Skupina=@Skupina,",
             u"DefView=%s,",
             u"DefAttrs=%s,",
             u"DatZmeny=@DatPorizeni,",
             u"Zmenil=@Autor,",
             u"Systemovy=1,",
             u"JeToDBView=@JeToDBView",
             u"WHERE NazevSys=@NazevSys",
             u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
             u"IF @JeToDBView = 1",
             u"BEGIN",
             u"EXEC(%s)",
             u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
             u"EXEC(%s)",
             u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
             u"END",
             u"SET @Cislo = @Cislo + %d",
             u"%s",
             u"%s",
             u"COMMIT",
             u"RETURN",
             u"CHYBAROLLBACK:",
             u"ROLLBACK"}),
      {DelkaNazvuSys, DelkaSkupiny, QuotedStrN(p.JmenoView), SkupinaRegistrace(), QuotedStrN(p.BlobTableName),
       p.Neni_v_DB ? 0 : 1, VyrazAutora(), QuotedStrN(VratHlasku(HlCislaVycerpana)), pomocnicek,
       QuotedStrN(UlozenyPopisek(p.Jmeno.substr(0, DelkaNazvu), p.JmenoTxt)), QuotedStrN(p.DefiniceView), defAttrs,
       QuotedStrN(Format(u"CREATE VIEW dbo.%s AS %s", {p.JmenoView, p.DefiniceView})),
       QuotedStrN(SkriptGrant(grView, u"dbo." + p.JmenoView)), PosunUzivatelskehoPrehledu, soudek, akce});
}

}  // namespace

void RegistracePrehledu(TSeznamyRegistraci& seznamy, const TAkcePrehleduSkript& akcePrehledu) {
  uint8_t prvni = 0;
  // Returns without a heading when PrvniIndexPrehledu gives no first index.
  if (!PrvniIndexPrehledu(prvni)) return;
  PridejNadpis(seznamy, VratHlasku(HlDefinovanePrehledy));
  const auto& prehledy = Declarations().GplgBrowse;
  const std::vector<std::vector<uint8_t>> clenove = ClenoveSoudku(prvni);
  // One column list is reused and emptied by UvolniSeznamDefinic before each overview, so an
  // overview without a main table gets DefAttrs NULL rather than the previous overview's columns.
  plat::TStringList sloupce(true);
  for (size_t i = prvni; i < prehledy.size(); ++i) {
    const TplgVychoziNastaveniBrowse& prehled = prehledy[i];
    if (!PlatiProInstalator(prehled.Legislativa)) continue;
    UvolniSeznamDefinic(sloupce);
    // When VratTabulku gives null the overview is still registered without columns; a main table
    // whose legislation does not apply skips the overview entirely.
    if (const TplgTabulkaDef* tabulka = VratTabulku(prehled.HlavniTabulka)) {
      if (!PlatiProInstalator(tabulka->Legislativa)) continue;
      SloupcePrehledu(prehled, *tabulka, sloupce);
    }
    // The index in GplgBrowse is what the folder positions and the actions callback are keyed by.
    const auto index = static_cast<uint8_t>(i);
    const String skript =
        SkriptPrehledu(prehled, DefAttrs(sloupce), SkriptSoudku(prehled, index, clenove), akcePrehledu(index));
    // The review entry shows the overview's declared name in full, not the 50-character stored
    // caption.
    PridejPolozku(seznamy, skript, u"$VIEW$", prehled.Jmeno);
  }
}

}  // namespace plg
