// The room calculation on the program's document itself.
#include <gtest/gtest.h>

#include <memory>

#include "COrvanetDoc.h"
#include "LoadTestDoc.h"
#include "ScriptedPorts.h"

// Every routine of the calculation is a member of the document.
template class CRoomLoadMembers<COrvanetDoc>;

namespace {

TEST(RoomLoadDocument, TheDocumentCalculatesARoomAfterTheOperatingDialog) {
    TempFolder folder;
    FixedClock clock{LocalTime{2026, 7, 1, 9, 0, 0}};
    WriteKvdFile(folder.File("Tokyo.kvd"), [](int, int h) { return 25.0 + (h == 15 ? 5 : 0); },
                 [](int, int) { return 60; });
    auto doc = std::make_unique<COrvanetDoc>();
    doc->m_strDataFolder = folder.Path();
    doc->m_Location.SetCountryName("Tokyo");
    CAirconData room;
    room.m_strFloor = "1";
    room.m_strRoom = "A";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    room.m_OtherData.m_dOaTotal = 100.0;
    doc->m_RoomArray.Add(room);
    CDialog::ModalRunner previous = CDialog::SetModalRunner([](CDialog& d) {
        auto& op = dynamic_cast<COperateDlg&>(d);
        op.m_nStartMonth = op.m_nEndMonth = 7;
        return IDOK;
    });
    doc->CalcRoomLoad(0);
    CDialog::SetModalRunner(previous);
    ASSERT_EQ(doc->m_ResultArray.GetSize(), 1);
    EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 1);
    EXPECT_EQ(doc->m_ResultArray[0].m_nPeakMonth, 7);
    EXPECT_EQ(doc->m_ResultArray[0].m_nPeakHour, 15);  // the hot hour's outdoor air
    EXPECT_EQ(doc->m_bViewRoomSheet, 1);
    EXPECT_EQ(doc->m_bPrintRoomSheet, 1);
    EXPECT_FALSE(doc->m_ProgressDlg.IsWindowVisible());
}

}  // namespace
