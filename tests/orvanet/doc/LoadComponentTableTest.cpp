// Every load component counts in the room's total, in the building total and its column, and in
// the peak searches of both; a building of one room adds as the room does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>

#include "BuildingTotal.h"
#include "LoadComponentTable.h"
#include "LoadTestDoc.h"
#include "RoomLoadPeak.h"

namespace {

// One month, so that a component kept by hour alone has its extreme in one cell only.
constexpr CLoadPeriod kJulyDay{8, 18, 7, 7};
constexpr int kHour = 14, kMonth = 7;

// Two included rooms, all loads 0 but one component of the second at 14 h in July.
CResultArray OneLoad(const CLoadComponent& c, double value) {
    CResultArray results;
    results.SetSize(2);
    results[0].m_nStatus = results[1].m_nStatus = 1;
    c.table.At(results[1], kHour - 1, kMonth - 1) = value;
    return results;
}

TEST(LoadComponentTable, EveryComponentCountsInTheRoomTheBuildingAndTheirPeaks) {
    for (std::size_t i = 0; i < std::size(kLoadComponents); ++i) {
        const CLoadComponent& c = kLoadComponents[i];
        for (double value : {1234.0, -1234.0}) {
            SCOPED_TRACE(testing::Message() << "component " << i << ", load " << value);
            const CResultArray results = OneLoad(c, value);
            const CResultData& room = results[1];
            EXPECT_EQ(RoomTotalLoad(room, kHour, kMonth), value);
            EXPECT_EQ(RoomSensibleLoad(room, kHour, kMonth), c.bRoomSensible ? value : 0.0);
            const CMonthHour extreme = value > 0 ? FindMaxLoad(room, kJulyDay) : FindMinLoad(room, kJulyDay);
            EXPECT_EQ(extreme.nMonth, kMonth);
            EXPECT_EQ(extreme.nHour, kHour);

            auto doc = std::make_unique<LoadTestDoc>();
            doc->m_bYearMinimum = 1;
            CalcBuildingTotal(*doc, results, 2, kJulyDay);
            EXPECT_EQ(value > 0 ? doc->m_nTotalPeakMonth : doc->m_nTotalMinMonth, kMonth);
            EXPECT_EQ(value > 0 ? doc->m_nTotalPeakHour : doc->m_nTotalMinHour, kHour);
            for (std::size_t k = 0; k < kBuildingColumnCount; ++k)
                EXPECT_EQ(kBuildingColumns[k].table.At(*doc, kHour - 1, kMonth - 1),
                          k == static_cast<std::size_t>(c.column) ? value : 0.0)
                    << "column " << k;
            EXPECT_EQ(SumBuildingLoadAt(*doc, results, 2, kHour, kMonth), value);
        }
    }
}

// A room's ten load tables in the order its load adds them, each with its building column.
struct CTable {
    CLoadTableRef<CResultData> table;
    CBuildingColumn column;
};
const CTable kTenTables[] = {
    {{&CResultData::m_dWall, nullptr}, CBuildingColumn::skin},
    {{&CResultData::m_dGlass, nullptr}, CBuildingColumn::skin},
    {{&CResultData::m_dInfiltSensible, nullptr}, CBuildingColumn::infilt},
    {{&CResultData::m_dInfiltLatent, nullptr}, CBuildingColumn::infilt},
    {{&CResultData::m_dOaSensible, nullptr}, CBuildingColumn::oa},
    {{&CResultData::m_dOaLatent, nullptr}, CBuildingColumn::oa},
    {{nullptr, &CResultData::m_dLight}, CBuildingColumn::light},
    {{nullptr, &CResultData::m_dPeopleSensible}, CBuildingColumn::peopleSensible},
    {{nullptr, &CResultData::m_dPeopleLatent}, CBuildingColumn::peopleLatent},
    {{nullptr, &CResultData::m_dMachine}, CBuildingColumn::machine},
};

TEST(LoadComponentTable, ListsTheTenTablesInTheirOrderWithTheirBuildingColumns) {
    ASSERT_EQ(std::size(kLoadComponents), std::size(kTenTables));
    for (std::size_t i = 0; i < std::size(kTenTables); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kLoadComponents[i].table.byMonth, kTenTables[i].table.byMonth);
        EXPECT_EQ(kLoadComponents[i].table.byHour, kTenTables[i].table.byHour);
        EXPECT_EQ(kLoadComponents[i].column, kTenTables[i].column);
    }
}

// Loads of many magnitudes with long fractions: a sum in another order gives other bits.
CResultData RandomRoom(unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> digits(0.0, 1.0);
    CResultData r;
    r.m_nStatus = 1;
    for (const CTable& t : kTenTables)
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 12; ++m)
                t.table.At(r, h, m) = (digits(random) - 0.3) * std::pow(10.0, static_cast<int>(digits(random) * 7));
    return r;
}

// The room's load at an hour is its ten tables added in their order, bit for bit: the order the
// room has always added them in, which its peak hour depends on.
TEST(LoadComponentTable, ARoomsLoadAddsItsTenTablesInTheirOrder) {
    const CResultData room = RandomRoom(4);
    int otherBitsBackwards = 0;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 12; ++m) {
            double forward = kTenTables[0].table.At(room, h, m), backward = kTenTables[9].table.At(room, h, m);
            for (int k = 1; k < 10; ++k) {
                forward += kTenTables[k].table.At(room, h, m);
                backward += kTenTables[9 - k].table.At(room, h, m);
            }
            const double total = RoomTotalLoad(room, h + 1, m + 1);
            ASSERT_EQ(std::memcmp(&total, &forward, sizeof total), 0) << h + 1 << "/" << m + 1;
            if (backward != forward) ++otherBitsBackwards;
        }
    EXPECT_GT(otherBitsBackwards, 50) << "the loads are such that another order shows";
}

TEST(LoadComponentTable, ABuildingOfOneRoomHasTheRoomsTotalsAndPeakBitForBit) {
    for (unsigned seed : {1u, 2u, 3u}) {
        CResultArray results;
        results.Add(RandomRoom(seed));
        const CLoadPeriod year{1, 24, 1, 12};
        auto doc = std::make_unique<LoadTestDoc>();
        doc->m_bYearMinimum = 1;
        CalcBuildingTotal(*doc, results, 1, year);
        const CMonthHour peak = FindMaxLoad(results[0], year), low = FindMinLoad(results[0], year);
        EXPECT_EQ(doc->m_nTotalPeakMonth, peak.nMonth);
        EXPECT_EQ(doc->m_nTotalPeakHour, peak.nHour);
        EXPECT_EQ(doc->m_nTotalMinMonth, low.nMonth);
        EXPECT_EQ(doc->m_nTotalMinHour, low.nHour);
        for (int h = 1; h <= 24; ++h)
            for (int m = 1; m <= 12; ++m) {
                const double room = RoomTotalLoad(results[0], h, m);
                const double building = SumBuildingLoadAt(*doc, results, 1, h, m);
                ASSERT_EQ(std::memcmp(&room, &building, sizeof room), 0) << "seed " << seed << ", " << h << "/" << m;
            }
    }
}

}  // namespace
