// A fault in the compiled-in declarations is the developer's, never the user's:
// it is shown in a plain message box and the plug-in stops. Nothing is repaired,
// so no code may go on with the declarations that a check has refused.
//
// How the stop works: ChybaDefinice shows the box, marks the plug-in stopped
// (the module then offers no class to a host) and raises EChybaDefinice. The
// exception unwinds whatever asked for the check, so the host call that found
// the fault fails; every later call fails too, because KontrolaDefinic, the
// first step of each call, raises EChybaDefinice again (without a second box)
// once the plug-in is stopped.
#pragma once

#include <initializer_list>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/String.h"

namespace plg {

// Carries the text of the fault. It derives from the platform's silent
// exception: code that unwinds quietly on EAbort treats it so, and a handler
// that catches plat::Exception in order to carry on with other work must let
// it through.
class EChybaDefinice : public plat::EAbort {
 public:
  using EAbort::EAbort;
};

// Shows the text (no owner window, caption "Chyba", an OK button), stops the
// plug-in and raises EChybaDefinice.
[[noreturn]] void ChybaDefinice(const plat::String& text);
// The same with the text composed by Format.
[[noreturn]] void ChybaDefinice(plat::StringView format, std::initializer_list<plat::FormatArg> args);

// Raises EChybaDefinice with the fault that stopped the plug-in when it has
// been stopped; nothing otherwise.
void OdmitniZastavenyPlugin();

// Tests only, through ResetKontrolyDefinic: forgets the last fault.
void ZapomenChybuDefinice();

}  // namespace plg
