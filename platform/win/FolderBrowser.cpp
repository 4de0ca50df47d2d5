#include "platform/win/FolderBrowser.h"

#include <utility>

namespace plat {

namespace {

FolderBrowserAnswerer& Answerer() {
  static FolderBrowserAnswerer answerer;
  return answerer;
}

}  // namespace

void SetFolderBrowserAnswerer(FolderBrowserAnswerer answerer) { Answerer() = std::move(answerer); }

bool BrowseForFolder(const FolderBrowseRequest& request, String& folder) {
  if (!Answerer()) return false;
  const std::optional<String> chosen = Answerer()(request);
  if (!chosen) return false;
  folder = *chosen;
  return true;
}

}  // namespace plat
