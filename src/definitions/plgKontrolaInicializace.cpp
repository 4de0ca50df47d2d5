/*
 * Per-item checks that the initialization calls while completing tables, columns, overviews and
 * relations. Each function checks one item, reports through ChybaDefinice and keeps no state
 * between calls. KontrolujAtribut splits a column's check into name, type and length, run in that
 * order.
 */
#include "src/definitions/plgKontrolaInicializace.h"

#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/definitions/plgLookups.h"
#include "src/definitions/plgTypeGroups.h"
#include "src/runtime/Identifikator.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// The installer creates [N][VAR]CHAR and [VAR]BINARY columns of at most this
// length or MAX.
constexpr int MaxDelkaSloupce = 255;
// Limits set by the host's columns for the translated overview caption and the relation captions.
constexpr std::size_t MaxDelkaJmenaPrehledu = 50;
constexpr std::size_t MaxDelkaNazvuVazby = 100;

void KontrolujJmenoAtributu(const String& t, const TplgAtributTabulky& a, int32_t poradi) {
  const String& jmeno = a.JmenoSys;
  if (jmeno.empty()) ChybaDefinice(u"Atribut č. %d musí mít jméno (tabulka:%s) !", {poradi, t});
  // A leading underscore is allowed only for entries flagged dvaNeniSloupec.
  if (jmeno.starts_with(u'_') && !(a.DalsiVlastnosti & dvaNeniSloupec)) {
    ChybaDefinice(u"Atribut %s.%s nesmí začínat na znak '_' !", {t, jmeno});
  }
  // The installer reads table and columns back from generated constraint
  // names, which it joins with "__".
  if (jmeno.find(u"__") != String::npos)
    ChybaDefinice(u"Atribut %s.%s nesmí obsahovat kombinaci znaků __ !", {t, jmeno});
  if (jmeno.size() > MaxDelkaJmenaAtributu) {
    ChybaDefinice(u"%s.%s - delka systemoveho nazvu atributu nesmi presahovat %d !",
                  {t, jmeno, static_cast<int>(MaxDelkaJmenaAtributu)});
  }
  if (!JePlatnyIdentifikator(jmeno)) {
    ChybaDefinice(u"%s.%s - systemovy nazev atributu zrejme obsahuje cesky znak nebo mezeru !", {t, jmeno});
  }
}

void KontrolujTypAtributu(const String& t, const TplgAtributTabulky& a) {
  const String& jmeno = a.JmenoSys;
  // taBlbe marks a column whose type was left unset.
  if (a.Typ == taBlbe) ChybaDefinice(u"Atribut %s.%s nema definovan typ !", {t, jmeno});
  if (a.Sumovat && !JeCiselnyTyp(a.Typ)) {
    ChybaDefinice(u"SUMOVAT nemůže být u tohoto typu nastaveno !\r\r%s.%s", {t, jmeno});
  }
  // Only stored boolean columns must be NOT NULL; a computed one (non-empty Pocitany) may stay
  // nNULL.
  if (a.Pocitany.empty() && a.Typ == taBoolean && a.NULL_ == nNULL) {
    ChybaDefinice(u"Atribut %s.%s typu taBoolean musí být nNOTNULL !", {t, jmeno});
  }
}

// Negative lengths (-1 for MAX) pass.
void KontrolujDelkuAtributu(const String& t, const TplgAtributTabulky& a) {
  const String& jmeno = a.JmenoSys;
  // For types without a length, any nonzero Delka is a fault, -1 included.
  if (!JeTypSDelkou(a.Typ)) {
    if (a.Delka != 0) {
      ChybaDefinice(u"Atribut %s.%s ma definovanou delku, ale ta se nevyuzije - neni v definici typu vyuzivana. !",
                    {t, jmeno});
    }
    return;
  }
  if (a.Delka == 0) ChybaDefinice(u"Atribut %s.%s nema definovanou delku !", {t, jmeno});
  // Lengths 1..255 pass, as do negative ones; 256 fails.
  if (a.Delka > MaxDelkaSloupce) {
    ChybaDefinice(u"Atribut %s typu [N][VAR]CHAR/[VAR]BINARY nemůže být delší než %d znaků!", {jmeno, MaxDelkaSloupce});
  }
}

// One direction of a relation: a caption when the direction is used, and one
// that fits the host's column. `pole` names the caption's field.
void KontrolujNazevVazby(const String& g, StringView pole, TplgTypVztahu typ, const String& nazev) {
  // The caption is required only when the direction's type is not tvZadny, but its length is
  // checked in every case.
  if (typ != tvZadny && nazev.empty()) ChybaDefinice(u"Neni zadan nazev %s - vazba %s", {pole, g});
  if (nazev.size() > MaxDelkaNazvuVazby) {
    ChybaDefinice(u"%s nesmi byt delsi jak %d znaku - vazba %s", {pole, static_cast<int>(MaxDelkaNazvuVazby), g});
  }
}

}  // namespace

void KontrolujPredkaTabulky(int32_t index, const TplgTabulkaDef& tabulka, int32_t predek) {
  // A parent must have a smaller index: table 3 may inherit from table 1, but table 1 may not
  // inherit from table 3.
  if (index < predek) {
    ChybaDefinice(u"Tabulka %s je definovana drive nez jeji predchudce. !", {tabulka.JmenoSys});
  }
  if (index == predek) ChybaDefinice(u"Tabulka %s ma predchudce sama sebe. !", {tabulka.JmenoSys});
}

void KontrolujDedenyAtribut(int32_t index, const TplgAtributTabulky& atribut) {
  // SameText ignores case, so "id" is refused as well.
  if (plat::SameText(atribut.JmenoSys, u"ID") || plat::SameText(atribut.JmenoSys, u"BlokovaniEditoru")) {
    ChybaDefinice(u"Nelze převzít atribut %s (dědící tabulka %s)!", {atribut.JmenoSys, VratJmenoSysTabulky(index)});
  }
}

void KontrolujAtribut(int32_t index, const TplgAtributTabulky& atribut, int32_t poradi) {
  // The table name is looked up once and shared by the three sub-checks.
  const String t = VratJmenoSysTabulky(index);
  KontrolujJmenoAtributu(t, atribut, poradi);
  KontrolujTypAtributu(t, atribut);
  KontrolujDelkuAtributu(t, atribut);
}

void KontrolujTabulku(int32_t index) {
  const TplgTabulkaDef* tabulka = VratTabulku(index);
  // A missing table, or one flagged dvtBezID, is skipped without a fault.
  if (!tabulka || (tabulka->DalsiVlastnosti & dvtBezID)) return;
  if (!NajdiAtribut(index, u"ID")) {
    ChybaDefinice(u"Tabulka %s nemá atribut ID - unita plgTable (%d)!", {tabulka->JmenoSys, index});
  }
}

void KontrolujPrehled(int32_t index) {
  const auto& prehledy = Declarations().GplgBrowse;
  // An index outside GplgBrowse is ignored rather than reported.
  if (index < 0 || static_cast<std::size_t>(index) >= prehledy.size()) return;
  const TplgVychoziNastaveniBrowse& prehled = prehledy[static_cast<std::size_t>(index)];
  // Only the public name Jmeno is measured here; the report identifies the overview by JmenoView.
  if (prehled.Jmeno.size() > MaxDelkaJmenaPrehledu) {
    ChybaDefinice(u"Verejne jmeno prehledu nesmi byt delsi jak %d znaku - unita plgBrowse (%s)!",
                  {static_cast<int>(MaxDelkaJmenaPrehledu), prehled.JmenoView});
  }
}

void KontrolujVazbu(const TplgVztahDef& vazba) {
  // Both directions are checked, each labelled with its field name and the relation's GUID.
  KontrolujNazevVazby(vazba.GUIDVazby, u"NazevLP", vazba.TypLP, vazba.NazevLP);
  KontrolujNazevVazby(vazba.GUIDVazby, u"NazevPL", vazba.TypPL, vazba.NazevPL);
}

}  // namespace plg
