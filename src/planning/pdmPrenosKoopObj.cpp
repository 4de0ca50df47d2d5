/*
 * Implements the transfer command once in TdmPrenosKoopObj, and the four module classes differ
 * only in the arguments they pass to its constructor. A run goes through two host selection
 * dialogs: first the order, then its items, filtered by the order's numeric ID. The chosen item
 * IDs go into a temporary table. The procedure then runs through the stored command template with
 * the calling overview's current row ID, and the table is dropped afterwards.
 */
#include "src/planning/pdmPrenosKoopObj.h"

#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/planning/pdmTridy.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/runtime/TempTabulky.h"

namespace plg {

using plat::String;
using plat::Variant;

const TplgAkcePrehleduBaseClass TdmTabDokladyZbozi_134Trida = TridaAkci<TdmTabDokladyZbozi_134>();
const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_45Trida = TridaAkci<TdmTabPohybyZbozi_45>();
const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_74Trida = TridaAkci<TdmTabPohybyZbozi_74>();
const TplgAkcePrehleduBaseClass TdmTabOZTxtPol_1207Trida = TridaAkci<TdmTabOZTxtPol_1207>();

namespace {

constexpr int32_t kPrehledKoopObjednavek = 11143;
constexpr int32_t kPrehledPolozekKoopObjednavky = 11144;
constexpr int32_t kPolohaVyberu = 0;
constexpr char16_t kTempPrenos[] = u"#PrenosZPolKoopObj";
constexpr char16_t kProcedura[] = u"gep_PrenosZPolKoopObj";

// Each template leaves two of the three parameters null and puts the current row ID into the
// third. For example, with current ID 42, kPrikazPohybu becomes "exec dbo.gep_PrenosZPolKoopObj
// @IdOZTxtPol = null, @IdPohybSrc = 42, @IdDoklad = null".
constexpr char16_t kPrikazDokladu[] = u"exec dbo.%s @IdOZTxtPol = null, @IdPohybSrc = null, @IdDoklad = %d";
constexpr char16_t kPrikazPohybu[] = u"exec dbo.%s @IdOZTxtPol = null, @IdPohybSrc = %d, @IdDoklad = null";
constexpr char16_t kPrikazTxtPolozky[] = u"exec dbo.%s @IdOZTxtPol = %d, @IdPohybSrc = null, @IdDoklad = null";

// A selection that returns true but leaves the key Null or Empty counts as no choice.
bool MaKlic(const Variant& klic) { return !plat::VarIsNull(klic) && !plat::VarIsEmpty(klic); }

// The chosen order's key goes into the filter of the next dialog, which the
// host puts into SQL: one whole number and nothing else.
int32_t IDObjednavky(const Variant& klic) {
  // A key that splits into no items or into several raises EConvertError with the key in its text,
  // before the items dialog opens.
  const std::vector<String> polozky = PolozkySeznamuID(plat::VarToStr(klic));
  if (polozky.size() != 1) throw plat::EConvertError(u"'" + plat::VarToStr(klic) + u"' není platné ID záznamu");
  return plat::StrToInt(polozky.front());
}

}  // namespace

// The command is registered under the subclass's GUID in the group Kooperace; the lambda holds
// this, so the command runs on this object.
TdmPrenosKoopObj::TdmPrenosKoopObj(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass,
                                   const String& guid, plat::StringView prikaz)
    : TplgAkcePrehledu_Lumbra(tarvos, browse, editorClass), FPrikaz(prikaz) {
  PridejAkci(u"ActionImportPolKoopObj2PoloFaP", u"Přenos položek koop. obj. do položek FaP…",
             [this] { ActionImportPolKoopObj2PoloFaPExecute(); }, guid, u"Kooperace");
}

// A confirmed choice of no items still runs the procedure, over an empty
// table. A failing procedure leaves the table on the connection; its next use
// empties it first.
void TdmPrenosKoopObj::ActionImportPolKoopObj2PoloFaPExecute() {
  Variant objednavka = plat::Null();
  if (!Tarvos().SelectFromBrowse(kPrehledKoopObjednavek, u"ID", objednavka, u"Kooperační objednávka") ||
      !MaKlic(objednavka))
    return;
  Variant polozky = plat::Null();
  Variant nepouzita = plat::Null();
  // The filter needs the numeric order ID, so a malformed key stops the command here with an
  // exception. nepouzita receives the second output and is never read.
  if (!Tarvos().SelectFromBrowseEx(kPrehledPolozekKoopObjednavky, u"ID", String(), polozky, nepouzita,
                                   plat::Format(u"TabPolKoopObj.IDObjednavky = %d", {IDObjednavky(objednavka)}),
                                   u"Položky kooperační objednávky", true, false, kPolohaVyberu))
    return;
  NaplnTempTabulku(Tarvos(), plat::VarToStr(polozky), kTempPrenos);
  // The current row is read only now, after both dialogs. Its ID fills the %d of FPrikaz, and the
  // procedure name fills the %s.
  Tarvos().ExecSql(plat::Format(FPrikaz, {kProcedura, VratAktualniID(Tarvos())}));
  ZrusTempTabulku(Tarvos(), kTempPrenos);
}

TdmTabDokladyZbozi_134::TdmTabDokladyZbozi_134(const plg::Tarvos& tarvos, TplgBrowse browse,
                                               const TplgEditorClass* editorClass)
    : TdmPrenosKoopObj(tarvos, browse, editorClass, u"{9879A33D-D22F-4D90-9B3B-748057F0994C}", kPrikazDokladu) {}

TdmTabPohybyZbozi_45::TdmTabPohybyZbozi_45(const plg::Tarvos& tarvos, TplgBrowse browse,
                                           const TplgEditorClass* editorClass)
    : TdmPrenosKoopObj(tarvos, browse, editorClass, u"{96DADC5C-DE88-4223-B12D-C06EEDC62DEA}", kPrikazPohybu) {}

TdmTabPohybyZbozi_74::TdmTabPohybyZbozi_74(const plg::Tarvos& tarvos, TplgBrowse browse,
                                           const TplgEditorClass* editorClass)
    : TdmPrenosKoopObj(tarvos, browse, editorClass, u"{1772087F-273C-4FBF-8824-A523F1424D4B}", kPrikazPohybu) {}

TdmTabOZTxtPol_1207::TdmTabOZTxtPol_1207(const plg::Tarvos& tarvos, TplgBrowse browse,
                                         const TplgEditorClass* editorClass)
    : TdmPrenosKoopObj(tarvos, browse, editorClass, u"{8031A7EB-010B-487B-82BF-36BADCD15678}", kPrikazTxtPolozky) {}

}  // namespace plg
