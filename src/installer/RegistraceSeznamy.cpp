/*
 * Fills the two registration lists side by side: each heading or item adds one script to Skripty
 * and one line to Zobrazeni, so entry n of one list belongs to entry n of the other. It also
 * builds the author expression, the group literal, the stored caption and the yes-no letter that
 * the registration scripts share.
 */
#include "platform/core/Format.h"
#include "src/installer/Registrace.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

void PridejNadpis(TSeznamyRegistraci& seznamy, StringView nadpis) {
  seznamy.Skripty.Add(Format(u"/* %s */", {nadpis}));
  seznamy.Zobrazeni.Add(Format(u"*** %s ***$INFO$", {nadpis}));
}

void PridejPolozku(TSeznamyRegistraci& seznamy, StringView skript, StringView znacka, StringView popis) {
  // The "\r" puts the naming comment on its own line ahead of the script.
  seznamy.Skripty.Add(Format(u"/* %s */\r%s", {popis, skript}));
  seznamy.Zobrazeni.Add(String(popis) + String(znacka));
}

String VyrazAutora() {
  return Format(u"%s+%s+SUSER_SNAME()+%s",
                {QuotedStrN(PluginKonfig().PluginSystemoveJmeno()), QuotedStrN(u" ("), QuotedStrN(u")")});
}

// substr leaves a public name shorter than DelkaSkupiny whole.
String SkupinaRegistrace() { return QuotedStrN(PluginKonfig().PluginVerejneJmeno().substr(0, DelkaSkupiny)); }

// Returns the message's GUID when it has one, so the stored caption is the GUID and not the text.
String UlozenyPopisek(StringView text, TplgTxt hlaska) { return VratGUIDHlasky(hlaska, text); }

String AnoNe(bool hodnota) { return hodnota ? u"A" : u"N"; }

}  // namespace plg
