// Validators that the installer runs while it derives the constraints of the
// plug-in's tables and reads object names out of the declaration texts. A
// fault stops the plug-in (see plgKontrola.h).
#pragma once

#include "platform/core/String.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// DEFAULT belongs to the column, never to the table's constraint list.
void KontrolujDefaultyVConstraints(const TplgTabulkaDef& tabulka);

// One declared constraint of the table, in order; `clusteredUz` is false at
// the start of each table and tells whether a clustered index has been seen.
void KontrolujConstraintTabulky(const TplgTabulkaDef& tabulka, const TplgConstraintTabulky& constraint,
                                bool& clusteredUz);

// A declared name must carry a type prefix and "__", because the installer
// reads type, table and columns back from it; keys are always named by it.
void KontrolujNazevConstraintu(const TplgTabulkaDef& tabulka, const TplgConstraintTabulky& constraint);

// Names as the installer extracts them: upper-cased, without brackets.
void KontrolujNazevTriggeru(const plat::String& nazev);
// Owner "DBO.", a prefix up to the first "_", and the configured plug-in
// identifier after it.
void KontrolujNazevProcedury(const plat::String& nazev);
void KontrolujNazevFunkce(const plat::String& nazev);
// The same against the given identifier instead of the configured one.
void KontrolujNazevProcedury(const plat::String& nazev, const plat::String& identifikator);
void KontrolujNazevFunkce(const plat::String& nazev, const plat::String& identifikator);

// Whether the installer also lists the database's current text of a changed
// computed column or constraint as a comment: always.
bool ZobrazovatKodZDB();

}  // namespace plg
