// Real windows (under Xvfb in CI; skipped without a display): a modal dialog's checks, a
// modeless progress dialog, the main frame with its splitter, and the print preview of a drawn
// page, with a screenshot of it in the build folder. Each test has a display of its own: a text
// selected in another program's window would take the edit's selection away.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include "DataExchange.h"
#include "DialogLayout.h"
#include "Folders.h"
#include "FrameWnd.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

#define REQUIRE_DISPLAY() \
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display"

class MonthDlg : public CDialog {
public:
  MonthDlg() : CDialog(129) {}
  int m_month = 4;

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption("運転期間");
    l.BeginForm();
    l.Label("開始月");
    l.Edit(1065, 4);
    l.End();
    l.OkCancel();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 1065, m_month);
    DDV_MinMaxInt(pDX, m_month, 1, 12);
  }
};

void Click(wxWindow* button) {
  wxCommandEvent e(wxEVT_BUTTON, button->GetId());
  e.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

CString BuildFile(const char* name) {
  return platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
}

TEST(Windows, ModalDialogStaysOpenOnARangeErrorAndClosesWhenMended) {
  REQUIRE_DISPLAY();
  MonthDlg dlg;
  ScriptedMessageBox box;
  box.Expect("この文字は入力できません。", IDOK, MB_ICONEXCLAMATION);
  box.Expect("1 から 12 までの整数を入力してください。", IDOK, MB_ICONEXCLAMATION);
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(1065)->GetWx());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetValue(), "4");
    // A character the programs cannot store is refused, and the text stays as it was.
    edit->SetValue(wxString::FromUTF8(u8"4😀"));
    gui::ProcessPendingEvents();
    EXPECT_EQ(edit->GetValue(), "4");
    EXPECT_EQ(dlg.GetDlgItemText(1065), "4");
    EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), gui::ToWx("運転期間"));
    edit->SetValue("13");
    Click(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_TRUE(dlg.GetWxDialog()->IsModal());
    // The box shows again the value it had, selected, so that what is typed next replaces it.
    EXPECT_EQ(edit->GetValue(), "4");
    EXPECT_EQ(edit->GetStringSelection(), "4");
    edit->SetValue("12");
    Click(dlg.GetDlgItem(IDOK)->GetWx());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_month, 12);
}

class ProgressDlg : public CDialog {
public:
  ProgressDlg() : CDialog(128) {}
  CProgressCtrl m_bar;

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption("負荷計算中！");
    l.Progress(1058, 30);
  }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1058, m_bar); }
};

TEST(Windows, ModelessProgressDialogShowsItsBarAndHides) {
  REQUIRE_DISPLAY();
  ProgressDlg dlg;
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(dlg.Create());
  EXPECT_NE(dlg.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dlg.GetWxDialog()->IsShown());
  dlg.ShowWindow(SW_SHOW);
  dlg.m_bar.SetRange(0, 12);
  dlg.m_bar.SetPos(5);
  gui::ProcessPendingEvents();
  auto* gauge = dynamic_cast<wxGauge*>(dlg.m_bar.GetWx());
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(dlg.GetWxDialog()->IsShown());
  EXPECT_EQ(gauge->GetRange(), 12);
  EXPECT_EQ(gauge->GetValue(), 5);
  dlg.ShowWindow(SW_HIDE);
  EXPECT_FALSE(dlg.GetWxDialog()->IsShown());
  dlg.DestroyWindow();
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

class PageView : public CScrollView {
public:
  std::vector<UINT> printedPages;
  void OnDraw(CDC* dc) override {
    CFont font;
    font.CreateFont(-280, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
    CFont* old = dc->SelectObject(&font);
    dc->TextOut(1440, -1440, "冷房負荷計算書");
    dc->SelectObject(old);
    dc->SetTextColor(RGB(0, 0, 255));
    dc->TextOut(1440, -2000, "合計 12,345 kcal/h");
    dc->MoveTo(1440, -2300);
    dc->LineTo(9000, -2300);
    dc->Ellipse(1440, -2600, 2880, -4040);
  }
  void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
    CView::OnPrepareDC(dc, info);
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1440, 1440);
    dc->SetViewportExt(dc->GetDeviceCaps(LOGPIXELSX), -dc->GetDeviceCaps(LOGPIXELSY));
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    info->SetMaxPage(2);
    printedPages.push_back(info->m_nCurPage);
    EXPECT_TRUE(dc->IsPrinting());
    EXPECT_LT(info->m_rectDraw.bottom, info->m_rectDraw.top);  // y upwards
    OnDraw(dc);
  }
};


TEST(Windows, FrameRoutesCommandsAndPreviewShowsTheDrawnPage) {
  REQUIRE_DISPLAY();
  class Doc : public CDocument {} doc;
  PageView left, right;
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create("Orvane", &doc, CSize(900, 600)));
  frame.AddMenu("ファイル(&F)", {MenuItem{57600, "新規作成(&N)\tCtrl+N", "新規にﾌｧｲﾙを作成"}, MenuItem{},
                                MenuItem{32021, "印字プレビュー(&V)", "印刷プレビューを行います"}});
  frame.AddToolButton(32021, "プレビュー", "プレビュー", "印刷プレビューを行います");
  CComboBox& units = frame.AddToolComboBox(109, 150);
  units.AddString("Kcal 単位");
  units.AddString("SI (kW) 単位");
  units.SetCurSel(1);
  frame.RealizeToolBar();
  frame.CreateStatusBar(4);
  frame.SetMessageText("ﾍﾙﾌﾟを表示するには [F1] を押してください。");
  ASSERT_TRUE(frame.CreateSplitter(left, right, 200));
  int unitChanges = 0;
  frame.OnCommand(109, [&] { ++unitChanges; });
  frame.OnCommand(32021, [&] { right.OnFilePrintPreview(); });
  doc.SetTitle("事務所ビル");
  EXPECT_EQ(frame.GetFrame()->GetTitle(), gui::ToWx("Orvane - 事務所ビル"));
  frame.GetFrame()->Show();
  gui::ProcessPendingEvents();
  EXPECT_EQ(right.GetDocument(), &doc);

  units.Choose(0);
  EXPECT_EQ(unitChanges, 1) << "the pick itself reaches the frame";
  EXPECT_TRUE(frame.RouteCommand(109));
  EXPECT_EQ(unitChanges, 2);
  EXPECT_TRUE(frame.RouteCommand(32021));
  gui::WaitForWindows(600);

  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  ASSERT_FALSE(right.printedPages.empty());
  EXPECT_EQ(right.printedPages.front(), 1u);
  EXPECT_TRUE(gui::SaveWindowImage(preview, BuildFile("print-preview.png")));
  preview->Close(true);
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

}  // namespace
