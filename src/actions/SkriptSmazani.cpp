/*
 * Builds the T-SQL text that deletes one record of a plug-in table by ID, using the table's
 * definition. The script first sets @ID from a %s that the caller fills. It may then refuse a
 * record blocked in the editor. After that it either deletes directly or, when the table has
 * before-delete trigger text, runs that text and the delete in one transaction that rolls back on
 * error. The table name, the message and the trigger text are doubled with ProFormat before
 * insertion, so the caller's Format leaves them intact.
 */
#include "src/actions/SkriptSmazani.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr TplgTxt kHlaskaBlokovanyZaznam = 121;

// A text that must come out of the caller's Format unchanged.
String ProFormat(StringView text) { return plat::StringReplace(text, u"%", u"%%", plat::rfReplaceAll); }

const TplgTabulkaDef& DefiniceTabulky(TplgTabulka tabulka) {
  const TplgTabulkaDef* def = VratTabulku(tabulka);
  if (def == nullptr) {
    throw plat::Exception(plat::Format(u"Tabulka %d pluginu není definována", {static_cast<int>(tabulka)}));
  }
  return *def;
}

String StrazBlokovani(TplgTabulka tabulka, const String& jmeno) {
  if (NajdiAtribut(tabulka, u"BlokovaniEditoru") == nullptr) return String();
  // RAISERROR reads its message as a format of its own: a "%" there is doubled too.
  const String zprava = QuotedStrN(ProFormat(VratHlasku(kHlaskaBlokovanyZaznam)));
  // The message is doubled once more when it is inserted here. A single "%" in the catalogue text
  // therefore reaches the caller's Format as "%%%%", leaves it as "%%", and RAISERROR prints "%".
  return plat::Format(
      u"IF EXISTS(SELECT*FROM %s WHERE ID=@ID AND BlokovaniEditoru IS NOT NULL)\r"
      u"BEGIN\rRAISERROR(%s, 16, 1)\rRETURN\rEND\r",
      {jmeno, ProFormat(zprava)});
}

String SmazaniVTransakci(const String& zacatek, const String& trigger, const String& jmeno) {
  // @Mazat starts at 1, so the trigger text can set it to 0 to skip the delete while still
  // committing. Any @@ERROR after the trigger or after the delete jumps to the rollback label.
  return plat::Format(
      u"%s\rDECLARE @Mazat BIT\rSET @Mazat = 1\rBEGIN TRANSACTION\r%s\r"
      u"IF @@ERROR <> 0 GOTO CHYBAROLLBACK\rIF @Mazat = 1\rBEGIN\rDELETE %s WHERE ID=@ID\r"
      u"IF @@ERROR <> 0 GOTO CHYBAROLLBACK\rEND\rIF @@TRANCOUNT <> 0 COMMIT\rRETURN\r"
      u"CHYBAROLLBACK:\rIF @@TRANCOUNT <> 0 ROLLBACK",
      {zacatek, ProFormat(trigger), jmeno});
}

}  // namespace

String SkriptSmazaniZaznamu(TplgTabulka tabulka, bool kontrolaBlokovani) {
  const TplgTabulkaDef& def = DefiniceTabulky(tabulka);
  const String jmeno = ProFormat(def.JmenoSys);
  const String straz = kontrolaBlokovani ? StrazBlokovani(tabulka, jmeno) : String();
  // This %s is the one placeholder left for the caller, so it is not doubled, unlike jmeno.
  const String zacatek = u"DECLARE @ID INT\rSET @ID = %s\r" + straz;
  if (!def.TriggerBeforeDelete.empty()) return SmazaniVTransakci(zacatek, def.TriggerBeforeDelete, jmeno);
  return zacatek + u"\rDELETE " + jmeno + u" WHERE ID=@ID";
}

}  // namespace plg
