// One answer of the simulated database: the rows of a query, or the error text
// that the host reports for the statement.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace sim {

using plat::String;
using plat::Variant;

struct SimResult {
  std::vector<String> Columns;
  std::vector<std::vector<Variant>> Rows;

  // One row of values; columns are named C0, C1, ... unless named.
  static SimResult Row(std::vector<Variant> values);
  static SimResult Empty(std::vector<String> columns = {});
  // A single value in a single row.
  static SimResult Value(Variant value);
};

struct SimAnswer {
  SimResult Result;
  std::optional<String> Error;

  static SimAnswer Rows(SimResult result) { return SimAnswer{std::move(result), std::nullopt}; }
  static SimAnswer Fail(String error) { return SimAnswer{SimResult{}, std::move(error)}; }
};

}  // namespace sim
