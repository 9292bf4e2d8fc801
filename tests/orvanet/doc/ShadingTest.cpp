#include "CShading.h"

#include <gtest/gtest.h>

namespace {

CShading::Window Win(int type, double d, double w, double h, double h1 = 0, double h2 = 0,
                     double w1 = 0, double w2 = 0)
{
    CShading::Window win;
    win.nType = type;
    win.dD = d;
    win.dWidth = w;
    win.dHeight = h;
    win.dH1 = h1;
    win.dH2 = h2;
    win.dW1 = w1;
    win.dW2 = w2;
    return win;
}

struct RatioCase {
    const char* what;
    CShading::Window win;
    double tA, tB;
    double ratio;
};

class ShadeRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(ShadeRatio, MatchesTheShapeTable)
{
    const RatioCase& c = GetParam();
    CShading shading;
    EXPECT_NEAR(shading.GetShadeRatio(0, c.tA, c.tB, c.win), c.ratio, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShadeRatio,
    testing::Values(
        RatioCase{"no shading", Win(0, 1, 1, 2, 0.2), 0.5, 0.5, 0.0},
        RatioCase{"unknown code", Win(12, 1, 1, 2, 0.2), 0.5, 0.5, 0.0},
        RatioCase{"negative code", Win(-1, 1, 1, 2, 0.2), 0.5, 0.5, 0.0},
        RatioCase{"eaves", Win(5, 1, 1, 2, 0.2), 0.0, 0.5, 0.15},
        RatioCase{"eaves, sun behind the window", Win(5, 1, 1, 2, 0.2), 0.3, 0.0, 0.0},
        RatioCase{"eaves deeper than the window", Win(5, 3, 1, 2, 0.2), 0.0, 1.0, 1.0},
        RatioCase{"fins either side", Win(6, 1, 2, 1, 0, 0, 0.5), -1.5, 0.0, 0.5},
        RatioCase{"fin on the left only", Win(7, 1, 2, 1, 0, 0, 0.5), -1.5, 0.0, 0.0},
        RatioCase{"fin on the right only", Win(8, 1, 2, 1, 0, 0, 0.5), -1.5, 0.0, 0.5},
        RatioCase{"frame, full shadow", Win(9, 10, 1, 2, 0, 0, 0, 0), 1.0, 1.0, 1.0},
        RatioCase{"frame, sideways only", Win(9, 1, 2, 2, 0, 0, 0, 0), 0.5, 0.0, 0.25},
        // Eaves 1 m deep over a 2 x 1 window reaching 1.0 m past its side W1 and 0.2 m past
        // W2, the shadow 0.5 m down and 0.5 m sideways. Sun from the W1 side: the long end
        // covers the shift, a band 0.5 x 2 = 1.0 of 2. From the W2 side the shadow's corner
        // starts 0.3 m in from the window's edge: the band less the lit triangle 0.3 x 0.3 / 2,
        // 0.955 of 2.
        RatioCase{"eaves reaching further on the sun's side", Win(1, 1, 2, 1, 0, 0, 1.0, 0.2), 0.5, 0.5, 0.5},
        RatioCase{"eaves reaching less on the sun's side", Win(1, 1, 2, 1, 0, 0, 1.0, 0.2), -0.5, 0.5, 0.4775}));

TEST(CalcShadeArea, SunOnTheOtherSideGivesNoShadow)
{
    CShading shading;
    EXPECT_EQ(shading.CalcShadeArea(0.5, 0.0, 1, 2, 0, 0, 0), 0.0);
    EXPECT_EQ(shading.CalcShadeArea(0.5, -0.3, 1, 2, 0, 0, 0), 0.0);
}

TEST(CalcShadeArea, ZeroOverZeroTakesTheUpperBound)
{
    // e = 0 and p1 = 0: u1 is 0/0 and takes p4 = 2; u2 = 0.5, v = w = 1.
    CShading shading;
    EXPECT_DOUBLE_EQ(shading.CalcShadeArea(0.0, 0.5, 1.0, 2.0, 0.0, 0.0, 0.0),
                     (1.0 + 1.0) * 0.5 * (0.5 - 2.0) + 2.0 * 1.0);
}

TEST(CalcShadeArea, SlopedShadowOfAnEaveOverTheWindow)
{
    // Eaves of depth b = 0.5 over a 1 x 2 window, sun at a = 0.5 sideways, no overhang at the
    // sides: the shadow is a triangle band u from 0 to 0.5 across v and w.
    CShading shading;
    const double area = shading.CalcShadeArea(0.5, 0.5, 1.0, 2.0, 0.0, 0.0, 0.0);
    // e = 0: u1 = 0, u2 = 1 * 0.5 / 1 = 0.5, v = 1, w = 1 - 2 * 0.5 / 2 = 0.5.
    EXPECT_DOUBLE_EQ(area, (0.5 + 1.0) * 0.5 * 0.5);
}

TEST(ShadeRatio, EaveShapesUseTheGeneralProjection)
{
    CShading shading;
    const CShading::Window w = Win(1, 1, 1, 2);
    EXPECT_DOUBLE_EQ(shading.GetShadeRatio(0, 0.5, 0.5, w), 0.375 / 2.0);
    // Shape 2 mirrors the sideways angle; 3 and 4 take it with its sign.
    const CShading::Window side = Win(2, 1, 2, 1);
    EXPECT_DOUBLE_EQ(shading.GetShadeRatio(0, 0.5, -0.5, side),
                     shading.GetShadeRatio(0, 0.5, 0.5, side));
    EXPECT_EQ(shading.GetShadeRatio(0, -0.5, 0.5, Win(3, 1, 2, 1)), 0.0);
    EXPECT_DOUBLE_EQ(shading.GetShadeRatio(0, -0.5, 0.5, Win(4, 1, 2, 1)),
                     shading.GetShadeRatio(0, 0.5, 0.5, Win(3, 1, 2, 1)));
}

} // namespace
