// The component picker's list and the layer dialog's part picture used as a user does, through
// real clicks and the events of the real controls; the layer dialog kept open without its name.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include "CThermalTransDlg.h"
#include "CTypeDlg.h"
#include "CWallCompDlg.h"
#include "ComponentFile.h"
#include "Folders.h"
#include "LayerCalc.h"
#include "ProgramSteps.h"
#include "OrvanetPictures.h"
#include "Pictures.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

#define REQUIRE_DISPLAY() \
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display"

struct Picker : CTypeDlg {
  Picker() {
    const char* const comps[3][3] = {{"W1", "普通コンクリート150", "3.1900"},
                                     {"OW9", "RC150 外壁", "3.1897"},
                                     {"R2", "屋根ALC100", "0.9000"}};
    for (const auto& c : comps) {
      CWallCompData d;
      d.m_strCode = c[0];
      d.m_strName = c[1];
      d.m_strU = c[2];
      m_WallCompArray.Add(d);
    }
  }
  wxListCtrl* List() { return dynamic_cast<wxListCtrl*>(m_List.GetWx()); }
  wxPoint RowCentre(int item) {
    wxRect row;
    List()->GetItemRect(item, row);
    return wxPoint(row.x + 30, row.y + row.height / 2);
  }
};

TEST(WallCompEvents, PickerListsByCodeAndARealDoubleClickReturnsTheCode) {
  REQUIRE_DISPLAY();
  Picker dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    wxListCtrl* l = dlg.List();
    if (!l) {
      ADD_FAILURE() << "the picker shows no list control";
      return dlg.EndDialog(IDCANCEL);
    }
    EXPECT_TRUE(l->InReportView());
    ASSERT_EQ(l->GetColumnCount(), 3);
    ASSERT_EQ(l->GetItemCount(), 3);
    const char* const codes[3] = {"OW9", "R2", "W1"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l->GetItemText(i, 0), gui::ToWx(codes[i]));
    EXPECT_EQ(l->GetItemText(2, 2), "3.190");
    wxUIActionSimulator sim;
    sim.MouseMove(l->ClientToScreen(dlg.RowCentre(1)));
    gui::WaitForWindows(60);
    sim.MouseDblClick();
    gui::WaitForWindows(200);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strCode, "R2");
  EXPECT_EQ(dlg.m_nSelect, 2);
}

TEST(WallCompEvents, PickerTakesTheClickedRowOnOkAndAsksWithoutOne) {
  REQUIRE_DISPLAY();
  Picker dlg;
  ScriptedMessageBox box;
  box.Expect("タイプを選定してください　！", IDOK, MB_ICONEXCLAMATION);
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    wxListCtrl* l = dlg.List();
    if (!l) {
      ADD_FAILURE() << "the picker shows no list control";
      return dlg.EndDialog(IDCANCEL);
    }
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_FALSE(dlg.IsEnded());
    RealClick(l, dlg.RowCentre(0));
    EXPECT_EQ(dlg.m_nSelect, 1);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strCode, "OW9");
}

// The picture control shows resource id, pixel for pixel.
void ExpectPicture(CThermalTransDlg& dlg, UINT id) {
  auto* p = dynamic_cast<wxStaticBitmap*>(dlg.m_staticPicture.GetWx());
  ASSERT_NE(p, nullptr) << "the part's picture is a picture control";
  CBitmap expected;
  ASSERT_TRUE(expected.LoadBitmap(id)) << "bitmap " << id << " is a resource of the program";
  const wxImage shown = p->GetBitmap().ConvertToImage();
  const platform::Bitmap& b = expected.GetPicture();
  ASSERT_EQ(shown.GetWidth(), b.width);
  ASSERT_EQ(shown.GetHeight(), b.height);
  int differing = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const BYTE* px = b.Row(y) + x * 3;
      if (shown.GetRed(x, y) != px[2] || shown.GetGreen(x, y) != px[1] || shown.GetBlue(x, y) != px[0]) ++differing;
    }
  EXPECT_EQ(differing, 0) << id;
}

TEST(WallCompEvents, LayerDialogShowsThePictureOfThePartPicked) {
  REQUIRE_DISPLAY();
  CThermalTransDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    ExpectPicture(dlg, IDB_PART_WALL);
    EXPECT_TRUE(Screenshot(dlg, "layer-calculation-wall.png"));
    const struct { int part; UINT picture; double first; } parts[] = {
        {2, IDB_PART_ROOF, 20.0}, {1, IDB_PART_FLOOR, 5.88}, {3, IDB_PART_FLOOR, 15.0}, {0, IDB_PART_WALL, 15.0}};
    for (const auto& p : parts) {
      PickItem(dlg.m_comboPart, p.part);
      EXPECT_DOUBLE_EQ(dlg.m_dFirst, p.first);
      ExpectPicture(dlg, p.picture);
    }
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
}

// The layers of a new component are calculated once: a missing or taken code is refused and
// mended in the code cell, and the layers stay to be stored with the mended code.
TEST(WallCompEvents, ARefusedCodeKeepsTheCalculatedLayers) {
  REQUIRE_DISPLAY();
  TempFolder temp;
  const CString file = temp.File("Component Data.cmp");
  {
    CWallCompArray list;
    CWallCompData c;
    c.m_strCode = "W1";
    c.m_strName = "普通コンクリート150";
    c.m_strU = "3.1898";
    list.Add(c);
    CStdioFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    wallcomp::WriteComponents(f, list);
  }
  CWallCompDlg dlg;
  dlg.m_strDataFolder = temp.Path();
  int calculations = 0;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    program_steps::WhenOpen<CThermalTransDlg>::Run([&](CThermalTransDlg& calc) {
      ++calculations;
      calc.m_comboMaterial[1].Choose(2);
      calc.m_editThick.Type("150");
      ClickButton(calc, CThermalTransDlg::IDC_INSERT);
      ClickButton(calc, CThermalTransDlg::IDC_CALC);
      calc.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "RC150");
      RealClick(calc.GetDlgItem(IDOK)->GetWx());
    });
    RealClick(dlg.GetDlgItem(CWallCompDlg::IDC_THERMAL_TRANS)->GetWx());
    gui::WaitForWindows(300);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetCellValue(2, 2), "RC150");
    ScriptedMessageBox box;  // any other message fails the test
    box.Expect("コード名が重複、若しくは入力されていません。", IDOK, MB_ICONEXCLAMATION);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    FocusWindow(dlg.m_edit.GetWx());
    RealType("w1");
    box.Expect("コード名が重複、若しくは入力されていません。", IDOK, MB_ICONEXCLAMATION);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(g->GetCellValue(2, 2), "RC150") << "the layers' row stays";
    FocusWindow(dlg.m_edit.GetWx());
    dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx())->SelectAll();
    RealType("w8");
    ScriptedFileDialog files;
    files.Answer(IDOK, file);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(calculations, 1);
  CWallCompArray stored;
  CStdioFile f;
  ASSERT_TRUE(f.Open(file, CFile::modeRead | CFile::typeText));
  wallcomp::ReadComponents(f, stored);
  ASSERT_EQ(stored.GetSize(), 2);
  EXPECT_EQ(stored[1].m_strCode, "W8");
  EXPECT_NEAR(stored[1].m_dFactor[0], 0.0117, 5e-4);
}

// The wall dialog takes a type code of up to four characters: a fifth key typed into the new
// code is refused with what a code may be, and the code cell is empty again to be typed anew.
TEST(WallCompEvents, AFiveCharacterCodeIsRefusedAsItIsTyped) {
  REQUIRE_DISPLAY();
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
  ScriptedMessageBox box;  // any other message fails the test
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    const int row = dlg.FirstEmptyRow();
    FocusWindow(dlg.m_edit.GetWx());
    box.Expect("コードは半角 4 文字以内で、空白とカンマを含めずに入力してください。", IDOK, MB_ICONEXCLAMATION);
    RealType("ow123");
    EXPECT_EQ(box.Remaining(), 0) << "a fifth character was taken";
    EXPECT_EQ(g->GetCellValue(row, 1), "");
    RealType("ow12");
    EXPECT_EQ(g->GetCellValue(row, 1), "OW12");
    EXPECT_TRUE(Screenshot(dlg, "component-code-typed.png", 300));
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
}

// A component is registered with the U of its own layers and part: a part picked after Calc
// calculates again, so a roof is never stored with a wall's U beside the roof's factors.
TEST(WallCompEvents, APartPickedAfterCalcRegistersThatPartsU) {
  REQUIRE_DISPLAY();
  TempFolder temp;
  const CString file = temp.File("Component Data.cmp");
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  }
  CWallCompDlg dlg;
  dlg.m_strDataFolder = temp.Path();
  CString shownAfterPick;
  CWallComposition roof;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    program_steps::WhenOpen<CThermalTransDlg>::Run([&](CThermalTransDlg& calc) {
      calc.m_comboMaterial[1].Choose(2);
      calc.m_editThick.Type("150");
      ClickButton(calc, CThermalTransDlg::IDC_INSERT);
      ClickButton(calc, CThermalTransDlg::IDC_CALC);
      PickItem(calc.m_comboPart, 2);  // 屋根, without pressing 計算 again
      shownAfterPick = calc.m_staticU.GetWindowText();
      roof = wallcomp::BuildComposition(calc.m_TransArray, 20.0, 5.27);
      calc.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "RC150 屋根");
      RealClick(calc.GetDlgItem(IDOK)->GetWx());
    });
    RealClick(dlg.GetDlgItem(CWallCompDlg::IDC_THERMAL_TRANS)->GetWx());
    gui::WaitForWindows(300);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetCellValue(1, 3), "   2.889");
    FocusWindow(dlg.m_edit.GetWx());
    RealType("r1");
    ScriptedFileDialog files;
    files.Answer(IDOK, file);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(shownAfterPick, CString("   2.889"));
  CWallCompArray stored;
  CStdioFile f;
  ASSERT_TRUE(f.Open(file, CFile::modeRead | CFile::typeText));
  wallcomp::ReadComponents(f, stored);
  ASSERT_EQ(stored.GetSize(), 1);
  EXPECT_EQ(stored[0].m_strCode, "R1");
  // 1 / (1/20 + 0.15/1.41 + 1/5.27), not the wall's 3.1898.
  EXPECT_EQ(stored[0].m_strU, CString("2.8890"));
  for (int j = 0; j < 24; ++j) EXPECT_NEAR(stored[0].m_dFactor[j], roof.m_dFactor[j], 5e-4) << j;
}

// A component whose U is no number is not listed without a word: the registry names the file,
// the line and the value it did not take.
TEST(WallCompEvents, TheRegistryNamesAComponentLineItDidNotTake) {
  REQUIRE_DISPLAY();
  TempFolder temp;
  const CString file = temp.File("Component Data.cmp");
  {
    CWallCompArray list;
    for (int i = 1; i <= 16; ++i) {
      CWallCompData c;
      c.m_strCode.Format("W%d", i);
      c.m_strName = "普通コンクリート150";
      c.m_strU = i == 7 ? "nan" : "3.1898";
      c.m_dFactor[0] = 1.0;
      list.Add(c);
    }
    CStdioFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    wallcomp::WriteComponents(f, list);
  }
  ScriptedMessageBox box;  // any other message fails the test
  box.Expect("「" + file + "」の次の行は読めないため、部材の一覧に取り込みませんでした。\n7 行目: U値「nan」が読めません。",
             IDOK, MB_OK | MB_ICONEXCLAMATION);
  CWallCompDlg dlg;
  dlg.m_strDataFolder = temp.Path();
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    EXPECT_EQ(box.Remaining(), 0);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetCellValue(6, 1), "W6");
    EXPECT_EQ(g->GetCellValue(7, 1), "W8");
    EXPECT_EQ(g->GetCellValue(15, 1), "W16");
    EXPECT_TRUE(Screenshot(dlg, "component-registry-left-out.png"));
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 15);
}

// Without its name the registry would drop the calculated layers: OK asks for the name and the
// dialog stays, whatever blanks were typed.
TEST(WallCompEvents, LayerCalculationRefusesOkWithoutItsName) {
  REQUIRE_DISPLAY();
  CThermalTransDlg dlg;
  ScriptedMessageBox box;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    dlg.m_comboMaterial[1].Choose(2);
    dlg.m_editThick.Type("150");
    ClickButton(dlg, CThermalTransDlg::IDC_INSERT);
    ClickButton(dlg, CThermalTransDlg::IDC_CALC);
    wxWindow* name = dlg.GetDlgItem(CThermalTransDlg::IDC_COMPOSITION)->GetWx();
    for (const char* blank : {"", "   ", "　", " 　\t"}) {
      SCOPED_TRACE(std::string("name [") + gui::ToWx(blank).utf8_string() + "]");
      dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, blank);
      box.Expect("「組合せ材料の概要」を入力してください。", IDOK, MB_ICONEXCLAMATION);
      ClickButton(dlg, IDOK);
      EXPECT_EQ(box.Remaining(), 0);
      EXPECT_FALSE(dlg.IsEnded());
      EXPECT_TRUE(dlg.GetWxDialog()->IsShown());
      EXPECT_EQ(wxWindow::FindFocus(), name);
      EXPECT_EQ(dlg.m_TransArray.GetSize(), 1);
    }
    dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "");
    FocusWindow(name);
    RealType("RC150");
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strComposition, "RC150");
  EXPECT_EQ(dlg.m_Composition.m_Layers.GetSize(), 3);
}

}  // namespace
