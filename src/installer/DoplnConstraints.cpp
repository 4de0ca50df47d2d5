/*
 * Turns what each column declares (key flag, CHECK, foreign key, server DEFAULT) into entries
 * appended to its table's constraint list. It then trims every constraint name, runs the checks on
 * each, and names each unnamed one from its type prefix, table and columns. DoplnConstraints does
 * this for every declared table not yet marked by BylInitConstraints, so a second call adds
 * nothing. VyrazCheck gives a CHECK that starts with a comparison or keyword its column's name.
 */
#include "src/installer/DoplnConstraints.h"

#include <array>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/installer/SkriptyInstalace.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView Oddelovac = u"__";
// A comparison needs its operator and at least one more character: ">0" counts, ">" alone does
// not.
constexpr size_t MinDelkaSrovnani = 2;
constexpr std::array<StringView, 4> KlicovaSlova = {u"IN", u"BETWEEN", u"LIKE", u"NOT"};

bool ZacinaSrovnanim(StringView vyraz) {
  return vyraz.size() >= MinDelkaSrovnani && (vyraz[0] == u'<' || vyraz[0] == u'=' || vyraz[0] == u'>');
}

// A keyword only when a blank or "(" follows it, so that a name such as
// Interval is not taken for IN.
bool ZacinaKlicovymSlovem(StringView vyraz) {
  const String velke = plat::UpperCase(vyraz);
  for (const StringView slovo : KlicovaSlova) {
    // The length test keeps the index in range, so a bare "NOT" is no keyword; "IN (1,2)" matches,
    // while "INTERVAL" does not, because T follows IN.
    if (velke.starts_with(slovo) && velke.size() > slovo.size() &&
        (velke[slovo.size()] == u' ' || velke[slovo.size()] == u'('))
      return true;
  }
  return false;
}

std::vector<TplgConstraintTabulky> OdvozeneConstraints(TplgTabulkaDef& tabulka) {
  std::vector<TplgConstraintTabulky> odvozene;
  for (TplgAtributTabulky& atribut : tabulka.Atributy) {
    if (atribut.PK_UQ == puPrimaryKey) odvozene.push_back({.Typ = coPrimaryKey, .Atributy = atribut.JmenoSys});
    if (atribut.PK_UQ == puUnique) odvozene.push_back({.Typ = coUnique, .Atributy = atribut.JmenoSys});
    if (!atribut.CHECK.empty()) {
      // The rewritten CHECK is stored back on the column, so the column and the constraint carry
      // the same text.
      atribut.CHECK = VyrazCheck(atribut);
      odvozene.push_back({.JmenoSys = String(u"CK") + String(Oddelovac) + tabulka.JmenoSys + String(Oddelovac) +
                                      atribut.JmenoSys,
                          .Typ = coCheck,
                          .Vyraz = atribut.CHECK});
    }
    if (!atribut.ForeignKey.empty()) {
      const String& fk = atribut.ForeignKey;
      // "GTabY(ID)" gives table GTabY and columns ID. Without "(" the whole text is the table and
      // the columns stay empty. With no ")" after "(", everything after "(" is taken.
      const size_t zavorka = fk.find(u'(');
      const size_t konec = fk.find(u')');
      const String cizi = zavorka == String::npos ? fk : fk.substr(0, zavorka);
      const String sloupce = zavorka == String::npos
                                 ? String()
                                 : fk.substr(zavorka + 1, konec == String::npos || konec < zavorka
                                                              ? String::npos
                                                              : konec - zavorka - 1);
      odvozene.push_back(
          {.Typ = coForeignKey, .VlastniAtributy = atribut.JmenoSys, .CiziTabulka = cizi, .CiziAtributy = sloupce});
    }
    if (!atribut.ServerDEFAULT.empty()) {
      odvozene.push_back({.JmenoSys = JmenoDefaultu(tabulka.JmenoSys, atribut.JmenoSys),
                          .Typ = coDefault,
                          .Vyraz = atribut.ServerDEFAULT});
    }
  }
  return odvozene;
}

// The prefix, the table and each column, joined by "__".
String VygenerovanyNazev(const TplgTabulkaDef& tabulka, const TplgConstraintTabulky& constraint) {
  String nazev = GplgPrefixConstraintu.at(constraint.Typ) + String(Oddelovac) + tabulka.JmenoSys;
  const String* sloupce = nullptr;
  switch (constraint.Typ) {
    case coPrimaryKey:
    case coUnique:
    case coIndex:
    case coIndexClustered:
    case coIndexUnique:
      sloupce = &constraint.Atributy;
      break;
    case coForeignKey:
      sloupce = &constraint.VlastniAtributy;
      break;
    // Other types keep only the prefix and the table.
    default:
      break;
  }
  if (sloupce != nullptr) {
    plat::TStringList seznam;
    // "A,B" splits into A and B, giving for example "IX__GTabX__A__B".
    seznam.SetCommaText(*sloupce);
    for (int i = 0; i < seznam.Count(); ++i) nazev += String(Oddelovac) + seznam[i];
  }
  return nazev;
}

void DoplnConstraintsTabulky(TplgTabulkaDef& tabulka) {
  // Runs before the derived constraints are appended, so it sees only the constraints declared on
  // the table itself.
  KontrolujDefaultyVConstraints(tabulka);
  for (TplgConstraintTabulky& constraint : OdvozeneConstraints(tabulka)) {
    tabulka.Constraints.push_back(std::move(constraint));
  }
  // Carried across all of the table's constraints and passed by reference to each constraint's
  // check.
  bool clusteredUz = false;
  for (TplgConstraintTabulky& constraint : tabulka.Constraints) {
    // Trimming first makes a name of blanks count as unnamed.
    constraint.JmenoSys = plat::Trim(constraint.JmenoSys);
    KontrolujConstraintTabulky(tabulka, constraint, clusteredUz);
    if (constraint.JmenoSys.empty())
      constraint.JmenoSys = VygenerovanyNazev(tabulka, constraint);
    else
      KontrolujNazevConstraintu(tabulka, constraint);
  }
  tabulka.BylInitConstraints = true;
}

}  // namespace

String VyrazCheck(const TplgAtributTabulky& atribut) {
  const String vyraz = plat::Trim(atribut.CHECK);
  // For column Cena, " >= 0 " becomes "Cena >= 0", while "Cena > 0" is only trimmed.
  if (ZacinaSrovnanim(vyraz) || ZacinaKlicovymSlovem(vyraz)) return atribut.JmenoSys + u" " + vyraz;
  return vyraz;
}

void DoplnConstraints() {
  for (const auto& tabulka : Declarations().GplgTabulky) {
    if (tabulka && !tabulka->BylInitConstraints) DoplnConstraintsTabulky(*tabulka);
  }
}

}  // namespace plg
