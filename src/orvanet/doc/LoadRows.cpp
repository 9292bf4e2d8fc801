#include "LoadRows.h"

#include <cstdlib>

#include "CCheckData.h"
#include "DecimalNumber.h"

CWallRowInputs ReadWallRow(const CWallData& row) {
    CWallRowInputs in;
    CString orient = row.m_strOrient;
    orient.MakeUpper();
    in.nOrient = CCheckData().OrientSorting(orient);
    in.dArea = platform::LeadingDecimal(row.m_strArea);
    in.dU = platform::LeadingDecimal(row.m_strU);
    in.kind = loadcalc::EtdKindOf(row.m_strEtd, &in.dFixedEtd);
    return in;
}

CGlassRowInputs ReadGlassRow(const CGlassData& row) {
    CGlassRowInputs in;
    in.nOrient = CCheckData().OrientSorting(row.m_strOrient);
    in.dGf = platform::LeadingDecimal(row.m_strGf);
    in.dArea = platform::LeadingDecimal(row.m_strWidth) * platform::LeadingDecimal(row.m_strHeight);
    CShading::Window& w = in.window;
    w.nType = std::atoi(row.m_strType);
    w.dD = platform::LeadingDecimal(row.m_strD);
    w.dWidth = platform::LeadingDecimal(row.m_strWidth);
    w.dHeight = platform::LeadingDecimal(row.m_strHeight);
    w.dH1 = platform::LeadingDecimal(row.m_strH1);
    w.dH2 = platform::LeadingDecimal(row.m_strH2);
    w.dW1 = platform::LeadingDecimal(row.m_strW1);
    w.dW2 = platform::LeadingDecimal(row.m_strW2);
    return in;
}
