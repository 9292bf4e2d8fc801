#pragma once
// The numbers of a wall or window row, read from its texts once for all the hours of a month.
#include "CGlassData.h"
#include "CShading.h"
#include "CString.h"
#include "CWallData.h"
#include "LoadComponents.h"

struct CWallRowInputs {
    int nOrient = -1;  // 0 to 8, -1 when the text is none of the nine codes
    double dArea = 0.0;
    double dU = 0.0;
    loadcalc::EtdKind kind = loadcalc::EtdKind::Fixed;
    double dFixedEtd = 0.0;
};

struct CGlassRowInputs {
    int nOrient = -1;
    double dGf = 0.0;
    double dArea = 0.0;
    CShading::Window window;
};

CWallRowInputs ReadWallRow(const CWallData& row);
CGlassRowInputs ReadGlassRow(const CGlassData& row);
