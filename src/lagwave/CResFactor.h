#pragma once
// Periodic response factors of a wall of five layers: the caller fills the layer list, calls
// Start and reads U, the roots and the series Y, Z and Z − Y from the members.
#include "CArray.h"
#include "CW_Material.h"
#include "ResponseMethod.h"

class CResFactor {
public:
  static constexpr int kLayers = 5;  // the layers the calculation takes from the list

  CResFactor();
  ~CResFactor();

  // Clears the work values, U, the first n layers' arrays, the roots and the series.
  void Initia_Arra(int n);
  // The whole calculation with the first five layers of the list. A list of fewer than five or
  // more than the arrays hold is refused (response::kBadLayerCount, everything cleared); a wall
  // without capacity gives steady conduction (response::kNoCapacity). See response::Outcome.
  int Start();
  // Per-layer R, C and R·C of the first n layers; U = 1 / Σ R.
  double Cal_RC(int n);

  CArray<CW_Material, const CW_Material&> m_Layers;

  response::SearchState m_Search;  // s, the last Newton step, the wall matrix
  int m_nRoots;
  double m_dU;
  double m_dThick[response::kMaxLayers];
  double m_dLambda[response::kMaxLayers];
  double m_dCapa[response::kMaxLayers];
  double m_dFactorY[response::kHours];
  double m_dFactorZ[response::kHours];
  double m_dFactorZY[response::kHours];
  double m_dR[response::kMaxLayers];
  double m_dC[response::kMaxLayers];
  double m_dRC[response::kMaxLayers];
  double m_dResY[response::kMaxRoots];
  double m_dResZ[response::kMaxRoots];
  double m_dAlpha[response::kMaxRoots];
  double m_dE[response::kMaxRoots];
  double m_dTermY[response::kMaxRoots];
  double m_dTermZ[response::kMaxRoots];
  response::LayerMatrix m_Matrix[response::kMaxLayers];

private:
  void ReadData(int);
  response::LayerTable Layers(int n);
  response::RootTable Roots();
  response::Series Results();
};
