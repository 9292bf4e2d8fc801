// The infiltration dialog without a window: the modes, the air changes, the openings grid and
// the flow through openings, and the result OK gives.
#include <gtest/gtest.h>

#include <cmath>

#include "CHyxmathFunction.h"
#include "CCheckData.h"
#include "CInfiltDlg.h"
#include "ScriptedPorts.h"

namespace {

struct Opened : CInfiltDlg {
  Opened() {
    m_dArea = 100;
    m_dHeight = 3;
    m_dRoomTemp = 26;
    m_dRoomRh = 50;
    m_Location.SetOaDb(34.4);
    m_Location.SetOaRh(58);
    m_strRoom = "事務室";
    OnInitDialog();
  }
  void TypeRow(const std::vector<const char*>& texts) {
    for (size_t c = 0; c < texts.size(); ++c) {
      if (texts[c]) m_edit.Type(texts[c]);
      if (c + 1 < texts.size()) SendKey(VK_RIGHT);
    }
  }
};

CInfiltData Opening(const char* w, const char* h, const char* db, const char* rh, const char* s) {
  CInfiltData d;
  d.m_strName = "DOOR";
  d.m_strWidth = w;
  d.m_strHeight = h;
  d.m_strDb = db;
  d.m_strRh = rh;
  d.m_strSeconds = s;
  return d;
}

TEST(InfiltDlg, OpensEmptyWithTheRoomInCoolingMode) {
  Opened dlg;
  EXPECT_EQ(dlg.GetWindowText(), "隙間風計算");
  EXPECT_EQ(dlg.GetDlgItemText(CInfiltDlg::IDC_VOLUME), "300.0");
  EXPECT_EQ(dlg.GetDlgItemText(CInfiltDlg::IDC_ROOM_TEMP), "26.0");
  EXPECT_EQ(dlg.GetDlgItemText(CInfiltDlg::IDC_ROOM), "事務室");
  EXPECT_EQ(dlg.m_grid.GetRows(), 10);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 4), "時間(秒)");
  EXPECT_EQ(dlg.m_nCurRow, 1);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  // The cooling button shown chosen is the mode: the opening calculation is usable at once.
  EXPECT_EQ(dlg.IsDlgButtonChecked(CInfiltDlg::IDC_COOLING), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(dlg.m_nHeating, 0);
  EXPECT_FALSE(dlg.m_KindCombo.IsWindowEnabled());
  EXPECT_TRUE(dlg.GetDlgItem(CInfiltDlg::IDC_OPENING_CALC)->IsWindowEnabled());
  EXPECT_EQ(dlg.m_KindCombo.GetCount(), 3);
}

TEST(InfiltDlg, WithoutAModeOkGivesZero) {
  Opened dlg;
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_dInfiltration, 0.0);
}

TEST(InfiltDlg, HeatingAirChangesByKindStayAfterSwitchingToCooling) {
  const struct {
    int item;
    const char* shown;
    double result;
  } cases[] = {{0, "60", 60}, {1, "300", 300}, {2, "180", 180}};
  for (const auto& c : cases) {
    Opened dlg;
    dlg.ClickButton(CInfiltDlg::IDC_HEATING);
    EXPECT_EQ(dlg.m_nHeating, 1);
    EXPECT_TRUE(dlg.m_KindCombo.IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(CInfiltDlg::IDC_OPENING_CALC)->IsWindowEnabled());
    dlg.m_KindCombo.Choose(c.item);
    EXPECT_EQ(dlg.GetDlgItemText(CInfiltDlg::IDC_GENERAL_FLOW), c.shown);
    dlg.ClickButton(CInfiltDlg::IDC_COOLING);
    EXPECT_EQ(dlg.m_nHeating, 0);
    EXPECT_FALSE(dlg.m_KindCombo.IsWindowEnabled());
    dlg.ClickButton(IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_dInfiltration, c.result);
  }
}

TEST(InfiltDlg, ANameFillsTheDesignOutdoorStateAndACompleteRowIsStored) {
  Opened dlg;
  dlg.TypeRow({"entrance", "1.8", "2.1", "60"});
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "34.4");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 6), "58.0");
  ASSERT_EQ(dlg.m_arrInfiltData.GetSize(), 1);
  const CInfiltData& d = dlg.m_arrInfiltData[0];
  EXPECT_EQ(d.m_strName, "ENTRANCE");
  EXPECT_EQ(d.m_strWidth, "1.8");
  EXPECT_EQ(d.m_strSeconds, "60");
  EXPECT_EQ(d.m_strDb, "34.4");
  EXPECT_EQ(d.m_strRh, "58.0");
}

TEST(InfiltDlg, ARefusedNumberLeavesTheCellAsItWasBeforeTheEntry) {
  Opened dlg;
  dlg.TypeRow({"door", "2"});
  ScriptedMessageBox box;
  box.Expect("開口の寸法は 0 から 100 m までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("2x");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
}

TEST(InfiltDlg, FlowThroughOpeningsIsTheSeconds_OpenTimesTheDensityDrivenFlow) {
  const CHyxmathFunction f;
  const double xr = f.Abs_p(f.Vp_dbrh(26, 50), 1013.25), xo = f.Abs_p(f.Vp_dbrh(34, 60), 1013.25);
  const double rr = f.Spedn(26, xr, 1013.25), ro = f.Spedn(34, xo, 1013.25);
  const double perSecond = std::sqrt(9.8 * std::fabs(rr - ro) / ((rr + ro) * 0.5)) * (2.0 * 0.8 / 3.0) * std::pow(2.25, 1.5);
  EXPECT_NEAR(CInfiltDlg::OpeningFlow(26, 50, Opening("2", "2.25", "34", "60", "100")), perSecond * 100, 1e-9);
  EXPECT_EQ(CInfiltDlg::OpeningFlow(26, 50, Opening("2", "2.25", "26", "50", "100")), 0.0);
  EXPECT_EQ(CInfiltDlg::OpeningFlow(26, 50, Opening("2", "-1", "34", "60", "100")), 0.0);
}

TEST(InfiltDlg, TheOpeningCalculationSumsTheStoredRowsOnly) {
  Opened dlg;
  dlg.ClickButton(CInfiltDlg::IDC_COOLING);
  dlg.m_arrInfiltData.Add(Opening("2", "2.25", "34", "60", "100"));
  dlg.m_arrInfiltData.Add(Opening("1", "2", "34", "60", "50"));
  dlg.TypeRow({"window", "1", "1"});  // incomplete: not stored
  EXPECT_EQ(dlg.m_arrInfiltData.GetSize(), 2);
  dlg.ClickButton(CInfiltDlg::IDC_OPENING_CALC);
  const double expected = CInfiltDlg::OpeningFlow(26, 50, dlg.m_arrInfiltData[0]) +
                          CInfiltDlg::OpeningFlow(26, 50, dlg.m_arrInfiltData[1]);
  EXPECT_DOUBLE_EQ(dlg.m_dOpeningFlow, expected);
  EXPECT_GT(expected, 10.0);
  EXPECT_LT(expected, 1000.0);  // m³ in the hour, not per second times an hour
  CString shown = CCheckData().nci(0, expected);
  EXPECT_EQ(dlg.GetDlgItemText(CInfiltDlg::IDC_OPENING_FLOW), shown);
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_dInfiltration, expected);
}

}  // namespace
