#include "CThermalTransData.h"

#include <algorithm>

CWallComposition::CWallComposition() { std::fill(std::begin(m_dFactor), std::end(m_dFactor), 0.0); }
