#include "CShading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 0 below 0, then m when not below m. A 0/0 quotient (NaN) takes the upper bound.
double Clamp(double x, double m)
{
    if (std::isnan(x)) return m;
    if (x < 0.0) x = 0.0;
    if (!(x < m)) x = m;
    return x;
}

// The fin shapes: shadow depth c along the width.
double FinArea(double c, const CShading::Window& w)
{
    if (c <= 0.0) return 0.0;
    return Clamp(c - w.dW1, w.dWidth) * w.dHeight;
}

} // namespace

double CShading::GetShadeRatio(int /*mode*/, double tA, double tB, const Window& w) const
{
    const double s = ShadedArea(w.dD * tA, w.dD * tB, w);
    if (s == 0.0) return 0.0;
    return s / (w.dHeight * w.dWidth);
}

double CShading::ShadedArea(double a, double b, const Window& w) const
{
    const double W = w.dWidth, H = w.dHeight;
    switch (w.nType) {
    case 1: return CalcShadeArea(a, b, W, H, w.dW1, w.dH1, w.dW2);
    case 2: return CalcShadeArea(b, std::fabs(a), H, W, w.dH1, w.dW1, w.dH2);
    case 3: return CalcShadeArea(b, a, H, W, w.dH1, w.dW1, w.dH2);
    case 4: return CalcShadeArea(b, -a, H, W, w.dH1, w.dW1, w.dH2);
    case 5: return b <= 0.0 ? 0.0 : Clamp(b - w.dH1, H) * W;
    case 6: return FinArea(std::fabs(a), w);
    case 7: return FinArea(a, w);
    case 8: return FinArea(-a, w);
    case 9: {
        const double x1 = Clamp(a - w.dW1, W), x2 = Clamp(-(a + w.dW2), W);
        const double y1 = Clamp(b - w.dH1, H), y2 = Clamp(-(b + w.dH2), H);
        return (H - y1 - y2) * (x1 + x2) + (y1 + y2) * W;
    }
    default: return 0.0;
    }
}

double CShading::CalcShadeArea(double p1, double p2, double p3, double p4, double p5, double p6,
                               double p7) const
{
    if (p2 <= 0.0) return 0.0;
    const double e = p1 >= 0.0 ? p5 : p7;
    const double d1 = std::fabs(p1);
    const double u1 = Clamp(e * p2 / std::max(e, d1) - p6, p4);
    const double u2 = Clamp((e + p3) * p2 / std::max(e + p3, d1) - p6, p4);
    const double v = p6 >= p2 ? 0.0 : Clamp((e + p3) - d1 * p6 / p2, p3);
    const double w = Clamp((e + p3) - (p4 + p6) * d1 / std::max(p4 + p6, p2), p3);
    return (w + v) * 0.5 * (u2 - u1) + u1 * v;
}
