#pragma once
// The location record: a place's name, position, time difference to the 135 deg E meridian,
// altitude, design outdoor conditions and climate zone, with the raw records of the location file.
#include "CArray.h"
#include "CString.h"

class CItems {
 public:
  CItems();
  CItems(const CItems& other);
  CItems& operator=(const CItems& other);
  virtual ~CItems();

  const char* GetCountryName() const { return m_strCountryName; }
  int GetIdod() const { return m_nIdod; }
  int GetIdof() const { return m_nIdof; }
  int GetKeidod() const { return m_nKeidod; }
  int GetKeidof() const { return m_nKeidof; }
  int GetAlt() const { return m_nAlt; }
  int GetZone() const { return m_nZone; }
  double GetTimeDiff() const { return m_dTimeDiff; }
  double GetOaDb() const { return m_dOaDb; }
  double GetOaWb() const { return m_dOaWb; }
  double GetOaRh() const { return m_dOaRh; }

  void SetCountryName(const char* name) { m_strCountryName = name; }
  void SetIdod(int v) { m_nIdod = v; }
  void SetIdof(int v) { m_nIdof = v; }
  void SetKeidod(int v) { m_nKeidod = v; }
  void SetKeidof(int v) { m_nKeidof = v; }
  void SetAlt(int v) { m_nAlt = v; }
  void SetZone(int v) { m_nZone = v; }
  void SetTimeDiff(double v) { m_dTimeDiff = v; }
  void SetOaDb(double v) { m_dOaDb = v; }
  void SetOaWb(double v) { m_dOaWb = v; }
  void SetOaRh(double v) { m_dOaRh = v; }

  // Appends the records of the location file name.cty (current folder) to m_arrCountryData:
  // 1 when the file was read, 0 when it was not opened, -1 when it was refused as larger than any
  // location file (told once, naming the file). Damaged lines are told once and left out.
  int CountryDataFileRead(const char* name);
  // Parses one raw record into the members (altitude and humidity are left as they are).
  void GetCountryData(CString record);

  double Deg_cal(int degrees, int minutes) const;
  double Ido_cal(int degrees, int minutes) const;
  double Keido_cal(int degrees, int minutes) const;

  CStringArray m_arrCountryData;
  CString m_strCountryName;
  int m_nIdod;
  int m_nIdof;
  int m_nKeidod;
  int m_nKeidof;
  double m_dTimeDiff;
  int m_nAlt;
  double m_dOaDb;
  double m_dOaWb;
  double m_dOaRh;
  int m_nZone;
};
