// The shell's folder browser in tarvos-sim: each browse takes the next answer
// of the scenario's "folder" list: a folder, null to cancel, or
// {"temporary": true} for a fresh temporary folder, whose files are listed
// when the run ends and which is then removed.
#pragma once

#include <deque>
#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

namespace sim {

class SimFolderBrowser {
public:
  SimFolderBrowser(std::ostream& out, const nlohmann::json& answers);
  ~SimFolderBrowser();
  SimFolderBrowser(const SimFolderBrowser&) = delete;
  SimFolderBrowser& operator=(const SimFolderBrowser&) = delete;

  // The files in the temporary folder, one line each.
  void PrintTemporaryFiles() const;

private:
  std::ostream& out_;
  std::deque<nlohmann::json> answers_;
  std::filesystem::path temporary_;
};

}  // namespace sim
