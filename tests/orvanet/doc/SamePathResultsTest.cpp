// One project worked out three ways: the room calculated alone after the operating dialog, the
// same room in the batch, and the project saved, opened again and calculated alone. The walls
// are entered through the wall dialog in SI units, as a user in SI does. The results files of
// the three are the same byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BuildingTotal.h"
#include "COperateDlg.h"
#include "CWallDlg.h"
#include "Folders.h"
#include "LoadTestDoc.h"
#include "ProjectFile.h"
#include "RecordFile.h"
#include "RoomLoadBatch.h"
#include "RoomLoadCalc.h"
#include "RoomRows.h"
#include "ScriptedPorts.h"

namespace {

constexpr int kSi = 1;

CWallCompData Component(const char* code, const char* u) {
  CWallCompData c;
  c.m_strCode = code;
  c.m_strU = u;
  const double f[24] = {0.02, 0.06, 0.1, 0.12, 0.12, 0.11, 0.09, 0.08, 0.07, 0.06, 0.05, 0.04,
                        0.03, 0.02, 0.01, 0.01, 0.01, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 24; ++k) c.m_dFactor[k] = f[k];
  return c;
}

std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SamePath : ::testing::Test {
  TempFolder folder;
  FixedClock clock{LocalTime{2026, 7, 1, 10, 0, 0}};
  CLoadPeriod period{8, 18, 5, 9};

  void SetUp() override {
    WriteKvdFile(
        folder.File("日本-東京.kvd"), [](int m, int h) { return 20.0 + m + (h > 8 && h < 18 ? 6.0 : 0.0); },
        [](int, int) { return 60; });
  }

  // A project in SI units whose office walls were typed into the wall dialog.
  std::unique_ptr<LoadTestDoc> NewProject() {
    auto doc = std::make_unique<LoadTestDoc>();
    doc->m_nUnit = kSi;
    doc->m_strDataFolder = folder.Path();
    doc->m_strDocFolder = folder.Path();
    doc->m_strProject = "計画";
    doc->m_strLocation = "日本-東京";
    SetTokyo(doc->m_Location, "日本-東京");
    doc->m_WallCompArray.Add(Component("OW7", "0.7211"));
    doc->m_WallCompArray.Add(Component("RF3", "0.4523"));
    CAirconData room;
    room.m_strFloor = "1";
    room.m_strRoom = "事務室";
    room.m_strArea = "120";
    room.m_strHeight = "2.7";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    room.m_OtherData.m_nPersons = 12;
    room.m_OtherData.m_dPersonSensible = 55;
    room.m_OtherData.m_dPersonLatent = 60;
    room.m_OtherData.m_dOaTotal = 300;

    CWallDlg walls;
    walls.m_nUnit = kSi;
    walls.m_arrWallComp = doc->m_WallCompArray;
    walls.OnInitDialog();
    const char* rows[3][5] = {{"s", "ow7", "36", nullptr, "a"},
                              {"w", "ow7", "18.5", nullptr, "a"},
                              {"h", "rf3", "120", nullptr, "a"}};
    for (int r = 0; r < 3; ++r) {
      walls.m_grid.MouseDownAt(r + 1, 1);
      for (int c = 0; c < 5; ++c) {
        if (rows[r][c]) walls.m_edit.Type(rows[r][c]);
        if (c < 4) walls.SendKey(VK_RIGHT);
      }
    }
    walls.ClickButton(IDOK);
    EXPECT_EQ(walls.m_arrWallData.GetSize(), 3);
    room.m_WallArray.Copy(walls.m_arrWallData);
    room.m_GlassArray.Add(WindowRow("S", "0.7", "6", "1.5"));
    doc->m_RoomArray.Add(room);
    return doc;
  }

  // The operating dialog in SI units closed with OK, its values taken as the room command does.
  CLoadSettings OperatingDialog() {
    COperateDlg dlg;
    dlg.m_nUnit = kSi;
    dlg.OnInitDialog();
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    CLoadSettings s;
    s.period.nStartHour = static_cast<int>(dlg.m_nStartHour);
    s.period.nEndHour = static_cast<int>(dlg.m_nEndHour);
    s.period.nStartMonth = static_cast<int>(dlg.m_nStartMonth);
    s.period.nEndMonth = static_cast<int>(dlg.m_nEndMonth);
    s.nElevation = dlg.m_nAltitude;
    s.dAbsorptance = dlg.m_dAbsorp / 100;
    s.dAlphaO = dlg.m_dAlphaO;
    return s;
  }

  void Alone(LoadTestDoc& doc) {
    RecordingProgress progress;
    CAirconData copy;
    ASSERT_TRUE(CRoomLoadCalc<LoadTestDoc>(doc).RunRoomLoad(0, OperatingDialog(), progress, false, copy));
  }

  // The batch's own settings: the period of its grid row, absorptance 0.7, outside coefficient 15.
  void Batch(LoadTestDoc& doc) {
    CBatchRoom row;
    row.nRoom = 0;
    row.settings.period = period;
    row.settings.nElevation = 10;
    row.settings.dAbsorptance = 0.7;
    row.settings.dAlphaO = 15.0;
    CalcRoomsBatch(doc, {row}, true);
  }

  std::string ResultsFile(LoadTestDoc& doc, const char* name) {
    CalcBuildingTotal(doc, doc.m_ResultArray, doc.m_ResultArray.GetSize(), period);
    ScriptedFileDialog dialog;
    const CString path = folder.File(CString(name) + ".rec");
    dialog.Answer(IDOK, path);
    WriteRecordFile(doc, doc.m_ResultArray, name, period);
    return Contents(path);
  }
};

TEST_F(SamePath, AloneInTheBatchAndAfterReopeningGiveTheSameResultsFile) {
  ScriptedMessageBox box;
  auto alone = NewProject();
  Alone(*alone);
  const std::string byRoom = ResultsFile(*alone, "alone");
  ASSERT_NE(byRoom.find("事務室"), std::string::npos);

  auto batch = NewProject();
  Batch(*batch);
  EXPECT_EQ(ResultsFile(*batch, "batch"), byRoom);

  const CString saved = folder.File("計画.air");
  {
    CFile file;
    ASSERT_TRUE(file.Open(saved, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    orvanet::StoreProject(ar, *alone);
    ar.Close();
    file.Close();
  }
  auto reopened = std::make_unique<LoadTestDoc>();
  reopened->m_nUnit = kSi;
  reopened->m_strDataFolder = folder.Path();
  reopened->m_strDocFolder = folder.Path();
  reopened->m_WallCompArray = alone->m_WallCompArray;
  {
    CFile file;
    ASSERT_TRUE(file.Open(saved, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    orvanet::LoadProject(ar, *reopened);
  }
  ASSERT_EQ(reopened->m_RoomArray.GetSize(), 1);
  for (int w = 0; w < 3; ++w)
    EXPECT_EQ(reopened->m_RoomArray[0].m_WallArray[w].m_strU, alone->m_RoomArray[0].m_WallArray[w].m_strU) << w;
  Alone(*reopened);
  EXPECT_EQ(ResultsFile(*reopened, "reopened"), byRoom);
}

}  // namespace
