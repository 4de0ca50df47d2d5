// The first call completes the table declarations: a table takes over the
// columns of its parent, and columns declared by a template take the
// template's values where they give none of their own.
#pragma once

#include <cstdint>

namespace plg {

struct TplgAtributTabulky;

void DokonciTabulky();

// Fills the empty fields of a column from its template and settles the
// defaults of nullability, "required" and "public".
void DoplnAtributZeSablony(TplgAtributTabulky& atribut);

}  // namespace plg
