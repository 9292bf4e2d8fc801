#pragma once
// The components of a room's load, listed once: the room's total, the building total and the
// peak searches walk this list, so a component added here counts in all of them.
#include <cstddef>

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
