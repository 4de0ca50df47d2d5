#include "platform/core/FileReplace.h"

#include <unistd.h>

#include <string>

namespace plat {

std::error_code ReplaceFileWhole(const std::filesystem::path& target,
                                 const std::function<void(const std::filesystem::path& temporary)>& write) {
  std::filesystem::path temporary = target;
  temporary.replace_filename(".~" + target.filename().string() + "." + std::to_string(getpid()) + ".tmp");
  std::error_code ignored;
  try {
    write(temporary);
  } catch (...) {
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) std::filesystem::remove(temporary, ignored);
  return error;
}

}  // namespace plat
