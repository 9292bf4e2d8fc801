// Each chart dialog's page of the chart's help book, and F1 opening it beside the program.
#include "CAirChangeDlg.h"
#include "CAutoEQCDlg.h"
#include "CAutoEQC_ResultDlg.h"
#include "CCalPointDlg.h"
#include "CCoilCapDlg.h"
#include "CDeltaDlg.h"
#include "CGeneralDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CHHDlg.h"
#include "CHeatDlg.h"
#include "CHyxDlg.h"
#include "CMixDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "CSlopCalDlg.h"
#include "ChartHelp.h"
#include "HelpViewerPage.h"
#include "ToolDlgTestSupport.h"
#include "WindowSystem.h"

namespace {

TEST(ChartHelp, EachDialogNamesItsPageOfTheChartsBook) {
  ToolChart c;
  CHyxChart* chart = &c.chart;
  const struct {
    CString page;
    const char* expected;
  } cases[] = {
      {CShfDlg(chart).HelpPage(), "SHFボタン.htm"},
      {CHeatDlg(chart).HelpPage(), "加熱.htm"},
      {CReHeaterDlg(chart).HelpPage(), "再熱が必要な時.htm"},
      {CHHDlg(chart).HelpPage(), "加湿機能.htm"},
      {CMixDlg(chart).HelpPage(), "MIX.htm"},
      {CSlopCalDlg(chart).HelpPage(), "スロープ.htm"},
      {CGeneralDlg(chart).HelpPage(), "calculator.htm"},
      {CCoilCapDlg(chart).HelpPage(), "熱容量の計算.htm"},
      {CDeltaDlg(chart).HelpPage(), "ポイントの差.htm"},
      {CCalPointDlg(chart).HelpPage(), "ポイント状態表示.htm"},
      {CAirChangeDlg(chart).HelpPage(), "換気回数.htm"},
      {CHyxDlg::kHelpPage, "index.htm"},
      {CGraphViewRangeDlg::kHelpPage, "表示範囲設定.htm"},
      {CAutoEQCDlg::kHelpPage, "空調機容量計算.htm"},
      {CAutoEQC_ResultDlg::kHelpPage, "afx_hidp_default.htm"},
  };
  for (const auto& x : cases) EXPECT_EQ(x.page, x.expected) << Printable(x.expected);
  EXPECT_EQ(ChartHelpPath("MIX.htm"), "Hyxview.chm::/MIX.htm");
}

TEST(ChartHelp, RequestFromAMenuIsHandledWithoutAMessage) {
  ScriptedMessageBox noMessages;
  ToolChart c;
  CMixDlg mix(&c.chart);
  CGraphViewRangeDlg range;
  HELPINFO menu;
  menu.iContextType = HELPINFO_MENUITEM;
  EXPECT_TRUE(mix.OnHelpInfo(&menu));
  EXPECT_TRUE(range.OnHelpInfo(&menu));
}

TEST(ChartHelp, F1OpensTheDialogsPageOfTheBookBesideTheProgram) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ScriptedMessageBox noMessages;
  ToolChart c;
  CShfDlg shf(&c.chart);
  Open(shf);
  EXPECT_TRUE(shf.SendKey(VK_F1));
  EXPECT_FALSE(shf.IsEnded());
  EXPECT_EQ(ShownHelpPage(), "shf.htm");
  CGraphViewRangeDlg range;
  Open(range);
  range.SendKey(VK_F1);
  EXPECT_EQ(ShownHelpPage(), "range.htm");
}

}  // namespace
