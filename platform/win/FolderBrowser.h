// The shell's folder browser (SHBrowseForFolder). There is no screen: a test
// or a host installs an answerer that sees the request and chooses a folder
// or cancels; with none installed the browser is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/String.h"

namespace plat {

using HWND = int32_t;

constexpr uint32_t BIF_RETURNONLYFSDIRS = 0x0001;
constexpr uint32_t BIF_EDITBOX = 0x0010;
constexpr uint32_t BIF_NEWDIALOGSTYLE = 0x0040;

struct FolderBrowseRequest {
  HWND Owner;
  String Title;
  String Root;     // empty: the desktop
  String Initial;  // empty: none preselected
  uint32_t Flags;
};

// The shell's location of a special folder (CSIDL) as the browser's root;
// false for a folder this system does not have. The desktop is the empty root.
bool SHGetSpecialFolderLocation(int32_t csidl, String& root);

// Returns the chosen folder, or nullopt to cancel.
using FolderBrowserAnswerer = std::function<std::optional<String>(const FolderBrowseRequest&)>;
void SetFolderBrowserAnswerer(FolderBrowserAnswerer answerer);

// True with the folder when the user chose one.
bool BrowseForFolder(const FolderBrowseRequest& request, String& folder);

}  // namespace plat
