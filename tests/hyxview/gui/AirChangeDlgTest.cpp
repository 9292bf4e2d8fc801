// The air-change monitor, headless.
#include "CAirChangeDlg.h"
#include "CHyxmathApp.h"
#include "ToolDlgTestSupport.h"

namespace {

using A = CAirChangeDlg;
constexpr double kP = 1013.25;

struct Monitor {
  ToolChart t;
  A dlg;
  explicit Monitor(const char* volume, const char* heat, double limit = 12.0, int unit = 0)
      : t(unit), dlg(&t.chart) {
    dlg.m_RoomState = CHyxmathApp().cal_DBRH(26, 50, kP);
    dlg.m_dShf = 0.8;
    dlg.m_dCf = 0.95;
    dlg.m_dPressure = kP;
    dlg.m_dCoilOutMin = limit;
    dlg.m_strVolume = volume;
    dlg.m_strHeat = heat;
    Open(dlg);
  }
  // The supply dry bulb at n air changes.
  double SupplyDb(int n) const {
    return CHyxmathApp().cal_SHF_AirQtyTh(dlg.m_RoomState, 0.8, 0.95, dlg.m_dHeat,
                                          dlg.m_dVolume * n, kP).Db;
  }
  CString Cell(int row, int col) const { return dlg.m_grid.GetTextMatrix(row, col); }
};

TEST(AirChangeDlg, OpensWithTheTableHeadAndTheConvertedTexts) {
  Monitor m("     270", "      1000", 12.0, 1);
  EXPECT_EQ(m.Cell(0, 0), "換気回数");
  EXPECT_EQ(m.Cell(0, 1), "吹出温度");
  EXPECT_TRUE(m.Cell(1, 0).IsEmpty());  // emptied when the volume edit took the focus
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_COIL_OUT_MIN), " 12.00");
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_HEAT), "1,162");
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_HEAT_LABEL), "全熱量(W)");
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_AIR_CHANGE), "10");
  EXPECT_TRUE(FocusedAndSelected(m.dlg, A::IDC_VOLUME));
  EXPECT_DOUBLE_EQ(m.dlg.m_dHeat, 1000);
  EXPECT_FALSE(Enabled(m.dlg, IDOK));
}

TEST(AirChangeDlg, TenRowsCountingDownWhileTheSupplyStaysAboveTheLimit) {
  Monitor m("270", "500");
  m.dlg.ClickButton(A::IDC_TRIAL);
  for (int row = 1; row <= 10; ++row) {
    const int n = 11 - row;
    ASSERT_GT(m.SupplyDb(n), 12.0);
    CString number, db;
    number.Format("%02d", n);
    db.Format("%6.2f", m.SupplyDb(n));
    EXPECT_EQ(m.Cell(row, 0), number);
    EXPECT_EQ(m.Cell(row, 1), db);
  }
  EXPECT_EQ(m.dlg.m_dMinAirChange, 0);
}

// The table counts whole rates: a fraction is refused, not cut (3.7 was tabulated from 3).
TEST(AirChangeDlg, AFractionalRateIsRefused) {
  Monitor m("270", "500");
  Type(m.dlg, A::IDC_AIR_CHANGE, "3.7");
  ScriptedMessageBox box;
  ExpectError(box, 12);
  m.dlg.ClickButton(A::IDC_TRIAL);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_TRUE(m.Cell(1, 0).IsEmpty());
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_AIR_CHANGE), "10");
  Type(m.dlg, A::IDC_AIR_CHANGE, "3");
  m.dlg.ClickButton(A::IDC_TRIAL);
  EXPECT_EQ(m.Cell(1, 0), "03");
  EXPECT_EQ(m.Cell(3, 0), "01");
  EXPECT_TRUE(m.Cell(4, 0).IsEmpty());
}

// A room volume with a fraction is the volume the table is computed for, and stays in its box.
TEST(AirChangeDlg, TheRoomVolumeKeepsItsFraction) {
  Monitor m("270", "500");
  Type(m.dlg, A::IDC_VOLUME, "1,270.6");
  Type(m.dlg, A::IDC_HEAT, "2,000.5");
  m.dlg.ClickButton(A::IDC_TRIAL);
  EXPECT_DOUBLE_EQ(m.dlg.m_dVolume, 1270.6);
  EXPECT_DOUBLE_EQ(m.dlg.m_dHeat, 2000.5);
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_VOLUME), "1,270.6");
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_HEAT), "2,000.5");
  CString db;
  db.Format("%6.2f", CHyxmathApp().cal_SHF_AirQtyTh(m.dlg.m_RoomState, 0.8, 0.95, 2000.5, 1270.6 * 10, kP).Db);
  EXPECT_EQ(m.Cell(1, 1), db);
}

TEST(AirChangeDlg, LimitReachedAtSevenAndRowClicks) {
  Monitor probe("270", "3000");
  const double limit = (probe.SupplyDb(7) + probe.SupplyDb(8)) / 2;
  Monitor m("270", "3000", limit);
  m.dlg.ClickButton(A::IDC_TRIAL);
  EXPECT_EQ(m.Cell(4, 0), "07");
  EXPECT_EQ(m.Cell(4, 1), "Too Low! ");
  EXPECT_TRUE(m.Cell(5, 0).IsEmpty());
  EXPECT_EQ(m.dlg.m_dMinAirChange, 8);
  m.dlg.m_grid.ClickAt(4, 1);
  EXPECT_TRUE(Enabled(m.dlg, IDOK));
  EXPECT_TRUE(m.dlg.GetDlgItemText(A::IDC_AIR_CHANGE).IsEmpty());
  EXPECT_EQ(m.dlg.m_dAirChange, 0);
  m.dlg.m_grid.ClickAt(3, 0);
  EXPECT_EQ(m.dlg.GetDlgItemText(A::IDC_AIR_CHANGE), "08");
  EXPECT_TRUE(m.dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(m.dlg.IsEnded());
  m.dlg.ClickButton(IDOK);
  EXPECT_EQ(m.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(m.dlg.m_dAirChange, 8);
  EXPECT_EQ(m.dlg.m_dVolume, 270);
  EXPECT_EQ(m.dlg.m_dHeat, 3000);
}

TEST(AirChangeDlg, TooMuchHeatPerVolumeLeavesTheTableEmpty) {
  Monitor m("10", "1500");
  ScriptedMessageBox box;
  box.Expect("不正な熱量データです　！", IDOK, MB_OK | MB_ICONQUESTION);
  m.dlg.ClickButton(A::IDC_TRIAL);
  EXPECT_TRUE(m.Cell(1, 0).IsEmpty());
}

TEST(AirChangeDlg, FocusEmptiesTheTableAndAnEmptyRowIsRefusedByOk) {
  Monitor m("270", "500");
  m.dlg.ClickButton(A::IDC_TRIAL);
  ASSERT_FALSE(m.Cell(1, 0).IsEmpty());
  EditOf(m.dlg, A::IDC_HEAT).SetFocus();
  EXPECT_EQ(m.dlg.m_nFocus, 1);
  EXPECT_TRUE(m.Cell(1, 0).IsEmpty());
  m.dlg.m_grid.ClickAt(2, 0);
  ScriptedMessageBox box;
  box.Expect("必要なデータが入力されていません　！", IDOK, MB_OK | MB_ICONQUESTION);
  m.dlg.ClickButton(IDOK);
  EXPECT_FALSE(m.dlg.IsEnded());
}

TEST(AirChangeDlg, ChecksOfTheTrial) {
  struct Case { const char* volume; const char* heat; const char* rate; int code; int focus; };
  const Case cases[] = {{"270", "0", "10", 8, A::IDC_HEAT},
                        {"0", "500", "10", 11, A::IDC_VOLUME},
                        {"270", "500", "x", 12, A::IDC_AIR_CHANGE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Monitor m(c.volume, c.heat);
    Type(m.dlg, A::IDC_AIR_CHANGE, c.rate);
    ScriptedMessageBox box;
    ExpectError(box, c.code);
    m.dlg.ClickButton(A::IDC_TRIAL);
    EXPECT_EQ(m.dlg.FocusedId(), c.focus);
    EXPECT_TRUE(m.Cell(1, 1).IsEmpty());
  }
}

}  // namespace
