#pragma once
// The heat transmission coefficient of a layer table between two surface films, the layer list
// with the films and its normalised response factors, and the number texts the wall calculator
// shows. Every value is in kcal units; unit 1 shows W.
#include "CThermalTransData.h"
#include "LoadUnits.h"

namespace wallcomp {

// The films take two of the response calculation's 50 layers.
constexpr int kMaxTableLayers = 48;


// U = 1 / (1/first + Σ thickness/λ + Σ 1/conductance of the air spaces + 1/second) from the
// row texts. False (U 0) when a row cannot carry heat as typed: a conductivity that is not
// positive, or a material other than an air space without a positive thickness.
bool CalcU(const CThermalTransArray& table, double first, double second, double& U);

// The layer list (second film, the rows, first film; mm) and its factors Y(j)/U. The text is
// left empty for the caller.
CWallComposition BuildComposition(const CThermalTransArray& table, double first, double second);

// value rounded to 10 significant digits, with separators and three decimals cut, right-aligned
// in eight characters: how the calculator shows a conductivity or U.
CString ShowValue(double value);

// A U value as the registry, the calculator and the pickers show it: three decimals, rounded.
CString ShowU(double value);

}  // namespace wallcomp
