// The load formulas on plain numbers: month order, convolution, windows, patterns, air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "AirLoad.h"
#include "CItems.h"
#include "LoadComponents.h"
#include "LoadPeriod.h"
#include "ScriptedPorts.h"

namespace {

std::vector<int> ComputedMonths(CLoadPeriod p) {
    std::vector<int> months;
    for (int pass = 0; pass < 12; ++pass)
        if (PassComputes(pass, p)) months.push_back(PassMonth(pass, p));
    return months;
}

TEST(LoadPeriod, PassesVisitThePeriodInCalendarOrderOverTheYearEnd) {
    EXPECT_EQ(ComputedMonths({8, 18, 11, 2}), (std::vector<int>{11, 12, 1, 2}));
    EXPECT_EQ(ComputedMonths({8, 18, 5, 9}), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(ComputedMonths({8, 18, 5, 5}), (std::vector<int>{5}));
    EXPECT_EQ(ComputedMonths({8, 18, 3, 2}),
              (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));
}

// The one walk of the period's months: each month with its pass, every pass stepped after
// (the progress bar moves through all twelve), and a month that answers false ends the walk.
TEST(LoadPeriod, WalkGivesMonthsWithPassesStepsEveryPassAndStopsWhereAsked) {
    struct Case {
        CLoadPeriod period;
        int stopAt;  // the month that answers false; 0: none
        std::vector<std::pair<int, int>> visited;
        std::vector<int> stepped;
        bool complete;
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Case cases[] = {
        {{8, 18, 11, 2}, 0, {{11, 0}, {12, 1}, {1, 2}, {2, 3}}, all, true},
        {{8, 18, 11, 2}, 1, {{11, 0}, {12, 1}, {1, 2}}, {0, 1}, false},
        {{8, 18, 5, 9}, 5, {{5, 0}}, {}, false},
        {{8, 18, 5, 9}, 9, {{5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}}, {0, 1, 2, 3}, false},
        {{12, 12, 7, 7}, 0, {{7, 0}}, all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period.nStartMonth << "-" << c.period.nEndMonth << " stop " << c.stopAt);
        std::vector<std::pair<int, int>> visited;
        std::vector<int> stepped;
        const bool complete = loadcalc::ForEachPeriodMonth(
            c.period,
            [&](int month, int pass) {
                visited.emplace_back(month, pass);
                return month != c.stopAt;
            },
            [&](int pass) { stepped.push_back(pass); });
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(stepped, c.stepped);
        EXPECT_EQ(complete, c.complete);
        std::vector<int> months;
        EXPECT_TRUE(loadcalc::ForEachPeriodMonth(c.period, [&](int month) { months.push_back(month); }));
        EXPECT_EQ(months, ComputedMonths(c.period));
    }
}

TEST(LoadPeriod, MonthSpanOfAPeriodOverTheYearEnd) {
    CLoadPeriod p{8, 18, 11, 2};
    CLoadPeriod first = GetMonthSpan(1, p);   // December: still the first year
    CLoadPeriod second = GetMonthSpan(2, p);  // January
    EXPECT_EQ(first.nStartHour, 0);
    EXPECT_EQ(first.nStartMonth, 11);
    EXPECT_EQ(first.nEndMonth, 12);
    EXPECT_EQ(second.nStartMonth, 1);
    EXPECT_EQ(second.nEndMonth, 2);
}

TEST(Convolve, FactorKMeetsTheHourKBeforeWrappingToTheSameDay) {
    double etd[24];
    for (int j = 1; j <= 24; ++j) etd[j - 1] = j;  // the value names its hour
    struct Case { int hour, k, metHour; };
    for (Case c : {Case{1, 0, 1}, Case{1, 1, 24}, Case{1, 23, 2}, Case{5, 4, 1}, Case{5, 5, 24},
                   Case{24, 23, 1}}) {
        double factors[24] = {};
        factors[c.k] = 1.0;
        EXPECT_EQ(loadcalc::Convolve(factors, etd, c.hour), c.metHour) << c.hour << " " << c.k;
    }
}

// The whole day at once gives each hour's single convolution bit for bit, also where the order
// of the terms shows in the last bits.
TEST(Convolve, TheDayAtOnceIsEachHourBitForBit) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int round = 0; round < 50; ++round) {
        double factors[24], etd[24], sums[24];
        for (int k = 0; k < 24; ++k) {
            factors[k] = u(random) * std::pow(10.0, static_cast<int>(u(random) * 4));
            etd[k] = u(random) * std::pow(10.0, static_cast<int>(u(random) * 6));
        }
        if (round == 0) std::fill(std::begin(factors), std::end(factors), 1.0 / 12);
        loadcalc::ConvolveDay(factors, etd, sums);
        for (int hour = 1; hour <= 24; ++hour) {
            const double one = loadcalc::Convolve(factors, etd, hour);
            ASSERT_EQ(std::memcmp(&sums[hour - 1], &one, sizeof one), 0) << "round " << round << " hour " << hour;
        }
    }
}

TEST(EtdText, KindsAreReadInUpperCase) {
    double fixed = -1;
    EXPECT_EQ(loadcalc::EtdKindOf("auto", &fixed), loadcalc::EtdKind::SolAir);
    EXPECT_EQ(loadcalc::EtdKindOf("A", &fixed), loadcalc::EtdKind::SolAir);
    EXPECT_EQ(loadcalc::EtdKindOf("r", &fixed), loadcalc::EtdKind::Inner);
    EXPECT_EQ(loadcalc::EtdKindOf("12.5", &fixed), loadcalc::EtdKind::Fixed);
    EXPECT_DOUBLE_EQ(fixed, 12.5);
    EXPECT_EQ(loadcalc::EtdKindOf("abc", &fixed), loadcalc::EtdKind::Fixed);
    EXPECT_DOUBLE_EQ(fixed, 0.0);
}

TEST(GlassFormulas, WinterSwitchDropsNonPositiveTermsOnly) {
    // A Gf of 1.0 makes the absorbed term 2 x 0.85 x (0.305 - 0.333333) x 100 = -4.81661;
    // the transmitted term 2 x 0.85 x 1.0 x 100 = 170 stays.
    EXPECT_NEAR(loadcalc::GlassSolarGain(2.0, 1.0, 100.0, 1), 170.0, 1e-9);
    EXPECT_NEAR(loadcalc::GlassSolarGain(2.0, 1.0, 100.0, 0), 170.0 - 4.81661, 1e-9);
    // Night, 20 degC outside, 26 degC inside: dT = -6.5031;
    // 2 x 0.9 x 5.16 x dT + 2 x 0.1 x 2.455 x dT = -60.40079... + -3.19302... = -63.5938...
    double cold = 2.0 * 0.9 * 5.16 * -6.5031 + 2.0 * (1 - 0.9) * 2.455 * -6.5031;
    EXPECT_NEAR(loadcalc::GlassConduction(2.0, 5.16, 20.0, 26.0, 0), cold, 1e-9);
    EXPECT_LT(cold, -63.59);
    EXPECT_EQ(loadcalc::GlassConduction(2.0, 5.16, 20.0, 26.0, 1), 0.0);
}

TEST(GlassFormulas, ShadedFractionTakesOffOnlyTheDirectPart) {
    EXPECT_NEAR(loadcalc::GlassIrradiation(0.8, 0.25, 400.0, 50.0), 0.8 * 0.75 * 400 + 0.91 * 50, 1e-9);
}

// Every unit selection has one display factor, and the labels follow the same rule: 0 is kcal/h,
// anything else W (a project file may hold any number there).
TEST(LoadUnits, EveryUnitSelectionHasOneFactor) {
    const struct {
        int unit;
        double factor;
    } cases[] = {{0, 1.0}, {1, 1.162790698}, {2, 1.162790698}, {-1, 1.162790698}, {7, 1.162790698}};
    for (const auto& c : cases) {
        EXPECT_EQ(loadcalc::UnitFactor(c.unit), c.factor) << c.unit;
        EXPECT_EQ(loadcalc::IsSiUnit(c.unit), c.unit != 0) << c.unit;
    }
}

// Worked by hand: 15 W/m2 on 100 m2 is 1,500 W = 1,290 kcal/h; 0.15 kW at 50 % is 64.5 kcal/h,
// which the room calculation counts as 64 and the simple calculation as 64.5.
TEST(InternalHeat, LightsPersonsAndMachinesInKcal) {
    EXPECT_DOUBLE_EQ(loadcalc::LightHeat(100, 15, 1.0), 1290.0);
    EXPECT_DOUBLE_EQ(loadcalc::LightHeat(100, 15, 0.5), 645.0);
    EXPECT_DOUBLE_EQ(loadcalc::PeopleHeat(4, 65, 0.5), 130.0);
    EXPECT_DOUBLE_EQ(loadcalc::MachinePower(50, 0.15), 64.5);
    EXPECT_EQ(loadcalc::MachineHeat(50, 0.15, 1.0), 64.0);
    EXPECT_EQ(loadcalc::MachineHeat(50, 2.0, 0.8), 688.0);
}

TEST(PatternFactor, ModeZeroIsFullUseAndModeOneThePercentage) {
    int pattern[24] = {};
    pattern[9] = 50;  // hour 10
    EXPECT_EQ(loadcalc::PatternFactor(0, pattern, 10), 1.0);
    EXPECT_EQ(loadcalc::PatternFactor(1, pattern, 10), 0.5);
    EXPECT_EQ(loadcalc::PatternFactor(1, pattern, 11), 0.0);
}

// Air of the given state entering a room at 26 degC, 50 %.
struct AirCase {
    double db, rh;
    int sensibleSign, latentSign;
};

TEST(AirLoad, EachPartKeepsItsOwnSignInBothBranches) {
    CHyxmathApp hx;
    _HYXMATH room = hx.cal_DBRH(26, 50, 1013.25);
    // Hot and humid; cold and dry (a ratio above saturation at 5 degC); warm but dry enough
    // to lie below the room's enthalpy; cool but humid enough to lie above it.
    for (AirCase c : {AirCase{33, 60, 1, 1}, AirCase{5, 40, -1, -1}, AirCase{28, 20, 1, -1},
                      AirCase{24, 95, -1, 1}}) {
        _HYXMATH out = hx.cal_DBRH(c.db, c.rh, 1013.25);
        CAirLoad load = loadcalc::AirLoadOf(hx, out, room, 100.0);
        double mass = 100.0 * 1.20479;
        EXPECT_NEAR(load.dSensible + load.dLatent, mass * (out.Hi - room.Hi), 1e-9) << c.db;
        EXPECT_EQ(load.dSensible > 0 ? 1 : -1, c.sensibleSign) << c.db;
        EXPECT_EQ(load.dLatent > 0 ? 1 : -1, c.latentSign) << c.db;
        // Sensible: the dry-bulb change at the room's humidity ratio.
        EXPECT_NEAR(load.dSensible, mass * (hx.Entalpy(c.db, room.Xi) - room.Hi), 1e-9) << c.db;
    }
}

// Without humidities the hour keeps the temperature read and takes the design relative
// humidity; only a month without temperatures either takes the design dry and wet bulb.
TEST(AirLoad, WithoutHumidityTheDesignHumidityGoesWithTheTemperatureRead) {
    CHyxmathApp hx;
    CItems tokyo;
    tokyo.SetOaDb(34.4);
    tokyo.SetOaWb(27.1);
    const double designRh = hx.cal_DBWB(34.4, 27.1, 1013.25).Rh;
    EXPECT_NEAR(designRh, 57.2, 0.05);
    EXPECT_NEAR(loadcalc::DesignHumidity(hx, tokyo), designRh, 1e-12);
    for (double temp : {5.2, 20.0, 34.4}) {
        _HYXMATH hour = loadcalc::OutdoorState(hx, false, true, temp, 150, tokyo);
        EXPECT_DOUBLE_EQ(hour.Db, temp);
        EXPECT_NEAR(hour.Rh, designRh, 1e-9) << temp;
    }
    _HYXMATH design = loadcalc::OutdoorState(hx, false, false, 20.0, 50, tokyo);
    EXPECT_DOUBLE_EQ(design.Db, 34.4);
    EXPECT_DOUBLE_EQ(design.Wb, 27.1);
    _HYXMATH hour = loadcalc::OutdoorState(hx, true, true, 20.0, 50, tokyo);
    EXPECT_DOUBLE_EQ(hour.Db, 20.0);
    EXPECT_DOUBLE_EQ(hour.Rh, 50.0);
}

// The design humidity never passes saturation, whatever the design state.
TEST(AirLoad, TheDesignHumidityStaysWithinZeroToAHundred) {
    CHyxmathApp hx;
    const struct {
        double db, wb, rh;
    } cases[] = {{34.4, 27.1, 57.185}, {30.0, 30.0, 100.0}, {30.0, 35.0, 100.0}};
    for (const auto& c : cases) {
        CItems place;
        place.SetOaDb(c.db);
        place.SetOaWb(c.wb);
        ScriptedMessageBox box;
        if (c.wb > c.db) box.Expect("Out of Range (  cal_DBWB  ) !");  // a wet bulb above the dry bulb
        EXPECT_NEAR(loadcalc::DesignHumidity(hx, place), c.rh, 0.01) << c.db << " " << c.wb;
    }
}

}  // namespace
