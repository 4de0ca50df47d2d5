// Names read out of the CREATE text of a trigger, procedure or function. The
// text's lines are read as one line, each preceded by a blank; names come
// back upper-cased and without square brackets. A bracketed name is read
// whole, blanks and all, and a "]]" in it as one "]": a script that names the
// object again must find the same object.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// The trigger's name, without a leading "DBO.".
plat::String NazevTriggeru(plat::StringView text);
// The table after " ON", with its owner when the text names one.
plat::String TabulkaZaON(plat::StringView text);

// The name after "PROC" (up to a blank) or "FUNCTION" (up to "("), always
// with an owner: "DBO." is put in front when the text names none, and then
// `pozice` is where the name starts in `text`, so that "dbo." can be inserted
// there; otherwise `pozice` is 0.
plat::String NazevProcedury(plat::StringView text, int32_t& pozice);
plat::String NazevFunkce(plat::StringView text, int32_t& pozice);

}  // namespace plg
