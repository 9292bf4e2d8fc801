// The wall calculator's dialogs in real windows (under Xvfb in CI): each opens, takes a little
// input through its controls and closes without error; screenshots go to the build folder.
// Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "CThermalTransDlg.h"
#include "CTypeDlg.h"
#include "CWallCompDlg.h"
#include "ComponentFile.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

TEST(WallCompWindow, LayerCalculationOpensCalculatesAndCloses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CThermalTransDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    dlg.m_comboMaterial[1].Choose(2);
    dlg.m_editThick.Type("150");
    ClickButton(dlg, CThermalTransDlg::IDC_INSERT);
    ClickButton(dlg, CThermalTransDlg::IDC_CALC);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetCellValue(1, 1), gui::ToWx("普通コンクリート"));
    EXPECT_EQ(g->GetCellValue(0, 1), gui::ToWx("材料名"));
    auto* u = dynamic_cast<wxStaticText*>(dlg.GetDlgItem(CThermalTransDlg::IDC_U_VALUE)->GetWx());
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetLabel(), gui::ToWx("   3.190"));
    dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "普通コンクリート150");
    gui::ProcessPendingEvents();
    EXPECT_TRUE(Screenshot(dlg, "layer-calculation.png"));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strComposition, "普通コンクリート150");
  EXPECT_NEAR(dlg.m_Composition.m_dFactor[0], 0.0117, 5e-5);
  EXPECT_EQ(dlg.GetWxDialog(), nullptr);
}

TEST(WallCompWindow, RegistryOpensWithTheFileAndCancels) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder temp;
  {
    CWallCompArray list;
    CWallCompData c;
    c.m_strCode = "W1";
    c.m_strName = "普通コンクリート150";
    c.m_strU = "3.1898";
    list.Add(c);
    CStdioFile f;
    ASSERT_TRUE(f.Open(temp.File("Component Data.cmp"), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    wallcomp::WriteComponents(f, list);
  }
  CWallCompDlg dlg;
  dlg.m_strDataFolder = temp.Path();
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetCellValue(1, 1), gui::ToWx("W1"));
    EXPECT_EQ(g->GetCellValue(1, 3), gui::ToWx("   3.190"));
    dlg.m_edit.Type("n1");
    gui::ProcessPendingEvents();
    EXPECT_EQ(g->GetCellValue(2, 1), gui::ToWx("N1"));
    EXPECT_TRUE(Screenshot(dlg, "component-registry.png"));
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 1);
}

TEST(WallCompWindow, PickerReturnsTheDoubleClickedCode) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CTypeDlg dlg;
  for (const char* code : {"W1", "R2"}) {
    CWallCompData c;
    c.m_strCode = code;
    c.m_strName = "普通コンクリート150";
    c.m_strU = "3.1898";
    dlg.m_WallCompArray.Add(c);
  }
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    auto* l = dynamic_cast<wxListCtrl*>(dlg.m_List.GetWx());
    if (!l) {
      ADD_FAILURE() << "the picker shows no list control";
      return dlg.EndDialog(IDCANCEL);
    }
    EXPECT_EQ(l->GetItemText(0, 0), gui::ToWx("R2"));
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    l->GetColumn(1, heading);
    EXPECT_EQ(heading.GetText(), gui::ToWx("組合せ材料"));
    EXPECT_TRUE(Screenshot(dlg, "component-picker.png"));
    // What the list reports for a double click on the second row.
    wxListEvent e(wxEVT_LIST_ITEM_ACTIVATED, l->GetId());
    e.SetEventObject(l);
    e.m_itemIndex = 1;
    l->GetEventHandler()->ProcessEvent(e);
    gui::ProcessPendingEvents();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strCode, "W1");
}

}  // namespace
