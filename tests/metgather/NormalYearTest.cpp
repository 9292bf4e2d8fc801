// The shipped yearly outdoor data files made from climate normals: the daily profile, the
// humidity at a steady dew point, the table's checks and every shipped file read back the way
// the load calculation reads it.
#include "NormalYear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "CFile.h"
#include "CHyxmathFunction.h"
#include "DataFolder.h"
#include "Cp932.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "ScriptedPorts.h"

namespace normals {
// A failing station case names its station.
void PrintTo(const StationNormals& s, std::ostream* os) { *os << cp932::ToUtf8(s.location.str()); }
}  // namespace normals

namespace {

const normals::MonthNormal kAugust{31.3, 23.5, 74};

// Read before any test runs, to make one case a station; an unreadable table makes no case,
// and ShippedTable's check reports it.
std::vector<normals::StationNormals> ReadShippedTable(std::string* error = nullptr) {
  std::ifstream in(NORMALS_TABLE, std::ios::binary);
  std::vector<normals::StationNormals> stations;
  std::string fault;
  if (!normals::ReadTable(in, stations, fault)) stations.clear();
  if (error) *error = fault;
  return stations;
}

std::vector<normals::StationNormals> ShippedTable() {
  std::string error;
  std::vector<normals::StationNormals> stations = ReadShippedTable(&error);
  EXPECT_TRUE(error.empty()) << error;
  return stations;
}

std::string Bytes(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(NormalYear, TheDayRunsFromTheMinimumAtFiveToTheMaximumAtFourteen) {
  EXPECT_DOUBLE_EQ(normals::HourTemperature(kAugust, 5), 23.5);
  EXPECT_DOUBLE_EQ(normals::HourTemperature(kAugust, 14), 31.3);
  for (int h = 6; h <= 14; ++h)
    EXPECT_GT(normals::HourTemperature(kAugust, h), normals::HourTemperature(kAugust, h - 1)) << h;
  for (int h = 15; h <= 24 + 5; ++h) {
    const int hour = (h - 1) % 24 + 1, before = (h - 2) % 24 + 1;
    EXPECT_LT(normals::HourTemperature(kAugust, hour), normals::HourTemperature(kAugust, before)) << h;
  }
  // Half way on both sides the day's mean.
  EXPECT_NEAR(normals::HourTemperature(kAugust, 24 - 2), (31.3 + 23.5) / 2, 0.5);
}

TEST(NormalYear, TheDewPointStaysThatOfTheMeanHumidityAtTheMeanTemperature) {
  CHyxmathFunction air;
  const double vapour = 0.74 * air.Vpre((31.3 + 23.5) / 2);
  for (int h = 1; h <= 24; ++h) {
    const double t = normals::HourTemperature(kAugust, h);
    const int rh = normals::HourHumidity(kAugust, h);
    // Whole percent: the vapour pressure back from it lies within half a percent.
    EXPECT_NEAR(air.Vp_dbrh(t, rh), vapour, 0.005 * air.Vpre(t)) << h;
  }
  EXPECT_LT(normals::HourHumidity(kAugust, 14), 74);
  EXPECT_GT(normals::HourHumidity(kAugust, 5), 74);
  // A mean humidity near saturation never passes 100 % in the cool of the night.
  EXPECT_EQ(normals::HourHumidity({10.0, 2.0, 99}, 5), 100);
}

TEST(NormalYear, TheTitleNamesTheSpanAndTheLocationInFortyFourBytes) {
  const CString title = normals::Title("日本-東京");
  EXPECT_EQ(title.GetLength(), kvd::kTitleBytes);
  EXPECT_EQ(title.Left(12), "[1991～2020]");
  EXPECT_EQ(title.Mid(12, 9), "日本-東京");
  EXPECT_EQ(title.Find(','), -1);
}

TEST(NormalYear, ATableWithAFaultIsRefusedWithItsLine) {
  // The table is UTF-8, as the repository keeps it.
  const std::string header = "location,month,max,min,rh,source\n";
  std::string twelve;
  for (int m = 1; m <= 12; ++m) twelve += u8"日本-東京," + std::to_string(m) + ",10.0,2.0,60,page\n";
  struct Case {
    std::string rows;
    const char* error;
  } cases[] = {
      {u8"日本-東京,1,10.0,2.0,60,page\n", "twelve months expected"},
      {twelve + u8"日本-東京,3,10.0,2.0,60,page\n", "line 14: the month is given twice"},
      {u8"日本-東京,13,10.0,2.0,60,page\n", "line 2: month 1 to 12 expected"},
      {u8"日本-東京,1,1.0,2.0,60,page\n", "line 2: the maximum is below the minimum"},
      {u8"日本-東京,1,10.0,2.0,101,page\n", "line 2: the humidity lies outside 0 to 100"},
      {u8"日本-東京,1,10.0,2.0x,60,page\n", "line 2: a number does not read"},
      {u8"日本-東京,1,10.0,2.0,60,\n", "line 2: no source"},
      {u8"日本-東京,1,10.0,2.0\n", "line 2: six fields expected"},
  };
  for (const Case& c : cases) {
    std::istringstream in(header + c.rows);
    std::vector<normals::StationNormals> stations;
    std::string error;
    EXPECT_FALSE(normals::ReadTable(in, stations, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::istringstream in(header + twelve);
  std::vector<normals::StationNormals> stations;
  std::string error;
  ASSERT_TRUE(normals::ReadTable(in, stations, error)) << error;
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0].location, "日本-東京");
  EXPECT_EQ(stations[0].source, "page");
}

TEST(NormalYear, TheGeneratorWritesWholeFilesOrNothing) {
  TempFolder folder;
  const std::string table = platform::NativePath(folder.File("normals.csv"));
  const std::string locations = platform::NativePath(folder.File("countrydata.cty"));
  std::ofstream(locations, std::ios::binary)
      << "日本-東京           ,35  ,41  ,139 ,45  ,0.0  ,34.8 ,27.6 ,0  ,\r\n";
  std::string rows = "location,month,max,min,rh,source\n";
  for (int m = 1; m <= 12; ++m) rows += u8"日本-東京," + std::to_string(m) + ",10.0,2.0,60,page\n";
  std::ofstream(table, std::ios::binary) << rows;
  std::string error;
  ASSERT_TRUE(normals::WriteFiles(table, locations, platform::NativePath(folder.Path()), 2026, 4, 20, error))
      << error;
  const CString written = folder.File("日本-東京.kvd");
  std::ifstream in(platform::NativePath(written), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kvd::kFileBytes));
  EXPECT_EQ(bytes.substr(44, 28), ",35 ,41 ,139,45 ,2026,4 ,20,");

  // A station the location file does not know: nothing is written.
  std::ofstream(table, std::ios::binary) << rows << [] {
    std::string more;
    for (int m = 1; m <= 12; ++m) more += u8"日本-函館," + std::to_string(m) + ",10.0,2.0,60,page\n";
    return more;
  }();
  std::remove(platform::NativePath(written).c_str());
  EXPECT_FALSE(normals::WriteFiles(table, locations, platform::NativePath(folder.Path()), 2026, 4, 20, error));
  EXPECT_NE(error.find("not in the location file"), std::string::npos) << error;
  EXPECT_FALSE(platform::FileExists(written));
  // A folder that cannot be written is reported.
  std::ofstream(table, std::ios::binary) << rows;
  EXPECT_FALSE(normals::WriteFiles(table, locations, platform::NativePath(folder.File("missing")), 2026, 4,
                                   20, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(ShippedNormalYearFiles, EveryStationOfTheTableIsALocationOfTheLocationFile) {
  std::ifstream in(SHIPPED_DATA_DIR "/countrydata.cty", std::ios::binary);
  const std::string locations{std::istreambuf_iterator<char>(in), {}};
  const std::vector<normals::StationNormals> stations = ShippedTable();
  EXPECT_FALSE(stations.empty());
  for (const normals::StationNormals& s : stations) {
    std::string name = s.location.str();
    name.resize(20, ' ');
    EXPECT_NE(locations.find(name + ","), std::string::npos) << cp932::ToUtf8(s.location.str());
  }
}

// Each shipped file, a case of its own, read back month by month as the load calculation reads it.
class ShippedStationFile : public ::testing::TestWithParam<normals::StationNormals> {};

TEST_P(ShippedStationFile, ReadsBackWithPlausibleValuesMadeFromItsNormals) {
  const normals::StationNormals& s = GetParam();
  const CString path = platform::JoinPath(SHIPPED_DATA_DIR, kvd::FileName(s.location));
  CFile file;
  ASSERT_TRUE(file.Open(path, CFile::modeRead));
  EXPECT_EQ(kvd::ReadTitle(file), normals::Title(s.location));
  CHyxmathFunction air;
  double t[12][24];
  int rh[12][24];
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const normals::MonthNormal& normal = s.months[m - 1];
    ASSERT_TRUE(kvd::ReadTemperatureMonth(file, m, t[m - 1], kvd::LineCheck::twelveValues));
    ASSERT_TRUE(kvd::ReadHumidityMonth(file, m, rh[m - 1], kvd::LineCheck::twelveValues));
    // A tenth of a degree each hour: the extremes and the day's mean are the normals' own.
    EXPECT_NEAR(*std::max_element(t[m - 1], t[m - 1] + 24), normal.maxTemp, 0.05);
    EXPECT_NEAR(*std::min_element(t[m - 1], t[m - 1] + 24), normal.minTemp, 0.05);
    const double mean = std::accumulate(t[m - 1], t[m - 1] + 24, 0.0) / 24;
    EXPECT_NEAR(mean, (normal.maxTemp + normal.minTemp) / 2, 0.05);
    // Every hour gives back the vapour pressure of the mean humidity, within a whole percent and
    // the temperature's tenth of a degree.
    const double vapour = normal.humidity / 100 * air.Vpre((normal.maxTemp + normal.minTemp) / 2);
    for (int h = 0; h < 24; ++h) {
      const double hourT = t[m - 1][h];
      const int hourRh = rh[m - 1][h];
      ASSERT_TRUE(hourRh >= 0 && hourRh <= 100) << h + 1;
      if (hourRh == 100) continue;  // saturated in the cool of the night
      // The written temperature may lie up to 0.05 degC below the hour's own, whose saturation
      // pressure then bounds the half percent of the rounded humidity.
      const double rounding =
          0.005 * air.Vpre(hourT + 0.05) + hourRh / 100.0 * (air.Vpre(hourT + 0.05) - air.Vpre(hourT));
      EXPECT_NEAR(air.Vp_dbrh(hourT, hourRh), vapour, rounding) << h + 1;
    }
  }
  int hottest = 0;
  for (int m = 1; m < 12; ++m)
    if (s.months[m].maxTemp > s.months[hottest].maxTemp) hottest = m;
  EXPECT_GT(t[hottest][14 - 1], t[hottest][8 - 1]);
  EXPECT_LT(rh[hottest][14 - 1], rh[hottest][6 - 1]);
}

INSTANTIATE_TEST_SUITE_P(EveryStationOfTheTable, ShippedStationFile, ::testing::ValuesIn(ReadShippedTable()));

// The shipped folder as the build leaves it, installed into a data folder that does not exist yet.
TEST(ShippedNormalYearFiles, ANewDataFolderGetsEveryShippedFile) {
  std::vector<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(SHIPPED_DATA_DIR))
    if (entry.is_regular_file()) shipped.push_back(entry.path().filename().string());
  TempFolder root;
  const CString data = platform::JoinPath(root.File("Vostrel Lab"), "Orvanet");
  ASSERT_EQ(platform::InstallShippedData(data, SHIPPED_DATA_DIR), static_cast<int>(shipped.size()));
  for (const std::string& name : shipped)
    EXPECT_EQ(Bytes(platform::JoinPath(data, platform::FromNativePath(name))),
              Bytes(platform::JoinPath(SHIPPED_DATA_DIR, platform::FromNativePath(name))))
        << name;
  std::vector<CString> expected = {"countrydata.cty", "Component Data.cmp"};
  for (const normals::StationNormals& s : ShippedTable()) expected.push_back(kvd::FileName(s.location));
  for (const CString& name : expected)
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(data, name))) << cp932::ToUtf8(name.str());
}

}  // namespace
