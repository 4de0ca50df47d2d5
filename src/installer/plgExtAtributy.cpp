/*
 * Builds one SQL batch for each external attribute declaration valid for the installer's
 * legislation. Unless the editor is user-defined, the batch calls the host's hp_ExterniTabulka to
 * create the column, then updates or inserts the attribute's TabUzivAtr row, all in one
 * transaction that rolls back on error. SkriptExtAtributu settles the declaration, derives the
 * column type, the editor fields and the optional-column fragments, and fills a positional
 * template. The optional columns are probed once per step through ZjistiVolitelneSloupce.
 * KrokExterniAtributy gathers the scripts into review lists for the caller's zobraz callback and
 * queues attributes browsed through an overview for a later step.
 */
#include "src/installer/plgExtAtributy.h"

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr TplgTxt HlaskaExterniAtributy = 92;
constexpr TplgTxt HlaskaExtAtribut = 93;
// Marker passed with each script to PridejPolozku.
constexpr StringView ZnackaExtAtributu = u"$EXATR$";
constexpr StringView TabulkaUzivAtr = u"TabUzivAtr";
// The unquoted SQL literal, used as the default of optional editor fields.
constexpr StringView Null = u"NULL";
// What the host's editor column holds for an editor without an attribute of its own.
constexpr StringView DveApostrofy = u"''";
// A declared length of -1 selects MAX.
constexpr int32_t DelkaMax = -1;
// ExtEd_Poradi below this is raised to it by UpravExtAtribut.
constexpr int32_t PrvniPoradi = 1;

// The host's codes of the built-in editors in ExtEd_BrowseID.
constexpr StringView BrowseMemo = u"-1";
constexpr StringView BrowseComboBox = u"0";
constexpr StringView BrowseDatum = u"-2";
constexpr StringView BrowseCas = u"-3";
constexpr StringView BrowseSoubor = u"-4";
constexpr StringView BrowseAdresar = u"-5";
constexpr StringView BrowseKalkulacka = u"-6";

// The three fragments of an optional column: UPDATE list, INSERT columns, VALUES.
struct TFragmenty {
  String Update;
  String Sloupce;
  String Hodnoty;
};

struct TTypExtAtributu {
  String Sloupec;  // what the host's procedure creates
  String Ulozeny;  // what TabUzivAtr keeps
};

// The defaults describe a non-user-defined editor with no definition, browse or condition;
// EditorExtAtributu sets Atr in every branch.
struct TEditorExtAtributu {
  int Externi = 1;
  String DefiniceAtr{Null};
  String BrowseID{Null};
  String Atr;
  String Podminka{Null};
};

// Empty text is stored as SQL NULL, not as an empty string.
String QuotedNeboNull(StringView text) { return text.empty() ? String(Null) : QuotedStrN(text); }

// For the %d placeholders of BIT columns.
int Bit(bool hodnota) { return hodnota ? 1 : 0; }

// Example with type text T: length 50 gives column "T(50)" and stored "T", while length -1 gives
// "T(MAX)" for both. A type without a length keeps its text.
TTypExtAtributu TypExtAtributu(TplgTypAtributu typ, int32_t delka) {
  const String& t = GplgDefTypu.at(typ).T;
  if (JeTypSDelkou(typ)) {
    if (delka == DelkaMax) {
      const String max = Format(u"%s(%s)", {t, u"MAX"});
      return {max, max};
    }
    return {Format(u"%s(%d)", {t, delka}), t};
  }
  // Whatever precision the declaration names, the host keeps one numeric type.
  if (t == u"NUMERIC") return {Format(u"%s(19,6)", {t}), t};
  return {t, t};
}

// With Editovatelny at vDefault, editability follows Verejny. The four combinations of public and
// editable map to A, V, E and N.
String VerejnyAtr(const TplgExterniAtribut& a) {
  const bool editovatelny = a.Editovatelny == vDefault ? a.Verejny : a.Editovatelny == vTrue;
  if (a.Verejny) return editovatelny ? u"A" : u"V";
  return editovatelny ? u"E" : u"N";
}

// A type without a built-in editor gets NULL.
StringView BrowseVestavenehoEditoru(TplgTypExtAtr typ) {
  switch (typ) {
    case eaMemo: return BrowseMemo;
    case eaComboBox: return BrowseComboBox;
    case eaDateTime: return BrowseDatum;
    case eaTime: return BrowseCas;
    case eaFile: return BrowseSoubor;
    case eaDirectory: return BrowseAdresar;
    case eaCalcEdit: return BrowseKalkulacka;
    default: return Null;
  }
}

// A user-defined editor has Externi 0, so no column is created; its definition comes from
// ExtEd_Atr, and BrowseID and the condition stay NULL. A browse gets its numeric id, or NULL when
// it names an overview, which KrokExterniAtributy queues. The other types get a built-in code. An
// empty ExtEd_Atr is stored as the two-apostrophe text.
TEditorExtAtributu EditorExtAtributu(const TplgExterniAtribut& a) {
  TEditorExtAtributu e;
  if (a.TypExtAtr == eaUserDef) {
    e.Externi = 0;
    e.DefiniceAtr = QuotedStrN(a.ExtEd_Atr);
    e.Atr = QuotedStrN(DveApostrofy);
    return e;
  }
  if (a.TypExtAtr == eaBrowse) {
    e.BrowseID = a.ExtEd_BrowseDPSN.empty() ? plat::IntToStr(a.ExtEd_BrowseID) : String(Null);
  } else {
    e.BrowseID = BrowseVestavenehoEditoru(a.TypExtAtr);
  }
  e.Atr = QuotedStrN(a.ExtEd_Atr.empty() ? DveApostrofy : StringView(a.ExtEd_Atr));
  e.Podminka = QuotedNeboNull(a.ExtEd_Podminka);
  return e;
}

// A column the host lacks gives three empty strings, so its template placeholders produce nothing.
// The same arguments feed the UPDATE and VALUES parts.
TFragmenty Fragmenty(bool existuje, StringView update, StringView sloupce, StringView hodnoty,
                     std::initializer_list<plat::FormatArg> argumenty) {
  if (!existuje) return {};
  return {Format(update, argumenty), String(sloupce), Format(hodnoty, argumenty)};
}

// Built once. The indexed placeholders reuse an argument: %2:s is the table name in every WHERE,
// %5:s the public name, 28–36 the optional-column fragments and 37 the picture flag. Argument 4,
// the column type, appears only in the EXEC. The argument list in SkriptExtAtributu must stay in
// step with this order. An error after the EXEC or after the UPDATE or INSERT jumps to the
// rollback, and RETURN keeps the committed path from reaching it.
const String& SablonaExtAtributu() {
  static const String sablona = Radky({
      u"BEGIN TRANSACTION",
      u"DECLARE @Externi BIT, @DatPorizeni DATETIME, @Autor NVARCHAR(128)",
      u"SET @Externi = %d",
      u"SET @DatPorizeni = GETDATE()",
      u"SET @Autor = %s",
      u"IF @Externi = 1",
      u"BEGIN",
      u"EXEC dbo.hp_ExterniTabulka %s,%s,%s",
      u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
      u"END",
      u"IF EXISTS(SELECT*FROM TabUzivAtr WHERE NazevTabulkySys=%2:s AND NazevAtrSys=%s)",
      u"UPDATE TabUzivAtr SET",
      u"NazevAtrVer=%5:s,",
      u"NazevAtrVerZkr=%s,",
      u"TypAtr=%s,",
      u"MaskaAtr=%s,",
      u"VerejnyAtr=%s,",
      u"SirkaSloupceAtr=%d,",
      u"SumovatAtr=%s,",
      u"PoznamkaAtr=%s,",
      u"DefiniceAtr=%s,",
      u"ExtEd_BrowseID=%s,",
      u"ExtEd_Atr=%s,",
      u"ExtEd_PrimaEditace=%d,",
      u"ExtEd_Zalozka=%s,",
      u"ExtEd_Poradi=%d,",
      u"Skupina=%s,",
      u"ExtEd_Podminka=%s,",
      u"ProcPruhAtr=%d,",
      u"BarvaAtr=%d,",
      u"KonverzeAtr=%s,",
      u"TiskAtr=%s,",
      u"BublinaAtr=%s,",
      u"StavAtr=%d,",
      u"Kopirovat=%d",
      u"%s",
      u"%31:s",
      u"%34:s",
      u",Obrazek=%37:d",
      u"WHERE NazevTabulkySys=%2:s AND NazevAtrSys=%s",
      u"ELSE",
      u"INSERT TabUzivAtr(Externi, NazevTabulkySys, NazevAtrSys, NazevAtrVer, NazevAtrVerZkr,",
      u"TypAtr, MaskaAtr, VerejnyAtr, SirkaSloupceAtr, SumovatAtr, PoznamkaAtr,",
      u"DefiniceAtr, ExtEd_BrowseID, ExtEd_Atr, ExtEd_PrimaEditace,",
      u"ExtEd_Zalozka, ExtEd_Poradi, Skupina, ExtEd_Podminka, ProcPruhAtr,",
      u"BarvaAtr, KonverzeAtr, TiskAtr, BublinaAtr,StavAtr,Kopirovat%29:s%32:s%35:s,Obrazek)",
      u"VALUES(@Externi,%2:s,%s,%5:s,%s,%s,%s,%s,%d,%s,%s,%s,%s,%s,%d,%s,%d,%s,%s,%d,%d,%s,%s,%s,%d,%d%30:s%33:s%36:s,%d)",
      u"IF @@ERROR<>0 GOTO CHYBAROLLBACK",
      u"COMMIT",
      u"RETURN",
      u"CHYBAROLLBACK:",
      u"ROLLBACK",
  });
  return sablona;
}

void UpravExtAtribut(TplgExterniAtribut& a) {
  if (a.TypExtAtr == eaUserDef) a.ExtEd_PrimaEditace = false;
  if (a.ExtEd_Poradi < PrvniPoradi) a.ExtEd_Poradi = PrvniPoradi;
}

}  // namespace

// Three catalog probes per call; KrokExterniAtributy calls it once for all attributes.
TVolitelneSloupceUzivAtr ZjistiVolitelneSloupce(const Tarvos& tarvos) {
  const String tabulka(TabulkaUzivAtr);
  return {.HromadneZmenyAtr = ExistujeSloupec(tarvos, tabulka, u"HromadneZmenyAtr"),
          .GenerujVazbu = ExistujeSloupec(tarvos, tabulka, u"GenerujVazbu"),
          .JeKonverzeSQLSkript = ExistujeSloupec(tarvos, tabulka, u"JeKonverzeSQLSkript")};
}

String SkriptExtAtributu(TplgExterniAtribut& a, const TVolitelneSloupceUzivAtr& sloupce) {
  // Runs first, because the arguments below read the settled ExtEd_PrimaEditace and ExtEd_Poradi.
  UpravExtAtribut(a);
  const TTypExtAtributu typ = TypExtAtributu(a.Typ, a.Delka);
  const TEditorExtAtributu editor = EditorExtAtributu(a);
  const TFragmenty hromadne =
      Fragmenty(sloupce.HromadneZmenyAtr, u",HromadneZmenyAtr=%d", u",HromadneZmenyAtr", u",%d",
                {Bit(a.HromadneZmenyAtr)});
  const TFragmenty vazba = Fragmenty(
      sloupce.GenerujVazbu,
      u",GenerujVazbu=%d,VazbaTypCizi=%d,VazbaNazevCizi=%s,VazbaNazevCiziSys=%s,VazbaTypMoje=%d,VazbaNazevMoje=%s,"
      u"VazbaNazevMojeSys=%s",
      u",GenerujVazbu,VazbaTypCizi,VazbaNazevCizi,VazbaNazevCiziSys,VazbaTypMoje,VazbaNazevMoje,VazbaNazevMojeSys",
      u",%d,%d,%s,%s,%d,%s,%s",
      {Bit(a.GenerujVazbu), static_cast<int>(a.VazbaTypCizi), QuotedStrN(a.VazbaNazevCizi),
       QuotedStrN(a.VazbaNazevCiziSys), static_cast<int>(a.VazbaTypMoje), QuotedStrN(a.VazbaNazevMoje),
       QuotedStrN(a.VazbaNazevMojeSys)});
  const TFragmenty konverze = Fragmenty(sloupce.JeKonverzeSQLSkript, u",JeKonverzeSQLSkript=%d",
                                        u",JeKonverzeSQLSkript", u",%d", {Bit(a.JeKonverzeSQLSkript)});
  // Without a tooltip, NULL is stored; otherwise the stored label text is quoted.
  const String bublina = a.Bublina.empty() ? String(Null) : QuotedStrN(UlozenyPopisek(a.Bublina, a.BublinaTxt));
  return Format(SablonaExtAtributu(),
                {editor.Externi,
                 VyrazAutora(),
                 QuotedStrN(a.JmenoTabulky),
                 QuotedStrN(a.JmenoSys),
                 QuotedStrN(typ.Sloupec),
                 QuotedStrN(UlozenyPopisek(a.JmenoVerejne, a.JmenoVerejneTxt)),
                 QuotedStrN(UlozenyPopisek(a.JmenoVerejneZkr, a.JmenoVerejneZkrTxt)),
                 QuotedStrN(typ.Ulozeny),
                 QuotedStrN(a.MaskaDisplay),
                 QuotedStrN(VerejnyAtr(a)),
                 static_cast<int>(a.SirkaSloupce),
                 QuotedStrN(AnoNe(a.Sumovat)),
                 QuotedNeboNull(a.Poznamka),
                 editor.DefiniceAtr,
                 editor.BrowseID,
                 editor.Atr,
                 Bit(a.ExtEd_PrimaEditace),
                 QuotedStrN(UlozenyPopisek(a.ExtEd_Zalozka, a.ExtEd_ZalozkaTxt)),
                 a.ExtEd_Poradi,
                 SkupinaRegistrace(),
                 editor.Podminka,
                 Bit(a.ProcentniPruh),
                 Bit(a.Barva),
                 QuotedStrN(UlozenyPopisek(a.Konverze, a.KonverzeTxt)),
                 QuotedStrN(AnoNe(a.Tisknout)),
                 bublina,
                 Bit(a.StavAtr),
                 Bit(a.Kopirovat),
                 hromadne.Update,
                 hromadne.Sloupce,
                 hromadne.Hodnoty,
                 vazba.Update,
                 vazba.Sloupce,
                 vazba.Hodnoty,
                 konverze.Update,
                 konverze.Sloupce,
                 konverze.Hodnoty,
                 Bit(a.Obrazek)});
}

// With no attribute at index 1 it succeeds without touching the host. The loop stops at the first
// missing index, and declarations for another legislation are skipped without a script.
bool KrokExterniAtributy(const Tarvos& tarvos, std::vector<TplgDPSNExtAttr>& FDPSN_ExtAttrs,
                         const TZobrazeniRegistraci& zobraz) {
  constexpr int32_t Prvni = 1;
  if (VratExtAtribut(Prvni) == nullptr) return true;
  const TVolitelneSloupceUzivAtr sloupce = ZjistiVolitelneSloupce(tarvos);
  TSeznamyRegistraci seznamy;
  PridejNadpis(seznamy, VratHlasku(HlaskaExterniAtributy));
  for (int32_t i = Prvni; TplgExterniAtribut* a = VratExtAtribut(i); ++i) {
    if (!PlatiProInstalator(a->Legislativa)) continue;
    const String skript = SkriptExtAtributu(*a, sloupce);
    if (a->TypExtAtr == eaBrowse && !a->ExtEd_BrowseDPSN.empty()) {
      FDPSN_ExtAttrs.push_back({a->JmenoTabulky, a->JmenoSys, a->ExtEd_BrowseDPSN});
    }
    PridejPolozku(seznamy, skript, ZnackaExtAtributu,
                  Format(VratHlasku(HlaskaExtAtribut), {a->JmenoTabulky, a->JmenoSys}));
  }
  // If every declaration was skipped, there is nothing to review, and the step succeeds.
  return seznamy.Skripty.Count() == 0 || zobraz(seznamy.Zobrazeni, seznamy.Skripty);
}

}  // namespace plg
