// The fifteen plan columns of an order's plan. The number is what the plan
// table stores, the suffix names the column's controls, and the department is
// the value of the cost-centre attribute whose cost centres take the hours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plg {

inline constexpr int PocetPlanovychSloupcu = 15;

struct TPlanovySloupec {
  int32_t Cislo;
  const char16_t* Pripona;
  const char16_t* Popisek;
  int32_t Oddeleni;
};

inline constexpr std::array<TPlanovySloupec, PocetPlanovychSloupcu> PlanoveSloupce{{
    {1, u"KON_MECH", u"Konstrukce mechaniky", 1},
    {2, u"KON_PNEU", u"Konstrukce pneumatiky", 1},
    {3, u"KOM_dok", u"KOM dokumentace", 1},
    {4, u"KON_ELE_HW", u"Konstrukce elektro HW", 2},
    {5, u"KOE_dok", u"KOE dokumentace", 2},
    {6, u"TPV", u"TPV", 7},
    {7, u"VYROBA", u"Výroba", 3},
    {8, u"MON_MECH", u"Montáž mechaniky", 4},
    {9, u"MON_ELE", u"Montáž elektro", 5},
    {10, u"MON_ELE_ROZ", u"Montáž elektro rozvaděč", 5},
    {11, u"VP", u"VP", 8},
    {12, u"KON_ELE_SW", u"Konstrukce elektro SW", 6},
    {13, u"INS_MOM", u"Instalace MOM", 4},
    {14, u"INS_MOE", u"Instalace MOE", 5},
    {15, u"INS_SW", u"Instalace SW", 6},
}};

// The column of a plan column number 1-15; nullptr for any other number.
inline const TPlanovySloupec* NajdiPlanovySloupec(int32_t cislo) {
  return cislo >= 1 && cislo <= PocetPlanovychSloupcu ? &PlanoveSloupce[static_cast<std::size_t>(cislo - 1)] : nullptr;
}

}  // namespace plg
