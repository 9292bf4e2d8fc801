// The simple calculation dialog without a window: defaults by unit, recomputed results and what
// OK stores.
#include <gtest/gtest.h>


#include "CSimpleDlg.h"
#include "RecordBytes.h"
#include "ScriptedPorts.h"

namespace {

CString Shown(CSimpleDlg& dlg, int id) {
  CString s = dlg.GetDlgItemText(id);
  s.Trim();
  return s;
}

struct Opened : CSimpleDlg {
  Opened(int unit, double area, const CSimpleData& data = CSimpleData()) {
    m_nUnit = unit;
    m_dArea = area;
    ZeroMembers(m_SimpleData);
    ZeroMembers(m_Work);
    m_SimpleData = data;
    OnInitDialog();
  }
};

CSimpleData NewRoom() {
  CSimpleData d;
  d.m_dLightWatt = 0;
  d.m_dDiversity = 0;
  return d;
}

TEST(SimpleDlg, ANewRoomTakesTheDefaultsOfItsUnit) {
  const struct {
    int unit;
    const char *skin, *sensible, *latent, *sensibleUnit, *skinHint;
    double skinValue, sensibleKcal, latentKcal;
  } cases[] = {
      {0, "60.0", "65.0", "47.0", "顕熱 (Kcal/h)", "一般的には、40 ～ 60 Kcal/h・㎡位", 60, 65, 47},
      {1, "70.0", "75.0", "54.0", "顕熱 (W)", "一般的には、45 ～ 70 W/㎡ 位", 70 / 1.162790698, 75 / 1.162790698,
       54 / 1.162790698},
  };
  for (const auto& c : cases) {
    Opened dlg(c.unit, 50, NewRoom());
    EXPECT_EQ(dlg.GetWindowText(), "簡易負荷計算");
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD), c.skin);
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_LIGHT_WATT), "20.0");
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE), c.sensible);
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_PERSON_LATENT), c.latent);
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_UNIT_MACHINE), c.sensibleUnit);
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_HINT), c.skinHint);
    dlg.ClickButton(IDOK);
    ASSERT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dSkinLoad, c.skinValue);
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dLightWatt, 20.0);
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dPersonSensible, c.sensibleKcal);
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dPersonLatent, c.latentKcal);
  }
}

TEST(SimpleDlg, StoredKcalValuesAreShownInSiWithoutDriftingOnOk) {
  CSimpleData d;
  d.m_dPersonSensible = 65.0;
  d.m_dPersonLatent = 47.0;
  d.m_dMachineKw = 1.239;
  Opened dlg(1, 10, d);
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE), "75");
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_KW), "1.23");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dPersonSensible, 65.0);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineKw, 1.239) << "the stored total is not cut by showing it";
}

TEST(SimpleDlg, TypingRecomputesTheRoomTotals) {
  Opened dlg(0, 50);
  dlg.SetDlgItemText(CSimpleDlg::IDC_PERSONS, "4");
  dlg.SetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE, "65.0");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SENSIBLE_HEAT), "260");
  dlg.SendCommand(CSimpleDlg::IDC_MACHINE_WATT, EN_SETFOCUS);
  dlg.SetDlgItemText(CSimpleDlg::IDC_MACHINE_WATT, "10");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_KW), "0.50");
  dlg.SetDlgItemText(CSimpleDlg::IDC_DIVERSITY, "50");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "215");
  dlg.SetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD, "30");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SKIN_HEAT), "1,500");
  dlg.SetDlgItemText(CSimpleDlg::IDC_LIGHT_WATT, "25");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_LIGHT_HEAT), "1,075");  // 1,250 W as kcal/h
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.m_SimpleData.m_nPersons, 4);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineWatt, 10.0);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineKw, 0.5);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dDiversity, 50.0);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dSkinLoad, 30.0);
}

// The total is then typed over the one shown: the power per m2 no longer counts, the total stays.
TEST(SimpleDlg, FocusIntoTheMachineTotalKeepsItAndDropsThePowerPerArea) {
  CSimpleData d;
  d.m_dMachineWatt = 20;
  d.m_dMachineKw = 1.0;
  Opened dlg(0, 50, d);
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "430");
  dlg.SendCommand(CSimpleDlg::IDC_MACHINE_KW, EN_SETFOCUS);
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_WATT), "");
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_KW), "1.00");
  auto* watt = static_cast<CEdit*>(dlg.GetDlgItem(CSimpleDlg::IDC_MACHINE_WATT));
  EXPECT_TRUE(watt->IsReadOnly());
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "430");
  dlg.SetDlgItemText(CSimpleDlg::IDC_MACHINE_KW, "2");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "860");
  dlg.SendCommand(CSimpleDlg::IDC_MACHINE_WATT, EN_SETFOCUS);
  EXPECT_FALSE(watt->IsReadOnly());
}

TEST(SimpleDlg, OutdoorAirPerAreaGivesTheRoomTotal) {
  CSimpleData d;
  d.m_dOaPerArea = 2.5;
  Opened dlg(0, 40, d);
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_OA_PER_AREA), "2.5");
  dlg.SetDlgItemText(CSimpleDlg::IDC_OA_PER_AREA, "3");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_OA_TOTAL), "120");
  // A text that is no number is refused, and the box gets back what it showed.
  const CString infiltration = dlg.GetDlgItemText(CSimpleDlg::IDC_INFILTRATION);
  dlg.SetDlgItemText(CSimpleDlg::IDC_INFILTRATION, "abc");
  {
    ScriptedMessageBox box;
    box.Expect("数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
  }
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_INFILTRATION), infiltration);
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dOaPerArea, 3.0);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dOaTotal, 120.0);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dInfiltration, 0.0);
  Opened zero(0, 40);
  EXPECT_EQ(zero.GetDlgItemText(CSimpleDlg::IDC_OA_PER_AREA), "");
  EXPECT_TRUE(static_cast<CEdit*>(zero.GetDlgItem(CSimpleDlg::IDC_OA_PER_AREA))->IsReadOnly());
}

TEST(SimpleDlg, EnterStoresWithoutClosingAndEscapeIsSwallowed) {
  Opened dlg(0, 10);
  dlg.SetDlgItemText(CSimpleDlg::IDC_EXHAUST, "150");
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dExhaust, 150.0);
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  EXPECT_FALSE(dlg.IsEnded());
}

// Skin load, lighting and heat per person typed in the display unit are held in kcal/h and shown
// again as typed, with the room totals the list will show.
TEST(SimpleDlg, TypedValuesAreHeldInKcalAndShownAgainAsTyped) {
  const struct {
    int unit;
    const char *skinHeat, *lightHeat, *sensibleHeat;
  } cases[] = {{1, "8,400", "2,400", "300"}, {0, "8,400", "2,064", "300"}};
  for (const auto& c : cases) {
    Opened dlg(c.unit, 120);
    dlg.SetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD, "70");
    EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SKIN_HEAT), c.skinHeat) << c.unit;
    dlg.SetDlgItemText(CSimpleDlg::IDC_LIGHT_WATT, "20");
    EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_LIGHT_HEAT), c.lightHeat) << c.unit;
    dlg.SetDlgItemText(CSimpleDlg::IDC_PERSONS, "4");
    dlg.SetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE, "75");
    EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SENSIBLE_HEAT), c.sensibleHeat) << c.unit;
    dlg.ClickButton(IDOK);
    const double f = c.unit == 1 ? 1.162790698 : 1.0;
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dSkinLoad, 70 / f) << c.unit;
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dPersonSensible, 75 / f) << c.unit;

    Opened again(c.unit, 120, dlg.m_SimpleData);
    EXPECT_EQ(again.GetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD), "70") << c.unit;
    EXPECT_EQ(Shown(again, CSimpleDlg::IDC_SKIN_HEAT), c.skinHeat) << c.unit;
    EXPECT_EQ(again.GetDlgItemText(CSimpleDlg::IDC_LIGHT_WATT), "20") << c.unit;
    EXPECT_EQ(Shown(again, CSimpleDlg::IDC_LIGHT_HEAT), c.lightHeat) << c.unit;
    EXPECT_EQ(again.GetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE), "75") << c.unit;
    EXPECT_EQ(Shown(again, CSimpleDlg::IDC_SENSIBLE_HEAT), c.sensibleHeat) << c.unit;
  }
}

// A unit selection other than 0 is SI throughout: the labels, the defaults and every heat shown
// (20 W/m2 on 10 m2 is 200 W), never a factor of 0.
TEST(SimpleDlg, AnUnknownUnitIsSiThroughout) {
  Opened dlg(7, 10);
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD), "70.0");
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_UNIT_MACHINE), "顕熱 (W)");
  dlg.SetDlgItemText(CSimpleDlg::IDC_LIGHT_WATT, "20");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_LIGHT_HEAT), "200");
  dlg.SetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD, "70");
  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SKIN_HEAT), "700");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dSkinLoad, 70 / 1.162790698);
}

// Whatever the record holds comes back whole from an untouched dialog, a field no handler knows
// included: the dialog edits one copy of the record and hands that copy back.
TEST(SimpleDlg, OkHandsBackTheWholeRecord) {
  CSimpleData d;
  ZeroMembers(d);
  d.m_dSkinLoad = 51.5;
  d.m_dLightWatt = 12.5;
  d.m_nPersons = 7;
  d.m_dPersonSensible = 61;
  d.m_dPersonLatent = 44;
  d.m_dDiversity = 45;
  d.m_dMachineWatt = 15;
  d.m_dMachineKw = 1.239;
  d.m_dInfiltration = 33;
  d.m_dExhaust = 200;
  d.m_dOaPerArea = 2.5;
  d.m_dOaTotal = 175;
  CSimpleData expected;
  ZeroMembers(expected);
  expected = d;
  Opened dlg(0, 40, d);
  dlg.ClickButton(IDOK);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_TRUE(SameBytes(dlg.m_SimpleData, expected));
}

// The people's heat is shown alike whatever was typed last: the persons or the heat per person.
TEST(SimpleDlg, ThePeoplesHeatIsShownAlikeWhateverWasTyped) {
  Opened dlg(0, 50);
  dlg.SetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE, "65");
  dlg.SetDlgItemText(CSimpleDlg::IDC_PERSONS, "4");
  const CString afterPersons = dlg.GetDlgItemText(CSimpleDlg::IDC_SENSIBLE_HEAT);
  dlg.SetDlgItemText(CSimpleDlg::IDC_PERSON_SENSIBLE, "65");
  EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SENSIBLE_HEAT), afterPersons);
  EXPECT_EQ(afterPersons, "   260");
}

}  // namespace
