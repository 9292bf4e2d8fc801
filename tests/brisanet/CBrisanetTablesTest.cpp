#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "BrisanetFixtures.h"
#include "CBrisanetTables.h"
#include "COrient.h"
#include "CResponse.h"
#include "ScriptedPorts.h"

namespace {

using brisanet::kHorizontal;
const int kSouth = 4;

// The mean of the hour and the half hour, as the tables hold it.
COrientData HalfHourMean(int day, int month, int year, const SunCalSettings& s, int hour, int b) {
  CDate date(day, month, year);
  CItems place;
  place.SetIdod(s.m_nIdod);
  place.SetIdof(s.m_nIdof);
  place.SetKeidod(s.m_nKeidod);
  place.SetKeidof(s.m_nKeidof);
  place.SetAlt(s.m_nAlt);
  place.SetTimeDiff(s.m_dTimeDiff);
  place.SetZone(s.m_nZone);
  COrient o(s.m_nUnit);
  COrientData a = o.OrientSun(&date, &place, hour, b);
  COrientData c = o.OrientSun(&date, &place, hour + 0.5, b);
  a.m_dIvd = 0.5 * (a.m_dIvd + c.m_dIvd);
  a.m_dIvs = 0.5 * (a.m_dIvs + c.m_dIvs);
  return a;
}

double MonthSum(const double (&t)[9][24][12], int m) {
  double sum = 0;
  for (int b = 0; b < 9; ++b)
    for (int h = 0; h < 24; ++h) sum += std::fabs(t[b][h][m - 1]);
  return sum;
}

kvd::TemperatureBlock& ConstantTemperatures(double value) {
  static kvd::TemperatureBlock t;
  for (auto& month : t)
    for (double& v : month) v = value;
  return t;
}

TEST(BrisanetTables, StartCleared) {
  CBrisanetTables t;
  EXPECT_EQ(t.m_nMonthCount, 0);
  EXPECT_EQ(t.m_dAbsorp, 0.0);
  EXPECT_EQ(t.m_dRoomTemp, 0.0);
  EXPECT_TRUE(t.m_strTitle.IsEmpty());
  EXPECT_TRUE(t.m_strWallType.IsEmpty());
  EXPECT_TRUE(t.m_strDataFolder.IsEmpty());
  EXPECT_EQ(MonthSum(t.m_dDirect, 1) + MonthSum(t.m_dEtd, 12), 0.0);
}

TEST(BrisanetCalc, WholeYearTakesTheFifteenthOfEveryMonthOfTheYear) {
  TempFolder folder;
  SunCalSettings s = TokyoOn(3, 6, 2023);
  s.m_bAllMonth = 1;
  CBrisanetTables t;
  t.CalcAll(s, folder.Path());
  EXPECT_EQ(t.m_nMonthCount, 12);
  EXPECT_EQ(t.m_nLastMonth, 12);
  EXPECT_EQ(t.m_nDay, 0);
  EXPECT_EQ(t.m_Date.GetDay(), 15);
  EXPECT_EQ(t.m_Date.GetMonth(), 12);
  EXPECT_EQ(t.m_Date.GetYear(), 2023);
  EXPECT_STREQ(t.m_Location.GetCountryName(), "日本-東京");
  for (int m = 1; m <= 12; ++m) {
    for (int b : {0, kSouth, kHorizontal}) {
      COrientData want = HalfHourMean(15, m, 2023, s, 12, b);
      EXPECT_DOUBLE_EQ(t.m_dDirect[b][11][m - 1], want.m_dIvd) << m << " " << b;
      EXPECT_DOUBLE_EQ(t.m_dDiffuse[b][11][m - 1], want.m_dIvs) << m << " " << b;
    }
    COrientData day = HalfHourMean(15, m, 2023, s, 24, kHorizontal);
    EXPECT_EQ(t.m_nSunRiseHour[m - 1], static_cast<int>(day.m_dSunRise)) << m;
    EXPECT_EQ(t.m_nSunRiseMin[m - 1], static_cast<int>((day.m_dSunRise - static_cast<int>(day.m_dSunRise)) * 60)) << m;
    EXPECT_EQ(t.m_nSunSetHour[m - 1], static_cast<int>(day.m_dSunSet)) << m;
    EXPECT_EQ(t.m_dEtd[kSouth][11][m - 1], 0.0);
  }
  // Tokyo in January: sunrise near 6:50, sunset near 16:50; night hours hold no sun.
  EXPECT_EQ(t.m_nSunRiseHour[0], 6);
  EXPECT_EQ(t.m_nSunSetHour[0], 16);
  EXPECT_EQ(t.m_dDirect[kSouth][1][0] + t.m_dDiffuse[kSouth][1][0], 0.0);
  EXPECT_GT(t.m_dDirect[kSouth][11][0], 300.0);  // W/m2 at noon on a south wall in winter
}

TEST(BrisanetCalc, SingleDateComputesThatDateOnly) {
  TempFolder folder;
  SunCalSettings s = TokyoOn(21, 6, 2024);
  s.m_nUnit = 0;
  CBrisanetTables t;
  t.CalcAll(s, folder.Path());
  EXPECT_EQ(t.m_nMonthCount, 1);
  EXPECT_EQ(t.m_nLastMonth, 6);
  EXPECT_EQ(t.m_nDay, 21);
  EXPECT_EQ(t.m_nUnit, 0);
  EXPECT_EQ(t.m_Date.GetDay(), 21);
  EXPECT_EQ(t.m_Date.GetYear(), 2024);
  COrientData want = HalfHourMean(21, 6, 2024, s, 9, 2);
  EXPECT_DOUBLE_EQ(t.m_dDirect[2][8][5], want.m_dIvd);
  EXPECT_DOUBLE_EQ(t.m_dDiffuse[2][8][5], want.m_dIvs);
  for (int m = 1; m <= 12; ++m) {
    if (m == 6) continue;
    EXPECT_EQ(MonthSum(t.m_dDirect, m) + MonthSum(t.m_dDiffuse, m), 0.0) << m;
  }
}

TEST(BrisanetCalc, TitleNamesPlaceRoomTemperatureClassAndAbsorptance) {
  TempFolder folder;
  ASSERT_TRUE(WriteYearFile(folder.Path(), "日本-東京", ConstantTemperatures(30.0)));
  struct {
    int etd;
    double roomTemp;
    const char* wall;
    double absorp;
    const char* title;
  } cases[] = {
      {0, 26.0, "M", 0.7, "日本-東京 0 (Ref-0.70)"},  // without ETD: cleared temperature, no class
      {1, 26.0, "M", 0.7, "日本-東京26M (Ref-0.70)"},
      {1, 7.4, "H", 0.125, "日本-東京 7H (Ref-0.12)"},
  };
  for (const auto& c : cases) {
    SunCalSettings s = TokyoOn(15, 8, 2023);
    s.m_bEtd = c.etd;
    s.m_dRoomTemp = c.roomTemp;
    s.m_strWallType = c.wall;
    s.m_dAbsorp = c.absorp;
    CBrisanetTables t;
    t.CalcAll(s, folder.Path());
    EXPECT_EQ(t.m_strTitle, c.title) << Printable(t.m_strTitle);
    EXPECT_EQ(t.m_nLastMonth, 8);
  }
}

TEST(BrisanetCalc, EtdFromTheYearlyTemperatures) {
  TempFolder folder;
  ASSERT_TRUE(WriteYearFile(folder.Path(), "日本-東京", ConstantTemperatures(30.0)));
  SunCalSettings s = TokyoOn(15, 8, 2023);
  s.m_bEtd = 1;
  CBrisanetTables t;
  t.CalcAll(s, folder.Path());
  ASSERT_EQ(t.m_nLastMonth, 8);
  EXPECT_EQ(t.m_dOaTemp[0][7], 30.0);
  EXPECT_EQ(t.m_dRoomTemp, 26.0);
  EXPECT_EQ(t.m_strWallType, "M");
  for (int b = 0; b < 9; ++b)
    for (int h = 1; h <= 24; ++h)
      EXPECT_DOUBLE_EQ(t.m_dEtd[b][h - 1][7], t.CalcEtdValue(8, h, b, "M", 26.0)) << b << " " << h;
  // Before dawn the medium wall has long cooled to the outdoor-to-room difference.
  EXPECT_NEAR(t.m_dEtd[0][2][7], 4.0, 1e-9);
  EXPECT_GT(t.m_dEtd[kHorizontal][13][7], 10.0);
}

TEST(BrisanetCalc, MissingYearlyFileStopsTheEtdNotTheIrradiation) {
  TempFolder folder;
  struct {
    int allMonth;
    int month;
  } cases[] = {{0, 7}, {1, 1}};
  for (const auto& c : cases) {
    ScriptedMessageBox box;
    box.Expect("Can not find a file (日本-東京.kvd Files ), Serch other folder ?", IDNO);
    SunCalSettings s = TokyoOn(15, 7, 2023);
    s.m_bEtd = 1;
    s.m_bAllMonth = c.allMonth;
    CBrisanetTables t;
    t.CalcAll(s, folder.Path());  // the file is asked for once only
    EXPECT_EQ(t.m_nEtdLastMonth, 0);
    EXPECT_FALSE(t.HasEtd(c.month));
    EXPECT_EQ(t.m_nLastMonth, c.allMonth ? 12 : 7);
    EXPECT_GT(MonthSum(t.m_dDirect, c.month), 0.0);  // the failed month's irradiation stays
    EXPECT_EQ(MonthSum(t.m_dEtd, c.month), 0.0);
    // The later months' irradiation needs no yearly file.
    EXPECT_EQ(MonthSum(t.m_dDirect, c.month + 1) > 0.0, c.allMonth == 1);
    EXPECT_EQ(t.m_strTitle, "日本-東京26M (Ref-0.70)") << Printable(t.m_strTitle);
  }
}

TEST(BrisanetCalc, DateWithoutAMonthComputesNothing) {
  TempFolder folder;
  for (int month : {0, 13, -1}) {
    SunCalSettings s = TokyoOn(0, month, 0);  // the dialog's date when the picker cannot be read
    CBrisanetTables t;
    t.CalcAll(s, folder.Path());
    EXPECT_EQ(t.m_nLastMonth, 0);
    EXPECT_EQ(t.m_nMonthCount, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthSum(t.m_dDirect, m), 0.0);
    EXPECT_EQ(t.m_strTitle, "日本-東京 0 (Ref-0.70)");
  }
}

TEST(BrisanetCalc, PolarDaysGiveTheWholeDayOrNone) {
  TempFolder folder;
  SunCalSettings s = TokyoOn(15, 6, 2023);
  s.m_bAllMonth = 1;
  s.m_nIdod = 75;  // midnight sun in June, polar night in December
  CBrisanetTables t;
  t.CalcAll(s, folder.Path());
  auto minutes = [&](int m) {
    return (t.m_nSunSetHour[m - 1] * 60 + t.m_nSunSetMin[m - 1]) - (t.m_nSunRiseHour[m - 1] * 60 + t.m_nSunRiseMin[m - 1]);
  };
  EXPECT_NEAR(minutes(6), 24 * 60, 1);
  EXPECT_NEAR(minutes(12), 0, 1);
  EXPECT_GT(t.m_dDirect[kHorizontal][0][5], 0.0);  // the sun is up at 1 o'clock in June
  EXPECT_EQ(MonthSum(t.m_dDirect, 12), 0.0);
}

// ETD of sol-air differences set by hand: no sun unless a case says so, room at 0 degC.
struct EtdCase {
  const char* name;
  int b;
  const char* wall;
  int hour;
  double expected;
};

class EtdValue : public ::testing::TestWithParam<EtdCase> {};

TEST_P(EtdValue, WeightsTheDayBackwardsCyclically) {
  const EtdCase& c = GetParam();
  CBrisanetTables t;
  t.m_dAbsorp = 0.7;
  t.m_dAlphaO = 17.4;
  const int m = 5;
  if (std::string(c.name).find("sun") != std::string::npos) {
    t.m_dDirect[c.b][23][m - 1] = 80;
    t.m_dDiffuse[c.b][23][m - 1] = 20;
  } else {
    for (int k = 1; k <= 24; ++k) t.m_dOaTemp[k - 1][m - 1] = k;  // difference k at hour k
  }
  EXPECT_NEAR(t.CalcEtdValue(m, c.hour, c.b, c.wall, 0.0), c.expected, 1e-9) << c.name;
}

const double kSun = 100 * 0.7;
INSTANTIATE_TEST_SUITE_P(
    Cases, EtdValue,
    ::testing::Values(
        // Hour 1 takes weights 2 to 12 from hours 24 down to 14.
        EtdCase{"heavy_hour1", 0, "H", 1,
                0.05 * 1 + 0.1 * 24 + 0.1 * 23 + 0.15 * 22 + 0.15 * 21 + 0.1 * 20 + 0.1 * 19 + 0.05 * 18 +
                    0.05 * 17 + 0.05 * 16 + 0.05 * 15 + 0.05 * 14},
        EtdCase{"medium_hour12", 3, "MEDIUM", 12, 0.1 * 12 + 0.3 * 11 + 0.25 * 10 + 0.2 * 9 + 0.1 * 8 + 0.05 * 7},
        EtdCase{"light_hour2", kHorizontal, "L", 2, 0.25 * 2 + 0.5 * 1 + 0.2 * 24 + 0.05 * 23},
        EtdCase{"unknown_class", 0, "X", 12, 0.0},
        EtdCase{"lower_case_class", 0, "h", 12, 0.0},
        EtdCase{"empty_class", 0, "", 12, 0.0},
        // The horizontal's coefficient is alphaO x 1.04 at every hour; a wall's stays alphaO.
        EtdCase{"sun_horizontal_hour24", kHorizontal, "L", 24, 0.25 * kSun / (17.4 * 1.04)},
        EtdCase{"sun_horizontal_hour1", kHorizontal, "L", 1, 0.5 * kSun / (17.4 * 1.04)},
        EtdCase{"sun_wall_hour24", kSouth, "L", 24, 0.25 * kSun / 17.4}),
    [](const ::testing::TestParamInfo<EtdCase>& i) { return std::string(i.param.name); });

TEST(BrisanetEtd, RoomTemperatureIsSubtractedAndWeightsSumToOne) {
  CBrisanetTables t;
  t.m_dAbsorp = 0.7;
  t.m_dAlphaO = 17.4;
  for (int k = 0; k < 24; ++k) t.m_dOaTemp[k][0] = 33.0;
  t.CalcEtdTable(1, "H", 26.0);
  for (int b = 0; b < 9; ++b)
    for (int h = 0; h < 24; ++h) EXPECT_NEAR(t.m_dEtd[b][h][0], 7.0, 1e-9);
  EXPECT_EQ(MonthSum(t.m_dEtd, 2), 0.0);
}

TEST(BrisanetKvd, ReadsTheTemperatureLinesOfTheMonth) {
  TempFolder folder;
  kvd::TemperatureBlock temps;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) temps[m][h] = m * 5 + h * 0.1 - 5;  // every one a temperature outdoor air can have
  ASSERT_TRUE(WriteYearFile(folder.Path(), "札幌", temps));
  CBrisanetTables t;
  for (int m : {1, 12}) {
    ASSERT_EQ(t.ReadKvdMonth("札幌", m, folder.Path()), 1);
    for (int h = 0; h < 24; ++h) EXPECT_NEAR(t.m_dOaTemp[h][m - 1], temps[m - 1][h], 1e-9) << m << " " << h;
  }
  EXPECT_EQ(t.m_dOaTemp[0][5], 0.0);
}

// Text that is no number is no temperature: the month is refused and named, never read as 0 degC.
TEST(BrisanetKvd, TextThatIsNoNumberIsRefused) {
  TempFolder folder;
  ASSERT_TRUE(WriteYearFile(folder.Path(), "那覇", ConstantTemperatures(28.5)));
  CString path = folder.File("那覇.kvd");
  {
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeReadWrite));
    f.Seek(74 + 2 * 148 + 6, CFile::begin);  // March, hour 2
    f.Write("abc  ,", 6);
  }
  CBrisanetTables t;
  for (auto& hour : t.m_dOaTemp) hour[2] = 99.0;  // what an earlier place left
  ScriptedMessageBox box;
  box.Expect("外気温度データが破損しているようです。\n「" + path +
                 "」の 6 行目の値「abc」（3月 2時の外気温度）が読めないため、3月 1～24時の値を取り込みませんでした。",
             IDOK, MB_ICONEXCLAMATION);
  ASSERT_EQ(t.ReadKvdMonth("那覇", 3, folder.Path()), 0);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(t.m_dOaTemp[h][2], 99.0) << h;
}

// A month line cut short or holding a value that is no temperature is refused as the load
// calculation refuses it, and nothing of it is taken: never an hour read as 0 degC.
TEST(BrisanetKvd, ADamagedMonthIsRefusedWithTheLoadCalculationsMessage) {
  struct Case {
    const char* what;
    long long at;
    const char* bytes;
    const char* named;  // how the line is named after the file
  };
  const Case cases[] = {
      {"hours 18 to 24 cut off", 74 + 2 * 148 + 74 + 30, "\r\n",
       "の 7 行目（3月 13～24時の外気温度）はコンマで終わる 12 個の値の行ではないため、3月 13～24時の値を取り込みませんでした。"},
      {"hour 14 not a number", 74 + 2 * 148 + 74 + 6, "nan  ,",
       "の 7 行目の値「nan」（3月 14時の外気温度）が読めないため、3月 13～24時の値を取り込みませんでした。"},
      {"hour 1 beyond the field", 74 + 2 * 148, "1e999,",
       "の 6 行目の値「1e999」（3月 1時の外気温度）が読めないため、3月 1～24時の値を取り込みませんでした。"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    ASSERT_TRUE(WriteYearFile(folder.Path(), "那覇", ConstantTemperatures(28.5)));
    {
      CFile f;
      ASSERT_TRUE(f.Open(folder.File("那覇.kvd"), CFile::modeReadWrite));
      f.Seek(c.at, CFile::begin);
      f.Write(c.bytes, static_cast<UINT>(std::strlen(c.bytes)));
    }
    CBrisanetTables t;
    for (auto& hour : t.m_dOaTemp) hour[2] = 99.0;
    ScriptedMessageBox box;
    box.Expect("外気温度データが破損しているようです。\n「" + folder.File("那覇.kvd") + "」" + c.named, IDOK,
               MB_ICONEXCLAMATION);
    EXPECT_EQ(t.ReadKvdMonth("那覇", 3, folder.Path()), 0) << c.what;
    for (int h = 0; h < 24; ++h) EXPECT_EQ(t.m_dOaTemp[h][2], 99.0) << c.what << " " << h;
  }
}

TEST(BrisanetKvd, MissingFileAskedForAndRefused) {
  TempFolder folder;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (大阪.kvd Files ), Serch other folder ?", IDNO);
  CBrisanetTables t;
  t.m_dOaTemp[0][0] = 12.0;
  EXPECT_EQ(t.ReadKvdMonth("大阪", 1, folder.Path()), 0);
  EXPECT_EQ(t.m_dOaTemp[0][0], 12.0);
}

TEST(BrisanetFolders, DataFolderBelowTheApplicationDataFolder) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CString folder = GetDataFolder();
  EXPECT_EQ(folder, home.Path() + "/.local/share/Vostrel Lab/Orvanet");
  EXPECT_TRUE(platform::FolderExists(home.Path() + "/.local/share"));
  EXPECT_FALSE(platform::FolderExists(home.Path() + "/.local/share/Vostrel Lab"));
}

}  // namespace
