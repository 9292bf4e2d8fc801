#pragma once
// The components of a room's load, listed once: the room's total, the building total and the
// peak searches walk this list, so a component added here counts in all of them.
#include <cstddef>
#include <iterator>
#include <utility>

#include "CResultData.h"

// The columns of the building total, in the order of its sheet.
enum class CBuildingColumn { skin, light, peopleSensible, peopleLatent, machine, infilt, oa };
constexpr std::size_t kBuildingColumnCount = 7;

// A load table of owner: by hour and month, or by hour alone (then the same in every month).
// h and m count from 0.
template <class Owner>
struct CLoadTableRef {
  double (Owner::*byMonth)[24][12] = nullptr;
  double (Owner::*byHour)[24] = nullptr;

  double At(const Owner& o, int h, int m) const { return byMonth ? (o.*byMonth)[h][m] : (o.*byHour)[h]; }
  double& At(Owner& o, int h, int m) const { return byMonth ? (o.*byMonth)[h][m] : (o.*byHour)[h]; }
};

struct CLoadComponent {
  CLoadTableRef<CResultData> table;
  bool bRoomSensible;  // part of the room's sensible load (outdoor air goes to the equipment)
  CBuildingColumn column;
};

// In the order the room's total adds them: that order gives the figures users' rooms show.
inline constexpr CLoadComponent kLoadComponents[] = {
    {{&CResultData::m_dWall, nullptr}, true, CBuildingColumn::skin},
    {{&CResultData::m_dGlass, nullptr}, true, CBuildingColumn::skin},
    {{&CResultData::m_dInfiltSensible, nullptr}, true, CBuildingColumn::infilt},
    {{&CResultData::m_dInfiltLatent, nullptr}, false, CBuildingColumn::infilt},
    {{&CResultData::m_dOaSensible, nullptr}, false, CBuildingColumn::oa},
    {{&CResultData::m_dOaLatent, nullptr}, false, CBuildingColumn::oa},
    {{nullptr, &CResultData::m_dLight}, true, CBuildingColumn::light},
    {{nullptr, &CResultData::m_dPeopleSensible}, true, CBuildingColumn::peopleSensible},
    {{nullptr, &CResultData::m_dPeopleLatent}, false, CBuildingColumn::peopleLatent},
    {{nullptr, &CResultData::m_dMachine}, true, CBuildingColumn::machine},
};

namespace loadcalc::detail {

// Each component a constant of its own, so the tables are read as directly as by name.
template <class Part, std::size_t... I>
double WalkComponents(const CResultData& r, int h, int m, Part& part, std::index_sequence<I...>) {
  double total = 0;
  auto add = [&](const CLoadComponent& c, bool first) {
    const double v = c.table.At(r, h, m);
    part(c, v);
    // From the first component on, not from 0: a total of -0 stays -0, as the room showed it.
    total = first ? v : total + v;
  };
  (add(kLoadComponents[I], I == 0), ...);
  return total;
}

}  // namespace loadcalc::detail

// Calls part(component, value) for each component of r at hour h and month m (from 0) in the
// list's order, and returns their sum in that order: the room's load there.
template <class Part>
double WalkLoadComponents(const CResultData& r, int h, int m, Part part) {
  return loadcalc::detail::WalkComponents(r, h, m, part, std::make_index_sequence<std::size(kLoadComponents)>());
}
