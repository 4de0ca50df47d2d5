// Runs the T-SQL grammar check over scripts the module composes: each script
// becomes one file (its carriage returns as line ends) in a folder of its own,
// and one run of the check reads them all.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/String.h"

namespace tvtest {

// What the check reports for scripts it cannot parse; empty when all parse.
inline std::string TsqlSyntaxFaults(const std::vector<plat::String>& scripts, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path check = fs::path(TV_SOURCE_DIR) / "tests/planning/check_sql_syntax.py";
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (size_t i = 0; i < scripts.size(); ++i) {
    plat::String text = scripts[i];
    for (char16_t& c : text) c = c == u'\r' ? u'\n' : c;
    std::ofstream(folder / ("script" + std::to_string(i + 1) + ".sql")) << plat::ToUtf8(text) << "\n";
  }
  const std::string command = "python3 '" + check.string() + "' '" + folder.string() + "' 2>&1";
  std::string output;
  if (FILE* process = popen(command.c_str(), "r")) {
    char block[256];
    while (fgets(block, sizeof block, process) != nullptr) output += block;
    if (pclose(process) == 0) output.clear();
  } else {
    output = "cannot run " + command;
  }
  fs::remove_all(folder);
  return output;
}

}  // namespace tvtest
