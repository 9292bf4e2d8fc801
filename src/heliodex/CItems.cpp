#include "CItems.h"

CItems::CItems()
    : m_nIdod(0),
      m_nIdof(0),
      m_nKeidod(0),
      m_nKeidof(0),
      m_dTimeDiff(0),
      m_nAlt(0),
      m_dOaDb(0),
      m_dOaWb(0),
      m_dOaRh(0),
      m_nZone(0) {}

CItems::CItems(const CItems& other) = default;
CItems& CItems::operator=(const CItems& other) = default;
CItems::~CItems() = default;

double CItems::Deg_cal(int degrees, int minutes) const { return degrees + minutes / 60.0; }

double CItems::Ido_cal(int degrees, int minutes) const {
  return (degrees + minutes / 60.0) * 0.0174532925199433;
}

double CItems::Keido_cal(int degrees, int minutes) const {
  return (degrees + minutes / 60.0) * 0.0174532925199433;
}
