/*
 * Parses which statement of which call should fail. After the call, it judges the outcome from the
 * event log: whether the injected error was hit, which statement it hit, and whether its text
 * reached the user. The verdict is written as one compact JSON object.
 */
#include "hostsim/StatementFault.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"

namespace sim {

namespace {

// A whole number from 1 up, the whole text.
int PositiveNumber(const std::string& text) {
  // Allowing fewer than ten digits keeps stoi within int range; for example, "999999999" is the
  // largest text accepted. A sign, a space or an empty text falls to 0 and is refused.
  const bool digits = !text.empty() && text.size() < 10 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int number = digits ? std::stoi(text) : 0;
  if (number < 1) throw plat::Exception(plat::FromUtf8("a statement to fail is N or CALL:N from 1, not " + text));
  return number;
}

bool Contains(const String& text, const String& part) { return text.find(part) != String::npos; }

bool ShowsText(SimEventKind kind) {
  return kind == SimEventKind::ShowError || kind == SimEventKind::ShowMessage || kind == SimEventKind::AskYesNo;
}

}  // namespace

StatementFault StatementFault::Parse(const std::string& text) {
  const size_t colon = text.find(':');
  // Without a colon the number is a statement of call 1, so "5" means call 1, statement 5, while
  // "2:5" means call 2, statement 5.
  if (colon == std::string::npos) return StatementFault{1, PositiveNumber(text)};
  return StatementFault{PositiveNumber(text.substr(0, colon)), PositiveNumber(text.substr(colon + 1))};
}

FaultVerdict FaultVerdict::Of(const StatementFault& fault, const SimLog& log, size_t firstEvent,
                              const std::vector<String>& messageBoxes, bool failed, const String& error) {
  const String text = InjectedErrorText(fault.Statement);
  FaultVerdict verdict;
  verdict.Failed = failed;
  verdict.TextShown = (failed && Contains(error, text)) ||
                      std::any_of(messageBoxes.begin(), messageBoxes.end(),
                                  [&](const String& box) { return Contains(box, text); });
  const auto& events = log.Events();
  for (size_t i = firstEvent; i < events.size(); ++i) {
    const SimEvent& event = events[i];
    // A SqlError with exactly the injected text marks the hit, and the event just before it is
    // taken as the statement sent. The first event of the call is skipped because it has no
    // earlier event within the call.
    if (event.Kind == SimEventKind::SqlError && event.Text == text && i > firstEvent) {
      verdict.Reached = true;
      verdict.Sql = events[i - 1].Text;
    }
    // Also checks the shown errors, messages and questions in the log, alongside the call's error
    // and its message boxes.
    if (ShowsText(event.Kind) && Contains(event.Text, text)) verdict.TextShown = true;
  }
  return verdict;
}

std::string FaultVerdict::Json(const StatementFault& fault, const std::string& expect) const {
  return nlohmann::json{{"call", fault.Call},
                        {"statement", fault.Statement},
                        {"overview", Overview},
                        {"command", Command},
                        {"reached", Reached},
                        {"result", Failed ? "fail" : "ok"},
                        {"textShown", TextShown},
                        {"expect", expect},
                        {"sql", plat::ToUtf8(Sql)}}
      .dump();
}

}  // namespace sim
