// Texts that the checks of constraints, indexes, triggers and program objects
// take from the catalogue or the declarations into their scripts.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

// A database text inside a comment must neither end it early nor open a
// nested one.
plat::String DoKomentare(plat::StringView text);

// A name, possibly with an owner in front ("DBO.GTABX"), read from a stored
// text, as a script writes it: every part between dots that is no regular
// identifier, or is a reserved word, goes in brackets. A dot inside a name
// cannot be told from the owner's.
plat::String NazevDoSkriptu(plat::StringView nazev);

// The name without its owner: the text after the last ".".
plat::String BezVlastnika(plat::StringView nazev);

// The lines of a text kept as the object of a list's item.
const plat::TStringList& RadkyPolozky(const plat::TStringList& seznam, int i);

// A declaration's CREATE text turned into the ALTER of the same object: its
// first six characters replaced by "ALTER". A text that does not begin with
// "CREATE" gives a script that the database refuses.
plat::String CreateNaAlter(plat::StringView text);

// The lines joined by CR LF, without the CR, LF and blanks at its end: what
// the checks compare of two definitions.
plat::String TextBezKonce(const plat::TStringList& radky);

}  // namespace plg
