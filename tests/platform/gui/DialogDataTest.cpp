// Dialog data exchange without a window: values to controls, checks with the standard messages,
// OK, Cancel and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataExchange.h"
#include "DialogLayout.h"
#include "ScriptedPorts.h"

namespace {

// A dialog with template id 200 whose fields cover each exchange kind: int, double, string and
// UINT edits, a radio pair and a check box. Its constructor routes EN_CHANGE of the name box,
// 1003, to OnChangeName.
class RangeDlg : public CDialog {
public:
  RangeDlg() : CDialog(200) { OnCommand(1003, EN_CHANGE, &RangeDlg::OnChangeName); }
  int m_n = 5;
  double m_x = 1.5;
  CString m_name = "部屋";
  UINT m_zone = 3;
  // An index within the radio group that starts at 1010, so 1 selects 1011, as the initial
  // exchange shows.
  int m_kind = 1;
  int m_flag = 0;
  // Counts EN_CHANGE from box 1003; setting its text from code counts as well.
  int m_nameChanges = 0;
  // While true, PreTranslateMessage swallows the Up key.
  bool m_consumeUp = true;

protected:
  // The four labelled edits sit in one form between BeginForm and End; each id here must match one
  // that DoDataExchange exchanges.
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
  // Each DDV checks the value its DDX just read, and the exchange runs top down and stops at the
  // first failure, so a bad value in an edit leaves the later radio and check members untouched.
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
  // Nonzero marks the message as handled, so SendKey reports it consumed; every other key passes
  // on.
  BOOL PreTranslateMessage(MSG* msg) override {
    return m_consumeUp && msg->message == WM_KEYDOWN && msg->wParam == VK_UP;
  }
  void OnChangeName() { ++m_nameChanges; }
};

// OnInitDialog runs the exchange from members to controls; m_kind of 1 checks the second radio,
// 1011, not 1010.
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

// One refused entry: the box, the text typed into it and the message expected.
struct BadInput {
  int id;
  const char* typed;
  const char* message;
  const char* kept;  // the box's text after the refusal: a number box keeps its former value
};

class DialogCheck : public ::testing::TestWithParam<BadInput> {};

// Types bad text, ticks 1012 and presses OK. The exchange stops at the failed box, shows the
// message, leaves the dialog open, focuses that box and selects its whole text, from 0 to the
// length of what it keeps; for "5" that is 0 to 1.
TEST_P(DialogCheck, FailedCheckShowsTheStandardMessageAndKeepsTheDialogOpen) {
  const BadInput& in = GetParam();
  RangeDlg dlg;
  dlg.OnInitDialog();
  dlg.SetDlgItemText(in.id, in.typed);
  // Ticking the check before OK shows that the exchange never reached DDX_Check, since m_flag
  // stays 0.
  dlg.ClickButton(1012);
  ScriptedMessageBox box;
  box.Expect(in.message, IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.FocusedId(), in.id);
  int from = -1, to = -1;
  static_cast<CEdit*>(dlg.GetDlgItem(in.id))->GetSel(from, to);
  EXPECT_EQ(dlg.GetDlgItemText(in.id), in.kept);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, CString(in.kept).GetLength());
  EXPECT_EQ(dlg.m_flag, 0);  // the exchange stopped at the failed field
  // The members keep the values they had.
  EXPECT_EQ(dlg.m_n, 5);
  EXPECT_DOUBLE_EQ(dlg.m_x, 1.5);
  EXPECT_EQ(dlg.m_zone, 3u);
}

// "1e308" is a finite double, so it fails the range check, while "1e309" overflows and counts as
// no number. The 40-digit value is finite too, about 1.2e39, so it is out of range rather than
// unreadable. The character limit counts bytes: the nine characters taken in
// OkStoresTheValuesAndEnds make 18, these ten exceed it, and a text box keeps what was typed. For
// the UINT box "-1" gets the positive-integer message, not the range one.
INSTANTIATE_TEST_SUITE_P(
    Standard, DialogCheck,
    ::testing::Values(BadInput{1001, "13", "1 から 12 までの整数を入力してください。", "5"},
                      BadInput{1001, "0", "1 から 12 までの整数を入力してください。", "5"},
                      BadInput{1001, "1x", "整数を入力してください。", "5"},
                      BadInput{1001, "", "整数を入力してください。", "5"},
                      BadInput{1001, "99999999999999999999", "整数を入力してください。", "5"},
                      BadInput{1001, "1e1", "整数を入力してください。", "5"},
                      BadInput{1002, "99.6", "0.1 から 99.5 までの数値を入力してください。", "1.5"},
                      BadInput{1002, "abc", "数値を入力してください。", "1.5"},
                      // Only a finite decimal number: what the C library reads besides is refused.
                      BadInput{1002, "nan", "数値を入力してください。", "1.5"},
                      BadInput{1002, "-inf", "数値を入力してください。", "1.5"},
                      BadInput{1002, "0x10", "数値を入力してください。", "1.5"},
                      BadInput{1002, "1e309", "数値を入力してください。", "1.5"},
                      BadInput{1002, "1e308", "0.1 から 99.5 までの数値を入力してください。", "1.5"},
                      BadInput{1002, "1234567890123456789012345678901234567890",
                               "0.1 から 99.5 までの数値を入力してください。", "1.5"},
                      BadInput{1003, "事務室（東側）会議室", "18 文字以内で入力してください。", "事務室（東側）会議室"},
                      BadInput{5100, "-1", "正の整数を入力してください。", "3"},
                      BadInput{5100, "11", "0 から 10 までの整数を入力してください。", "3"}));

// While the user types, a number not yet acceptable is passed over: no message, the member and
// the box as they are; the values taken are those acceptable.
TEST(DialogData, TypingPassesOverANumberNotYetAcceptable) {
  // In typing mode "1" is taken into m_n, but "-" is not yet a number, so m_x stays 1.5 and the
  // box keeps "-".
  RangeDlg dlg;
  dlg.OnInitDialog();
  ScriptedMessageBox box;  // expects nothing
  dlg.SetDlgItemText(1001, "1");
  dlg.SetDlgItemText(1002, "-");
  dlg.SetTyping(true);
  EXPECT_TRUE(dlg.UpdateData(TRUE));
  dlg.SetTyping(false);
  EXPECT_EQ(dlg.m_n, 1);
  EXPECT_DOUBLE_EQ(dlg.m_x, 1.5);
  EXPECT_EQ(dlg.GetDlgItemText(1002), "-");
  // "200" reads as a number but lies above 99.5; during typing it is passed over the same way,
  // with no message.
  dlg.SetDlgItemText(1002, "200");
  dlg.SetTyping(true);
  EXPECT_TRUE(dlg.UpdateData(TRUE));
  dlg.SetTyping(false);
  EXPECT_DOUBLE_EQ(dlg.m_x, 1.5);
  EXPECT_EQ(dlg.GetDlgItemText(1002), "200");
}

// A number held as the text its box shows, with thousands commas.
class NumberTextDlg : public CDialog {
public:
  // Template 201 with one edit, exchanged by DDX_Number within 0 to 5000.
  NumberTextDlg() : CDialog(201) {}
  CString m_text = "1,000";

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Edit(1001, 8);
    l.OkCancel();
  }
  // m_text holds the text rather than a number; on a refusal both member and box go back to
  // "1,000".
  void DoDataExchange(CDataExchange* pDX) override { DDX_Number(pDX, 1001, m_text, NumberRange{0, 5000}); }
};

// Taken text is stored plain, with commas dropped and spaces trimmed, so "2,500" becomes "2500"
// and " 12.5 " becomes "12.5"; "1e3" is kept as typed and an empty box is taken as empty. When
// taken, the box keeps the typed text.
TEST(DialogData, NumberTextIsTakenOnlyWithinItsRange) {
  const struct {
    const char* typed;
    const char* message;  // null: taken
    const char* plain;    // what the member holds when taken: what every later reading reads
  } cases[] = {{"2,500", nullptr, "2500"}, {" 12.5 ", nullptr, "12.5"}, {"", nullptr, ""}, {"5000", nullptr, "5000"},
               {"1e3", nullptr, "1e3"},
               // A comma only where it groups thousands: "1,0" is not ten, "0,5" not five.
               {"1,0", "数値を入力してください。"}, {"0,5", "数値を入力してください。"},
               {"1,2345", "数値を入力してください。"}, {",5", "数値を入力してください。"},
               {"-", "数値を入力してください。"}, {".", "数値を入力してください。"},
               {"5000.1", "0 から 5000 までの数値を入力してください。"},
               {"-0.5", "0 から 5000 までの数値を入力してください。"},
               {"1e308", "0 から 5000 までの数値を入力してください。"},
               {"nan", "数値を入力してください。"}, {"inf", "数値を入力してください。"},
               {"12abc", "数値を入力してください。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh dialog for each case, so no refusal carries into the next.
    NumberTextDlg dlg;
    dlg.OnInitDialog();
    ScriptedMessageBox box;
    // Taken cases expect no message.
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.SetDlgItemText(1001, c.typed);
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.IsEnded(), c.message == nullptr);
    EXPECT_EQ(dlg.m_text, c.message ? "1,000" : c.plain);
    EXPECT_EQ(dlg.GetDlgItemText(1001), c.message ? "1,000" : c.typed);
  }
}

// The limits are inclusive: 12, 0.1 and 0 sit on the bounds and are taken, and " 12 " is taken
// despite its spaces. Clicking 1010 moves the radio off 1011, so m_kind becomes 0; the 18-byte
// name exactly meets DDV_MaxChars.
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

// Escape ends the dialog as IDCANCEL without reading the controls, so m_n keeps 5 though the box
// shows 7.
TEST(DialogData, CancelAndEscapeLeaveTheMembers) {
  RangeDlg dlg;
  dlg.OnInitDialog();
  dlg.SetDlgItemText(1001, "7");
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
  EXPECT_EQ(dlg.m_n, 5);
}

// Up is swallowed by PreTranslateMessage, so SendKey returns true; Left is not handled and returns
// false. Enter presses OK, which runs the exchange and takes 8.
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
  // SetModalRunner replaces how DoModal runs a dialog and returns the runner in use, which is put
  // back at the end. This runner plays the user: it initialises, types 9 and presses OK.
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

// DDX_Control makes m_edit the control for 1003, so GetDlgItem returns the member; it runs before
// the base exchange, so the name text then goes into m_edit.
TEST(DialogData, ControlMemberTakesOverTheDeclaredControl) {
  struct BoundDlg : RangeDlg {
    CEdit m_edit;
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Control(pDX, 1003, m_edit);
      RangeDlg::DoDataExchange(pDX);
    }
  } dlg;
  // Text set before OnInitDialog is replaced by m_name in the initial exchange.
  dlg.SetDlgItemText(1003, "前");
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetDlgItem(1003), &dlg.m_edit);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "部屋");
  dlg.m_edit.SetWindowText("後");
  // OK reads back the text that was set through the member.
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.m_name, "後");
}

// Choose picks an item as a user would: it sends CBN_SELCHANGE and then CBN_SELENDOK, in that
// order, and leaves the selection at the chosen index.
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
