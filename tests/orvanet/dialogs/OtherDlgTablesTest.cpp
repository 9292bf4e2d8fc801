#include "GlassDlgTables.h"
#include "OtherDlgTables.h"

#include <gtest/gtest.h>

namespace {

TEST(PersonHeat, LightFactoryAt26)
{
    const PersonHeat heat = COtherDlgTables::GetPersonHeat(2, 26.0);
    EXPECT_EQ(heat.dSensible, 61.0);
    EXPECT_EQ(heat.dLatent, 127.0);
}

TEST(PersonHeat, EveryTypeAt26)
{
    // floor(a + b t + c / t) and floor(d + e t + f / t) of each row, evaluated independently.
    const double expected[4][2] = {{53, 58}, {61, 77}, {61, 127}, {82, 169}};
    for (int k = 0; k < 4; ++k) {
        const PersonHeat heat = COtherDlgTables::GetPersonHeat(k, 26.0);
        EXPECT_EQ(heat.dSensible, expected[k][0]) << k;
        EXPECT_EQ(heat.dLatent, expected[k][1]) << k;
    }
}

TEST(PersonHeat, UnknownTypeGivesNothing)
{
    for (int type : {-1, 4}) {
        const PersonHeat heat = COtherDlgTables::GetPersonHeat(type, 26.0);
        EXPECT_EQ(heat.dSensible, 0.0);
        EXPECT_EQ(heat.dLatent, 0.0);
    }
    EXPECT_STREQ(COtherDlgTables::ActivityName(4), "");
    EXPECT_STREQ(COtherDlgTables::ActivityName(2), "軽工場");
}

TEST(FindActivity, MatchesWithinOneEach)
{
    EXPECT_EQ(COtherDlgTables::FindActivity(61, 127, 26), 2);
    EXPECT_EQ(COtherDlgTables::FindActivity(62, 128, 26), 2);
    EXPECT_EQ(COtherDlgTables::FindActivity(63, 127, 26), -1);
    EXPECT_EQ(COtherDlgTables::FindActivity(0, 0, 26), -1);
}

TEST(GlassU, ByGrade)
{
    const struct {
        int grade;
        double u;
    } cases[] = {{0, 5.16}, {1, 4.73}, {2, 3.2}, {3, 2.58}, {4, 2.0}, {5, 5.16}, {-1, 5.16}};
    for (const auto& c : cases) EXPECT_EQ(CGlassDlgTables::GetGlassU(c.grade), c.u) << c.grade;
}

} // namespace
