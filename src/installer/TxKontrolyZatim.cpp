// Stand-ins for the constraint, index, trigger and program checks until
// they land: each finds nothing to change.
#include "src/installer/Tx.h"

namespace plg {

void Tx::KontrolujOmezeni_PK_UQ(plat::TStringList&) {}
void Tx::KontrolujDefaultyChecky(plat::TStringList&) {}
void Tx::KontrolujOmezeni_FK(plat::TStringList&) {}
void Tx::KontrolujIndex(plat::TStringList&) {}
void Tx::KontrolujTriggers(plat::TStringList&) {}
void Tx::KontrolujUlozeneProcedury(plat::TStringList&, plat::TStringList&) {}
void Tx::KontrolujUzivatelskeFunkce(plat::TStringList&, plat::TStringList&) {}

}  // namespace plg
