/*
 * Builds the foreign-key catalogue object: the referenced columns are trimmed and each blank
 * becomes a comma, so " ID Rok " is kept as "ID,Rok".
 */
#include "src/installer/KatalogoveObjekty.h"

#include "platform/core/SysUtils.h"

namespace plg {

TPomConstraintFKObject::TPomConstraintFKObject(plat::String ATabulka, plat::StringView AAtributy, int32_t ABlokovano,
                                               plat::String AVlastniTabulka)
    : FTabulka(std::move(ATabulka)),
      FAtributy(plat::StringReplace(plat::Trim(AAtributy), u" ", u",", plat::rfReplaceAll)),
      FBlokovano(ABlokovano),
      FVlastniTabulka(std::move(AVlastniTabulka)) {}

}  // namespace plg
