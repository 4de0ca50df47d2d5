// tarvos-sim: loads the plug-in module as a host does and runs the calls of a
// scenario against the simulated host, printing what the module did.
//
//   tarvos-sim [--module PATH] [--fail-statement [CALL:]N] [--count-statements] SCENARIO.json
//
// --fail-statement fails the Nth SQL statement of a call (of the first call
// when no call is named) and ends the call with its verdict as a "fault:" line
// of JSON; that call's "expect" is not checked, nor are the user's steps that
// its windows could not take. --count-statements ends with the number of
// statements each call sent: "statements per call: 8 4".
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "hostsim/CallLeftovers.h"
#include "hostsim/PluginModule.h"
#include "hostsim/Report.h"
#include "hostsim/Scenario.h"
#include "hostsim/ScenarioKatalog.h"
#include "hostsim/SimFolderBrowser.h"
#include "hostsim/SimWindowUser.h"
#include "hostsim/StatementFault.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/OleAuto.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Shell.h"
#include "platform/win/Windows.h"

namespace {

constexpr char kUsage[] =
    "usage: tarvos-sim [--module PATH] [--fail-statement [CALL:]N] [--count-statements] SCENARIO.json";

struct Options {
  std::string module = "PlugLumbra121Tirmalunex.so";
  std::string scenario;
  sim::StatementFault fault;
  bool countStatements = false;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--module" && i + 1 < argc)
      options.module = argv[++i];
    else if (argument == "--fail-statement" && i + 1 < argc)
      options.fault = sim::StatementFault::Parse(argv[++i]);
    else if (argument == "--count-statements")
      options.countStatements = true;
    else if (argument.starts_with("--") || !options.scenario.empty())
      throw plat::Exception(plat::FromUtf8(kUsage));
    else
      options.scenario = argument;
  }
  if (options.scenario.empty()) throw plat::Exception(plat::FromUtf8(kUsage));
  return options;
}

plat::String ErrorText() {
  plat::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.OutParam()) != S_OK || !info) return u"(no error information)";
  plat::WideString description;
  info->GetDescription(description.OutParam());
  return description.ToString();
}

// Prints each message box; the texts are kept for the verdict of a fault.
std::vector<plat::String>& ShowMessageBoxes() {
  static std::vector<plat::String> shown;
  plat::SetMessageBoxAnswerer([](const plat::MessageBoxRequest& box) {
    std::cout << "  message box \"" << plat::ToUtf8(box.Caption) << "\": " << sim::Printable(box.Text, "    ") << "\n";
    shown.push_back(box.Text);
    return plat::DefaultMessageBoxButton(box.Flags);
  });
  return shown;
}

// Prints each request to the shell; the simulated desktop carries them all out.
void ShowShellRequests() {
  plat::SetShellExecuteHandler([](const plat::ShellExecuteRequest& request) {
    std::cout << "  shell \"" << plat::ToUtf8(request.Operation) << "\": " << plat::ToUtf8(request.File) << "\n";
    return true;
  });
}

void PrintResult(HRESULT result, const plat::String& failure) {
  if (SUCCEEDED(result)) {
    std::cout << "  result: OK\n";
    return;
  }
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
  std::cout << "  result: FAILED " << code << ": " << sim::Printable(failure, std::string(4, ' ')) << "\n";
}

// Prints each request to bring a window to the foreground where it falls
// among what the host recorded, while one call runs.
class PrintedForegroundRequests {
public:
  explicit PrintedForegroundRequests(const std::function<void()>& flush) {
    plat::SetForegroundObserver([flush](plat::HWND window) {
      flush();
      sim::PrintForegroundRequest(std::cout, window);
    });
  }
  ~PrintedForegroundRequests() { plat::SetForegroundObserver(nullptr); }
  PrintedForegroundRequests(const PrintedForegroundRequests&) = delete;
  PrintedForegroundRequests& operator=(const PrintedForegroundRequests&) = delete;
};

struct CallContext {
  ITvPlugin3& plugin;
  sim::SimHost& host;
  sim::SimWindowUser& user;
  const sim::StatementFault& fault;
  std::vector<plat::String>& messageBoxes;
};

// Runs one call; true when its result is what the scenario expects, the user
// could do all that the scenario says and the call left nothing behind. The
// call with the fault is judged only by what it left behind; its verdict is
// printed for the sweep to judge.
bool RunCall(const CallContext& context, const sim::ScenarioCall& call, int number) {
  sim::SimHost& host = context.host;
  sim::ApplyHostState(call.Host, host.State);
  std::cout << "--- call " << number << ": overview " << host.State.BrowseId << ", command " << host.State.CommandId
            << "\n";
  const size_t firstEvent = host.Log.Events().size();
  size_t printed = firstEvent;
  const auto flush = [&] {
    for (; printed < host.Log.Events().size(); ++printed) sim::PrintEvent(std::cout, host.Log.Events()[printed]);
  };
  context.messageBoxes.clear();
  context.user.StartCall(call.User, flush);
  const PrintedForegroundRequests foreground(flush);
  const int failStatement = context.fault.InCall(number);
  host.StartCall(failStatement);
  const HRESULT result = context.plugin.Run(&host);
  const plat::String failure = FAILED(result) ? ErrorText() : plat::String();
  flush();
  const std::vector<std::string> userFaults = context.user.FinishCall();
  PrintResult(result, failure);
  const std::vector<std::string> leftovers = sim::CallLeftovers(host);
  for (const std::string& leftover : leftovers) std::cout << "  UNEXPECTED: " << leftover << "\n";
  if (failStatement != 0) {
    // The user's steps were written for the call without the fault: a window
    // may not have opened, or opened with other contents.
    for (const std::string& fault : userFaults) std::cout << "  not done: " << fault << "\n";
    auto verdict =
        sim::FaultVerdict::Of(context.fault, host.Log, firstEvent, context.messageBoxes, FAILED(result), failure);
    verdict.Overview = host.State.BrowseId;
    verdict.Command = host.State.CommandId;
    std::cout << "fault: " << verdict.Json(context.fault, call.Expect) << "\n";
    return leftovers.empty();
  }
  for (const std::string& fault : userFaults) std::cout << "  UNEXPECTED: " << fault << "\n";
  const bool expected = call.Expect.empty() || (call.Expect == "ok") == SUCCEEDED(result);
  if (!expected) std::cout << "  UNEXPECTED: the scenario expects " << call.Expect << "\n";
  return expected && userFaults.empty() && leftovers.empty();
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
  std::vector<plat::String>& messageBoxes = ShowMessageBoxes();
  ShowShellRequests();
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
  sim::SimKatalog katalog;
  if (!scenario.Catalogue.is_null()) {
    sim::AddCatalogue(scenario.Catalogue, katalog);
    katalog.Pripoj(host->Database);
  }
  sim::SimWindowUser user(std::cout);
  const InstalledUser installed(user);
  const sim::SimFolderBrowser folders(std::cout, scenario.Dialogs.value("folder", nlohmann::json::array()));
  const CallContext context{*plugin.Get(), *host.Get(), user, options.fault, messageBoxes};
  bool ok = true;
  std::string statementsPerCall;
  for (size_t i = 0; i < scenario.Calls.size(); ++i) {
    ok = RunCall(context, scenario.Calls[i], static_cast<int>(i) + 1) && ok;
    statementsPerCall += " " + std::to_string(host->StatementsSent());
    // The module asked the host to quit: the host makes no further call.
    if (plat::Application().Terminated()) {
      std::cout << "the host's message loop ends\n";
      break;
    }
  }
  folders.PrintTemporaryFiles();
  for (const auto& sql : host->Database.Unanswered()) {
    std::cout << "UNANSWERED SQL: " << sim::Printable(sql, "    ") << "\n";
    ok = false;
  }
  if (options.countStatements) std::cout << "statements per call:" << statementsPerCall << "\n";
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
