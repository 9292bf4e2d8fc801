// The selection options and the outdoor-air unit dialogs without a window.
#include <gtest/gtest.h>

#include "CAutoCalEqDlg.h"
#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "CInletAir_Dlg.h"
#include "InletAirRoom.h"
#include "ScriptedPorts.h"

namespace {

CResultData Result(int status, const char* floor, const char* room) {
  CResultData r;
  r.m_nStatus = status;
  r.m_strFloor = floor;
  r.m_strRoom = room;
  return r;
}

TEST(AutoCalEqDlg, ListsTheCalculatedRoomsByFloorAndAClickPicksOne) {
  CAutoCalEqDlg dlg;
  dlg.m_arrResult.Add(Result(1, "2", "会議室"));
  dlg.m_arrResult.Add(Result(0, "1", "倉庫"));
  dlg.m_arrResult.Add(Result(1, "1", "事務室"));
  dlg.m_arrResult.Add(Result(1, "2", "応接室"));
  dlg.m_nRoom = 5;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetWindowText(), "空調機の自動選定");
  EXPECT_EQ(dlg.m_nRoom, -1);
  const CListCtrl& list = dlg.m_RoomList;
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(0, 1), "事務室");
  EXPECT_EQ(list.GetItemText(1, 1), "会議室");
  EXPECT_EQ(list.GetItemText(2, 1), "応接室");
  EXPECT_EQ(list.GetItemData(1), 0u);
  EXPECT_EQ(list.GetItemText(2, 0), "2");
  ASSERT_EQ(list.GetColumnCount(), 2);
  EXPECT_EQ(list.GetColumnHeading(0), "FL");
  EXPECT_EQ(list.GetColumnHeading(1), "Room Name");
  for (int item = 0; item < 3; ++item) EXPECT_EQ(list.GetItemImage(item), 0);
  dlg.m_RoomList.ClickItem(2);
  EXPECT_EQ(dlg.m_nRoom, 3);
  dlg.m_RoomList.ClickItem(-1);  // beside the items
  EXPECT_EQ(dlg.m_nRoom, 3);
  CComboBox* systems = static_cast<CComboBox*>(dlg.GetDlgItem(CAutoCalEqDlg::IDC_SYSTEM));
  systems->Choose(2);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nSystem, 2);
  EXPECT_DOUBLE_EQ(dlg.m_dPressure, 1013.25);
  EXPECT_DOUBLE_EQ(dlg.m_dContactFactor, 0.95);
  EXPECT_DOUBLE_EQ(dlg.m_dMinAirChange, 6.0);
  EXPECT_DOUBLE_EQ(dlg.m_dMinSupplyTemp, 9.0);
}

TEST(AutoCalEqDlg, WithoutCalculatedRoomsOkGivesNoRoom) {
  CAutoCalEqDlg dlg;
  dlg.m_arrResult.Add(Result(0, "1", "倉庫"));
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_RoomList.GetItemCount(), 0);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nRoom, -1);
}

TEST(AutoCalEqDlg, ValuesOutOfRangeAreRefused) {
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {{CAutoCalEqDlg::IDC_PRESSURE, "899", "900 から 1300 までの数値を入力してください。"},
               {CAutoCalEqDlg::IDC_CONTACT_FACTOR, "1.05", "0.7 から 1 までの数値を入力してください。"},
               {CAutoCalEqDlg::IDC_MIN_AIR_CHANGE, "0.5", "1 から 500 までの数値を入力してください。"},
               {CAutoCalEqDlg::IDC_MIN_SUPPLY_TEMP, "41", "5 から 40 までの数値を入力してください。"}};
  for (const auto& c : cases) {
    CAutoCalEqDlg dlg;
    dlg.OnInitDialog();
    dlg.SetDlgItemText(c.id, c.text);
    ScriptedMessageBox box;
    box.Expect(c.message);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded()) << c.text;
  }
}

struct Inlet : CInletAir_Dlg {
  Inlet() {
    SetOfficeRoom(*this);
    OnInitDialog();
  }
  CString Text(int id) {
    CString s = GetDlgItemText(id);
    s.Trim();
    return s;
  }
};

TEST(InletAirDlg, OpensWithTheRoomStateAndOkDisabled) {
  Inlet dlg;
  EXPECT_EQ(dlg.GetWindowText(), "外調機の設定");
  EXPECT_EQ(dlg.GetDlgItemText(CInletAir_Dlg::IDC_ROOM_DB), "    26.0");
  EXPECT_EQ(dlg.GetDlgItemText(CInletAir_Dlg::IDC_ROOM_RH), "      50");
  EXPECT_EQ(dlg.GetDlgItemText(CInletAir_Dlg::IDC_CF), "0.7");
  EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
}

TEST(InletAirDlg, CalculationShowsTheLoadsAndTheSupplyState) {
  Inlet dlg;
  dlg.ClickButton(CInletAir_Dlg::IDC_CALC);
  EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_SENSIBLE_KW), "10.00");
  EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_LATENT_KCAL), "2,150");
  EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_PERSON_AIR), "1,250");
  const CHyxmathApp hyx;
  const _HYXMATH b = hyx.cal_SHF(hyx.cal_DBRH(26, 50, 1013.25), 0.8, 0.7, 10.0, 1013.25, 10.0);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyDb, b.Db);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyRh, 70.0);
  EXPECT_GT(b.Db, 10.0);
  EXPECT_LT(b.Db, 26.0);
  EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_SUPPLY_DB), CCheckData().nci(2, b.Db));
  EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_SUPPLY_RH), "70");
  EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

// A refused C.F computes nothing and takes away the state an earlier C.F gave; OK stays refused.
TEST(InletAirDlg, ACfOutOfRangeComputesNothing) {
  Inlet dlg;
  dlg.ClickButton(CInletAir_Dlg::IDC_CALC);
  ASSERT_DOUBLE_EQ(dlg.m_dSupplyRh, 70.0);
  for (const char* typed : {"0.9", "0.49"}) {
    dlg.SetDlgItemText(CInletAir_Dlg::IDC_CF, typed);
    ScriptedMessageBox box;
    box.Expect("0.5 から 0.8 までの数値を入力してください。");
    dlg.ClickButton(CInletAir_Dlg::IDC_CALC);
    EXPECT_EQ(dlg.m_dSupplyRh, 0.0) << typed;
    EXPECT_EQ(dlg.m_dSupplyDb, 0.0) << typed;
    EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_SUPPLY_DB), "") << typed;
    EXPECT_EQ(dlg.Text(CInletAir_Dlg::IDC_SUPPLY_RH), "") << typed;
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled()) << typed;
  }
}

// OK hands over the state of the C.F shown, also when it was changed after 計算.
TEST(InletAirDlg, OkPassesTheResultOfTheValuesShown) {
  Inlet dlg;
  dlg.ClickButton(CInletAir_Dlg::IDC_CALC);
  ASSERT_DOUBLE_EQ(dlg.m_dSupplyRh, 70.0);
  dlg.SetDlgItemText(CInletAir_Dlg::IDC_CF, "0.6");
  dlg.ClickButton(IDOK);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  const CHyxmathApp hyx;
  const _HYXMATH b = hyx.cal_SHF(hyx.cal_DBRH(26, 50, 1013.25), 0.8, 0.6, 10.0, 1013.25, 10.0);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyRh, 60.0);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyDb, b.Db);
  // A C.F refused at OK is not passed on either: the dialog stays, with no state shown.
  Inlet refused;
  refused.ClickButton(CInletAir_Dlg::IDC_CALC);
  refused.SetDlgItemText(CInletAir_Dlg::IDC_CF, "0.9");
  ScriptedMessageBox box;
  box.Expect("0.5 から 0.8 までの数値を入力してください。");
  refused.ClickButton(IDOK);
  EXPECT_FALSE(refused.IsEnded());
  EXPECT_EQ(refused.Text(CInletAir_Dlg::IDC_SUPPLY_DB), "");
}

TEST(InletAirDlg, AFailedProcessGivesTheFailureValues) {
  Inlet dlg;
  dlg.m_dRoomDb = 12;
  dlg.m_dShf = 0.5;
  dlg.ClickButton(CInletAir_Dlg::IDC_CALC);
  EXPECT_EQ(dlg.m_dSupplyDb, 999.0);
  EXPECT_EQ(dlg.m_dSupplyRh, 999.0);
}

}  // namespace
