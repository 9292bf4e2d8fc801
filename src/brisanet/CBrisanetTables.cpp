#include "CBrisanetTables.h"

#include <cmath>
#include <cstring>

#include "CExFileControl.h"
#include "COrient.h"
#include "CResponse.h"
#include "DataFolder.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "Ports.h"

using namespace brisanet;

namespace {

// Hour and minute of a decimal hour. Where the sun neither rises nor sets the decimal hour is
// not a number; the table then shows 00:00 instead of an undefined conversion.
void SplitHour(double decimalHour, int& hour, int& minute) {
  hour = minute = 0;
  if (!std::isfinite(decimalHour) || std::fabs(decimalHour) > 1.0e6) return;
  hour = static_cast<int>(decimalHour);
  minute = static_cast<int>((decimalHour - hour) * 60.0);
}

bool IsMonth(int month) { return month >= 1 && month <= kMonths; }

// Hour k of the day counted cyclically: 0 is hour 24, -1 hour 23 and so on.
int DayHour(int k) { return ((k - 1) % kHours + kHours) % kHours + 1; }

}  // namespace

CBrisanetTables::CBrisanetTables()
    : m_dAbsorp(0), m_dAlphaO(0), m_nLastMonth(0), m_nEtdLastMonth(0), m_nDay(0), m_bAllMonth(0), m_bEtd(0),
      m_nUnit(0), m_nMonthCount(0), m_dRoomTemp(0) {
  ResetResults();
  std::memset(m_dOaTemp, 0, sizeof m_dOaTemp);
}

CBrisanetTables::~CBrisanetTables() = default;

void CBrisanetTables::SetTitle(const char*) {}

void CBrisanetTables::ResetResults() {
  m_strTitle.Empty();
  m_strWallType.Empty();
  m_nLastMonth = 0;
  m_nEtdLastMonth = 0;
  m_nDay = 0;
  m_dRoomTemp = 0;
  std::memset(m_nSunRiseHour, 0, sizeof m_nSunRiseHour);
  std::memset(m_nSunRiseMin, 0, sizeof m_nSunRiseMin);
  std::memset(m_nSunSetHour, 0, sizeof m_nSunSetHour);
  std::memset(m_nSunSetMin, 0, sizeof m_nSunSetMin);
  std::memset(m_dDirect, 0, sizeof m_dDirect);
  std::memset(m_dDiffuse, 0, sizeof m_dDiffuse);
  std::memset(m_dEtd, 0, sizeof m_dEtd);
}

void CBrisanetTables::CalcAll(const SunCalSettings& dlg, const char* dataFolder) {
  ResetResults();
  m_nUnit = dlg.m_nUnit;
  m_dAbsorp = dlg.m_dAbsorp;
  m_dAlphaO = dlg.m_dAlphaO;
  m_bAllMonth = dlg.m_bAllMonth;
  m_bEtd = dlg.m_bEtd;

  int first = 1, last = kMonths;
  if (m_bAllMonth == 1) {
    m_nMonthCount = kMonths;
  } else {
    first = last = dlg.m_nMonth;
    m_nDay = dlg.m_nDay;
    m_nMonthCount = 1;
  }
  // The irradiation needs no yearly file: every month has it. The yearly file is asked for until
  // a month of it cannot be read; the months after that have no ETD, rather than one of zeros.
  bool etd = m_bEtd == 1;
  for (int month = first; month <= last; ++month) {
    if (CalcMonth(dlg, month, 0, dataFolder) != 1) break;
    m_nLastMonth = month;
    if (etd && (etd = CalcEtd(dlg, month, dataFolder) == 1)) m_nEtdLastMonth = month;
  }
  m_strTitle.Format("%s%2.0f%s (Ref-%0.2f)", static_cast<const char*>(dlg.m_strCountry), m_dRoomTemp,
                    static_cast<const char*>(m_strWallType), m_dAbsorp);
  SetTitle(m_strTitle);
}

int CBrisanetTables::CalcMonth(const SunCalSettings& dlg, int month, int etd, const char* dataFolder) {
  // A month outside the tables (a date the dialog could not read) computes nothing.
  if (!IsMonth(month)) return 0;
  SetPlaceAndDate(dlg, month);
  return etd == 1 ? CalcEtd(dlg, month, dataFolder) : 1;
}

void CBrisanetTables::SetPlaceAndDate(const SunCalSettings& dlg, int month) {
  if (dlg.m_bAllMonth == 1)
    m_Date = CDate(15, month, dlg.m_nYear);
  else
    m_Date = CDate(dlg.m_nDay, dlg.m_nMonth, dlg.m_nYear);
  m_Location.SetCountryName(dlg.m_strCountry);
  m_Location.SetIdod(dlg.m_nIdod);
  m_Location.SetIdof(dlg.m_nIdof);
  m_Location.SetKeidod(dlg.m_nKeidod);
  m_Location.SetKeidof(dlg.m_nKeidof);
  m_Location.SetTimeDiff(dlg.m_dTimeDiff);
  m_Location.SetAlt(dlg.m_nAlt);
  m_Location.SetZone(dlg.m_nZone);
  m_nUnit = dlg.m_nUnit;
  CalcSolar(m_Date, m_Location, m_nUnit);
}

bool CBrisanetTables::HasEtd(int month) const {
  return m_bEtd == 1 && IsMonth(month) && month <= m_nEtdLastMonth;
}

void CBrisanetTables::CalcSolar(CDate& date, CItems& place, int unit) {
  const int m = date.GetMonth() - 1;
  if (!IsMonth(m + 1)) return;
  COrient orient(unit);
  COrientData last{};
  for (int b = 0; b < kOrientations; ++b) {
    for (int h = 1; h <= kHours; ++h) {
      COrientData onHour = orient.OrientSun(&date, &place, h, b);
      last = orient.OrientSun(&date, &place, h + 0.5, b);
      m_dDirect[b][h - 1][m] = 0.5 * (onHour.m_dIvd + last.m_dIvd);
      m_dDiffuse[b][h - 1][m] = 0.5 * (onHour.m_dIvs + last.m_dIvs);
    }
  }
  SplitHour(last.m_dSunRise, m_nSunRiseHour[m], m_nSunRiseMin[m]);
  SplitHour(last.m_dSunSet, m_nSunSetHour[m], m_nSunSetMin[m]);
}

int CBrisanetTables::CalcEtd(const SunCalSettings& dlg, int month, const char* dataFolder) {
  m_dRoomTemp = dlg.m_dRoomTemp;
  m_strWallType = dlg.m_strWallType;
  int read = ReadKvdMonth(dlg.m_strCountry, month, dataFolder);
  if (read == 1) CalcEtdTable(month, m_strWallType, m_dRoomTemp);
  return read;
}

int CBrisanetTables::ReadKvdMonth(const char* name, int month, const char* folder) {
  if (!IsMonth(month)) return 0;
  CStdioFile file;
  CExFileControl opener;
  if (opener.OpenDataFileRead(name, folder, kvd::kExtension, file) != 1) return 0;
  double hours[kHours] = {};
  // The load calculation's check: a month without twelve numbers a line (a file cut short, a
  // value that is no temperature) is refused rather than read as 0 degC.
  kvd::RefusedValue refused;
  const BOOL read = kvd::ReadTemperatureMonth(file, month, hours, kvd::LineCheck::twelveValues, &refused);
  const CString path = file.GetFilePath();
  try {
    file.Close();
  } catch (const CFileException&) {
    // Nothing was written; the values read stand.
  }
  if (!read) {
    AfxMessageBox(CString(kvd::kDamagedTemperatures) + "\n" + refused.Describe(path), MB_ICONEXCLAMATION);
    return 0;
  }
  for (int h = 0; h < kHours; ++h) m_dOaTemp[h][month - 1] = hours[h];
  return 1;
}

void CBrisanetTables::CalcEtdTable(int month, const char* wallType, double roomTemp) {
  if (!IsMonth(month)) return;
  for (int h = 1; h <= kHours; ++h)
    for (int b = 0; b < kOrientations; ++b)
      m_dEtd[b][h - 1][month - 1] = CalcEtdValue(month, h, b, wallType, roomTemp);
}

double CBrisanetTables::CalcEtdValue(int month, int hour, int b, const char* wallType, double roomTemp) {
  if (!IsMonth(month) || b < 0 || b >= kOrientations) return 0;
  const int m = month - 1;
  // Sol-air temperature differences of the day. A roof's outside coefficient is taken 4 % above
  // a wall's, the same at every hour.
  double theta[kHours + 1] = {};
  const double alpha = b == kHorizontal ? m_dAlphaO * 1.04 : m_dAlphaO;
  for (int k = 1; k <= kHours; ++k) {
    theta[k] = (m_dDirect[b][k - 1][m] + m_dDiffuse[b][k - 1][m]) * m_dAbsorp / alpha +
               m_dOaTemp[k - 1][m] - roomTemp;
  }
  const int wallClass = wallType ? static_cast<unsigned char>(wallType[0]) : 0;
  CResponse response;
  double etd = 0;
  for (int n = 1; n <= 12; ++n) etd += response.CResponse_cal(wallClass, n) * theta[DayHour(hour - n + 1)];
  return etd;
}

CString GetDataFolder() {
  // The application-data folder is made when missing, as the system does; its subfolders never.
  CString appData = platform::ApplicationDataFolder();
  if (!platform::FolderExists(appData)) platform::CreateFolders(appData);
  return platform::DataFolder();
}
