// The commands of the actions classes in the host's command table: the script
// of one class, and the transaction around it for the host overviews that the
// plug-in serves.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/actions/plgAkce.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/Registrace.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

constexpr TplgTxt HlExterniAkce = 89;
constexpr TplgTxt HlAkceProPrehled = 90;
constexpr size_t DelkaNapovedy = 255;
constexpr char16_t OddelovacMenu = u'-';

// HotKey 0 becomes SQL NULL, which the UPDATE's ISNULL(...,HotKey) turns into keeping the stored
// key and the INSERT's ISNULL(...,0) into 0.
String HotKeyDoSkriptu(int32_t hotKey) { return hotKey == 0 ? String(u"NULL") : plat::IntToStr(hotKey); }

String PopisekAkce(const TplgAkctionContainer& akce) {
  String popisek = UlozenyPopisek(akce.Nazev, akce.NazevTxt);
  // A command flagged to follow a menu separator gets one '-' in front; a caption that already
  // starts with '-' is left as it is.
  if (akce.PridatOddelovacMenu && !popisek.starts_with(OddelovacMenu)) popisek.insert(0, 1, OddelovacMenu);
  return popisek;
}

// The parameters a new row gets, and the fragment that updates them in an
// existing row (only when they are written on every update).
void ParametryAkce(const TplgAkctionContainer& akce, String& vlozene, String& zmena) {
  // kzpNikdy leaves a new row's Parametry empty; any other setting writes the parameters on
  // insert.
  vlozene = akce.KdyZapsatParametry == kzpNikdy ? String() : akce.Parametry;
  // Only kzpInsertUpdate also rewrites them on update; the trailing CR keeps the fragment apart
  // from the WHERE that follows it in the format.
  zmena = akce.KdyZapsatParametry == kzpInsertUpdate ? u",Parametry=" + QuotedStrN(akce.Parametry) + u"\r"
                                                     : String();
}

// Appends one command's upsert to `skript`, the text built so far, which fills the first %s; the
// calls chain into the whole class script.
String RegistraceJedneAkce(const String& skript, const TplgAkctionContainer& akce, int32_t poradi) {
  String vlozene;
  String zmena;
  ParametryAkce(akce, vlozene, zmena);
  const TPluginKonfig& konfig = PluginKonfig();
  // The VALUES line reuses arguments by index: %2:s is the caption again, the specifiers after it
  // take arguments 3 to 9 in order, and %11:s is the inserted parameters. Argument 10, the update
  // fragment, is used only in the UPDATE. UP is the plug-in's system name and class name joined by
  // a dot, and the help text is cut to 255 characters before it is quoted.
  return Format(Radky({u"%s",
                       u"SET @GUID = CAST(CAST(%s AS uniqueidentifier) AS BINARY(16))",
                       u"IF EXISTS(SELECT*FROM TabExtKom WHERE GUID = @GUID)",
                       u"UPDATE TabExtKom SET",
                       u"Typ=3,",
                       u"IdBrowse=@Cislo,",
                       u"Popis=%s,",
                       u"UP=%s,",
                       u"ParamTv=0,",
                       u"HotKey=ISNULL(%s,HotKey),",
                       u"Skupina=%s,",
                       u"NazevPodmenu=%s,",
                       u"PoradiVPodmenu=%d,",
                       u"DatZmeny=@DatPorizeni,",
                       u"Zmenil=@Autor,",
                       u"Napoveda=%s,",
                       u"VerejnaAkce=%d",
                       u"%sWHERE GUID = @GUID",
                       u"ELSE",
                       u"INSERT TabExtKom(Typ,IdBrowse,GUID,Popis,UP,ParamTv,HotKey,",
                       u"Skupina,NazevPodmenu,PoradiVPodmenu,DatPorizeni,Autor,Napoveda,VerejnaAkce,Parametry)",
                       u"VALUES(3,@Cislo,@GUID,%2:s,%s,0,ISNULL(%s,0),%s,%s,%d,@DatPorizeni,@Autor,%s,%d,%11:s)",
                       u"IF @@ERROR<>0 GOTO CHYBAROLLBACK"}),
                {skript, QuotedStrN(akce.GUID), QuotedStrN(PopisekAkce(akce)),
                 QuotedStrN(konfig.PluginSystemoveJmeno() + u"." + konfig.PluginClassName()),
                 HotKeyDoSkriptu(akce.HotKey), SkupinaRegistrace(),
                 QuotedStrN(UlozenyPopisek(akce.NazevPodmenu, akce.NazevPodmenuTxt)), poradi,
                 QuotedStrN(UlozenyPopisek(akce.Napoveda, akce.NapovedaTxt).substr(0, DelkaNapovedy)),
                 akce.Verejna ? 1 : 0, zmena, QuotedStrN(vlozene)});
}

}  // namespace

String SkriptRegistraceAkci(const Tarvos& tarvos, const plat::TStringList& seznamAkci, const String& tridaJmeno) {
  String skript;
  for (int i = 0; i < seznamAkci.Count(); ++i) {
    const auto& akce = *static_cast<const TplgAkctionContainer*>(seznamAkci.Objects(i));
    KontrolujGUIDExtAkce(akce.GUID, akce.NazevSys, tridaJmeno);
    // PoradiVPodmenu is the position in the list counted from 1, so the list order sets the
    // submenu order; KontrolujGUIDExtAkce runs for each command before its text is added.
    skript = RegistraceJedneAkce(skript, akce, i + 1);
  }
  return skript;
}

void RegistraceAkciHostitele(TSeznamyRegistraci& seznamy, const TExtAkceSkript& extAkce) {
  // VratExtAkci is read from index 1 up to its first null, so with no entry 1 there is no heading
  // and no loop.
  if (VratExtAkci(1) == nullptr) return;
  PridejNadpis(seznamy, VratHlasku(HlExterniAkce));
  for (int32_t i = 1; const TplgExtAkceDef* definice = VratExtAkci(i); ++i) {
    // An entry with BrowseID 0, or whose legislation does not apply, is skipped; the heading stays
    // even when every entry is skipped.
    if (definice->BrowseID == 0 || !PlatiProInstalator(definice->Legislativa)) continue;
    // Wraps the class script from extAkce in a transaction and supplies @Cislo (the host
    // overview's number), @DatPorizeni, @Autor, the @GUID variable and the CHYBAROLLBACK label
    // that SkriptRegistraceAkci's text relies on.
    const String skript = Format(Radky({u"DECLARE @Cislo INT, @GUID BINARY(16), @DatPorizeni DATETIME, @Autor NVARCHAR(128)",
                                        u"SET @Cislo = %d",
                                        u"SET @DatPorizeni = GETDATE()",
                                        u"SET @Autor = %s",
                                        u"BEGIN TRANSACTION",
                                        u"%s",
                                        u"COMMIT",
                                        u"RETURN",
                                        u"CHYBAROLLBACK:",
                                        u"ROLLBACK"}),
                                 {definice->BrowseID, VyrazAutora(), extAkce(definice->BrowseID)});
    // The review entry is the HlAkceProPrehled message formatted with the entry's BrowseID.
    PridejPolozku(seznamy, skript, u"$AKCE$", Format(VratHlasku(HlAkceProPrehled), {definice->BrowseID}));
  }
}

}  // namespace plg
