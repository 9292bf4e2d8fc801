// The orientation picker without a window.
#include <gtest/gtest.h>

#include "COrientDlg.h"
#include "ScriptedPorts.h"

namespace {

TEST(OrientDlg, ListsTheCodesInThePickersOwnOrderWithNothingChosen) {
  COrientDlg dlg;
  EXPECT_TRUE(dlg.OnInitDialog());
  const char* codes[] = {"E", "SE", "S", "SW", "W", "NW", "N", "NE", "H"};
  ASSERT_EQ(dlg.m_List.GetCount(), 9);
  for (int i = 0; i < 9; ++i) {
    CString text;
    dlg.m_List.GetText(i, text);
    EXPECT_EQ(text, codes[i]);
  }
  EXPECT_EQ(dlg.m_List.GetCurSel(), -1);
}

TEST(OrientDlg, ADoubleClickReturnsTheCodeAtOnce) {
  COrientDlg dlg;
  dlg.OnInitDialog();
  dlg.m_List.Choose(5);
  dlg.SendCommand(COrientDlg::IDC_ORIENT_LIST, LBN_DBLCLK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_strOrient, "NW");
}

TEST(OrientDlg, OkWithoutAChoiceAsksForOneAndStaysOpen) {
  COrientDlg dlg;
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  box.Expect("方位を選定してください　！", IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_TRUE(dlg.m_strOrient.IsEmpty());
  dlg.m_List.Choose(8);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_strOrient, "H");
}

}  // namespace
