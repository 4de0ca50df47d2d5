/*
 * For the object's lifetime, installs a folder-browser answerer that takes the scripted answers in
 * order and logs each browse to out_. Every {"temporary": true} answer in one run shares one
 * folder, created on first use. The destructor removes the answerer and deletes that folder.
 */
#include "hostsim/SimFolderBrowser.h"

#include <unistd.h>

#include <set>
#include <string>

#include "hostsim/ScenarioFault.h"
#include "platform/win/FolderBrowser.h"

namespace sim {

SimFolderBrowser::SimFolderBrowser(std::ostream& out, const nlohmann::json& answers) : out_(out) {
  for (const auto& answer : answers) {
    // Answers are checked up front. An object passes only when "temporary" is true, so
    // {"temporary": false} fails here.
    if (!answer.is_null() && !answer.is_string() && !(answer.is_object() && answer.value("temporary", false)))
      FailScenario("a folder answer is a folder, null or {\"temporary\": true}: " + answer.dump());
    answers_.push_back(answer);
  }
  plat::SetFolderBrowserAnswerer([this](const plat::FolderBrowseRequest& request) -> std::optional<plat::String> {
    out_ << "  folder browser \"" << plat::ToUtf8(request.Title) << "\": ";
    // Once the list is used up, every further browse answers as cancelled.
    const nlohmann::json answer = answers_.empty() ? nlohmann::json() : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    if (answer.is_null()) {
      out_ << "cancelled\n";
      return std::nullopt;
    }
    if (answer.is_string()) {
      out_ << answer.get<std::string>() << "\n";
      return plat::FromUtf8(answer.get<std::string>());
    }
    if (temporary_.empty()) {
      // mkdtemp replaces the trailing XXXXXX in place, which is why it gets the writable buffer of
      // a copy.
      std::string pattern = (std::filesystem::temp_directory_path() / "tarvos-sim.XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) FailScenario("cannot create a temporary folder");
      temporary_ = pattern;
    }
    out_ << "(a temporary folder)\n";
    return plat::FromUtf8(temporary_.string());
  });
}

SimFolderBrowser::~SimFolderBrowser() {
  // The answerer captures this, so it is cleared before the object goes away. Errors while
  // removing the folder are ignored.
  plat::SetFolderBrowserAnswerer(nullptr);
  std::error_code ignored;
  if (!temporary_.empty()) std::filesystem::remove_all(temporary_, ignored);
}

void SimFolderBrowser::PrintTemporaryFiles() const {
  if (temporary_.empty()) return;
  std::set<std::string> names;
  // Names pass through a std::set, so the listing comes out sorted whatever order the directory
  // returns.
  for (const auto& entry : std::filesystem::directory_iterator(temporary_)) names.insert(entry.path().filename().string());
  for (const std::string& name : names)
    out_ << "file in the temporary folder: " << name << " (" << std::filesystem::file_size(temporary_ / name) << " bytes)\n";
}

}  // namespace sim
