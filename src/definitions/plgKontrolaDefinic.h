// The full self-check of the declarations, run before the first command of the
// process: the message catalogue, tables, folders, overviews, external actions,
// external attributes, external triggers, relations, change scripts, stored
// procedures and user functions, in this order, each against its rules. The
// first fault stops the plug-in (see plgKontrola.h).
#pragma once

#include <span>

#include "src/runtime/plgHlasky.h"

namespace plg {

// The check over the current declarations and GplgHlasky. Its body runs on the
// first call of the process only; every call, that one included, raises
// EChybaDefinice when the plug-in has been stopped.
void KontrolaDefinic();

// The body of KontrolaDefinic over the given catalogue, run every time it is
// called (a test can hand it a faulty catalogue).
void KontrolujDefinice(std::span<const TplgHlaska> hlasky);

// Tests only: the full check runs again on its next call, the last fault is
// forgotten and the list of action GUIDs is dropped.
void ResetKontrolyDefinic();

}  // namespace plg
