#pragma once
// Periodic response factors of a wall of up to 50 layers, for the wall construction calculator:
// the caller writes the layers into m_dThick, m_dLambda and m_dCapa (m, kcal/(m·h·°C) or a
// negative given resistance, kcal/(m³·°C)), calls CalcResponse and reads U and the factors.
#include "CObject.h"
#include "ResponseMethod.h"

class CLagwave : public CObject {
  DECLARE_SERIAL(CLagwave)

public:
  CLagwave();

  // Computes R, C, U, the roots and every series for the first n layers (1 to 50). Returns a
  // response::Outcome: a count outside 1 to 50 or an unusable layer is refused with every result
  // 0; a wall without capacity gets steady conduction (normalised factors 1, 0, 0, …).
  int CalcResponse(int n);
  // The series from the first count stored roots and residues (at most 100).
  void CalcFactors(int count, double U);
  // Stores U and the 24 normalised factors; loads nothing.
  void Serialize(CArchive& ar) override;

  double m_dThick[response::kMaxLayers];
  double m_dLambda[response::kMaxLayers];
  double m_dCapa[response::kMaxLayers];
  double m_dFactorU[response::kHours];  // Y(j) / U
  double m_dU;
  double m_dFactorZ[response::kHours];
  double m_dFactorZY[response::kHours];
  double m_dFactorY[response::kHours];
  double m_dR[response::kMaxLayers];
  double m_dC[response::kMaxLayers];
  double m_dRC[response::kMaxLayers];

  int m_nRoots;
  double m_dAlpha[response::kMaxRoots];
  double m_dResY[response::kMaxRoots];
  double m_dResZ[response::kMaxRoots];
  double m_dE[response::kMaxRoots];
  double m_dTermY[response::kMaxRoots];
  double m_dTermZ[response::kMaxRoots];
  response::SearchState m_Search;  // s, the last Newton step, the deflation sum, the wall matrix
  response::LayerMatrix m_Matrix[response::kMaxLayers];

private:
  void Clear();
  double LayerValues(int n);
  response::RootTable Roots();
  response::Series Results();
};
