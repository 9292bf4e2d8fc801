// Dialog data exchange without a window: values to controls, checks with the standard messages,
// OK, Cancel and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataExchange.h"
#include "DialogLayout.h"
#include "ScriptedPorts.h"

namespace {

class RangeDlg : public CDialog {
public:
  RangeDlg() : CDialog(200) { OnCommand(1003, EN_CHANGE, &RangeDlg::OnChangeName); }
  int m_n = 5;
  double m_x = 1.5;
  CString m_name = "部屋";
  UINT m_zone = 3;
  int m_kind = 1;
  int m_flag = 0;
  int m_nameChanges = 0;
  bool m_consumeUp = true;

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption("範囲の確認");
    l.BeginForm();
    l.Label("月");
    l.Edit(1001, 4);
    l.Label("値");
    l.Edit(1002, 8);
    l.Label("名前");
    l.Edit(1003, 18);
    l.Label("ゾーン");
    l.Edit(5100, 4);  // inside wxWidgets' reserved range
    l.End();
    l.Radio(1010, "kcal", true);
    l.Radio(1011, "SI");
    l.Check(1012, "詳細");
    l.OkCancel();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 1001, m_n);
    DDV_MinMaxInt(pDX, m_n, 1, 12);
    DDX_Text(pDX, 1002, m_x);
    DDV_MinMaxDouble(pDX, m_x, 0.1, 99.5);
    DDX_Text(pDX, 1003, m_name);
    DDV_MaxChars(pDX, m_name, 18);
    DDX_Text(pDX, 5100, m_zone);
    DDV_MinMaxUInt(pDX, m_zone, 0, 10);
    DDX_Radio(pDX, 1010, m_kind);
    DDX_Check(pDX, 1012, m_flag);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    return m_consumeUp && msg->message == WM_KEYDOWN && msg->wParam == VK_UP;
  }
  void OnChangeName() { ++m_nameChanges; }
};

TEST(DialogData, InitialExchangeFillsTheControls) {
  RangeDlg dlg;
  EXPECT_TRUE(dlg.OnInitDialog());
  EXPECT_EQ(dlg.GetDlgItemText(1001), "5");
  EXPECT_EQ(dlg.GetDlgItemText(1002), "1.5");
  EXPECT_EQ(dlg.GetDlgItemText(1003), "部屋");
  EXPECT_EQ(dlg.GetDlgItemText(5100), "3");
  EXPECT_EQ(dlg.IsDlgButtonChecked(1011), 1u);
  EXPECT_EQ(dlg.IsDlgButtonChecked(1010), 0u);
  EXPECT_EQ(dlg.GetWindowText(), "範囲の確認");
  EXPECT_EQ(dlg.m_nameChanges, 1);  // setting an edit's text notifies, as typing does
}

struct BadInput {
  int id;
  const char* typed;
  const char* message;
};

class DialogCheck : public ::testing::TestWithParam<BadInput> {};

TEST_P(DialogCheck, FailedCheckShowsTheStandardMessageAndKeepsTheDialogOpen) {
  const BadInput& in = GetParam();
  RangeDlg dlg;
  dlg.OnInitDialog();
  dlg.SetDlgItemText(in.id, in.typed);
  dlg.ClickButton(1012);
  ScriptedMessageBox box;
  box.Expect(in.message, IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.FocusedId(), in.id);
  int from = -1, to = -1;
  static_cast<CEdit*>(dlg.GetDlgItem(in.id))->GetSel(from, to);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, CString(in.typed).GetLength());
  EXPECT_EQ(dlg.m_flag, 0);  // the exchange stopped at the failed field
}

INSTANTIATE_TEST_SUITE_P(
    Standard, DialogCheck,
    ::testing::Values(BadInput{1001, "13", "1 から 12 までの整数を入力してください。"},
                      BadInput{1001, "0", "1 から 12 までの整数を入力してください。"},
                      BadInput{1001, "1x", "整数を入力してください。"},
                      BadInput{1001, "", "整数を入力してください。"},
                      BadInput{1002, "99.6", "0.1 から 99.5 までの数値を入力してください。"},
                      BadInput{1002, "abc", "数値を入力してください。"},
                      BadInput{1003, "事務室（東側）会議室", "18 文字以内で入力してください。"},
                      BadInput{5100, "-1", "正の整数を入力してください。"},
                      BadInput{5100, "11", "0 から 10 までの整数を入力してください。"}));

TEST(DialogData, OkStoresTheValuesAndEnds) {
  RangeDlg dlg;
  dlg.OnInitDialog();
  dlg.SetDlgItemText(1001, " 12 ");
  dlg.SetDlgItemText(1002, "0.1");
  dlg.SetDlgItemText(1003, "事務室（東側）会");  // 18 bytes
  dlg.SetDlgItemText(5100, "0");
  dlg.ClickButton(1010);
  dlg.ClickButton(1012);
  dlg.ClickButton(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_n, 12);
  EXPECT_DOUBLE_EQ(dlg.m_x, 0.1);
  EXPECT_EQ(dlg.m_name, "事務室（東側）会");
  EXPECT_EQ(dlg.m_zone, 0u);
  EXPECT_EQ(dlg.m_kind, 0);
  EXPECT_EQ(dlg.m_flag, 1);
  EXPECT_EQ(dlg.IsDlgButtonChecked(1011), 0u);
}

TEST(DialogData, CancelAndEscapeLeaveTheMembers) {
  RangeDlg dlg;
  dlg.OnInitDialog();
  dlg.SetDlgItemText(1001, "7");
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
  EXPECT_EQ(dlg.m_n, 5);
}

TEST(DialogData, EnterPressesTheDefaultButtonUnlessPreTranslateConsumesIt) {
  RangeDlg dlg;
  dlg.OnInitDialog();
  EXPECT_TRUE(dlg.SendKey(VK_UP));
  EXPECT_FALSE(dlg.SendKey(VK_LEFT));
  EXPECT_FALSE(dlg.IsEnded());
  dlg.SetDlgItemText(1001, "8");
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_n, 8);
}

TEST(DialogData, DoModalGoesThroughTheModalRunner) {
  auto previous = CDialog::SetModalRunner([](CDialog& d) -> INT_PTR {
    d.OnInitDialog();
    d.SetDlgItemText(1001, "9");
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  RangeDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_n, 9);
  CDialog::SetModalRunner(previous);
}

TEST(DialogData, ControlMemberTakesOverTheDeclaredControl) {
  struct BoundDlg : RangeDlg {
    CEdit m_edit;
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Control(pDX, 1003, m_edit);
      RangeDlg::DoDataExchange(pDX);
    }
  } dlg;
  dlg.SetDlgItemText(1003, "前");
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetDlgItem(1003), &dlg.m_edit);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "部屋");
  dlg.m_edit.SetWindowText("後");
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.m_name, "後");
}

TEST(DialogData, PickingAComboItemChangesThenConfirmsTheSelection) {
  struct ComboDlg : CDialog {
    ComboDlg() : CDialog(201) {
      OnCommand(1020, CBN_SELCHANGE, &ComboDlg::OnChange);
      OnCommand(1020, CBN_SELENDOK, &ComboDlg::OnConfirm);
    }
    std::vector<std::string> seen;
    void BuildControls(CDialogLayout& l) override {
      l.Combo(1020);
      l.OkCancel();
    }
    void OnChange() { seen.push_back("change"); }
    void OnConfirm() { seen.push_back("confirm"); }
  } dlg;
  dlg.OnInitDialog();
  auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(1020));
  ASSERT_NE(combo, nullptr);
  combo->AddString("東京");
  combo->AddString("大阪");
  combo->Choose(1);
  EXPECT_EQ(dlg.seen, (std::vector<std::string>{"change", "confirm"}));
  EXPECT_EQ(combo->GetCurSel(), 1);
}

}  // namespace
