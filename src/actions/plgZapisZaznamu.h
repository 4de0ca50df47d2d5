// The SQL by which a standard action writes the record of its dataset back to
// the plug-in's table.
#pragma once

#include <functional>

#include "platform/core/String.h"
#include "platform/ui/Fields.h"
#include "src/actions/plgQuery.h"

namespace plg {

// Identity columns get their values from the server, never from the record.
bool JeTypIdentity(TplgTypAtributu typ);

// The value of a field as a T-SQL literal.
plat::String HodnotaPoleSql(const plat::TField& pole);

// A script that runs inside the write transaction after the statement, with
// @ID holding the record's ID; asked for only when it is needed.
using TSkriptPoZapisu = std::function<plat::String()>;

// The batch that updates the record being edited: its lock column always,
// Zmenil and DatZmeny by the server when the user changed the record, and
// every other field that has been changed. Empty when there is nothing to
// assign.
plat::String DavkaOpravy(const TplgQuery& dataset, const plat::String& tabulka, bool zmeneno,
                         const TSkriptPoZapisu& poOprave);

// The batch that inserts the record being made with its columns that are
// not null and reads back the new ID.
plat::String DavkaVlozeni(const TplgQuery& dataset, const plat::String& tabulka, const TSkriptPoZapisu& poVlozeni);

}  // namespace plg
