#pragma once
// The wall, roof, floor and ceiling constructions that a new installation registers, computed
// layer by layer as the layer calculation does (surface films as resistance layers, the factors
// from CLagwave).
#include "CWallCompData.h"

namespace wallcomp {

// One layer: thickness in mm, conductivity kcal/(m h degC), heat capacity kcal/(m3 degC). An
// air space has no thickness and its conductance in kcal/(m2 h degC) as conductivity.
struct DefaultLayer {
    double dThickMm;
    double dLambda;
    double dCapa;
};

// The two surface heat-transfer coefficients of a part, kcal/(m2 h degC).
struct SurfacePart {
    double dFirst;
    double dSecond;
};

// U = 1 / (1/first + sum of layer resistances + 1/second), kcal/(m2 h degC).
double LayerU(const SurfacePart& part, const DefaultLayer* layers, int count);
// The component of code and name with U written "%2.4f" and the normalised factors.
CWallCompData BuildComponent(const char* code, const char* name, const SurfacePart& part,
                             const DefaultLayer* layers, int count);
// Every default component, in file order.
CWallCompArray DefaultComponents();

}  // namespace wallcomp
