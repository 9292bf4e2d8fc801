// Every entry of the simple calculation dialog in SI units, typed on the keyboard into the real
// window (under Xvfb): the heat or air shown beside it and the value the room keeps in kcal/h.
// The expected numbers are worked out by hand from the entry's formula (1 W = 0.86 kcal/h,
// 1 kW = 860 kcal/h, floor area 50 m²), not taken from the dialog's own code.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>

#include "CSimpleDlg.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

CString Trimmed(CString s) {
  s.Trim();
  return s;
}

// One entry typed: the text, what the user then sees (control, text) and what the room keeps.
struct Entry {
  const char* what;
  int edit;
  const char* typed;
  int shown;  // 0: the entry shows nothing beside it
  const char* shownText;
  std::function<double(const CSimpleData&)> kept;
  double keptValue;
};

// In the order a user fills the dialog; each entry's expectation follows from those before it
// (persons 12; 75 W and 54 W per person until typed; machine at 50 % until the diversity is typed).
const Entry kEntries[] = {
    {"skin load 80 W/m2", CSimpleDlg::IDC_SKIN_LOAD, "80", CSimpleDlg::IDC_SKIN_HEAT, "4,000",
     [](const CSimpleData& d) { return d.m_dSkinLoad; }, 68.8},  // 80 x 0.86 kcal/h m2
    {"lighting 30 W/m2", CSimpleDlg::IDC_LIGHT_WATT, "30", CSimpleDlg::IDC_LIGHT_HEAT, "1,500",
     [](const CSimpleData& d) { return d.m_dLightWatt; }, 30.0},  // 50 x 30 W
    {"12 persons, sensible", CSimpleDlg::IDC_PERSONS, "12", CSimpleDlg::IDC_SENSIBLE_HEAT, "900",
     [](const CSimpleData& d) { return double(d.m_nPersons); }, 12.0},  // 12 x 75 W
    {"12 persons, latent", 0, nullptr, CSimpleDlg::IDC_LATENT_HEAT, "648",
     [](const CSimpleData& d) { return d.m_dPersonLatent; }, 54.0 * 0.86},  // 12 x 54 W
    {"sensible 80 W per person", CSimpleDlg::IDC_PERSON_SENSIBLE, "80", CSimpleDlg::IDC_SENSIBLE_HEAT, "960",
     [](const CSimpleData& d) { return d.m_dPersonSensible; }, 68.8},
    {"latent 60 W per person", CSimpleDlg::IDC_PERSON_LATENT, "60", CSimpleDlg::IDC_LATENT_HEAT, "720",
     [](const CSimpleData& d) { return d.m_dPersonLatent; }, 51.6},
    {"machines 40 W/m2", CSimpleDlg::IDC_MACHINE_WATT, "40", CSimpleDlg::IDC_MACHINE_HEAT, "1,000",
     [](const CSimpleData& d) { return d.m_dMachineKw; }, 2.0},  // 2.0 kW x 50 %
    {"diversity 60 %", CSimpleDlg::IDC_DIVERSITY, "60", CSimpleDlg::IDC_MACHINE_HEAT, "1,200",
     [](const CSimpleData& d) { return d.m_dDiversity; }, 60.0},
    {"machines 3.0 kW", CSimpleDlg::IDC_MACHINE_KW, "3.0", CSimpleDlg::IDC_MACHINE_HEAT, "1,800",
     [](const CSimpleData& d) { return d.m_dMachineKw; }, 3.0},
    {"infiltration 150 m3/h", CSimpleDlg::IDC_INFILTRATION, "150", 0, nullptr,
     [](const CSimpleData& d) { return d.m_dInfiltration; }, 150.0},
    {"exhaust 200 m3/h", CSimpleDlg::IDC_EXHAUST, "200", 0, nullptr,
     [](const CSimpleData& d) { return d.m_dExhaust; }, 200.0},
    {"outdoor air 3.5 m3/h m2", CSimpleDlg::IDC_OA_PER_AREA, "3.5", CSimpleDlg::IDC_OA_TOTAL, "175",
     [](const CSimpleData& d) { return d.m_dOaTotal; }, 175.0},
    {"outdoor air 400 m3/h", CSimpleDlg::IDC_OA_TOTAL, "400", 0, nullptr,
     [](const CSimpleData& d) { return d.m_dOaTotal; }, 400.0},
};

void TypeInto(CDialog& dlg, int id, const char* text) {
  auto* t = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx());
  ASSERT_NE(t, nullptr);
  FocusWindow(t);
  t->SelectAll();
  RealType(text);
}

TEST(SimpleSiEntries, EachEntryShowsAndKeepsItsHandWorkedValue) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 50.0;
  dlg.m_strFloor = "3";
  dlg.m_strRoom = "会議室";
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    for (const Entry& e : kEntries) {
      SCOPED_TRACE(e.what);
      if (e.edit) {
        TypeInto(dlg, e.edit, e.typed);
      }
      if (e.shown) {
        EXPECT_EQ(Trimmed(dlg.GetDlgItemText(e.shown)), e.shownText);
      }
      EXPECT_NEAR(e.kept(dlg.m_Work), e.keptValue, 1e-6);
    }
    // The machine power typed per m² came out at 2.0 kW before the total was typed over it.
    EXPECT_TRUE(Screenshot(dlg, "simple-dialog-si.png"));
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_TRUE(ran);
  const CSimpleData& kept = dlg.m_SimpleData;
  EXPECT_NEAR(kept.m_dSkinLoad, 68.8, 1e-6);
  EXPECT_NEAR(kept.m_dLightWatt, 30.0, 1e-9);
  EXPECT_EQ(kept.m_nPersons, 12);
  EXPECT_NEAR(kept.m_dPersonSensible, 68.8, 1e-6);
  EXPECT_NEAR(kept.m_dPersonLatent, 51.6, 1e-6);
  EXPECT_NEAR(kept.m_dDiversity, 60.0, 1e-9);
  EXPECT_NEAR(kept.m_dMachineKw, 3.0, 1e-9);
  EXPECT_NEAR(kept.m_dInfiltration, 150.0, 1e-9);
  EXPECT_NEAR(kept.m_dExhaust, 200.0, 1e-9);
  EXPECT_NEAR(kept.m_dOaPerArea, 3.5, 1e-9);
  EXPECT_NEAR(kept.m_dOaTotal, 400.0, 1e-9);
}

// The machine power per m² gives kW by area x W / 1000 (2.0 kW from 40 W/m² on 50 m²) and the
// heat at the diversity: a value exact at one decimal, whatever precision the kW box shows.
TEST(SimpleSiEntries, MachinePowerPerAreaBecomesKilowattsAndHeat) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 50.0;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    TypeInto(dlg, CSimpleDlg::IDC_DIVERSITY, "40");
    TypeInto(dlg, CSimpleDlg::IDC_MACHINE_WATT, "40");
    EXPECT_DOUBLE_EQ(std::atof(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_KW)), 2.0);
    EXPECT_EQ(Trimmed(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_HEAT)), "800");  // 2.0 kW x 40 %
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_TRUE(ran);
  EXPECT_NEAR(dlg.m_SimpleData.m_dMachineWatt, 40.0, 1e-9);
  EXPECT_NEAR(dlg.m_SimpleData.m_dMachineKw, 2.0, 1e-9);
}

}  // namespace

namespace {

// A room whose values were kept in kcal/h opens in SI with each heat converted once
// (x 1.162790698, shown without decimals, cut) and each air quantity as it was.
TEST(SimpleSiEntries, KeptValuesOpenConvertedToWatts) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 40.0;
  CSimpleData& d = dlg.m_SimpleData;
  d.m_dSkinLoad = 60.2;  // 70 W/m2
  d.m_dLightWatt = 25;
  d.m_nPersons = 5;
  d.m_dPersonSensible = 65;  // 75.58 W
  d.m_dPersonLatent = 47;    // 54.65 W
  d.m_dDiversity = 50;
  d.m_dMachineKw = 1.5;
  d.m_dInfiltration = 120;
  d.m_dExhaust = 90;
  d.m_dOaTotal = 250;
  const struct { int id; const char* text; } shown[] = {
      {CSimpleDlg::IDC_SKIN_LOAD, "70"},          {CSimpleDlg::IDC_SKIN_HEAT, "2,800"},     // 40 x 70 W
      {CSimpleDlg::IDC_LIGHT_WATT, "25"},         {CSimpleDlg::IDC_LIGHT_HEAT, "1,000"},    // 40 x 25 W
      {CSimpleDlg::IDC_PERSON_SENSIBLE, "75"},    {CSimpleDlg::IDC_SENSIBLE_HEAT, "377"},   // 5 x 75.58 W
      {CSimpleDlg::IDC_PERSON_LATENT, "54"},      {CSimpleDlg::IDC_LATENT_HEAT, "273"},     // 5 x 54.65 W
      {CSimpleDlg::IDC_MACHINE_HEAT, "750"},                                                // 1.5 kW x 50 %
      {CSimpleDlg::IDC_INFILTRATION, "120"},      {CSimpleDlg::IDC_EXHAUST, "90"},
      {CSimpleDlg::IDC_OA_TOTAL, "250"}};
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    for (const auto& s : shown) EXPECT_EQ(Trimmed(dlg.GetDlgItemText(s.id)), s.text) << s.id;
    EXPECT_DOUBLE_EQ(std::atof(dlg.GetDlgItemText(CSimpleDlg::IDC_MACHINE_KW)), 1.5);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_TRUE(ran);
  EXPECT_NEAR(dlg.m_SimpleData.m_dSkinLoad, 60.2, 1e-9) << "kept as it was, not converted back and forth";
  EXPECT_NEAR(dlg.m_SimpleData.m_dPersonSensible, 65.0, 1e-9);
  EXPECT_NEAR(dlg.m_SimpleData.m_dPersonLatent, 47.0, 1e-9);
}

}  // namespace
