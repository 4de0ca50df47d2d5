/*
 * Answers each SQL text in a fixed order. A USE statement only switches current_, and a
 * transaction statement only updates the tracker. Anything else goes to the responders, newest
 * first, and the first that answers wins. A statement that nothing answers is recorded in
 * unanswered_ and gets a failing answer that carries its text.
 */
#include "hostsim/SimDatabase.h"

namespace sim {

namespace {
// Matches a whole "USE [name]" statement, with optional spaces and semicolon and ignoring case.
// The name may contain "]]". A name without brackets does not match and goes to the responders.
const std::regex kUse(R"(^\s*USE\s+\[((?:[^\]]|\]\])+)\]\s*;?\s*$)", std::regex::icase);
}

void SimDatabase::OnExact(String sql, SimAnswer answer) {
  responders_.push_back(Responder{std::move(sql), std::nullopt, nullptr, std::move(answer)});
}

void SimDatabase::OnPattern(const std::string& ecmaRegex, SimAnswer answer) {
  responders_.push_back(Responder{std::nullopt, std::regex(ecmaRegex), nullptr, std::move(answer)});
}

void SimDatabase::OnCompute(Compute compute) {
  responders_.push_back(Responder{std::nullopt, std::nullopt, std::move(compute), SimAnswer{}});
}

bool SimDatabase::SwitchDatabase(const String& sql) {
  std::smatch match;
  const std::string text = plat::ToUtf8(sql);
  if (!std::regex_match(text, match, kUse)) return false;
  std::string name = match[1].str();
  // This undoes the "]]" escape: "a]]b" becomes "a]b". The next search starts at at + 1, past the
  // kept bracket, so "]]]]" becomes "]]".
  for (size_t at = name.find("]]"); at != std::string::npos; at = name.find("]]", at + 1)) name.erase(at, 1);
  current_ = plat::FromUtf8(name);
  return true;
}

std::optional<SimAnswer> SimDatabase::Ask(const Responder& responder, const String& sql) const {
  if (responder.exact) return *responder.exact == sql ? std::optional(responder.answer) : std::nullopt;
  if (responder.pattern) {
    return std::regex_search(plat::ToUtf8(sql), *responder.pattern) ? std::optional(responder.answer)
                                                                     : std::nullopt;
  }
  // A responder with neither an exact text nor a pattern computes its answer. When it returns
  // nullopt, the next older responder is asked.
  return responder.compute(sql);
}

SimAnswer SimDatabase::Answer(const String& sql) {
  if (SwitchDatabase(sql)) return SimAnswer{};
  if (SimTransactions::IsControl(sql)) {
    transactions_.Track(sql);
    return SimAnswer{};
  }
  for (auto it = responders_.rbegin(); it != responders_.rend(); ++it) {
    if (auto answer = Ask(*it, sql)) {
      // A statement whose answer is an error is not passed to the transaction tracker.
      if (!answer->Error) transactions_.Track(sql);
      return std::move(*answer);
    }
  }
  unanswered_.push_back(sql);
  return SimAnswer::Fail(u"Simulated host: no responder answers this SQL:\r" + sql);
}

}  // namespace sim
