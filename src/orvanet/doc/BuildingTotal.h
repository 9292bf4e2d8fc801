#pragma once
// The building total: the included rooms' loads summed hour by hour and month by month, and
// the hour and month of the building's largest and smallest load over an operating period.
#include "CArray.h"
#include "COrvanetDocData.h"
#include "CResultData.h"
#include "LoadComponentTable.h"
#include "LoadPeriod.h"

using CResultArray = CArray<CResultData, CResultData>;

// A column of the building total: its table in the document and whether it is kept in whole
// kcal/h (the air loads, whose fractions the sheet never showed).
struct CBuildingColumnTable {
    CLoadTableRef<COrvanetDocData> table;
    bool bFloored;
};

// Indexed by CBuildingColumn.
inline constexpr CBuildingColumnTable kBuildingColumns[kBuildingColumnCount] = {
    {{&COrvanetDocData::m_dTotalSkin, nullptr}, false},
    {{nullptr, &COrvanetDocData::m_dTotalLight}, false},
    {{nullptr, &COrvanetDocData::m_dTotalPeopleSensible}, false},
    {{nullptr, &COrvanetDocData::m_dTotalPeopleLatent}, false},
    {{nullptr, &COrvanetDocData::m_dTotalMachine}, false},
    {{&COrvanetDocData::m_dTotalInfilt, nullptr}, true},
    {{&COrvanetDocData::m_dTotalOa, nullptr}, true},
};

// Fills the building tables of doc at (hour, month) from the first count results with status 1
// and returns the building's load there; with count < 1 the tables there are 0 and so is the
// result.
double SumBuildingLoadAt(COrvanetDocData& doc, const CResultArray& results, int count, int hour, int month);

// Empties the totals, their peak and minimum and the outdoor state of the unit selection.
void ResetBuildingTotal(COrvanetDocData& doc);

// The totals over period and their peak (the first largest in scan order) and minimum (over the
// period when doc.m_bYearMinimum is 1, else in the peak month with ties to the later hour). With
// parallel, the hours and months are summed in parallel, each over the rooms in room order, so
// the outcome is the sequential one bit for bit.
void CalcBuildingTotal(COrvanetDocData& doc, const CResultArray& results, int count, const CLoadPeriod& period,
                       bool parallel = true);

// True when some result has status 1.
bool AnyResultIncluded(const CResultArray& results);
