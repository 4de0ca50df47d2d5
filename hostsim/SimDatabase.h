// The scripted database behind the simulated host. Every statement is answered
// by a responder: an exact text, a pattern, or a function that computes the
// answer. It is strict: a statement that nothing answers fails like a host SQL
// error and is remembered, so that a test fails on SQL it did not expect.
// Statements that only begin, commit or roll back a transaction need no
// responder; the database follows the transactions they leave open.
#pragma once

#include <functional>
#include <optional>
#include <regex>
#include <vector>

#include "hostsim/SimResult.h"
#include "hostsim/SimTransactions.h"

namespace sim {

class SimDatabase {
public:
  using Compute = std::function<std::optional<SimAnswer>(const String& sql)>;

  explicit SimDatabase(String database = u"Tarvos") : current_(std::move(database)) {}

  // Later responders are asked first, so a test can override an earlier answer.
  void OnExact(String sql, SimAnswer answer);
  void OnPattern(const std::string& ecmaRegex, SimAnswer answer);
  void OnCompute(Compute compute);
  // Shorthands for the common cases.
  void OnExact(String sql, SimResult rows) { OnExact(std::move(sql), SimAnswer::Rows(std::move(rows))); }
  void OnPattern(const std::string& ecmaRegex, SimResult rows) {
    OnPattern(ecmaRegex, SimAnswer::Rows(std::move(rows)));
  }

  // A "USE [name]" statement switches the current database and needs no responder.
  SimAnswer Answer(const String& sql);

  const String& CurrentDatabase() const { return current_; }
  const std::vector<String>& Unanswered() const { return unanswered_; }
  SimTransactions& Transactions() { return transactions_; }

private:
  struct Responder {
    std::optional<String> exact;
    std::optional<std::regex> pattern;
    Compute compute;
    SimAnswer answer;
  };

  bool SwitchDatabase(const String& sql);
  std::optional<SimAnswer> Ask(const Responder& responder, const String& sql) const;

  String current_;
  std::vector<Responder> responders_;
  std::vector<String> unanswered_;
  SimTransactions transactions_;
};

}  // namespace sim
