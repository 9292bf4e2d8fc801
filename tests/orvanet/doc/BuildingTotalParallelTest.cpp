// The building total summed in parallel gives the sequential total bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "BuildingTotal.h"
#include "LoadTestDoc.h"

namespace {

// Loads of many magnitudes with long fractions, so that a sum in another order would differ.
CResultArray Results(int rooms) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> digits(0.0, 1.0);
    auto load = [&] { return (digits(random) - 0.3) * std::pow(10.0, static_cast<int>(digits(random) * 7)); };
    CResultArray results;
    results.SetSize(rooms);
    for (int i = 0; i < rooms; ++i) {
        CResultData& r = results[i];
        r.m_nStatus = i % 7 == 3 ? 0 : 1;
        for (int h = 0; h < 24; ++h) {
            r.m_dLight[h] = load();
            r.m_dPeopleSensible[h] = load();
            r.m_dPeopleLatent[h] = load();
            r.m_dMachine[h] = load();
            for (int m = 0; m < 12; ++m) {
                r.m_dWall[h][m] = load();
                r.m_dGlass[h][m] = load();
                r.m_dInfiltSensible[h][m] = load();
                r.m_dInfiltLatent[h][m] = load();
                r.m_dOaSensible[h][m] = load();
                r.m_dOaLatent[h][m] = load();
            }
        }
    }
    return results;
}

void ExpectSameTotals(const LoadTestDoc& a, const LoadTestDoc& b) {
    for (std::size_t i = 0; i < kBuildingColumnCount; ++i)
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 12; ++m) {
                const double x = kBuildingColumns[i].table.At(a, h, m), y = kBuildingColumns[i].table.At(b, h, m);
                ASSERT_EQ(std::memcmp(&x, &y, sizeof x), 0) << "column " << i << ", " << h + 1 << "/" << m + 1;
            }
    EXPECT_EQ(a.m_nTotalPeakMonth, b.m_nTotalPeakMonth);
    EXPECT_EQ(a.m_nTotalPeakHour, b.m_nTotalPeakHour);
    EXPECT_EQ(a.m_nTotalMinMonth, b.m_nTotalMinMonth);
    EXPECT_EQ(a.m_nTotalMinHour, b.m_nTotalMinHour);
}

struct Case {
    const char* name;
    int sh, eh, sm, em;
    int yearMinimum;
    int count;  // rooms taken, of 400
};

class ParallelTotal : public ::testing::TestWithParam<Case> {};

TEST_P(ParallelTotal, MatchesTheSequentialTotalAndTheSingleSumsBitForBit) {
    const Case& c = GetParam();
    static const CResultArray results = Results(400);
    CLoadPeriod period;
    period.nStartHour = c.sh;
    period.nEndHour = c.eh;
    period.nStartMonth = c.sm;
    period.nEndMonth = c.em;
    auto parallel = std::make_unique<LoadTestDoc>();
    auto sequential = std::make_unique<LoadTestDoc>();
    auto single = std::make_unique<LoadTestDoc>();
    parallel->m_bYearMinimum = sequential->m_bYearMinimum = c.yearMinimum;
    CalcBuildingTotal(*parallel, results, c.count, period, true);
    CalcBuildingTotal(*sequential, results, c.count, period, false);
    ExpectSameTotals(*parallel, *sequential);
    // Every cell of the period is the single sum over the rooms in room order.
    for (int pass = 0; pass < 12; ++pass) {
        if (!PassComputes(pass, period)) continue;
        const int m = PassMonth(pass, period);
        for (int h = c.sh; h <= c.eh; ++h) {
            SumBuildingLoadAt(*single, results, c.count, h, m);
            ASSERT_EQ(std::memcmp(&single->m_dTotalSkin[h - 1][m - 1], &parallel->m_dTotalSkin[h - 1][m - 1], 8), 0)
                << h << "/" << m;
            ASSERT_EQ(single->m_dTotalInfilt[h - 1][m - 1], parallel->m_dTotalInfilt[h - 1][m - 1]);
            ASSERT_EQ(single->m_dTotalOa[h - 1][m - 1], parallel->m_dTotalOa[h - 1][m - 1]);
            ASSERT_EQ(std::memcmp(&single->m_dTotalLight[h - 1], &parallel->m_dTotalLight[h - 1], 8), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, ParallelTotal,
    ::testing::Values(Case{"whole_year", 1, 24, 1, 12, 0, 400}, Case{"whole_year_minimum", 1, 24, 1, 12, 1, 400},
                      Case{"summer_office", 8, 18, 5, 9, 0, 400}, Case{"over_the_year_end", 9, 17, 11, 2, 1, 400},
                      Case{"one_hour", 12, 12, 7, 7, 0, 400}, Case{"some_rooms", 6, 20, 3, 10, 0, 123},
                      Case{"no_rooms", 8, 18, 5, 9, 0, 0}, Case{"start_after_end", 18, 8, 5, 9, 0, 400}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The data are such that the order of the sum shows: the rooms backwards give other bits.
TEST(ParallelTotalData, ASumInAnotherOrderGivesOtherBits) {
    const CResultArray results = Results(400);
    int differing = 0;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 12; ++m) {
            double forward = 0, backward = 0;
            for (int i = 0; i < 400; ++i)
                if (results[i].m_nStatus == 1) forward += results[i].m_dWall[h][m] + results[i].m_dGlass[h][m];
            for (int i = 399; i >= 0; --i)
                if (results[i].m_nStatus == 1) backward += results[i].m_dWall[h][m] + results[i].m_dGlass[h][m];
            if (forward != backward) ++differing;
        }
    EXPECT_GT(differing, 100);
}

}  // namespace

namespace {

// Two rooms, the second excluded (status 0) with loads a hundred times the first's: the building
// total is the first room's alone, in either summing.
TEST(BuildingTotal, AnExcludedRoomCountsNowhere) {
    CResultArray results;
    results.SetSize(2);
    CResultData& kept = results[0];
    CResultData& left = results[1];
    kept.m_nStatus = 1;
    left.m_nStatus = 0;
    kept.m_dLight[9] = 100;
    kept.m_dWall[9][7] = 500;
    kept.m_dOaLatent[9][7] = 40;
    left.m_dLight[9] = 10000;
    left.m_dWall[9][7] = 50000;
    left.m_dWall[13][6] = 90000;  // would be the peak
    left.m_dOaLatent[9][7] = 4000;
    for (bool parallel : {false, true}) {
        SCOPED_TRACE(parallel);
        auto doc = std::make_unique<LoadTestDoc>();
        CalcBuildingTotal(*doc, results, 2, CLoadPeriod{8, 18, 5, 9}, parallel);
        EXPECT_EQ(doc->m_dTotalLight[9], 100);
        EXPECT_EQ(doc->m_dTotalSkin[9][7], 500);
        EXPECT_EQ(doc->m_dTotalOa[9][7], 40);
        EXPECT_EQ(doc->m_nTotalPeakMonth, 8);
        EXPECT_EQ(doc->m_nTotalPeakHour, 10);
        EXPECT_EQ(SumBuildingLoadAt(*doc, results, 2, 10, 8), 640);
    }
}

}  // namespace
