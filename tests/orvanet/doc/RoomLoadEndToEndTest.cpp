// A small project in Tokyo, calculated from May to September from a yearly outdoor data file
// made here, checked against the load formulas worked out by hand below.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CItems.h"
#include "DataFolder.h"
#include "Folders.h"
#include "LoadTestDoc.h"
#include "OutdoorDataFile.h"
#include "RoomLoadCalc.h"
#include "RoomRows.h"
#include "ScriptedPorts.h"

namespace {

CWallData Wall(const char* orient, const char* area, const char* u, const char* etd) {
    return WallRow(orient, "RC15", area, u, etd);
}

// Monthly level of the outdoor temperature, May to September; every day has a sharp rise of
// 6 degC at 14 h, so the hot hour dominates every room's outdoor air load.
double OutdoorTemp(int month, int hour) {
    const double base[13] = {0, 5, 6, 10, 15, 22, 24, 27, 28, 26, 18, 12, 7};
    return base[month] + (hour == 14 ? 6.0 : 0.0);
}

struct EndToEnd : ::testing::Test {
    TempFolder folder;
    FixedClock clock{LocalTime{2026, 4, 20, 10, 0, 0}};
    std::unique_ptr<LoadTestDoc> doc = std::make_unique<LoadTestDoc>();

    void SetUp() override {
        WriteKvdFile(folder.File("日本-東京.kvd"), OutdoorTemp, [](int, int) { return 60; });
        doc->m_strDataFolder = folder.Path();
        SetTokyo(doc->m_Location, "日本-東京");
        CWallCompData rc;
        rc.m_strCode = "RC15";
        rc.m_strU = "2.5000";
        rc.m_dFactor[0] = 0.5;
        rc.m_dFactor[1] = 0.3;
        rc.m_dFactor[2] = 0.2;
        doc->m_WallCompArray.Add(rc);
        doc->m_RoomArray.Add(Office());
        doc->m_RoomArray.Add(Meeting());
    }

    static CAirconData Office() {
        CAirconData r;
        r.m_strFloor = "2";
        r.m_strRoom = "事務室";
        r.m_strArea = "100";
        r.m_strRoomDb = "26";
        r.m_strRoomRh = "50";
        r.m_WallArray.Add(Wall("N", "20", "2.5", "R"));
        r.m_WallArray.Add(Wall("S", "10", "2.5", "6.0"));
        r.m_GlassArray.Add(WindowRow("N", "0.7", "2", "1.5"));
        COtherData& o = r.m_OtherData;
        o.m_dLightWatt = 20.0;
        o.m_nPersons = 10;
        o.m_nActivity = -1;
        o.m_dPersonSensible = 55.0;
        o.m_dPersonLatent = 60.0;
        o.m_dDiversity = 50.0;
        o.m_dMachineKw = 2.0;
        o.m_dOaTotal = 250.0;
        return r;
    }

    static CAirconData Meeting() {
        CAirconData r;
        r.m_strFloor = "2";
        r.m_strRoom = "会議室";
        r.m_strArea = "50";
        r.m_strRoomDb = "24";
        r.m_strRoomRh = "50";
        r.m_nGlassType = 1;
        r.m_WallArray.Add(Wall("H", "50", "1.5", "A"));
        r.m_GlassArray.Add(WindowRow("W", "0.5", "3", "2"));
        COtherData& o = r.m_OtherData;
        o.m_nPersons = 20;
        o.m_nActivity = 0;
        o.m_dInfiltration = 30.0;
        o.m_dOaTotal = 500.0;
        return r;
    }

    BOOL Run(int r, CAirconData& copy) {
        RecordingProgress progress;
        CLoadSettings s;
        s.period = {8, 18, 5, 9};
        s.nElevation = 10;
        s.dAbsorptance = 0.7;
        s.dAlphaO = 15.0;
        return CRoomLoadCalc<LoadTestDoc>(*doc).RunRoomLoad(r, s, progress, false, copy);
    }
};

TEST_F(EndToEnd, TokyoOfficeAndMeetingRoomFromMayToSeptember) {
    CAirconData office, meeting;
    ASSERT_TRUE(Run(0, office));
    const CResultData& r = doc->m_ResultArray[0];
    // Sun on the north window at 14 h on 15 August, as the month's tables hold it: the sun
    // stands in the south-west, so no direct light reaches the north face.
    double glassFactor = doc->m_dSunGlass[0][13][7];
    double direct = doc->m_dSunDirect[0][13][7];
    double diffuse = doc->m_dSunDiffuse[0][13][7];
    EXPECT_EQ(direct, 0.0);
    EXPECT_GT(diffuse, 10.0);

    // Peak: August, 14 h (the outdoor air of the hot hour outweighs every other change).
    EXPECT_EQ(r.m_nPeakMonth, 8);
    EXPECT_EQ(r.m_nPeakHour, 14);

    // Walls at (14 h, August), outdoor 34 degC at 14 h and 28 degC before:
    //   inner wall N: 2.5 x 20 x (0.5 x (34 - 26 - 1) + 0.3 x (28 - 27) + 0.2 x (28 - 27)) = 200
    //   fixed wall S: 2.5 x 10 x 6.0 x (0.5 + 0.3 + 0.2) = 150
    EXPECT_NEAR(r.m_dWall[13][7], 350.0, 1e-9);
    // North window, 2 x 1.5 = 3 m2, Gf 0.7, single glazing U 5.16:
    //   I = glass factor x direct + 0.91 x diffuse = 0.91 x diffuse
    //   solar = 3 x 0.85 x (0.305 - 0.7 x 0.333333) x I + 3 x 0.85 x 0.7 x I = 1.96775 x I
    //   dT = 34 - 0.5031 - 26 = 7.4969; conduction = 3 x 0.9 x 5.16 x dT + 3 x 0.1 x 2.455 x dT
    //      = 104.4470... + 5.5215... = 109.9685...
    double irradiation = glassFactor * direct + 0.91 * diffuse;
    double solar = 1.96775 * irradiation;
    double conduction = 3 * 0.9 * 5.16 * 7.4969 + 3 * 0.1 * 2.455 * 7.4969;
    EXPECT_NEAR(conduction, 109.9685, 1e-3);
    EXPECT_EQ(r.m_dGlass[13][7], std::floor(solar + conduction));
    // Internal loads at every operating hour:
    //   light 100 m2 x 20 W/m2 x 0.86 = 1720; people 10 x 55 = 550 and 10 x 60 = 600;
    //   machines floor(50 / 100 x 2.0 kW x 860) = 860.
    EXPECT_NEAR(r.m_dLight[13], 1720.0, 1e-9);
    EXPECT_EQ(r.m_dPeopleSensible[13], 550.0);
    EXPECT_EQ(r.m_dPeopleLatent[13], 600.0);
    EXPECT_EQ(r.m_dMachine[13], 860.0);
    // Outdoor air 250 m3/h x 1.20479 = 301.1975 kg/h. From the saturation pressure over water
    // (Hyland-Wexler): room 26 degC 50 %: pw 16.8157 hPa, x 0.0104964, h 12.63748 kcal/kg;
    // outdoor 34 degC 60 %: pw 31.9435 hPa, x 0.0202466, h 20.56481 kcal/kg; outdoor dry bulb
    // at the room's ratio: h = 0.2388886 x (1.006 x 34 + (2501.1 + 1.805 x 34) x 0.0104964)
    // = 14.59622. Sensible 301.1975 x (14.59622 - 12.63748) = 589.98;
    // latent 301.1975 x (20.56481 - 14.59622) = 1797.71.
    EXPECT_NEAR(r.m_dOaSensible[13][7], 589.98, 0.05);
    EXPECT_NEAR(r.m_dOaLatent[13][7], 1797.71, 0.05);
    EXPECT_EQ(r.m_dInfiltSensible[13][7], 0.0);
    double total = 350.0 + std::floor(solar + conduction) + 1720 + 550 + 600 + 860 + 589.98 + 1797.71;
    EXPECT_NEAR(RoomTotalLoad(r, 14, 8), total, 0.1);
    EXPECT_EQ(r.m_nStatus, 1);

    ASSERT_TRUE(Run(1, meeting));
    const CResultData& m = doc->m_ResultArray[1];
    // Office activity at 24 degC: floor(285.249 - 6.524 x 24 - 1604.19 / 24) = 61 and
    // floor(-196.61 + 7.046 x 24 + 1881.52 / 24) = 50, written into the calculated copy.
    EXPECT_EQ(meeting.m_OtherData.m_dPersonSensible, 61.0);
    EXPECT_EQ(meeting.m_OtherData.m_dPersonLatent, 50.0);
    EXPECT_EQ(m.m_dPeopleSensible[9], 20 * 61.0);
    EXPECT_EQ(m.m_nPeakMonth, 8);
    EXPECT_EQ(m.m_nPeakHour, 14);
    // The first room's result is left as it was.
    EXPECT_EQ(doc->m_ResultArray[0].m_nPeakHour, 14);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dWall[13][7], 350.0, 1e-9);
    EXPECT_EQ(doc->m_bHumidityRead, 1);
}

// January's humidity line holds 150 %, which no air can have: the month keeps its temperatures
// from the file and takes the design relative humidity, never the summer design state, and the
// document says which month lacked humidities.
TEST_F(EndToEnd, AMonthWithoutHumiditiesKeepsItsTemperaturesAndTakesTheDesignHumidity) {
    {
        CFile f;
        ASSERT_TRUE(f.Open(folder.File("日本-東京.kvd"), CFile::modeReadWrite));
        f.Seek(kvd::kHumidityBlock, CFile::begin);  // January, 01:00
        f.Write("150  ,", 6);
    }
    RecordingProgress progress;
    CLoadSettings s;
    s.period = {8, 18, 12, 2};  // December to February
    s.nElevation = 10;
    s.dAbsorptance = 0.7;
    s.dAlphaO = 15.0;
    CAirconData copy;
    ASSERT_TRUE(CRoomLoadCalc<LoadTestDoc>(*doc).RunRoomLoad(1, s, progress, false, copy));
    const CResultData& r = doc->m_ResultArray[1];
    CHyxmathApp hx;
    const _HYXMATH room = hx.cal_DBRH(24, 50, 1013.25);
    const double designRh = hx.cal_DBWB(34.4, 27.1, 1013.25).Rh;
    for (int h : {8, 14, 18}) {
        SCOPED_TRACE(h);
        // January: the file's temperature, the design humidity.
        const CAirLoad jan = loadcalc::AirLoadOf(hx, hx.cal_DBRH(OutdoorTemp(1, h), designRh, 1013.25), room, 30.0);
        EXPECT_NEAR(r.m_dInfiltSensible[h - 1][0], jan.dSensible, 1e-9);
        EXPECT_NEAR(r.m_dInfiltLatent[h - 1][0], jan.dLatent, 1e-9);
        EXPECT_LT(r.m_dInfiltSensible[h - 1][0], 0.0) << "January air at 5 degC cools the room";
        const CAirLoad janOa = loadcalc::AirLoadOf(hx, hx.cal_DBRH(OutdoorTemp(1, h), designRh, 1013.25), room, 500.0);
        EXPECT_NEAR(r.m_dOaSensible[h - 1][0], janOa.dSensible, 1e-9);
        // February: the file's own humidity.
        const CAirLoad feb = loadcalc::AirLoadOf(hx, hx.cal_DBRH(OutdoorTemp(2, h), 60, 1013.25), room, 30.0);
        EXPECT_NEAR(r.m_dInfiltSensible[h - 1][1], feb.dSensible, 1e-9);
    }
    EXPECT_EQ(doc->m_bOaRhMissing[0], 1);
    EXPECT_EQ(doc->m_bOaRhMissing[1], 0);
    EXPECT_EQ(doc->m_bOaRhMissing[11], 0);
    EXPECT_EQ(doc->m_nOaRh[13][0], static_cast<int>(std::lround(designRh)));
    EXPECT_EQ(doc->m_nOaRh[13][1], 60);
    EXPECT_DOUBLE_EQ(doc->m_dOaTemp[13][0], OutdoorTemp(1, 14));
}

// January's first humidity line of words ("ab" twelve times): no number, so no humidity; the month
// is one without humidity as above (the design humidity, said on the sheet), not 0 %.
TEST_F(EndToEnd, HumiditiesThatAreNoNumbersMakeAMonthWithoutHumidity) {
    {
        CFile f;
        ASSERT_TRUE(f.Open(folder.File("日本-東京.kvd"), CFile::modeReadWrite));
        f.Seek(kvd::kHumidityBlock, CFile::begin);
        std::string words;
        for (int h = 0; h < 12; ++h) words += "ab   ,";
        f.Write(words.data(), static_cast<UINT>(words.size()));
    }
    RecordingProgress progress;
    CLoadSettings s;
    s.period = {8, 18, 12, 2};
    s.nElevation = 10;
    s.dAbsorptance = 0.7;
    s.dAlphaO = 15.0;
    CAirconData copy;
    ASSERT_TRUE(CRoomLoadCalc<LoadTestDoc>(*doc).RunRoomLoad(1, s, progress, false, copy));
    CHyxmathApp hx;
    const _HYXMATH room = hx.cal_DBRH(24, 50, 1013.25);
    const double designRh = hx.cal_DBWB(34.4, 27.1, 1013.25).Rh;
    const CAirLoad jan = loadcalc::AirLoadOf(hx, hx.cal_DBRH(OutdoorTemp(1, 14), designRh, 1013.25), room, 30.0);
    EXPECT_NEAR(doc->m_ResultArray[1].m_dInfiltSensible[13][0], jan.dSensible, 1e-9);
    EXPECT_NEAR(doc->m_ResultArray[1].m_dInfiltLatent[13][0], jan.dLatent, 1e-9);
    EXPECT_EQ(doc->m_bOaRhMissing[0], 1);
    EXPECT_EQ(doc->m_bOaRhMissing[1], 0);
    EXPECT_EQ(doc->m_nOaRh[0][0], static_cast<int>(std::lround(designRh)));
}

// The same project for a new user: a data folder that holds nothing but what the programs ship,
// the location taken from the shipped location file and the climate from the shipped file.
struct EndToEndOnShippedData : EndToEnd {
    TempFolder home;

    void SetUp() override {
        EndToEnd::SetUp();
        const CString data = platform::JoinPath(home.Path(), "Orvanet");
        ASSERT_GT(platform::InstallShippedData(data, platform::ShippedDataFolder()), 0);
        ASSERT_TRUE(platform::SetCurrentFolder(data));
        CItems places;
        ASSERT_EQ(places.CountryDataFileRead("countrydata"), 1);
        bool found = false;
        for (int i = 0; i < places.m_arrCountryData.GetSize() && !found; ++i) {
            doc->m_Location.GetCountryData(places.m_arrCountryData[i]);
            found = doc->m_Location.m_strCountryName == "日本-東京";
        }
        ASSERT_TRUE(found);
        doc->m_strDataFolder = data;
    }
};

TEST_F(EndToEndOnShippedData, TokyoCalculatesWithNoFurtherFile) {
    CAirconData office, meeting;
    ASSERT_TRUE(Run(0, office));
    ASSERT_TRUE(Run(1, meeting));
    // August of the Tokyo normals: 31.3 degC at 14 h, 23.5 degC at 5 h; humidities read too.
    EXPECT_NEAR(doc->m_dOaTemp[13][7], 31.3, 0.05);
    EXPECT_NEAR(doc->m_dOaTemp[4][7], 23.5, 0.05);
    EXPECT_EQ(doc->m_bHumidityRead, 1);
    EXPECT_TRUE(doc->m_nOaRh[13][7] > 40 && doc->m_nOaRh[13][7] < 74) << doc->m_nOaRh[13][7];
    for (int r = 0; r < 2; ++r) {
        const CResultData& result = doc->m_ResultArray[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(result.m_nStatus, 1);
        EXPECT_TRUE(result.m_nPeakMonth >= 7 && result.m_nPeakMonth <= 9) << result.m_nPeakMonth;
        EXPECT_GT(RoomTotalLoad(result, result.m_nPeakHour, result.m_nPeakMonth), 0.0);
        EXPECT_GT(result.m_dOaLatent[13][7], 0.0);
    }
}

// The office in three climates, each calculated over the whole year with nothing but what the
// programs ship: the location and its design state from the shipped location file, the climate
// from that station's shipped yearly outdoor data file, in a data folder made afresh.
struct ShippedClimates : EndToEnd {
    TempFolder home;
    CString data;

    void SetUp() override {
        EndToEnd::SetUp();
        data = platform::JoinPath(home.Path(), "Orvanet");
        ASSERT_GT(platform::InstallShippedData(data, platform::ShippedDataFolder()), 0);
        ASSERT_TRUE(platform::SetCurrentFolder(data));
    }

    struct Outcome {
        double peak = 0;       // the room's peak load, kcal/h
        int peakMonth = 0;
        double august14 = 0;   // outdoor temperature, August 14 h
        double januaryNoon = 0; // the room's load in January at noon
        double oaLatentAugust = 0;
    };

    Outcome Calculate(const char* location) {
        std::unique_ptr<LoadTestDoc> fresh = std::make_unique<LoadTestDoc>();
        fresh->m_WallCompArray.Copy(doc->m_WallCompArray);
        fresh->m_RoomArray.Add(Office());
        fresh->m_strDataFolder = data;
        CItems places;
        EXPECT_EQ(places.CountryDataFileRead("countrydata"), 1);
        bool found = false;
        for (int i = 0; i < places.m_arrCountryData.GetSize() && !found; ++i) {
            fresh->m_Location.GetCountryData(places.m_arrCountryData[i]);
            found = fresh->m_Location.m_strCountryName == location;
        }
        EXPECT_TRUE(found) << location;
        RecordingProgress progress;
        CLoadSettings s;
        s.period = {8, 18, 1, 12};
        s.nElevation = 10;
        s.dAbsorptance = 0.7;
        s.dAlphaO = 15.0;
        CAirconData copy;
        EXPECT_TRUE(CRoomLoadCalc<LoadTestDoc>(*fresh).RunRoomLoad(0, s, progress, false, copy));
        EXPECT_EQ(fresh->m_bHumidityRead, 1);
        const CResultData& r = fresh->m_ResultArray[0];
        EXPECT_EQ(r.m_nStatus, 1);
        Outcome o;
        o.peak = RoomTotalLoad(r, r.m_nPeakHour, r.m_nPeakMonth);
        o.peakMonth = r.m_nPeakMonth;
        o.august14 = fresh->m_dOaTemp[13][7];
        o.januaryNoon = RoomTotalLoad(r, 12, 1);
        o.oaLatentAugust = r.m_dOaLatent[13][7];
        return o;
    }
};

TEST_F(ShippedClimates, OsakaSapporoAndNahaCalculateAndDifferAsTheirClimatesDo) {
    const Outcome osaka = Calculate("日本-大阪");
    const Outcome sapporo = Calculate("日本-札幌");
    const Outcome naha = Calculate("日本-那覇");
    // August at 14 h is each station's normal daily maximum of August.
    EXPECT_NEAR(osaka.august14, 33.7, 0.05);
    EXPECT_NEAR(sapporo.august14, 26.4, 0.05);
    EXPECT_NEAR(naha.august14, 31.8, 0.05);
    // The cool north has the smallest peak; the summers of the south are hotter or damper.
    EXPECT_LT(sapporo.peak, osaka.peak);
    EXPECT_LT(sapporo.peak, naha.peak);
    for (const Outcome* o : {&osaka, &sapporo, &naha})
        EXPECT_TRUE(o->peakMonth >= 7 && o->peakMonth <= 9) << o->peakMonth;
    // The damp air of Naha brings the most latent heat with the outdoor air, Sapporo the least.
    EXPECT_GT(naha.oaLatentAugust, osaka.oaLatentAugust);
    EXPECT_GT(osaka.oaLatentAugust, sapporo.oaLatentAugust);
    // In January Naha still needs cooling where Sapporo's cold air takes heat away.
    EXPECT_GT(naha.januaryNoon, osaka.januaryNoon);
    EXPECT_GT(osaka.januaryNoon, sapporo.januaryNoon);
}

}  // namespace
