#include "CLagwave.h"

#include <algorithm>

#include "CArchive.h"

IMPLEMENT_SERIAL(CLagwave, CObject, 0)

CLagwave::CLagwave() { Clear(); }

void CLagwave::Clear() {
  for (int i = 0; i < response::kMaxLayers; ++i) {
    m_dThick[i] = m_dLambda[i] = m_dCapa[i] = 0.0;
    m_dR[i] = m_dC[i] = m_dRC[i] = 0.0;
    m_Matrix[i] = response::LayerMatrix();
  }
  m_dU = 0.0;
  for (int j = 0; j < response::kHours; ++j)
    m_dFactorU[j] = m_dFactorZ[j] = m_dFactorZY[j] = m_dFactorY[j] = 0.0;
  m_nRoots = 0;
  for (int k = 0; k < response::kMaxRoots; ++k)
    m_dAlpha[k] = m_dResY[k] = m_dResZ[k] = m_dE[k] = m_dTermY[k] = m_dTermZ[k] = 0.0;
  m_Search = response::SearchState();
}

// R, C and R·C of the first n layers; returns U = 1 / Σ R.
double CLagwave::LayerValues(int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    response::LayerValues(m_dThick[i], m_dLambda[i], m_dCapa[i], true, m_dR[i], m_dC[i]);
    m_dRC[i] = m_dR[i] * m_dC[i];
    sum += m_dR[i];
  }
  return 1.0 / sum;
}

int CLagwave::CalcResponse(int n) {
  const double U = LayerValues(std::clamp(n, 0, response::kMaxLayers));
  response::LayerTable layers{n, m_dR, m_dC, m_dRC, m_Matrix};
  response::RootTable roots = Roots();
  response::Series series = Results();
  const response::Outcome outcome = response::Solve(layers, U, m_Search, roots, series, &m_nRoots);
  m_dU = outcome < 0 ? 0.0 : U;
  for (int j = 0; j < response::kHours; ++j) m_dFactorU[j] = outcome < 0 ? 0.0 : m_dFactorY[j] / U;
  return outcome;
}

void CLagwave::CalcFactors(int count, double U) {
  count = std::clamp(count, 0, response::kMaxRoots);
  response::RootTable roots = Roots();
  response::Series series = Results();
  response::Factors(count, U, roots, series);
  for (int j = 0; j < response::kHours; ++j) m_dFactorU[j] = U != 0.0 ? m_dFactorY[j] / U : 0.0;
}

void CLagwave::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) return;
  ar << m_dU;
  for (double f : m_dFactorU) ar << f;
}

response::RootTable CLagwave::Roots() { return {m_dAlpha, m_dResY, m_dResZ, m_dE, m_dTermY, m_dTermZ}; }

response::Series CLagwave::Results() { return {m_dFactorY, m_dFactorZ, m_dFactorZY}; }
