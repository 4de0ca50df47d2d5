/*
 * Builds the answers a test scripts. Row names its columns C0, C1 and so on by position, Empty
 * gives columns with no rows, and Value is a Row with one column.
 */
#include "hostsim/SimResult.h"

#include "platform/core/Format.h"

namespace sim {

SimResult SimResult::Row(std::vector<Variant> values) {
  SimResult result;
  for (size_t i = 0; i < values.size(); ++i) result.Columns.push_back(plat::Format(u"C%d", {static_cast<int>(i)}));
  result.Rows.push_back(std::move(values));
  return result;
}

SimResult SimResult::Empty(std::vector<String> columns) {
  SimResult result;
  result.Columns = std::move(columns);
  return result;
}

SimResult SimResult::Value(Variant value) { return Row({std::move(value)}); }

}  // namespace sim
