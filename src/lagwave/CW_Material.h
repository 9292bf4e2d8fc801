#pragma once
// One layer of a wall: thickness, conductivity (kcal/(m·h·°C); negative: a given resistance in
// m²·h·°C/kcal without capacity, for films and air spaces) and c·ρ (kcal/(m³·°C)). The thickness
// is in m for the response-factor calculations and in mm in the main program's layer lists.
// Header only: the main program keeps its own copy of the record and links no library for it.

class CW_Material {
public:
  CW_Material() = default;
  CW_Material(double thick, double lambda, double capa)
      : m_dThick(thick), m_dLambda(lambda), m_dCapa(capa) {}
  CW_Material(const CW_Material&) = default;
  CW_Material& operator=(const CW_Material&) = default;
  ~CW_Material() = default;

  double m_dThick = 0.0;
  double m_dLambda = 0.0;
  double m_dCapa = 0.0;
};
