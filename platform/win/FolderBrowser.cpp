/*
 * Stands in for the shell's folder browser without a screen: special folders map to paths built
 * from HOME, and each browse request goes to one process-wide answerer kept in a function-local
 * static, which SetFolderBrowserAnswerer replaces.
 */
#include "platform/win/FolderBrowser.h"

#include <cstdlib>
#include <utility>

namespace plat {

namespace {

FolderBrowserAnswerer& Answerer() {
  static FolderBrowserAnswerer answerer;
  return answerer;
}

constexpr int32_t CSIDL_DESKTOP = 0;
constexpr int32_t CSIDL_PERSONAL = 5;
constexpr int32_t CSIDL_DESKTOPDIRECTORY = 16;
constexpr int32_t CSIDL_DRIVES = 17;

// With HOME unset the root "/" is used, so the personal folder becomes "/" and the desktop
// directory "//Desktop".
String HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? FromUtf8(home) : String(u"/");
}

}  // namespace

bool SHGetSpecialFolderLocation(int32_t csidl, String& root) {
  switch (csidl) {
    case CSIDL_DESKTOP: root.clear(); return true;
    case CSIDL_DRIVES: root = u"/"; return true;
    case CSIDL_PERSONAL: root = HomeFolder(); return true;
    case CSIDL_DESKTOPDIRECTORY: root = HomeFolder() + u"/Desktop"; return true;
    default: return false;
  }
}

void SetFolderBrowserAnswerer(FolderBrowserAnswerer answerer) { Answerer() = std::move(answerer); }

// On either cancel path the folder argument keeps whatever it held before.
bool BrowseForFolder(const FolderBrowseRequest& request, String& folder) {
  if (!Answerer()) return false;
  const std::optional<String> chosen = Answerer()(request);
  if (!chosen) return false;
  folder = *chosen;
  return true;
}

}  // namespace plat
