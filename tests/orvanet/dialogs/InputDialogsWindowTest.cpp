// Each room input dialog in a real window (under Xvfb in CI): it opens, shows its Japanese texts
// and closes without error; one screenshot goes to the build folder. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/utils.h>

#include <functional>

#include "CAutoCalEqDlg.h"
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include "CGlassDlg.h"
#include "CInfiltDlg.h"
#include "CInletAir_Dlg.h"
#include "COrientDlg.h"
#include "COtherDlg.h"
#include "CRHFileDlg.h"
#include "CRoomDataDlg.h"
#include "CSimpleDlg.h"
#include "CTimePatternDlg.h"
#include "CWallDlg.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

// Opens dlg, checks its caption in the window, lets act run in it, then presses button.
INT_PTR OpenAndClose(CDialog& dlg, const char* caption, int button, std::function<void()> act = {}) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    ASSERT_NE(dlg.GetWxDialog(), nullptr);
    EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), gui::ToWx(caption));
    if (act) act();
    ClickButton(dlg, button);
  });
  const INT_PTR answer = dlg.DoModal();
  EXPECT_TRUE(ran) << caption;
  EXPECT_EQ(dlg.GetWxDialog(), nullptr);
  return answer;
}

TEST(InputDialogsWindow, TheRoomDialogsOpenAndClose) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CRoomDataDlg rooms;
  CRoomData room;
  room.m_strFloor = "1";
  room.m_strRoom = "事務室";
  room.m_strArea = "  120.0";
  rooms.m_arrRoomData.Add(room);
  EXPECT_EQ(OpenAndClose(rooms, "部屋のデータ （簡易負荷計算）", CRoomDataDlg::IDC_SIMPLE_CALC, [&] {
              auto* g = dynamic_cast<wxGrid*>(rooms.m_grid.GetWx());
              ASSERT_NE(g, nullptr);
              EXPECT_EQ(g->GetCellValue(1, 3), gui::ToWx("事務室"));
            }),
            IDOK);
  EXPECT_EQ(rooms.m_bSimpleCalc, 1);

  CSimpleDlg simple;
  simple.m_dArea = 50;
  EXPECT_EQ(OpenAndClose(simple, "簡易負荷計算", IDOK), IDOK);
  EXPECT_DOUBLE_EQ(simple.m_SimpleData.m_dSkinLoad, 60.0);

  CTimePatternDlg pattern;
  EXPECT_EQ(OpenAndClose(pattern, "使用時間帯 (%)", IDOK,
                         [&] { ClickButton(pattern, CTimePatternDlg::IDC_PRESET_8A); }),
            IDOK);
  EXPECT_EQ(pattern.m_nPattern[9], 100);

  COrientDlg orient;
  EXPECT_EQ(OpenAndClose(orient, "", IDOK, [&] { orient.m_List.Choose(2); }), IDOK);
  EXPECT_EQ(orient.m_strOrient, "S");
}

TEST(InputDialogsWindow, TheEnvelopeAndLoadDialogsOpenAndClose) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CWallDlg walls;
  walls.m_nUnit = 1;
  EXPECT_EQ(OpenAndClose(walls, "壁のデータ", IDCANCEL), IDCANCEL);

  CGlassDlg glass;
  CGlassData g;
  g.m_strOrient = "S";
  g.m_strGf = "0.8";
  g.m_strWidth = "1.8";
  g.m_strHeight = "1.2";
  g.m_strType = "0";
  g.m_strD = g.m_strH1 = g.m_strH2 = g.m_strW1 = g.m_strW2 = "-";
  glass.m_arrGlassData.Add(g);
  glass.m_nGlassGrade = 3;
  EXPECT_EQ(OpenAndClose(glass, "窓などのデータ", IDOK, [&] {
              EXPECT_TRUE(Screenshot(glass, "window-dialog.png"));
            }),
            IDOK);
  EXPECT_EQ(glass.m_nGlassGrade, 3);
  EXPECT_EQ(glass.m_arrGlassData.GetSize(), 1);

  COtherDlg other;
  other.m_dArea = 100;
  other.m_dRoomTemp = 26;
  EXPECT_EQ(OpenAndClose(other, "その他の負荷 (Lighting, People, Machine etc.)", IDOK), IDOK);
  EXPECT_EQ(other.m_OtherData.m_nActivity, 0);

  CInfiltDlg infilt;
  infilt.m_dArea = 100;
  infilt.m_dHeight = 3;
  EXPECT_EQ(OpenAndClose(infilt, "隙間風計算", IDOK, [&] {
              infilt.ClickButton(CInfiltDlg::IDC_HEATING);  // a radio button
              infilt.m_KindCombo.Choose(1);
            }),
            IDOK);
  EXPECT_DOUBLE_EQ(infilt.m_dInfiltration, 300.0);
}

TEST(InputDialogsWindow, TheHumidityAndSelectionDialogsOpenAndClose) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
  CRHFileDlg humidity;
  EXPECT_EQ(OpenAndClose(humidity, "Making RHData File", IDCANCEL), IDCANCEL);

  CAutoCalEqDlg options;
  CResultData r;
  r.m_nStatus = 1;
  r.m_strFloor = "1";
  r.m_strRoom = "事務室";
  options.m_arrResult.Add(r);
  EXPECT_EQ(OpenAndClose(options, "空調機の自動選定", IDOK), IDOK);

  CInletAir_Dlg inlet;
  inlet.m_dPressure = 1013.25;
  inlet.m_dRoomDb = 26;
  inlet.m_dRoomRh = 50;
  inlet.m_dShf = 0.8;
  EXPECT_EQ(OpenAndClose(inlet, "外調機の設定", IDOK, [&] { ClickButton(inlet, CInletAir_Dlg::IDC_CALC); }), IDOK);
  EXPECT_LT(inlet.m_dSupplyDb, 26.0);
}

// The usage pattern shows 100 % whole in every hour's cell and in the edit box over it, and the
// grid shows all 24 hours.
TEST(InputDialogsWindow, TheUsagePatternShowsAHundredWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CTimePatternDlg pattern;
  for (int& p : pattern.m_nPattern) p = 100;
  EXPECT_EQ(OpenAndClose(pattern, "使用時間帯 (%)", IDOK, [&] {
              auto* g = dynamic_cast<wxGrid*>(pattern.m_grid.GetWx());
              auto* edit = dynamic_cast<wxTextCtrl*>(pattern.m_edit.GetWx());
              ASSERT_NE(g, nullptr);
              ASSERT_NE(edit, nullptr);
              gui::ProcessPendingEvents();
              EXPECT_EQ(edit->GetValue(), wxString("100"));
              const int text = g->GetTextExtent("100").x;
              for (int c = 0; c < 24; ++c) EXPECT_GE(g->GetColSize(c), text + 6) << c;
              EXPECT_GE(edit->GetSize().x, edit->GetSizeFromTextSize(edit->GetTextExtent("100").x).x);
              // The last hour is inside the grid's window, not cut at its edge.
              EXPECT_LE(g->CellToRect(1, 23).GetRight(), g->GetClientSize().x);
              EXPECT_TRUE(Screenshot(pattern, "usage-pattern.png", 300));
            }),
            IDOK);
}

// The unit selection's room list shows a floor whole beside the item's picture, and its
// pressure box the whole number.
TEST(InputDialogsWindow, TheSelectionOptionsShowTheWholeFloorAndPressure) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CAutoCalEqDlg options;
  CResultData r;
  r.m_nStatus = 1;
  r.m_strFloor = "1F";
  r.m_strRoom = "事務室";
  options.m_arrResult.Add(r);
  options.m_dPressure = 1013.25;
  EXPECT_EQ(OpenAndClose(options, "空調機の自動選定", IDOK, [&] {
              auto* list = dynamic_cast<wxListCtrl*>(options.GetDlgItem(CAutoCalEqDlg::IDC_ROOM_LIST)->GetWx());
              ASSERT_NE(list, nullptr);
              ASSERT_EQ(list->GetItemCount(), 1);
              EXPECT_EQ(list->GetItemText(0, 0), wxString("1F"));
              // The picture (16 pixels and its gap) and the measured text fit in the column.
              EXPECT_GE(list->GetColumnWidth(0), 16 + 4 + list->GetTextExtent("1F").x + 8);
              // The pressure box shows the standard pressure whole, inside its frame.
              auto* pressure = dynamic_cast<wxTextCtrl*>(options.GetDlgItem(CAutoCalEqDlg::IDC_PRESSURE)->GetWx());
              ASSERT_NE(pressure, nullptr);
              EXPECT_EQ(pressure->GetValue(), wxString("1013.25"));
              EXPECT_GE(pressure->GetSize().x, pressure->GetSizeFromTextSize(pressure->GetTextExtent("1013.25").x).x);
            }),
            IDOK);
}

}  // namespace
