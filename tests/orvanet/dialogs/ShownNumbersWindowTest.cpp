// Numbers as the room dialogs show them, in real windows (under Xvfb in CI): what is shown with
// thousands separators is read back whole, the lighting heat is shown in the display unit, and a
// room temperature with no occupant heat is refused where it is typed. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cmath>
#include <functional>

#include "COtherDlg.h"
#include "CRoomDataDlg.h"
#include "CSimpleDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

wxTextCtrl* EditOf(CDialog& dlg, int id) {
  auto* t = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx());
  EXPECT_NE(t, nullptr);
  return t;
}

void TypeInto(CDialog& dlg, int id, const char* text) {
  wxTextCtrl* t = EditOf(dlg, id);
  ASSERT_NE(t, nullptr);
  t->SetValue(gui::ToWx(text));  // what the window reports when the user types
  gui::ProcessPendingEvents();
}

// The text of an edit box or a static text as the window shows it.
wxString Shown(CDialog& dlg, int id) {
  wxWindow* w = dlg.GetDlgItem(id)->GetWx();
  if (!w) return wxString();
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue().Strip(wxString::both);
  return w->GetLabel().Strip(wxString::both);
}

// Runs dlg in a window, lets act work in it, then presses button.
INT_PTR RunInWindow(CDialog& dlg, int button, const std::function<void()>& act) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    act();
    ClickButton(dlg, button);
  });
  const INT_PTR answer = dlg.DoModal();
  EXPECT_TRUE(ran);
  return answer;
}

TEST(ShownNumbersWindow, TheSimpleDialogReadsSeparatedThousandsWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 0;
  dlg.m_dArea = 2000;
  dlg.m_SimpleData.m_dSkinLoad = 1250;
  dlg.m_SimpleData.m_dLightWatt = 1500;
  dlg.m_SimpleData.m_nPersons = 1200;
  dlg.m_SimpleData.m_dInfiltration = 1600;
  dlg.m_SimpleData.m_dExhaust = 2500;
  dlg.m_SimpleData.m_dOaPerArea = 1234.5;
  EXPECT_EQ(RunInWindow(dlg, IDOK,
                [&] {
                  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_INFILTRATION), "1,600");
                  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_PERSONS), "1,200");
                  TypeInto(dlg, CSimpleDlg::IDC_EXHAUST, "3,250");
                }),
            IDOK);
  const CSimpleData& d = dlg.m_SimpleData;
  EXPECT_DOUBLE_EQ(d.m_dSkinLoad, 1250.0);
  EXPECT_DOUBLE_EQ(d.m_dLightWatt, 1500.0);
  EXPECT_EQ(d.m_nPersons, 1200);
  EXPECT_DOUBLE_EQ(d.m_dInfiltration, 1600.0);
  EXPECT_DOUBLE_EQ(d.m_dExhaust, 3250.0);
  EXPECT_DOUBLE_EQ(d.m_dOaPerArea, 1234.5);
}

// In SI the simple dialog shows the room's skin and lighting heat in W and holds the skin load
// in kcal/h per m2; opened again it shows what was typed.
TEST(ShownNumbersWindow, TheSimpleDialogInSiHoldsKcalAndShowsWhatWasTyped) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 120;
  EXPECT_EQ(RunInWindow(dlg, IDOK,
                [&] {
                  TypeInto(dlg, CSimpleDlg::IDC_SKIN_LOAD, "70");
                  TypeInto(dlg, CSimpleDlg::IDC_LIGHT_WATT, "20");
                  TypeInto(dlg, CSimpleDlg::IDC_PERSONS, "4");
                  TypeInto(dlg, CSimpleDlg::IDC_PERSON_SENSIBLE, "75");
                  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SKIN_HEAT), "8,400");
                  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_LIGHT_HEAT), "2,400");
                  EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_SENSIBLE_HEAT), "300");
                  EXPECT_TRUE(Screenshot(dlg, "simple-dialog-si.png", 300));
                }),
            IDOK);
  EXPECT_NEAR(dlg.m_SimpleData.m_dSkinLoad, 70 / 1.162790698, 1e-9);
  CSimpleDlg again;
  again.m_nUnit = 1;
  again.m_dArea = 120;
  again.m_SimpleData = dlg.m_SimpleData;
  EXPECT_EQ(RunInWindow(again, IDOK,
                [&] {
                  EXPECT_EQ(Shown(again, CSimpleDlg::IDC_SKIN_LOAD), "70");
                  EXPECT_EQ(Shown(again, CSimpleDlg::IDC_PERSON_SENSIBLE), "75");
                  EXPECT_EQ(Shown(again, CSimpleDlg::IDC_SENSIBLE_HEAT), "300");
                  EXPECT_EQ(Shown(again, CSimpleDlg::IDC_SKIN_HEAT), "8,400");
                }),
            IDOK);
  EXPECT_DOUBLE_EQ(again.m_SimpleData.m_dSkinLoad, dlg.m_SimpleData.m_dSkinLoad);
}

// 20 W/m2 over 60 m2 are 1,200 W of heat, 1,032 kcal/h; the record keeps its W/m2.
TEST(ShownNumbersWindow, TheLightingHeatIsShownInTheDisplayUnit) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const struct {
    int unit;
    const char *shown, *typed;
  } cases[] = {{1, "1,200", "1,500"}, {0, "1,032", "1,290"}};
  for (const auto& c : cases) {
    COtherDlg dlg;
    dlg.m_nUnit = c.unit;
    dlg.m_dArea = 60;
    dlg.m_dRoomTemp = 26;
    dlg.m_OtherData.m_dLightWatt = 20;
    EXPECT_EQ(RunInWindow(dlg, IDOK,
                  [&] {
                    EXPECT_EQ(Shown(dlg, COtherDlg::IDC_LIGHT_HEAT), c.shown) << c.unit;
                    TypeInto(dlg, COtherDlg::IDC_LIGHT_WATT, "25");
                    EXPECT_EQ(Shown(dlg, COtherDlg::IDC_LIGHT_HEAT), c.typed) << c.unit;
                  }),
              IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 25.0);
  }
}

// A room size stored by another program, beyond what can be typed, is shown whole in the room list.
TEST(ShownNumbersWindow, TheRoomListShowsAHugeCeilingHeightWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CRoomDataDlg dlg;
  CRoomData room;
  room.m_strFloor = "1";
  room.m_strRoom = "倉庫";
  room.m_strArea = "1000000000";
  room.m_strHeight = "1000000000";
  room.m_strRoomDb = "26";
  room.m_strRoomRh = "50";
  dlg.m_arrRoomData.Add(room);
  EXPECT_EQ(RunInWindow(dlg, IDCANCEL,
                [&] {
                  auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
                  ASSERT_NE(g, nullptr);
                  for (int col : {CRoomDataDlg::kAreaCol, CRoomDataDlg::kHeightCol}) {
                    const wxString shown = g->GetCellValue(1, col).Strip(wxString::both);
                    EXPECT_TRUE(shown.StartsWith("1,000,000,000")) << shown;
                    EXPECT_GE(g->GetColSize(col), g->GetTextExtent(shown).x + 4) << col;
                    EXPECT_LE(g->CellToRect(1, col).GetRight(), g->GetClientSize().x) << col;
                  }
                  EXPECT_TRUE(Screenshot(dlg, "room-list-huge-height.png", 300));
                }),
            IDCANCEL);
}

TEST(ShownNumbersWindow, ARoomAtZeroDegreesIsRefusedInTheRoomList) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CRoomDataDlg dlg;
  CRoomData room;
  room.m_strFloor = "1";
  room.m_strRoom = "倉庫";
  room.m_strArea = "   60.0";
  room.m_strHeight = "  2.7";
  room.m_strRoomDb = "26";
  room.m_strRoomRh = "50";
  dlg.m_arrRoomData.Add(room);
  ScriptedMessageBox box;
  EXPECT_EQ(RunInWindow(dlg, IDOK,
                [&] {
                  auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
                  ASSERT_NE(g, nullptr);
                  wxGridEvent click(g->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, g, 1, CRoomDataDlg::kDbCol);
                  g->GetEventHandler()->ProcessEvent(click);
                  gui::ProcessPendingEvents();
                  ASSERT_EQ(dlg.m_nCurCol, CRoomDataDlg::kDbCol);
                  for (const char* typed : {"0", "0.0", "-0"}) {
                    box.Expect("室温 0 ℃ では在室者の発熱が計算できません。0 ℃ 以外の温度を入力して下さい。", IDOK,
                               MB_ICONEXCLAMATION);
                    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx());
                    ASSERT_NE(edit, nullptr);
                    edit->SetValue(typed);
                    gui::ProcessPendingEvents();
                    EXPECT_EQ(g->GetCellValue(1, CRoomDataDlg::kDbCol), "26") << typed;
                  }
                  auto* edit = dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx());
                  edit->SetValue("5");
                  gui::ProcessPendingEvents();
                }),
            IDOK);
  EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomDb, "5");
}

// A room stored at 0 degC (an older project): the dialog neither shows nor stores an infinite heat.
TEST(ShownNumbersWindow, NoInfiniteOccupantHeatReachesTheRoom) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  COtherDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 60;
  dlg.m_dRoomTemp = 0;
  dlg.m_OtherData.m_nPersons = 5;
  EXPECT_EQ(RunInWindow(dlg, IDOK,
                [&] {
                  EXPECT_FALSE(Shown(dlg, COtherDlg::IDC_PERSON_SENSIBLE).Contains("inf"));
                  EXPECT_FALSE(Shown(dlg, COtherDlg::IDC_SENSIBLE_HEAT).Contains("inf"));
                  PickItem(dlg.m_ActivityCombo, 1);
                  EXPECT_FALSE(Shown(dlg, COtherDlg::IDC_LATENT_HEAT).Contains("inf"));
                  EXPECT_FALSE(Shown(dlg, COtherDlg::IDC_LATENT_HEAT).Contains("nan"));
                }),
            IDOK);
  EXPECT_TRUE(std::isfinite(dlg.m_OtherData.m_dPersonSensible));
  EXPECT_TRUE(std::isfinite(dlg.m_OtherData.m_dPersonLatent));
  for (int type = 0; type < COtherDlgTables::kActivityCount; ++type) {
    const PersonHeat heat = COtherDlg::GetPersonHeat(type, 0.0);
    EXPECT_TRUE(std::isfinite(heat.dSensible) && std::isfinite(heat.dLatent)) << type;
  }
}

}  // namespace
