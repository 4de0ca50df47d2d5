// Writing a whole file at once, with the platform's file errors.
#pragma once

#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plg {

// "Cannot create file "<name>". <reason>"
class EFCreateError : public plat::Exception {
public:
  using Exception::Exception;
};

// "Stream write error"
class EWriteError : public plat::Exception {
public:
  using Exception::Exception;
};

// Creates the file (or empties one that exists) and writes the bytes into it.
void ZapisSoubor(plat::StringView jmeno, std::string_view obsah);

}  // namespace plg
