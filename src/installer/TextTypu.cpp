/*
 * Builds a column's type text from its type name, length, precision, scale, identity text and
 * nullability; TextTypuAtributu takes these from the type table and the column's declaration. An
 * identity text that does not begin with IDENTITY shows a message, stops the plug-in and throws
 * EChybaDefinice.
 */
#include "src/installer/TextTypu.h"

#include "platform/core/SysUtils.h"
#include "platform/win/MessageBox.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgKontrola.h"
#include "src/runtime/PluginStop.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView PodtypIdentity = u"IDENTITY";
constexpr StringView NepokrytyPodtyp = u"Nepokrytý podtyp atributu (unita plgInstalace) !";

// The message comes first, then the plug-in stops, and the throw then leaves the caller.
[[noreturn]] void NepokrytyPodtypAtributu() {
  plat::MessageBox(0, String(NepokrytyPodtyp), u"Ladit", plat::MB_OK);
  ZastavPluginBezHlaseni();
  throw EChybaDefinice(String(NepokrytyPodtyp));
}

}  // namespace

String TextTypu(StringView typ, StringView identita, StringView delka, StringView presnost, StringView meritko,
                bool nullable) {
  const String nazev = plat::UpperCase(typ);
  String text;
  if (nazev.find(u"CHAR") != String::npos || nazev.find(u"BINARY") != String::npos) {
    // Any type whose name contains CHAR or BINARY takes its length, and -1 turns into MAX:
    // NVARCHAR with length -1 gives NVARCHAR(MAX).
    text = plat::StringReplace(nazev + u"(" + String(delka) + u")", u"-1", u"MAX", plat::rfReplaceAll);
  } else {
    // Only NUMERIC carries precision and scale, e.g. NUMERIC(19,6); other non-character types stay
    // bare, and character types never reach this branch.
    text = nazev == u"NUMERIC" ? nazev + u"(" + String(presnost) + u"," + String(meritko) + u")" : nazev;
    if (!identita.empty()) {
      const String identity = plat::UpperCase(identita);
      if (!identity.starts_with(PodtypIdentity)) NepokrytyPodtypAtributu();
      text += u" " + identity;
    }
  }
  return text + (nullable ? u" NULL" : u" NOT NULL");
}

String TextTypuAtributu(const TplgAtributTabulky& atribut) {
  const TplgDefTypu& typ = GplgDefTypu.at(atribut.Typ);
  // Only identity-subtype types get an identity text: the subtype's text followed by (1,1).
  const String identita = typ.X == ptaIdentity ? GplgTextPodtypu[ptaIdentity] + u"(1,1)" : String();
  return TextTypu(typ.T, identita, plat::IntToStr(atribut.Delka), plat::IntToStr(typ.P), plat::IntToStr(typ.S),
                  atribut.NULL_ == nNULL);
}

}  // namespace plg
