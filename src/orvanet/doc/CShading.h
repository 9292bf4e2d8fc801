#pragma once

// Shaded fraction of a window under eaves or fins for one sun position. Stateless: callers
// create it on the stack.
class CShading {
public:
    // The window dimensions as numbers, in metres; the distances that do not apply are 0.
    struct Window {
        int nType = 0;
        double dD = 0.0, dWidth = 0.0, dHeight = 0.0;
        double dH1 = 0.0, dH2 = 0.0, dW1 = 0.0, dW2 = 0.0;
    };

    CShading() = default;
    virtual ~CShading() = default;

    double GetShadeRatio(int mode, double tA, double tB, const Window& w) const;
    double CalcShadeArea(double p1, double p2, double p3, double p4, double p5, double p6,
                         double p7) const;

private:
    double ShadedArea(double a, double b, const Window& w) const;
};
