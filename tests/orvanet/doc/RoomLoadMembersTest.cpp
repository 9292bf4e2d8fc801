// The load calculation reached through the document's own members.
#include <gtest/gtest.h>

#include <memory>

#include "LoadTestDoc.h"
#include "ScriptedPorts.h"

namespace {

TEST(RoomLoadMembers, TheDocumentsMembersReachTheCalculation) {
    TempFolder folder;
    auto doc = std::make_unique<LoadTestDoc>();
    doc->m_strDataFolder = folder.Path();
    WriteKvdFile(folder.File("Osaka.kvd"), [](int m, int h) { return m + h / 100.0; },
                 [](int, int h) { return 30 + h; });
    CWallCompData comp;
    comp.m_strCode = "K";
    for (double& f : comp.m_dFactor) f = 0.04;
    doc->m_WallCompArray.Add(comp);
    CAirconData room;
    room.m_strRoomDb = "26";
    CWallData wall;
    wall.m_strType = "K";
    wall.m_strArea = "10";
    wall.m_strU = "2.5";
    wall.m_strEtd = "12.5";
    room.m_WallArray.Add(wall);
    doc->m_RoomArray.Add(room);
    doc->m_ResultArray.SetSize(1);

    EXPECT_NEAR(doc->CalcWallLoad(room, 6, 10, 0, 0.7, 15.0), 2.5 * 10 * 12.0, 1e-9);
    EXPECT_NEAR(doc->CalcWallConstantLoad(12.5, "K"), 12.0, 1e-9);
    EXPECT_EQ(doc->FindWallComp("K"), 0);
    EXPECT_EQ(doc->FindWallComp("X"), -1);
    EXPECT_EQ(doc->m_bWallTypesFound, 0);
    EXPECT_EQ(doc->GetWallCompU("X"), "");

    EXPECT_TRUE(doc->ReadTemperatureData("Osaka", 3));
    EXPECT_DOUBLE_EQ(doc->m_dOaTemp[23][2], 3.2);  // "3.2" as the file holds it
    EXPECT_TRUE(doc->ReadHumidityData("Osaka", 3));
    EXPECT_EQ(doc->m_nOaRh[23][2], 54);

    CLoadPeriod span = doc->GetMonthSpan(3, CLoadPeriod{8, 18, 11, 2});
    EXPECT_EQ(span.nStartMonth, 1);
    EXPECT_EQ(span.nEndMonth, 2);

    doc->m_ResultArray[0].m_dWall[9][6] = 50;
    doc->m_ResultArray[0].m_dOaLatent[9][6] = 70;  // latent: not in the sensible sum
    CMonthHour peak = doc->FindMaxLoad(CLoadPeriod{8, 18, 5, 9}, 0);
    EXPECT_EQ(peak.nMonth, 7);
    EXPECT_EQ(peak.nHour, 10);
    EXPECT_EQ(doc->GetRoomLoadSum(0, 10, 7), 50);
    CMonthHour low = doc->FindMinLoad(CLoadPeriod{8, 18, 5, 9}, 0);
    EXPECT_EQ(low.nMonth, 9);
    EXPECT_EQ(low.nHour, 18);
}

}  // namespace
