#include "CResFactor.h"

#include <algorithm>

CResFactor::CResFactor() {
  // Every value is defined from the start, whether or not a calculation ran.
  Initia_Arra(response::kMaxLayers);
}

CResFactor::~CResFactor() = default;

void CResFactor::Initia_Arra(int n) {
  n = std::clamp(n, 0, response::kMaxLayers);
  m_Search = response::SearchState();
  m_nRoots = 0;
  m_dU = 0.0;
  for (int i = 0; i < n; ++i) {
    m_dThick[i] = m_dLambda[i] = m_dCapa[i] = 0.0;
    m_dR[i] = m_dC[i] = m_dRC[i] = 0.0;
    m_Matrix[i] = response::LayerMatrix();
  }
  for (int k = 0; k < response::kMaxRoots; ++k)
    m_dResY[k] = m_dResZ[k] = m_dAlpha[k] = m_dE[k] = m_dTermY[k] = m_dTermZ[k] = 0.0;
  for (int j = 0; j < response::kHours; ++j) m_dFactorY[j] = m_dFactorZ[j] = m_dFactorZY[j] = 0.0;
}

void CResFactor::ReadData(int) {
  for (int i = 0; i < m_Layers.GetSize(); ++i) {
    const CW_Material& layer = m_Layers[i];
    m_dThick[i] = layer.m_dThick;
    m_dLambda[i] = layer.m_dLambda;
    m_dCapa[i] = layer.m_dCapa;
  }
}

double CResFactor::Cal_RC(int n) {
  n = std::clamp(n, 0, response::kMaxLayers);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    response::LayerValues(m_dThick[i], m_dLambda[i], m_dCapa[i], false, m_dR[i], m_dC[i]);
    m_dRC[i] = m_dR[i] * m_dC[i];
    sum += m_dR[i];
  }
  return 1.0 / sum;
}

int CResFactor::Start() {
  const int size = m_Layers.GetSize();
  if (size < kLayers || size > response::kMaxLayers) {
    Initia_Arra(response::kMaxLayers);
    return response::kBadLayerCount;
  }
  ReadData(0);
  m_dU = Cal_RC(kLayers);
  response::LayerTable layers = Layers(kLayers);
  response::RootTable roots = Roots();
  response::Series series = Results();
  const response::Outcome outcome = response::Solve(layers, m_dU, m_Search, roots, series, &m_nRoots);
  if (outcome < 0) m_dU = 0.0;
  return outcome;
}

response::LayerTable CResFactor::Layers(int n) { return {n, m_dR, m_dC, m_dRC, m_Matrix}; }

response::RootTable CResFactor::Roots() { return {m_dAlpha, m_dResY, m_dResZ, m_dE, m_dTermY, m_dTermZ}; }

response::Series CResFactor::Results() { return {m_dFactorY, m_dFactorZ, m_dFactorZY}; }
