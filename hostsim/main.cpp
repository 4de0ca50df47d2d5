// tarvos-sim: loads the plug-in module as a host does and runs the calls of a
// scenario against the simulated host, printing what the module did.
//
//   tarvos-sim [--module PATH] SCENARIO.json
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "hostsim/PluginModule.h"
#include "hostsim/Report.h"
#include "hostsim/Scenario.h"
#include "hostsim/SimFolderBrowser.h"
#include "hostsim/SimWindowUser.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/OleAuto.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Windows.h"

namespace {

struct Options {
  std::string module = "PlugLumbra121Tirmalunex.so";
  std::string scenario;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--module" && i + 1 < argc)
      options.module = argv[++i];
    else
      options.scenario = argument;
  }
  if (options.scenario.empty()) throw plat::Exception(u"usage: tarvos-sim [--module PATH] SCENARIO.json");
  return options;
}

std::string ErrorText() {
  plat::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.OutParam()) != S_OK || !info) return "(no error information)";
  plat::WideString description;
  info->GetDescription(description.OutParam());
  return sim::Printable(description.ToString(), std::string(4, ' '));
}

void ShowMessageBoxes() {
  plat::SetMessageBoxAnswerer([](const plat::MessageBoxRequest& box) {
    std::cout << "  message box \"" << plat::ToUtf8(box.Caption) << "\": " << sim::Printable(box.Text, "    ") << "\n";
    return plat::DefaultMessageBoxButton(box.Flags);
  });
}

// Runs one call; true when its result is what the scenario expects and the
// user could do all that the scenario says.
bool RunCall(ITvPlugin3& plugin, sim::SimHost& host, sim::SimWindowUser& user, const sim::ScenarioCall& call,
             int number) {
  sim::ApplyHostState(call.Host, host.State);
  std::cout << "--- call " << number << ": overview " << host.State.BrowseId << ", command " << host.State.CommandId
            << "\n";
  size_t printed = host.Log.Events().size();
  const auto flush = [&] {
    for (; printed < host.Log.Events().size(); ++printed) sim::PrintEvent(std::cout, host.Log.Events()[printed]);
  };
  user.StartCall(call.User, flush);
  const HRESULT result = plugin.Run(&host);
  const std::string failure = FAILED(result) ? ErrorText() : std::string();
  flush();
  const std::vector<std::string> faults = user.FinishCall();
  if (SUCCEEDED(result)) {
    std::cout << "  result: OK\n";
  } else {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    std::cout << "  result: FAILED " << code << ": " << failure << "\n";
  }
  for (const std::string& fault : faults) std::cout << "  UNEXPECTED: " << fault << "\n";
  const bool expected = call.Expect.empty() || (call.Expect == "ok") == SUCCEEDED(result);
  if (!expected) std::cout << "  UNEXPECTED: the scenario expects " << call.Expect << "\n";
  return expected && faults.empty();
}

// The user acts in the module's windows only while the scenario runs.
class InstalledUser {
public:
  explicit InstalledUser(sim::SimWindowUser& user) {
    plat::SetWindowUser([&user](plat::TCustomForm& window) { user.Act(window); });
  }
  ~InstalledUser() { plat::SetWindowUser(nullptr); }
  InstalledUser(const InstalledUser&) = delete;
  InstalledUser& operator=(const InstalledUser&) = delete;
};

int Run(const Options& options) {
  const sim::Scenario scenario = sim::LoadScenario(options.scenario);
  if (!scenario.Title.empty()) std::cout << scenario.Title << "\n";
  if (!scenario.CommandLine.empty()) {
    std::vector<plat::String> arguments;
    for (const auto& argument : scenario.CommandLine) arguments.push_back(plat::FromUtf8(argument));
    plat::SetCommandLine(std::move(arguments));
  }
  ShowMessageBoxes();
  sim::PluginModule module(options.module);
  std::cout << "module: " << module.SysAndClassName() << "\n";
  const plat::ComPtr<ITvPlugin3> plugin = module.CreatePlugin();
  if (!plugin) {
    std::cout << "the module offers no plug-in object\n";
    return 1;
  }
  float version = 0;
  plat::WideString partner;
  plugin->GetInterfaceVersion(&version);
  plugin->GetPartnerIdentification(partner.OutParam());
  std::cout << "interface version: " << version << ", partner: " << plat::ToUtf8(partner.ToString()) << "\n";

  plat::ComPtr<sim::SimHost> host(new sim::SimHost());
  sim::ApplyHostState(scenario.Host, host->State);
  sim::AddCallSetup(scenario.CallSetup, host->Database);
  sim::AddResponders(scenario.Responders, host->Database);
  sim::AddDialogAnswers(scenario.Dialogs, host->Dialogs);
  sim::SimWindowUser user(std::cout);
  const InstalledUser installed(user);
  const sim::SimFolderBrowser folders(std::cout, scenario.Dialogs.value("folder", nlohmann::json::array()));
  bool ok = true;
  for (size_t i = 0; i < scenario.Calls.size(); ++i)
    ok = RunCall(*plugin.Get(), *host.Get(), user, scenario.Calls[i], static_cast<int>(i) + 1) && ok;
  folders.PrintTemporaryFiles();
  for (const auto& sql : host->Database.Unanswered()) {
    std::cout << "UNANSWERED SQL: " << sim::Printable(sql, "    ") << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(ParseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "tarvos-sim: " << e.what() << "\n";
    return 2;
  }
}
