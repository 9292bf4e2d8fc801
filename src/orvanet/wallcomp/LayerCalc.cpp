#include "LayerCalc.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CCheckData.h"
#include "CLagwave.h"
#include "DecimalNumber.h"
#include "MaterialTable.h"

namespace wallcomp {

namespace {

double Rounded10(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", value);
  return platform::LeadingDecimal(buf);
}

// A typed air-space row keeps whatever thickness text it got; only its conductance counts.
double ThickOf(const CThermalTransData& row) { return IsAirSpace(row.m_strName) ? 0.0 : platform::LeadingDecimal(row.m_strThick); }
// The factors use the conductivity U was calculated with, whatever unit it was typed in.
double LambdaOf(const CThermalTransData& row) { return platform::LeadingDecimal(row.m_strLambda); }

}  // namespace

bool CalcU(const CThermalTransArray& table, double first, double second, double& U) {
  U = 0.0;
  double S = 0.0, A = 0.0;
  for (int i = 0; i < table.GetSize(); ++i) {
    const double lambda = LambdaOf(table[i]);
    if (!(lambda > 0.0)) return false;
    if (IsAirSpace(table[i].m_strName)) {
      A += 1.0 / lambda;
      continue;
    }
    const double thick = ThickOf(table[i]);
    if (!(thick > 0.0)) return false;
    S += (thick / 1000.0) / lambda;
  }
  U = 1.0 / (1.0 / first + S + A + 1.0 / second);
  return true;
}

CWallComposition BuildComposition(const CThermalTransArray& table, double first, double second) {
  CWallComposition result;
  result.m_Layers.Add(CW_Material(0.0, -1.0 / second, 0.0));
  for (int i = 0; i < table.GetSize(); ++i)
    result.m_Layers.Add(CW_Material(ThickOf(table[i]), LambdaOf(table[i]), table[i].m_dCapa));
  result.m_Layers.Add(CW_Material(0.0, -1.0 / first, 0.0));

  // Several thousand doubles: kept off the stack.
  auto wall = std::make_unique<CLagwave>();
  const int n = result.m_Layers.GetSize();
  for (int i = 0; i < n && i < response::kMaxLayers; ++i) {
    wall->m_dThick[i] = result.m_Layers[i].m_dThick / 1000.0;
    wall->m_dLambda[i] = result.m_Layers[i].m_dLambda;
    wall->m_dCapa[i] = result.m_Layers[i].m_dCapa;
  }
  wall->CalcResponse(n);
  for (int j = 0; j < 24; ++j) result.m_dFactor[j] = wall->m_dFactorU[j];
  return result;
}

CString ShowValue(double value) {
  CString text;
  text.Format("%8s", CCheckData().nci(3, Rounded10(value)).GetString());
  return text;
}

CString ShowU(double value) {
  CString text;
  text.Format("%8.3f", value);
  return text;
}

}  // namespace wallcomp
