// The SQL of the plan editor: the queries that load an order's plan, the batch
// that proposes the column dates, and the batch that saves the plan.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/String.h"
#include "src/planning/pfrEditacePlanSloupce.h"

namespace plg {

// The start and end of a plan column; 0 is no date.
struct TTerminySloupce {
  plat::TDateTime Zahajeni = 0;
  plat::TDateTime Ukonceni = 0;
};

struct TOperacePlanu {
  plat::String Operace;
  std::array<double, PocetPlanovychSloupcu> Hodiny{};  // by plan column, 1 first
};

// An order's plan as the editor saves it.
struct TUkladanyPlan {
  int32_t IDZakazka = 0;
  plat::TDateTime PrTerminObj = 0;
  plat::TDateTime TerminDodani = 0;
  std::array<TTerminySloupce, PocetPlanovychSloupcu> Terminy{};  // by plan column, 1 first
  std::vector<TOperacePlanu> Operace;
};

// The order's two dates from its extension row.
plat::String DotazTerminuZakazky(int32_t idZakazka);
// The stored rows of the order's plan, each with its plan column, oldest first.
plat::String DotazPlanuZakazky(int32_t idZakazka);
// Fills #GtabPlanData with the proposed dates of the columns and reads it.
plat::String DavkaNavrhuTerminu(plat::TDateTime datObj, plat::TDateTime datTermDod);
// Replaces the order's plan and dates in one transaction.
plat::String DavkaUlozeniPlanu(const TUkladanyPlan& plan);

}  // namespace plg
