#include "CString.h"
#include "Cp932.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The shipped file in the source tree (a compiler cache may make __FILE__ relative).
const std::string kFile = std::string(TEST_DATA_DIR) + "/../../data/countrydata.cty";

// The weather downloader's stations, in its order.
const char* const kStations[48] = {
    "鹿児島", "宮崎", "熊本", "長崎", "佐賀", "福岡", "大分", "山口", "松江", "広島", "岡山", "鳥取",
    "姫路", "松山", "高知", "徳島", "高松", "京都", "大阪", "奈良", "和歌山", "彦根", "福井", "金沢",
    "富山", "岐阜", "名古屋", "津", "静岡", "甲府", "横浜", "東京", "千葉", "水戸", "宇都宮", "前橋",
    "新潟", "福島", "仙台", "山形", "盛岡", "秋田", "青森", "札幌", "帯広", "旭川", "釧路", "那覇"};

std::string ReadAll()
{
    std::ifstream in(kFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DefaultLocationFile, FortyEightFixedRecordsInStationOrder)
{
    const std::string all = ReadAll();
    ASSERT_EQ(all.size(), 48u * 65u) << kFile;
    for (int i = 0; i < 48; ++i) {
        const std::string rec = all.substr(65 * i, 65);
        SCOPED_TRACE(i);
        for (int comma : {20, 25, 30, 35, 40, 46, 52, 58, 62}) EXPECT_EQ(rec[comma], ',');
        EXPECT_EQ(rec.substr(63), "\r\n");
        const std::string name = std::string("日本-") + kStations[i];
        EXPECT_EQ(rec.substr(0, 20), name + std::string(20 - name.size(), ' '));
    }
}

TEST(DefaultLocationFile, ValuesLieInJapan)
{
    const std::string all = ReadAll();
    ASSERT_EQ(all.size(), 48u * 65u);
    for (int i = 0; i < 48; ++i) {
        const char* rec = all.c_str() + 65 * i;
        SCOPED_TRACE(i);
        const int lat = std::atoi(rec + 21), latMin = std::atoi(rec + 26);
        const int lon = std::atoi(rec + 31), lonMin = std::atoi(rec + 36);
        EXPECT_TRUE(lat >= 24 && lat <= 45);
        EXPECT_TRUE(lon >= 122 && lon <= 145);
        EXPECT_TRUE(latMin >= 0 && latMin < 60 && lonMin >= 0 && lonMin < 60);
        EXPECT_EQ(std::atof(rec + 41), 0.0);
        const double db = std::atof(rec + 47), wb = std::atof(rec + 53);
        EXPECT_TRUE(db >= 20.0 && db <= 38.0) << db;
        EXPECT_TRUE(wb > 20.0 && wb < db) << wb;
        EXPECT_EQ(std::atoi(rec + 59), 0);
    }
}

// The summer design table the design states come from (data/climate/design-summer.csv, UTF-8):
// station, hour, dry bulb, wet bulb, relative humidity, humidity ratio, enthalpy, source.
struct DesignRow {
    std::string db, wb;
    double enthalpy = 0;
};

std::map<std::string, std::map<std::string, DesignRow>> ReadDesignTable()
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/../../data/climate/design-summer.csv", std::ios::binary);
    std::map<std::string, std::map<std::string, DesignRow>> table;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; f.size() < 8 && std::getline(fields, field, ',');) f.push_back(field);
        if (f.size() < 7) continue;
        DesignRow row{f[2], f[3], f[6].empty() ? 0.0 : std::atof(f[6].c_str())};
        table[cp932::FromUtf8(f[0])][f[1]] = row;  // the literals below are CP932
    }
    return table;
}

// The record's design dry and wet bulb as the file holds them ("%-5.1f", trailing blanks cut).
std::pair<std::string, std::string> DesignState(const std::string& all, const std::string& station)
{
    const std::string name = std::string("日本-") + station;
    for (std::size_t at = 0; at + 65 <= all.size(); at += 65) {
        if (all.compare(at, name.size() + 1, name + " ") != 0 && all.compare(at, 21, name + ",") != 0)
            continue;
        auto trim = [](std::string t) { return t.substr(0, t.find(' ')); };
        return {trim(all.substr(at + 47, 5)), trim(all.substr(at + 53, 5))};
    }
    return {};
}

// Each station of the table carries the dry and wet bulb of the table's hour of the highest
// enthalpy (of 9, 12, 14 and 16 h; between equal enthalpies the warmer hour). The seven cities
// whose figures were quoted from the standard's 2021 edition keep them: the same dry bulb, and the
// wet bulb of the quoted humidity. Stations the table lacks keep their marked placeholders.
TEST(DefaultLocationFile, DesignStatesAreTheTablesHourOfTheHighestEnthalpy)
{
    struct Case {
        const char* station;
        const char* hour;     // nullptr: not in the table
        const char* quotedWb; // the quoted state's wet bulb, or nullptr
    } const cases[] = {
        {"鹿児島", "14", nullptr}, {"宮崎", "12", nullptr},   {"熊本", "14", nullptr},
        {"長崎", "14", nullptr},   {"佐賀", "14", nullptr},   {"福岡", "14", "27.7"},
        {"大分", "14", nullptr},   {"松江", "14", nullptr},   {"広島", "14", nullptr},
        {"岡山", "14", nullptr},   {"鳥取", "14", nullptr},   {"松山", "14", nullptr},
        {"高知", "14", nullptr},   {"徳島", "14", nullptr},   {"高松", "14", nullptr},
        {"京都", "16", nullptr},   {"大阪", "12", "26.7"},    {"奈良", "12", nullptr},
        {"和歌山", "16", nullptr}, {"彦根", "14", nullptr},   {"福井", "14", nullptr},
        {"金沢", "14", nullptr},   {"富山", "14", nullptr},   {"岐阜", "14", nullptr},
        {"名古屋", "12", "26.6"},  {"津", "16", nullptr},     {"静岡", "14", nullptr},
        {"甲府", "16", nullptr},   {"横浜", "14", nullptr},   {"東京", "14", "27.6"},
        {"水戸", "14", nullptr},   {"宇都宮", "14", nullptr}, {"前橋", "14", nullptr},
        {"新潟", "12", nullptr},   {"福島", "16", nullptr},   {"仙台", "12", "26.2"},
        {"山形", "14", nullptr},   {"盛岡", "14", nullptr},   {"秋田", "12", nullptr},
        {"青森", "14", nullptr},   {"札幌", "14", "24.3"},    {"帯広", "14", nullptr},
        {"旭川", "14", nullptr},   {"釧路", "14", nullptr},   {"那覇", "14", "28.3"},
        {"山口", nullptr, nullptr}, {"姫路", nullptr, nullptr}, {"千葉", nullptr, nullptr},
    };
    const std::string all = ReadAll();
    const auto table = ReadDesignTable();
    ASSERT_EQ(table.size(), 45u);
    // The placeholders: the region's reference city, marked as such in the data notes.
    const std::map<std::string, std::pair<std::string, std::string>> placeholders = {
        {"山口", {"35.1", "27.7"}}, {"姫路", {"34.9", "26.7"}}, {"千葉", {"34.8", "27.6"}}};
    int inTable = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        const auto state = DesignState(all, c.station);
        ASSERT_FALSE(state.first.empty());
        if (!c.hour) {
            EXPECT_EQ(table.count(c.station), 0u);
            EXPECT_EQ(state, placeholders.at(c.station));
            continue;
        }
        ++inTable;
        ASSERT_EQ(table.count(c.station), 1u);
        const auto& hours = table.at(c.station);
        const DesignRow& row = hours.at(c.hour);
        for (const char* other : {"9", "12", "14", "16"}) {
            const DesignRow& o = hours.at(other);
            EXPECT_TRUE(o.enthalpy < row.enthalpy ||
                        (o.enthalpy == row.enthalpy && std::atof(o.db.c_str()) <= std::atof(row.db.c_str())))
                << other << " h";
        }
        EXPECT_EQ(state.first, row.db);
        EXPECT_EQ(state.second, c.quotedWb ? c.quotedWb : row.wb);
    }
    EXPECT_EQ(inTable, 45);
}

} // namespace
