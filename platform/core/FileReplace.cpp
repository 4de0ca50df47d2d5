/*
 * Replaces a file by writing its new content to a temporary file in the same directory and
 * renaming that over the target only once writing has finished. ReplaceFileBytes pairs
 * ReplaceFileWhole with WriteBytes and turns the system_error raised while writing into a returned
 * error code.
 */
#include "platform/core/FileReplace.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace plat {

namespace {

// Closes the stream on the throwing paths; on success release() hands it to the checked fclose, so
// it is never closed twice.
struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The system's reason is taken before anything else can overwrite it. A full
// disk may show only when the buffered bytes are flushed, so closing is checked.
void WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::unique_ptr<std::FILE, TFileCloser> stream(std::fopen(file.c_str(), "wb"));
  if (!stream) throw std::system_error(errno, std::generic_category());
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size())
    throw std::system_error(errno, std::generic_category());
  if (std::fclose(stream.release()) != 0) throw std::system_error(errno, std::generic_category());
}

}  // namespace

std::error_code ReplaceFileWhole(const std::filesystem::path& target,
                                 const std::function<void(const std::filesystem::path& temporary)>& write) {
  std::filesystem::path temporary = target;
  // "data.cfg" in process 42 gives ".~data.cfg.42.tmp"; the process id keeps two processes from
  // sharing one temporary file.
  temporary.replace_filename(".~" + target.filename().string() + "." + std::to_string(getpid()) + ".tmp");
  std::error_code ignored;
  try {
    write(temporary);
  } catch (...) {
    // The error_code form keeps a failed cleanup from replacing the exception being rethrown.
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) std::filesystem::remove(temporary, ignored);
  return error;
}

std::error_code ReplaceFileBytes(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
  try {
    return ReplaceFileWhole(target, [bytes](const std::filesystem::path& temporary) { WriteBytes(temporary, bytes); });
  } catch (const std::system_error& failure) {
    return failure.code();
  }
}

}  // namespace plat
