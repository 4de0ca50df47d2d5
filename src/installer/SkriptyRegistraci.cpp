/*
 * Shared helpers of the registration steps: the author expression and group literal of their
 * scripts, the yes-no letters, and the two list writers. Each writer adds one entry to the script
 * list and one to the display list.
 */
#include "src/installer/SkriptyRegistraci.h"

#include "platform/core/Format.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {
// The host's column of the group is that wide.
constexpr size_t DelkaSkupiny = 30;
}  // namespace

String VyrazAutora() {
  // The expression joins the quoted system name, " (", the server's SUSER_SNAME() and ")", so the
  // server evaluates it when the script runs.
  return Format(u"%s+%s+SUSER_SNAME()+%s",
                {QuotedStrN(PluginKonfig().PluginSystemoveJmeno()), QuotedStrN(u" ("), QuotedStrN(u")")});
}

// substr keeps a shorter public name whole.
String SkupinaPluginu() { return QuotedStrN(PluginKonfig().PluginVerejneJmeno().substr(0, DelkaSkupiny)); }

String AnoNe(bool hodnota) { return hodnota ? u"A" : u"N"; }

void PridejNadpis(plat::TStringList& Skripty, plat::TStringList& Zobrazeni, StringView Nadpis) {
  Skripty.Add(Format(u"/* %s */", {Nadpis}));
  // The "$INFO$" marker at the end of a heading line stands where an item's own marker would be.
  Zobrazeni.Add(Format(u"*** %s ***$INFO$", {Nadpis}));
}

void PridejPolozku(plat::TStringList& Skripty, plat::TStringList& Zobrazeni, StringView Skript, StringView Znacka,
                   StringView Popis) {
  Skripty.Add(Format(u"/* %s */\r%s", {Popis, Skript}));
  // The marker follows the caption directly, with no separator.
  Zobrazeni.Add(String(Popis) + String(Znacka));
}

}  // namespace plg
