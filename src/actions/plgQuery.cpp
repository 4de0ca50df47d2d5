/*
 * Keeps per-field data in a map keyed by the field's address; an unknown field reads as nullptr or
 * unchanged, and each setter adds an entry when missing. ZrusZnackyZmen clears every change mark
 * and keeps the attributes.
 */
#include "src/actions/plgQuery.h"

namespace plg {

PplgAtributTabulky TplgQuery::Atribut(const plat::TField& pole) const {
  const auto found = pole_.find(&pole);
  return found == pole_.end() ? nullptr : found->second.Atribut;
}

void TplgQuery::NastavAtribut(const plat::TField& pole, PplgAtributTabulky atribut) { pole_[&pole].Atribut = atribut; }

bool TplgQuery::Zmeneno(const plat::TField& pole) const {
  const auto found = pole_.find(&pole);
  return found != pole_.end() && found->second.Zmeneno;
}

void TplgQuery::OznacZmenu(const plat::TField& pole, bool zmeneno) { pole_[&pole].Zmeneno = zmeneno; }

void TplgQuery::ZrusZnackyZmen() {
  for (auto& [field, udaje] : pole_) udaje.Zmeneno = false;
}

}  // namespace plg
