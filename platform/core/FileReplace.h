// Replacing a file only when its new content is whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>

namespace plat {

// Lets `write` fill a temporary file beside `target` and renames it into place
// only when `write` returns, so a failure leaves the file that was there. The
// temporary file is removed on any failure; an exception from `write` passes
// on, and the rename's own failure is returned for the caller to report.
std::error_code ReplaceFileWhole(const std::filesystem::path& target,
                                 const std::function<void(const std::filesystem::path& temporary)>& write);

// Replaces the file by these bytes in the same way; returns the system's
// reason when the temporary file cannot be written or put into place.
std::error_code ReplaceFileBytes(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace plat
