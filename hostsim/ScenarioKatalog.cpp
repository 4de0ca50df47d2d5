/*
 * Builds the simulated catalogue from a scenario's "catalogue" JSON. Each "databases" entry
 * replaces whatever that named database held. Each "changes" entry is handed to
 * SimKatalog::PoSkriptu as a pattern plus an action that merges its tables and modules into the
 * database the action receives. Names are compared with plat::SameText. Tables merge piece by
 * piece, while modules replace whole. JSON type errors and rejected patterns both become
 * "Scenario: " faults naming the section.
 */
#include "hostsim/ScenarioKatalog.h"

#include "hostsim/ScenarioFault.h"
#include "platform/core/SysUtils.h"

namespace sim {

using nlohmann::json;

namespace {

// An absent key reads as empty text. A present non-string value throws a JSON type error, which is
// caught in AddCatalogue.
String Text(const json& value, const char* key) {
  return plat::FromUtf8(value.value(key, std::string()));
}

std::vector<String> Texts(const json& value, const char* key) {
  std::vector<String> texts;
  for (const auto& text : value.value(key, json::array())) texts.push_back(plat::FromUtf8(text.get<std::string>()));
  return texts;
}

// The braced initialiser follows SimSloupec's member order. The defaults are 0 for the precisions
// and scale, false for identity, true for nullable and empty for computed.
SimSloupec Column(const json& c) {
  return SimSloupec{Text(c, "name"),        Text(c, "type"),           c.value("prec", 0),
                    c.value("xprec", 0),    c.value("scale", 0),       c.value("identity", false),
                    c.value("nullable", true), Text(c, "computed")};
}

SimTabulka Table(const json& t) {
  // Only tables require a name; columns, modules and the other pieces do not.
  if (!t.contains("name")) FailScenario("a catalogue table needs a \"name\": " + t.dump());
  SimTabulka table{Text(t, "name"), {}, {}, {}, {}, {}};
  for (const auto& c : t.value("columns", json::array())) table.Sloupce.push_back(Column(c));
  for (const auto& o : t.value("constraints", json::array()))
    table.Omezeni.push_back({Text(o, "name"), Text(o, "kind"), Text(o, "text"), o.value("disabled", false)});
  for (const auto& k : t.value("foreignKeys", json::array()))
    table.CiziKlice.push_back({Text(k, "name"), Text(k, "table"), Texts(k, "columns"), k.value("disabled", false)});
  for (const auto& x : t.value("indexes", json::array()))
    table.Indexy.push_back({Text(x, "name"), Texts(x, "columns"), Texts(x, "included"), Text(x, "filter"),
                            x.value("clustered", false), x.value("unique", false)});
  for (const auto& r : t.value("triggers", json::array()))
    table.Triggery.push_back({Text(r, "name"), Text(r, "definition"), r.value("disabled", false)});
  return table;
}

SimModul Module(const json& m) { return SimModul{Text(m, "name"), Text(m, "type"), Text(m, "definition")}; }

template <class T>
void Replace(std::vector<T>& items, T item) {
  // The first item with a matching name is overwritten in place, otherwise the item is appended,
  // so order is kept. Replacing X in [X, Y] gives [X', Y]. When a name repeats within one list,
  // only its last entry survives.
  for (T& existing : items) {
    if (plat::SameText(existing.Jmeno, item.Jmeno)) {
      existing = std::move(item);
      return;
    }
  }
  items.push_back(std::move(item));
}

// A script alters a table piece by piece: what the change names replaces the
// piece of the same name, and the rest of the table stays.
void Merge(std::vector<SimTabulka>& tables, const SimTabulka& change) {
  // A table found by name has each named piece replaced or added, and the pieces the change omits
  // remain. For example, columns a and b changed by b' and c become a, b', c. A table that is not
  // found is appended whole.
  for (SimTabulka& existing : tables) {
    if (!plat::SameText(existing.Jmeno, change.Jmeno)) continue;
    for (const SimSloupec& c : change.Sloupce) Replace(existing.Sloupce, c);
    for (const SimOmezeni& o : change.Omezeni) Replace(existing.Omezeni, o);
    for (const SimCiziKlic& k : change.CiziKlice) Replace(existing.CiziKlice, k);
    for (const SimIndex& x : change.Indexy) Replace(existing.Indexy, x);
    for (const SimTrigger& r : change.Triggery) Replace(existing.Triggery, r);
    return;
  }
  tables.push_back(change);
}

SimKatalogDB Database(const json& d) {
  SimKatalogDB database;
  // Within one database, a repeated table name keeps the later entry whole rather than merging the
  // two.
  for (const auto& t : d.value("tables", json::array())) Replace(database.Tabulky, Table(t));
  for (const auto& m : d.value("modules", json::array())) Replace(database.Moduly, Module(m));
  return database;
}

}  // namespace

void AddCatalogue(const json& catalogue, SimKatalog& katalog) {
  try {
    const json databases = catalogue.value("databases", json::object());
    for (const auto& [name, d] : databases.items())
      katalog.Databaze(plat::FromUtf8(name)) = Database(d);
    for (const auto& change : catalogue.value("changes", json::array())) {
      if (!change.contains("pattern")) FailScenario("a catalogue change needs a \"pattern\": " + change.dump());
      // Tables and modules are built once here. The action captures them by value, so it does not
      // depend on the JSON after this returns.
      const SimKatalogDB made = Database(change);
      katalog.PoSkriptu(change.at("pattern").get<std::string>(), [made](SimKatalogDB& database) {
        for (const SimTabulka& t : made.Tabulky) Merge(database.Tabulky, t);
        for (const SimModul& m : made.Moduly) Replace(database.Moduly, m);
      });
    }
  } catch (const json::exception& e) {
    FailScenario(std::string("\"catalogue\": ") + e.what());
  } catch (const std::regex_error& e) {
    // A pattern that std::regex rejects is reported as a catalogue fault.
    FailScenario(std::string("\"catalogue\": a change's pattern: ") + e.what());
  }
}

}  // namespace sim
