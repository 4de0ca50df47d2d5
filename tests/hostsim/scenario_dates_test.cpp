// Dates in a scenario's rows: the database gives them as dates, not as texts
// that a window would read by its own format.
#include <gtest/gtest.h>

#include <string>

#include "hostsim/Scenario.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"

namespace {

using nlohmann::json;

TEST(ScenarioDates, ADateIsWrittenAsAnObjectWithItsIsoText) {
  const plat::Variant date = sim::VariantFromJson(json::parse(R"({"date": "2026-03-02"})"));
  EXPECT_EQ(date.VarType(), plat::varDate);
  EXPECT_EQ(date.AsDateTime(), plat::EncodeDate(2026, 3, 2));

  for (const char* wrong : {R"({"date": "2.3.2026"})", R"({"date": "2026-02-30"})", R"({"date": "2026-03-02x"})",
                            R"({"date": 46083})", R"({"datum": "2026-03-02"})", R"({"date": "2026-03-02", "x": 1})"}) {
    SCOPED_TRACE(wrong);
    try {
      sim::VariantFromJson(json::parse(wrong));
      ADD_FAILURE() << "read as a date";
    } catch (const plat::Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Scenario: a date is {\"date\": \"yyyy-mm-dd\"}: ") +
                                           json::parse(wrong).dump());
    }
  }
}

}  // namespace
