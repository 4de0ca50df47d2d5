// The shell's ShellExecute: opens a file or folder with a verb ("open"). There
// is no desktop here: a test or a host installs a handler that sees each
// request and says whether something opened it; with none installed nothing
// is associated with any file.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plat {

using HWND = int32_t;
using HINSTANCE = int32_t;

// Results at or below this value are errors.
constexpr HINSTANCE SE_ERR_LAST = 32;
constexpr HINSTANCE SE_ERR_NOASSOC = 31;

struct ShellExecuteRequest {
  HWND Owner;
  String Operation;
  String File;
  String Parameters;
  String Directory;
  int ShowCmd;
};

// True when the request was carried out.
using ShellExecuteHandler = std::function<bool(const ShellExecuteRequest&)>;
void SetShellExecuteHandler(ShellExecuteHandler handler);

// A value above SE_ERR_LAST on success, else an error code.
HINSTANCE ShellExecute(const ShellExecuteRequest& request);

}  // namespace plat
