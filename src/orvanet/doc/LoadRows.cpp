#include "LoadRows.h"

#include <cstdlib>

#include "CCheckData.h"

CWallRowInputs ReadWallRow(const CWallData& row) {
    CWallRowInputs in;
    CString orient = row.m_strOrient;
    orient.MakeUpper();
    in.nOrient = CCheckData().OrientSorting(orient);
    in.dArea = std::atof(row.m_strArea);
    in.dU = std::atof(row.m_strU);
    in.kind = loadcalc::EtdKindOf(row.m_strEtd, &in.dFixedEtd);
    return in;
}

CGlassRowInputs ReadGlassRow(const CGlassData& row) {
    CGlassRowInputs in;
    in.nOrient = CCheckData().OrientSorting(row.m_strOrient);
    in.dGf = std::atof(row.m_strGf);
    in.dArea = std::atof(row.m_strWidth) * std::atof(row.m_strHeight);
    CShading::Window& w = in.window;
    w.nType = std::atoi(row.m_strType);
    w.dD = std::atof(row.m_strD);
    w.dWidth = std::atof(row.m_strWidth);
    w.dHeight = std::atof(row.m_strHeight);
    w.dH1 = std::atof(row.m_strH1);
    w.dH2 = std::atof(row.m_strH2);
    w.dW1 = std::atof(row.m_strW1);
    w.dW2 = std::atof(row.m_strW2);
    return in;
}
