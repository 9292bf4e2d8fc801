// The other loads dialog without a window: loading the record, the recomputed heats, the activity
// types, the modes and patterns, the infiltration dialog, and what OK and Enter store.
#include <gtest/gtest.h>


#include "CCheckData.h"
#include "CInfiltDlg.h"
#include "COtherDlg.h"
#include "CTimePatternDlg.h"
#include "ModalScript.h"
#include "RecordBytes.h"
#include "ScriptedPorts.h"

namespace {

CString Shown(CDialog& dlg, int id) {
  CString s = dlg.GetDlgItemText(id);
  s.Trim();
  return s;
}

struct Opened : COtherDlg {
  explicit Opened(int unit, const COtherData& data = COtherData(), double area = 100) {
    m_nUnit = unit;
    m_dArea = area;
    m_dHeight = 3;
    m_dRoomTemp = 26;
    m_dRoomRh = 50;
    ZeroMembers(m_OtherData);
    ZeroMembers(m_Work);
    m_OtherData = data;
    m_strRoom = "会議室";
    OnInitDialog();
  }
};

TEST(OtherDlg, ANewRecordOpensWithOfficeHeatAndTheDefaults) {
  COtherData d;
  Opened dlg(0, d);
  EXPECT_EQ(dlg.GetWindowText(), "その他の負荷 (Lighting, People, Machine etc.)");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_WATT), "20");
  EXPECT_EQ(dlg.m_ActivityCombo.GetCurSel(), 0);
  const PersonHeat office = COtherDlg::GetPersonHeat(0, 26);
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_PERSON_SENSIBLE), CCheckData().nci(0, office.dSensible));
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_AREA), "100.0");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_UNIT_HEAT1), "(Kcal/h)");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_UNIT_PERSON1), "(Kcal/h)/人");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_MACHINE_WATT), "");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_OA_PER_PERSON), "");
  EXPECT_FALSE(dlg.GetDlgItem(COtherDlg::IDC_LIGHT_PATTERN)->IsWindowEnabled());
  dlg.ClickButton(IDOK);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 20.0);
  EXPECT_EQ(dlg.m_OtherData.m_nActivity, 0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dPersonSensible, office.dSensible);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dPersonLatent, office.dLatent);
}

TEST(OtherDlg, StoredPerPersonValuesFindTheirActivityOrStayTyped) {
  const PersonHeat light = COtherDlg::GetPersonHeat(2, 26);
  const struct {
    int activity;
    double sensible, latent;
    int found;
    double storedSensible;
  } cases[] = {{-1, light.dSensible, light.dLatent, 2, light.dSensible},
               {-1, 90, 90, -1, 90},
               {2, 10, 10, 2, light.dSensible}};
  for (const auto& c : cases) {
    COtherData d;
    d.m_nActivity = c.activity;
    d.m_dPersonSensible = c.sensible;
    d.m_dPersonLatent = c.latent;
    Opened dlg(0, d);
    EXPECT_EQ(dlg.m_Work.m_nActivity, c.found);
    EXPECT_EQ(dlg.m_ActivityCombo.GetCurSel(), c.found);
    dlg.ClickButton(IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dPersonSensible, c.storedSensible);
  }
}

TEST(OtherDlg, TypedPerPersonHeatIsStoredInKcalAndMakesTheValuesTyped) {
  Opened dlg(1);
  dlg.SetDlgItemText(COtherDlg::IDC_PERSON_SENSIBLE, "100");
  EXPECT_EQ(dlg.m_Work.m_nActivity, -1);
  dlg.ClickButton(IDOK);
  EXPECT_NEAR(dlg.m_OtherData.m_dPersonSensible, 86.0, 1e-6);
  EXPECT_EQ(dlg.m_OtherData.m_nActivity, -1);
}

// What is typed is stored and shown again as typed: 75 W per person (held as 64.5 kcal/h) comes
// back as 75 and four persons as 300; an emptied lighting field as 0; and outdoor air given per
// person follows the persons, also when they are cleared.
TEST(OtherDlg, TypedValuesComeBackAsTyped) {
  Opened dlg(1);
  dlg.SetDlgItemText(COtherDlg::IDC_PERSONS, "4");
  dlg.SetDlgItemText(COtherDlg::IDC_PERSON_SENSIBLE, "75");
  dlg.SetDlgItemText(COtherDlg::IDC_LIGHT_WATT, "");
  dlg.SendCommand(COtherDlg::IDC_OA_PER_PERSON, EN_SETFOCUS);
  dlg.SetDlgItemText(COtherDlg::IDC_OA_PER_PERSON, "25");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_OA_TOTAL), "100");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dOaTotal, 100.0);

  Opened again(1, dlg.m_OtherData);
  EXPECT_EQ(again.GetDlgItemText(COtherDlg::IDC_PERSON_SENSIBLE), "75");
  EXPECT_EQ(Shown(again, COtherDlg::IDC_SENSIBLE_HEAT), "300");
  EXPECT_EQ(again.GetDlgItemText(COtherDlg::IDC_LIGHT_WATT), "0");
  EXPECT_EQ(Shown(again, COtherDlg::IDC_LIGHT_HEAT), "0");
  again.SetDlgItemText(COtherDlg::IDC_PERSONS, "");
  EXPECT_EQ(Shown(again, COtherDlg::IDC_OA_TOTAL), "0");
  again.ClickButton(IDOK);
  EXPECT_EQ(again.m_OtherData.m_nPersons, 0);
  EXPECT_DOUBLE_EQ(again.m_OtherData.m_dOaTotal, 0.0);
  EXPECT_DOUBLE_EQ(again.m_OtherData.m_dLightWatt, 0.0);
  EXPECT_NEAR(again.m_OtherData.m_dPersonSensible, 75 / 1.162790698, 1e-9);
}

// The persons' heat is that of the heat per person held, as the room sheet counts it, not the
// persons times the per-person text cut to whole watts.
TEST(OtherDlg, ThePersonsHeatIsTheOneTheSheetCounts) {
  COtherData d;
  d.m_nActivity = 0;
  const PersonHeat office = COtherDlg::GetPersonHeat(0, 26);
  d.m_dPersonSensible = office.dSensible;
  d.m_dPersonLatent = office.dLatent;
  Opened dlg(1, d);
  dlg.SetDlgItemText(COtherDlg::IDC_PERSONS, "18");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_SENSIBLE_HEAT), CCheckData().nci(0, 18 * office.dSensible * 1.162790698));
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_LATENT_HEAT), CCheckData().nci(0, 18 * office.dLatent * 1.162790698));
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dPersonSensible, office.dSensible);
}

TEST(OtherDlg, ChoosingAnActivityShowsItsHeatAndStoresWhatIsShown) {
  Opened dlg(1);
  dlg.SetDlgItemText(COtherDlg::IDC_PERSONS, "10");
  dlg.m_ActivityCombo.Choose(0);
  const PersonHeat office = COtherDlg::GetPersonHeat(0, 26);
  const double shown = static_cast<int>(office.dSensible * 1.162790698);
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_PERSON_SENSIBLE), CCheckData().nci(0, shown));
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_SENSIBLE_HEAT), CCheckData().nci(0, 10 * shown));
  EXPECT_EQ(dlg.m_Work.m_nActivity, 0);
  dlg.ClickButton(IDOK);
  EXPECT_NEAR(dlg.m_OtherData.m_dPersonSensible, shown / 1.162790698, 1e-9);
  EXPECT_EQ(dlg.m_OtherData.m_nActivity, 0);
}

TEST(OtherDlg, OutdoorAirIsPersonsTimesTheRateOrATypedTotal) {
  Opened dlg(0);
  dlg.SetDlgItemText(COtherDlg::IDC_PERSONS, "10");
  dlg.SendCommand(COtherDlg::IDC_OA_PER_PERSON, EN_SETFOCUS);
  EXPECT_FALSE(static_cast<CEdit*>(dlg.GetDlgItem(COtherDlg::IDC_OA_PER_PERSON))->IsReadOnly());
  dlg.SetDlgItemText(COtherDlg::IDC_OA_PER_PERSON, "30");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_OA_TOTAL), "300");
  EXPECT_DOUBLE_EQ(dlg.m_Work.m_dOaTotal, 300.0);
  dlg.SendCommand(COtherDlg::IDC_OA_TOTAL, EN_SETFOCUS);
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_OA_PER_PERSON), "");
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_OA_TOTAL), "");
  EXPECT_TRUE(static_cast<CEdit*>(dlg.GetDlgItem(COtherDlg::IDC_OA_PER_PERSON))->IsReadOnly());
  dlg.SetDlgItemText(COtherDlg::IDC_OA_TOTAL, "450");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dOaTotal, 450.0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dOaPerPerson, 0.0);
}

TEST(OtherDlg, MachinePowerPerAreaGivesKwAndTheHeat) {
  Opened dlg(0);
  dlg.SetDlgItemText(COtherDlg::IDC_MACHINE_WATT, "20");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_KW), "2.00");
  dlg.SetDlgItemText(COtherDlg::IDC_DIVERSITY, "50");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_HEAT), "860");
  dlg.SetDlgItemText(COtherDlg::IDC_LIGHT_WATT, "15");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_LIGHT_HEAT), "1,290");  // 1,500 W as kcal/h
  // Going into the total keeps it and the heat; the power per m2 no longer counts.
  dlg.SendCommand(COtherDlg::IDC_MACHINE_KW, EN_SETFOCUS);
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_KW), "2.00");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_WATT), "");
  EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_HEAT), "860");
  dlg.SetDlgItemText(COtherDlg::IDC_MACHINE_KW, "4");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dMachineWatt, 0.0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dMachineKw, 4.0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dDiversity, 50.0);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 15.0);
}

// The machines' heat is the room sheet's: 0.15 kW at 50 % is 64.5 kcal/h, counted as 64 kcal/h,
// which is 74 W (not the 75 W of 64.5 kcal/h).
TEST(OtherDlg, TheMachineHeatIsTheOneTheSheetCounts) {
  const struct {
    int unit;
    const char* heat;
  } cases[] = {{1, "74"}, {0, "64"}};
  for (const auto& c : cases) {
    Opened dlg(c.unit);
    dlg.SendCommand(COtherDlg::IDC_MACHINE_KW, EN_SETFOCUS);
    dlg.SetDlgItemText(COtherDlg::IDC_MACHINE_KW, "0.15");
    dlg.SetDlgItemText(COtherDlg::IDC_DIVERSITY, "50");
    EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_HEAT), c.heat) << c.unit;
  }
}

TEST(OtherDlg, ModesEnableThePatternButtonsAndPatternsAreTakenAtOnce) {
  Opened dlg(0);
  dlg.ClickButton(COtherDlg::IDC_PEOPLE_DETAIL);
  EXPECT_TRUE(dlg.GetDlgItem(COtherDlg::IDC_PEOPLE_PATTERN)->IsWindowEnabled());
  ModalScript script;
  script.ThenOn<CTimePatternDlg>([](CTimePatternDlg& p) -> INT_PTR {
    p.ClickButton(CTimePatternDlg::IDC_PRESET_8B);
    p.ClickButton(IDOK);
    return p.GetModalResult();
  });
  dlg.ClickButton(COtherDlg::IDC_PEOPLE_PATTERN);
  EXPECT_EQ(dlg.m_Work.m_nPeoplePattern[11], 80);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.m_OtherData.m_nPeoplePattern[11], 80);
  Opened other(0);
  other.ClickButton(COtherDlg::IDC_MACHINE_DETAIL);
  other.ClickButton(COtherDlg::IDC_LIGHT_DETAIL);
  other.ClickButton(COtherDlg::IDC_LIGHT_SIMPLE);
  EXPECT_FALSE(other.GetDlgItem(COtherDlg::IDC_LIGHT_PATTERN)->IsWindowEnabled());
  other.SendKey(VK_RETURN);
  EXPECT_EQ(other.m_OtherData.m_nMachineMode, 1);
  EXPECT_EQ(other.m_OtherData.m_nLightMode, 0);
  EXPECT_FALSE(other.IsEnded());
  EXPECT_TRUE(other.SendKey(VK_ESCAPE));
  EXPECT_FALSE(other.IsEnded());
}

TEST(OtherDlg, TheInfiltrationDialogGetsTheRoomAndGivesTheInfiltration) {
  Opened dlg(0);
  dlg.m_Location.SetOaDb(33.0);
  ModalScript script;
  script.ThenOn<CInfiltDlg>([](CInfiltDlg& d) -> INT_PTR {
    EXPECT_EQ(d.m_strRoom, "会議室");
    EXPECT_DOUBLE_EQ(d.m_dArea, 100.0);
    EXPECT_DOUBLE_EQ(d.m_dHeight, 3.0);
    EXPECT_DOUBLE_EQ(d.m_Location.GetOaDb(), 33.0);
    d.ClickButton(CInfiltDlg::IDC_HEATING);
    d.m_KindCombo.Choose(2);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  dlg.ClickButton(COtherDlg::IDC_INFILT_CALC);
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_INFILTRATION), "180");
  dlg.ClickButton(IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dInfiltration, 180.0);
}

TEST(OtherDlg, AnUntouchedRecordComesBackUnchanged) {
  COtherData d;
  d.m_dLightWatt = 12;
  d.m_nPersons = 7;
  d.m_nActivity = 3;
  d.m_dPersonSensible = 1;
  d.m_dPersonLatent = 1;
  d.m_dMachineWatt = 15;
  d.m_dMachineKw = 1.5;
  d.m_dExhaust = 200;
  d.m_dOaPerPerson = 25;
  d.m_dOaTotal = 175;
  d.m_nLightMode = 1;
  Opened dlg(1, d);
  EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_OA_PER_PERSON), "25.0");
  EXPECT_TRUE(dlg.GetDlgItem(COtherDlg::IDC_LIGHT_PATTERN)->IsWindowEnabled());
  dlg.ClickButton(IDOK);
  const COtherData& r = dlg.m_OtherData;
  EXPECT_DOUBLE_EQ(r.m_dLightWatt, 12);
  EXPECT_EQ(r.m_nPersons, 7);
  EXPECT_EQ(r.m_nActivity, 3);
  EXPECT_DOUBLE_EQ(r.m_dPersonSensible, COtherDlg::GetPersonHeat(3, 26).dSensible);
  EXPECT_DOUBLE_EQ(r.m_dMachineWatt, 15);
  EXPECT_DOUBLE_EQ(r.m_dMachineKw, 1.5);
  EXPECT_DOUBLE_EQ(r.m_dExhaust, 200);
  EXPECT_DOUBLE_EQ(r.m_dOaPerPerson, 25);
  EXPECT_DOUBLE_EQ(r.m_dOaTotal, 175);
  EXPECT_EQ(r.m_nLightMode, 1);
}

// Whatever the record holds comes back whole from an untouched dialog, a field no handler knows
// included: the dialog edits one copy of the record and hands that copy back.
TEST(OtherDlg, OkHandsBackTheWholeRecord) {
  const PersonHeat light = COtherDlg::GetPersonHeat(2, 26);
  COtherData d;
  ZeroMembers(d);
  d.m_dLightWatt = 12.5;
  d.m_nPersons = 7;
  d.m_nActivity = 2;
  d.m_dPersonSensible = light.dSensible;
  d.m_dPersonLatent = light.dLatent;
  d.m_dDiversity = 45;
  d.m_dMachineWatt = 15;
  d.m_dMachineKw = 1.5;
  d.m_dInfiltration = 33;
  d.m_dExhaust = 200;
  d.m_dOaPerPerson = 25;
  d.m_dOaTotal = 175;
  d.m_nLightMode = 1;
  d.m_nMachineMode = 1;
  for (int h = 0; h < 24; ++h) {
    d.m_nLightPattern[h] = h;
    d.m_nPeoplePattern[h] = 2 * h;
    d.m_nMachinePattern[h] = 100 - h;
  }
  COtherData expected;
  ZeroMembers(expected);
  expected = d;
  Opened dlg(1, d);
  dlg.ClickButton(IDOK);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_TRUE(SameBytes(dlg.m_OtherData, expected));
}

}  // namespace
