#pragma once
// The solar gain tables of one place: for one date or the 15th of every month, the clear-sky
// direct and diffuse irradiation of the nine orientations and 24 hours, each month's sunrise
// and sunset and, when asked, the equivalent temperature difference (ETD) of a wall from the
// place's yearly outdoor temperatures. The program's document adds the windows around it.
#include "CDate.h"
#include "CItems.h"
#include "CString.h"
#include "SunCalSettings.h"

namespace brisanet {
constexpr int kOrientations = 9;  // N, NE, E, SE, S, SW, W, NW, H
constexpr int kHours = 24;        // hour h at [h - 1]
constexpr int kMonths = 12;       // month m at [m - 1]
constexpr int kHorizontal = 8;
}  // namespace brisanet

class CBrisanetTables {
 public:
  CBrisanetTables();
  virtual ~CBrisanetTables();
  CBrisanetTables(const CBrisanetTables&) = delete;
  CBrisanetTables& operator=(const CBrisanetTables&) = delete;

  // The title shown is always m_strTitle, whatever text is given; the document passes it on
  // to its windows.
  virtual void SetTitle(const char* title);

  // Settings, then every month asked for: the irradiation of each, and the ETD of each until the
  // first month whose yearly outdoor data cannot be read.
  void CalcAll(const SunCalSettings& dlg, const char* dataFolder);
  // 1 when the month's tables were computed (with the ETD when etd is 1).
  int CalcMonth(const SunCalSettings& dlg, int month, int etd, const char* dataFolder);
  void SetPlaceAndDate(const SunCalSettings& dlg, int month);
  void CalcSolar(CDate& date, CItems& place, int unit);
  int CalcEtd(const SunCalSettings& dlg, int month, const char* dataFolder);
  // Hours 1 to 24 of month m of the temperature block of <name>.kvd in folder; 1 when read.
  int ReadKvdMonth(const char* name, int month, const char* folder);
  void CalcEtdTable(int month, const char* wallType, double roomTemp);
  double CalcEtdValue(int month, int hour, int b, const char* wallType, double roomTemp);
  void ResetResults();
  // Whether the month's ETD table holds a computed result (ETD asked for and its data read).
  bool HasEtd(int month) const;

  double m_dAbsorp;
  double m_dAlphaO;
  int m_nLastMonth;     // the last month whose irradiation was computed (0: none)
  int m_nEtdLastMonth;  // the last month whose ETD was computed (0: none); the months before it have theirs
  int m_nDay;
  CString m_strTitle;
  int m_bAllMonth;
  int m_bEtd;
  int m_nUnit;
  CString m_strDataFolder;
  int m_nMonthCount;
  double m_dRoomTemp;
  CString m_strWallType;
  double m_dDirect[brisanet::kOrientations][brisanet::kHours][brisanet::kMonths];
  double m_dDiffuse[brisanet::kOrientations][brisanet::kHours][brisanet::kMonths];
  double m_dEtd[brisanet::kOrientations][brisanet::kHours][brisanet::kMonths];
  double m_dOaTemp[brisanet::kHours][brisanet::kMonths];
  int m_nSunRiseHour[brisanet::kMonths];
  int m_nSunRiseMin[brisanet::kMonths];
  int m_nSunSetHour[brisanet::kMonths];
  int m_nSunSetMin[brisanet::kMonths];
  CDate m_Date;
  CItems m_Location;
};

// The data folder of the yearly outdoor data files: "Vostrel Lab/Orvanet" below the user's
// application-data folder; nothing is created.
CString GetDataFolder();
