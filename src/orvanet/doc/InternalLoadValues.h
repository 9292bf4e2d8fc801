#pragma once
// The internal-load and air values a room's detailed and simple calculations both take, under
// the same names, with the same defaults; the two load dialogs edit them through one form.
struct CInternalLoadValues {
  double m_dLightWatt = 20.0;      // W/m²
  int m_nPersons = 0;
  double m_dPersonSensible = 0.0;  // kcal/h per person
  double m_dPersonLatent = 0.0;    // kcal/h per person
  double m_dDiversity = 50.0;      // %
  double m_dMachineWatt = 0.0;     // W/m²
  double m_dMachineKw = 0.0;       // kW
  double m_dInfiltration = 0.0;    // m³/h
  double m_dExhaust = 0.0;         // m³/h
  double m_dOaTotal = 0.0;         // m³/h
};
