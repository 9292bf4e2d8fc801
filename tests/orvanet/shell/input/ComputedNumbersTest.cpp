// Numbers the main program computes, checked against values worked out by hand: the simple
// calculation list of two rooms (closed from the room list with "簡易負荷計算") and the fixed
// settings a batch calculates every room with. Real clicks and keys on the running program.
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "COperateDlg.h"
#include "CRoomDataDlg.h"
#include "ProjectSession.h"
#include "ShellIds.h"

namespace {

using namespace project_session;
using ComputedNumbers = ProjectSession;

// One room of the simple list: its values as entered, and the loads (kcal/h) worked out by hand
// from the list's formulas at 1013.25 hPa with the design outdoor air 34.8 °C DB / 27.0 °C WB:
//   skin      = area x skin load
//   sensible  = persons x sensible + area x W/m2 x 0.86 + DF / 100 x kW x 860
//               + infiltration x 1.20479 x (h(34.8, xR) - h(room))
//   latent    = persons x latent + infiltration x 1.20479 x (h(outdoor) - h(34.8, xR))
//   outdoor   = max(outdoor air, exhaust) x 1.20479 x (h(outdoor) - h(room))
// with xR the room's humidity ratio, h = 0.2388886 x (1.006 t + (2501.1 + 1.805 t) x) kcal/kg and
// the saturation pressures of the Hyland-Wexler formulation: 事務室 at 26 °C 50 % has
// xR = 0.0104963974, h = 12.6374782; 会議室 at 24 °C 40 % has xR = 0.0074170202, h = 10.2760355;
// the outdoor air has x = 0.0193648543, h = 20.2239794 kcal/kg.
struct SimpleRoom {
  const char* name;
  const char* area;
  const char* db;
  const char* rh;
  double skinLoad, lightWatt;
  int persons;
  double sensible, latent, diversity, kw, infiltration, exhaust, oa;
  double skin, sensibleLoad, latentLoad, oaLoad;  // expected, kcal/h
  std::vector<std::string> row;                   // area, skin, sensible, latent, SHF, outdoor air, total
};

const SimpleRoom kRooms[] = {
    {"事務室", "  250.0", "26", "50", 45, 15, 30, 60, 50, 70, 3.5, 500, 1000, 3000,
     11250.0, 8429.957402427792, 4772.11303337521, 27420.42261481801,
     {"250", "11,250", "8,429", "4,772", "0.804", "27,420", "51,872"}},
    {"会議室", "   80.0", "24", "40", 55, 25, 12, 65, 47, 40, 1.0, 300, 4000, 2500,
     4400.0, 3794.5855053364253, 3208.9695130136724, 47940.733578001295,
     {"80", "4,400", "3,794", "3,208", "0.718", "47,940", "59,344"}},
};

void SetSimpleValues(CAirconData& room) {
  for (const SimpleRoom& r : kRooms) {
    if (room.m_strRoom != r.name) continue;
    room.m_strArea = r.area;
    room.m_strRoomDb = r.db;
    room.m_strRoomRh = r.rh;
    room.m_strStatus = "Done";
    CSimpleData& s = room.m_SimpleData;
    s.m_dSkinLoad = r.skinLoad;
    s.m_dLightWatt = r.lightWatt;
    s.m_nPersons = r.persons;
    s.m_dPersonSensible = r.sensible;
    s.m_dPersonLatent = r.latent;
    s.m_dDiversity = r.diversity;
    s.m_dMachineKw = r.kw;
    s.m_dInfiltration = r.infiltration;
    s.m_dExhaust = r.exhaust;
    s.m_dOaTotal = r.oa;
  }
}

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST_F(ComputedNumbers, TheSimpleListShowsTheHandWorkedLoadsOfEachRoom) {
  StartWithProject("日本-東京", SetSimpleValues);
  PickItem(*Frame().GetUnitSelector(), 0);  // kcal/h, the list's own unit
  bool listed = false;
  WhenOpen<CRoomDataDlg>::Run([](CRoomDataDlg& dlg) {
    RealClick(dlg.GetDlgItem(CRoomDataDlg::IDC_SIMPLE_CALC)->GetWx());
  }, &listed);
  ClickTool(Frame().GetFrame(), shell::ID_ROOM_DATA);
  ASSERT_TRUE(listed);
  Screenshot(Frame().GetFrame(), kProgram, "numbers-01-simple-list");
  ASSERT_EQ(Doc().m_SimpleSkin.GetSize(), 2);
  const std::vector<std::string> page = Report();
  for (int i = 0; i < 2; ++i) {
    const SimpleRoom& r = kRooms[i];
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(Doc().m_SimpleSkin[i], r.skin, 1e-6);
    EXPECT_NEAR(Doc().m_SimpleSensible[i], r.sensibleLoad, 1e-6);
    EXPECT_NEAR(Doc().m_SimpleLatent[i], r.latentLoad, 1e-6);
    EXPECT_NEAR(Doc().m_SimpleOa[i], r.oaLoad, 1e-6);
    // The row: floor, name, then the seven numbers as the user reads them.
    const auto name = std::find(page.begin(), page.end(), r.name);
    ASSERT_NE(name, page.end());
    ASSERT_GE(page.end() - name, 8);
    std::vector<std::string> shown;
    for (auto t = name + 1; t != name + 8; ++t) shown.push_back(Trimmed(*t));
    EXPECT_EQ(shown, r.row);
  }
  EXPECT_NE(std::find(page.begin(), page.end(), " 111,216"), page.end()) << "the building's total";
  EXPECT_NE(std::find(page.begin(), page.end(), "   36.77"), page.end()) << "the total in RT";
}

// The batch grid offers May to September, 8 to 18 h at 10 m, and the batch computes every room
// with absorptance 0.7 and an outside coefficient of 15 kcal/h m2 °C: the same room calculated
// from its label with exactly these typed into the operating dialog gives the batch's loads.
TEST_F(ComputedNumbers, TheBatchCalculatesWithItsFixedSettings) {
  StartWithProject("日本-東京");
  PickItem(*Frame().GetUnitSelector(), 0);
  bool batch = false, total = false;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) {
    const char* const offered[] = {"5", "9", "8", "18", "10"};
    for (int row = 1; row <= 2; ++row)
      for (int col = 3; col < 8; ++col)
        EXPECT_EQ(Trimmed(dlg.m_grid.GetTextMatrix(row, col).str()), offered[col - 3]) << row << "," << col;
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &batch);
  WhenOpen<CTotalDlg>::Run([](CTotalDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &total);
  ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(300);
  ASSERT_TRUE(batch && total);
  EXPECT_DOUBLE_EQ(Doc().m_dAbsorptance, 0.7);
  EXPECT_DOUBLE_EQ(Doc().m_dAlphaO, 15.0);
  const CResultData batched = Doc().m_ResultArray[0];
  ASSERT_EQ(batched.m_nStatus, 1);
  EXPECT_EQ(batched.m_nStartMonth, 5);
  EXPECT_EQ(batched.m_nEndMonth, 9);
  EXPECT_EQ(batched.m_nStartHour, 8);
  EXPECT_EQ(batched.m_nEndHour, 18);

  bool period = false;
  WhenOpen<COperateDlg>::Run([](COperateDlg& dlg) {
    const struct { int id; const char* text; } typed[] = {
        {COperateDlg::IDC_START_MONTH, "5"}, {COperateDlg::IDC_END_MONTH, "9"},
        {COperateDlg::IDC_START_HOUR, "8"},  {COperateDlg::IDC_END_HOUR, "18"},
        {COperateDlg::IDC_ALTITUDE, "10"},   {COperateDlg::IDC_ABSORP, "70"},
        {COperateDlg::IDC_ALPHA_O, "15"}};
    for (const auto& t : typed) {
      auto* edit = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(t.id)->GetWx());
      ASSERT_NE(edit, nullptr);
      FocusWindow(edit);
      edit->SelectAll();
      RealType(t.text);
    }
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &period);
  ClickLabel(Tree(), Room("1 FL", "事務室"));
  gui::WaitForWindows(300);
  ASSERT_TRUE(period);
  const CResultData& single = Doc().m_ResultArray[0];
  ASSERT_EQ(single.m_nStatus, 1);
  EXPECT_EQ(single.m_nPeakMonth, batched.m_nPeakMonth);
  EXPECT_EQ(single.m_nPeakHour, batched.m_nPeakHour);
  int differing = 0;
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 12; ++m)
      if (single.m_dWall[h][m] != batched.m_dWall[h][m] || single.m_dGlass[h][m] != batched.m_dGlass[h][m]) ++differing;
  EXPECT_EQ(differing, 0) << "wall or window loads of the batch differ from the room's own calculation";
  double wall = 0;
  for (int h = 0; h < 24; ++h) wall += batched.m_dWall[h][7];
  EXPECT_NE(wall, 0.0) << "the south wall carries a load in August";
}

}  // namespace
