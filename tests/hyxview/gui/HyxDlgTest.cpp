// The chart dialog: its handlers without a window, then in a real window (under Xvfb).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <string>

#include "CFile.h"
#include "CHyxDlg.h"
#include "CHyxmathApp.h"
#include "Folders.h"
#include "HyxTexts.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "core/ChartTestSupport.h"

namespace {

// The shared office design without minimum loads.
CAutoCal Office() {
  // Copies the shared design and sets both minimum loads to zero. Every automatic run in this file
  // uses it, so the test and the name "Office" come from OfficeDesign.
  CAutoCal a = OfficeDesign();
  a.m_dMinSensible = 0;
  a.m_dMinLatent = 0;
  return a;
}

// A dialog made ready without a window, as its handlers see it.
struct HeadlessChart {
  // The dialog never gets a window. The handlers work on the controls that EnsureControls makes,
  // so it runs before OnInitDialog, which writes the starting pressure, system name and button
  // states into them.
  CHyxDlg dlg;
  explicit HeadlessChart(int autoMode = 0) {
    // This is set before OnInitDialog, because the starting states of IDC_AUTO and IDC_EQC follow
    // the mode. A design is loaded only for automatic mode.
    dlg.m_bAutoMode = autoMode;
    if (autoMode) dlg.m_AutoCal = Office();
    dlg.EnsureControls();
    dlg.OnInitDialog();
  }
  CString Text(int id) { return dlg.GetDlgItemText(id); }
  // The text goes in as keystrokes into the edit control. ASSERT_NE inside this void helper
  // returns from Type only, so the calling test carries on after a missing edit.
  void Type(int id, const char* text) {
    auto* e = dynamic_cast<CEdit*>(dlg.GetDlgItem(id));
    ASSERT_NE(e, nullptr);
    e->Type(text);
  }
};

// A freshly built dialog has template id 327, manual mode, unit 1, an empty automatic design and
// result, and no points. Unit 1 is the one whose enthalpy label reads KJ/kg when the dialog
// starts.
TEST(HyxDlg, PublicMembersAfterConstruction) {
  CHyxDlg dlg;
  EXPECT_EQ(dlg.GetTemplateId(), 327u);
  EXPECT_EQ(dlg.m_bAutoMode, 0);
  EXPECT_EQ(dlg.m_nUnit, 1);
  EXPECT_TRUE(dlg.m_AutoCal.m_strName.IsEmpty());
  EXPECT_EQ(dlg.m_AutoCal.m_dMaxSensible, 0);
  EXPECT_EQ(dlg.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_EQ(dlg.GetDataSize(), 0);
}

// The IDC_AUTO and IDC_EQC buttons are opposites: manual mode enables IDC_EQC and disables
// IDC_AUTO, and automatic mode does the reverse.
TEST(HyxDlg, StartShowsUnitRangeSystemAndButtons) {
  HeadlessChart manual;
  EXPECT_EQ(manual.Text(CHyxDlg::IDC_PRESSURE), "1013.25");
  EXPECT_EQ(manual.Text(CHyxDlg::IDC_SYSTEM), "System 1");
  EXPECT_EQ(manual.Text(CHyxDlg::IDC_HI_LABEL), "エンタルピ(KJ/kg)");
  EXPECT_FALSE(manual.dlg.GetDlgItem(CHyxDlg::IDC_AUTO)->IsWindowEnabled());
  EXPECT_TRUE(manual.dlg.GetDlgItem(CHyxDlg::IDC_EQC)->IsWindowEnabled());
  HeadlessChart automatic(1);
  EXPECT_TRUE(automatic.dlg.GetDlgItem(CHyxDlg::IDC_AUTO)->IsWindowEnabled());
  EXPECT_FALSE(automatic.dlg.GetDlgItem(CHyxDlg::IDC_EQC)->IsWindowEnabled());
}

// A return key sent with the focus on IDC_DB computes the point from DB 25 and RH 50, then
// rewrites that box as " 25.00". SendKey returns false when the dialog leaves the key to the
// control, so the letter is typed.
TEST(HyxDlg, EnterCalculatesAndTheYKeyAddsWhereNoTextBoxHasTheFocus) {
  HeadlessChart c;
  c.Type(CHyxDlg::IDC_DB, "25");
  c.Type(CHyxDlg::IDC_RH, "50");
  EXPECT_TRUE(c.dlg.SendKey(VK_RETURN, CHyxDlg::IDC_DB));
  EXPECT_EQ(c.Text(CHyxDlg::IDC_DB), " 25.00");
  // cal_DBRH gives Hi in Kcal/kg, which unit 0 shows as it is. Unit 1 multiplies it by
  // 4.18605157382981 and formats it as %9.5f, for example 50.0 becomes "209.30258".
  const _HYXMATH s = CHyxmathApp().cal_DBRH(25, 50, 1013.25);
  CString hi;
  hi.Format("%9.5f", s.Hi * 4.18605157382981);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_HI), hi);
  // In the name boxes the letter is typed; in a number box or on a button it adds the point.
  EXPECT_FALSE(c.dlg.SendKey('Y', CHyxDlg::IDC_POINT_NAME));
  EXPECT_FALSE(c.dlg.SendKey('N', CHyxDlg::IDC_SYSTEM));
  EXPECT_EQ(c.dlg.GetDataSize(), 0);
  // The 'Y' key adds the computed point: the data size goes from 0 to 1 and the dry-bulb box is
  // emptied for the next point.
  EXPECT_TRUE(c.dlg.SendKey('Y', CHyxDlg::IDC_DB));
  EXPECT_EQ(c.dlg.GetDataSize(), 1);
  EXPECT_TRUE(c.Text(CHyxDlg::IDC_DB).IsEmpty());
  // Escape is consumed (SendKey returns true) but does not end the dialog.
  EXPECT_TRUE(c.dlg.SendKey(VK_ESCAPE));
  EXPECT_FALSE(c.dlg.IsEnded());
}

// A pressure outside what air on earth has is refused with its range, the box shows the pressure
// it had, and no point is computed from it.
TEST(HyxDlg, ARefusedPressureComputesNoPoint) {
  // Two values lie on either side of 900..1300, one is huge and one is not a number. Only "nan"
  // gets the plain request for a number; the other three get the range message.
  for (const char* pressure : {"2000", "899", "1e308", "nan"}) {
    SCOPED_TRACE(pressure);
    HeadlessChart c;
    c.Type(CHyxDlg::IDC_DB, "25");
    c.Type(CHyxDlg::IDC_RH, "50");
    c.Type(CHyxDlg::IDC_PRESSURE, pressure);
    ScriptedMessageBox box;
    box.Expect(std::string(pressure) == "nan" ? "数値を入力してください。"
                                               : "900 から 1300 までの数値を入力してください。");
    c.dlg.ClickButton(CHyxDlg::IDC_CAL);
    // Remaining() of 0 means the one expected message was shown.
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(c.Text(CHyxDlg::IDC_PRESSURE), "1013.25");
    // "25" is still the raw typed text. A computed point would have rewritten it as " 25.00".
    EXPECT_EQ(c.Text(CHyxDlg::IDC_DB), "25") << "a point was computed";
    EXPECT_TRUE(c.Text(CHyxDlg::IDC_WB).IsEmpty()) << "a point was computed";
  }
}

// A value the point entry refuses is told once, naming its box and its range in the unit shown;
// no point is computed (no figure of the failure reaches a box) and none is added on Yes.
TEST(HyxDlg, ARefusedPointValueComputesNoPoint) {
  // Each range message has na and a newline in front of it. The pair case alone gets the
  // dispatcher's text, with no newline.
  const CString na = "Not Available Function !\n";
  const struct {
    int box;
    const char* typed;
    int partner;
    CString message;
  } cases[] = {
      {CHyxDlg::IDC_DB, "nan", CHyxDlg::IDC_RH, na + "乾球温度 は -50 ～ 100 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_DB, "25abc", CHyxDlg::IDC_RH, na + "乾球温度 は -50 ～ 100 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_WB, "1e308", CHyxDlg::IDC_DB, na + "湿球温度 は -50 ～ 100 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_RH, "101", CHyxDlg::IDC_DB, na + "相対湿度 は 0 ～ 100 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_DP, "-50.5", CHyxDlg::IDC_DB, na + "露点温度 は -50 ～ 100 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_HI, "209.31", CHyxDlg::IDC_DB, na + "エンタルピ は -41.86 ～ 209.3 の範囲の数値を入力してください。"},
      {CHyxDlg::IDC_XI, "0x1A", CHyxDlg::IDC_DB, na + "絶対湿度 は 0 ～ 0.055 の範囲の数値を入力してください。"},
      // Dew point and humidity ratio are no pair: the dispatcher's own word only.
      {CHyxDlg::IDC_DP, "10", CHyxDlg::IDC_XI, "Not Available Function !"},
  };
  // Each case starts from a fresh chart. The partner gets 0.007 when it is the humidity-ratio box,
  // because 25 lies outside that box's 0 to 0.055 range and would be refused first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    HeadlessChart chart;
    chart.Type(c.partner, c.partner == CHyxDlg::IDC_XI ? "0.007" : "25");
    chart.Type(c.box, c.typed);
    ScriptedMessageBox box;
    box.Expect(c.message);
    chart.dlg.ClickButton(CHyxDlg::IDC_CAL);
    EXPECT_EQ(box.Remaining(), 0);
    // Each result box is searched for the text "999"; finding it anywhere fails the case.
    for (int id : {CHyxDlg::IDC_DB, CHyxDlg::IDC_WB, CHyxDlg::IDC_RH, CHyxDlg::IDC_DP, CHyxDlg::IDC_HI,
                   CHyxDlg::IDC_XI, CHyxDlg::IDC_DN})
      EXPECT_EQ(chart.Text(id).Find("999"), -1) << "a figure of the failure is shown";
    EXPECT_TRUE(chart.Text(CHyxDlg::IDC_DN).IsEmpty()) << "a point was computed";
    // The dew-point and humidity-ratio case is left out here, because its refusal comes from the
    // pair and not from the value in c.box.
    if (c.partner != CHyxDlg::IDC_XI) {
      EXPECT_TRUE(chart.Text(c.box).IsEmpty()) << "the box does not keep its value";
    }
    // 'Y' is still consumed after a refusal, but with no computed point it adds nothing.
    EXPECT_TRUE(chart.dlg.SendKey('Y', CHyxDlg::IDC_DB));
    EXPECT_EQ(chart.dlg.GetDataSize(), 0) << "a refused point was added";
  }
}

// A box keeps the value it had before the refused text, the point computed from it stays shown.
// 大気圧 "1,013.25" was taken and the chart drawn at 1 hPa: the point is that of 1013.25 hPa.
TEST(HyxDlg, APressureWithAThousandsCommaIsTheNumberItGroups) {
  // The same point is computed at 1013.25, at "1,013.25" and at 900 hPa. The humidity ratio
  // depends on the pressure, so the grouped text must match the standard one and 900 must differ.
  HeadlessChart standard, grouped, low;
  grouped.Type(CHyxDlg::IDC_PRESSURE, "1,013.25");
  low.Type(CHyxDlg::IDC_PRESSURE, "900");
  for (HeadlessChart* c : {&standard, &grouped, &low}) {
    c->Type(CHyxDlg::IDC_DB, "25");
    c->Type(CHyxDlg::IDC_RH, "50");
    c->dlg.ClickButton(CHyxDlg::IDC_CAL);
  }
  // If this box were empty, the equality below would pass on two empty boxes.
  ASSERT_FALSE(standard.Text(CHyxDlg::IDC_XI).IsEmpty());
  EXPECT_EQ(grouped.Text(CHyxDlg::IDC_XI), standard.Text(CHyxDlg::IDC_XI));
  EXPECT_NE(low.Text(CHyxDlg::IDC_XI), standard.Text(CHyxDlg::IDC_XI));
}

// A refused 150 in a dry-bulb box that was empty: the box is left for the button (its text read
// on the way), and the refusal puts back what it held before the typing, nothing.
TEST(HyxDlg, ARefusedValueInAnEmptyBoxLeavesItEmpty) {
  // Focus moves DB, then RH, then the button, as a user tabbing would. Leaving the dry-bulb box
  // with "150" is not refused there; the refusal comes only from the click.
  HeadlessChart c;
  c.dlg.GotoDlgCtrl(c.dlg.GetDlgItem(CHyxDlg::IDC_DB));
  c.Type(CHyxDlg::IDC_DB, "150");
  c.dlg.GotoDlgCtrl(c.dlg.GetDlgItem(CHyxDlg::IDC_RH));
  c.Type(CHyxDlg::IDC_RH, "50");
  c.dlg.GotoDlgCtrl(c.dlg.GetDlgItem(CHyxDlg::IDC_CAL));
  ScriptedMessageBox box;
  box.Expect("Not Available Function !\n乾球温度 は -50 ～ 100 の範囲の数値を入力してください。");
  c.dlg.ClickButton(CHyxDlg::IDC_CAL);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_TRUE(c.Text(CHyxDlg::IDC_DB).IsEmpty());
  EXPECT_TRUE(c.Text(CHyxDlg::IDC_WB).IsEmpty()) << "a point was computed";
}

// The first computation succeeds. After "inf" is refused, the dry-bulb and wet-bulb boxes still
// show that earlier point's text.
TEST(HyxDlg, ARefusedPointValueLeavesTheFormerPoint) {
  HeadlessChart c;
  c.Type(CHyxDlg::IDC_DB, "25");
  c.Type(CHyxDlg::IDC_RH, "50");
  c.dlg.ClickButton(CHyxDlg::IDC_CAL);
  const CString db = c.Text(CHyxDlg::IDC_DB), wb = c.Text(CHyxDlg::IDC_WB);
  ASSERT_EQ(db, " 25.00");
  c.Type(CHyxDlg::IDC_DB, "inf");
  ScriptedMessageBox box;
  box.Expect("Not Available Function !\n乾球温度 は -50 ～ 100 の範囲の数値を入力してください。");
  c.dlg.ClickButton(CHyxDlg::IDC_CAL);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_DB), db);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_WB), wb);
}

// Choosing index 0 sets m_nUnit to 0 and relabels the enthalpy. It shows the already computed Hi
// without the KJ factor, with no new calculation.
TEST(HyxDlg, UnitComboShowsTheEnthalpyInKilocalories) {
  HeadlessChart c;
  c.Type(CHyxDlg::IDC_DB, "25");
  c.Type(CHyxDlg::IDC_RH, "50");
  c.dlg.OnButtonCal();
  auto* unit = dynamic_cast<CComboBox*>(c.dlg.GetDlgItem(CHyxDlg::IDC_UNIT));
  ASSERT_NE(unit, nullptr);
  unit->Choose(0);
  EXPECT_EQ(c.dlg.m_nUnit, 0);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_HI_LABEL), "エンタルピ(Kcal/kg)");
  CString hi;
  hi.Format("%9.5f", CHyxmathApp().cal_DBRH(25, 50, 1013.25).Hi);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_HI), hi);
}

// With no point and no typed values, the bitmap and constant-DB menu items are grey. Once DB and
// WB hold text, constant DB is enabled; choosing it locks DB read-only and clears WB.
TEST(HyxDlg, ConstantModeLocksItsEditAndMenuGreysEmptyItems) {
  HeadlessChart c;
  EXPECT_FALSE(c.dlg.IsMenuItemEnabled(CHyxDlg::ID_BITMAP));
  EXPECT_FALSE(c.dlg.IsMenuItemEnabled(CHyxDlg::ID_CONST_DB));
  EXPECT_TRUE(c.dlg.IsMenuItemEnabled(CHyxDlg::ID_AIRCON));
  c.Type(CHyxDlg::IDC_DB, "30");
  c.Type(CHyxDlg::IDC_WB, "20");
  ASSERT_TRUE(c.dlg.IsMenuItemEnabled(CHyxDlg::ID_CONST_DB));
  c.dlg.OnMenuCommand(CHyxDlg::ID_CONST_DB);
  auto* db = dynamic_cast<CEdit*>(c.dlg.GetDlgItem(CHyxDlg::IDC_DB));
  EXPECT_TRUE(db->IsReadOnly());
  EXPECT_TRUE(c.Text(CHyxDlg::IDC_WB).IsEmpty());
  // RH 40 with the locked DB 25 makes a new point. Adding it releases the lock, and with a point
  // stored the bitmap item becomes available.
  c.Type(CHyxDlg::IDC_RH, "40");
  c.dlg.SendKey(VK_RETURN);
  c.dlg.SendKey('Y');
  EXPECT_EQ(c.dlg.GetDataSize(), 1);
  EXPECT_FALSE(db->IsReadOnly());
  EXPECT_TRUE(c.dlg.IsMenuItemEnabled(CHyxDlg::ID_BITMAP));
}

// The recording box answers IDNO to every message. The automatic run disables its own button,
// leaves a positive total in m_AutoCalRet and shows the design name as the system.
TEST(HyxDlg, HostRunOfTheAutomaticSelectionClosedWithOk) {
  HeadlessChart c(1);
  {
    RecordingMessageBox box(IDNO);
    c.dlg.ClickButton(CHyxDlg::IDC_AUTO);
    EXPECT_FALSE(c.dlg.GetDlgItem(CHyxDlg::IDC_AUTO)->IsWindowEnabled());
    EXPECT_GT(c.dlg.m_AutoCalRet.m_dEqTotal, 0);
    EXPECT_EQ(c.Text(CHyxDlg::IDC_SYSTEM), "Office");
    // OK asks whether to write a file; after the answer No the dialog ends with IDOK. m_bAutoMode
    // is back at 0 and the result keeps the design name.
    c.dlg.ClickButton(IDOK);
    EXPECT_TRUE(box.Saw(hyxtext::kAskWriteFile));
  }
  EXPECT_TRUE(c.dlg.IsEnded());
  EXPECT_EQ(c.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(c.dlg.m_AutoCalRet.m_strName, "Office");
  EXPECT_EQ(c.dlg.m_bAutoMode, 0);
}

// The point named P1 is added as number 1. A fixed mapping is set so its Db and Xi convert to
// known logical coordinates.
TEST(HyxDlg, ChartClickShowsThePointUnderIt) {
  HeadlessChart c;
  c.Type(CHyxDlg::IDC_POINT_NAME, "P1");
  c.Type(CHyxDlg::IDC_DB, "25");
  c.Type(CHyxDlg::IDC_RH, "50");
  c.dlg.OnButtonCal();
  c.dlg.OnButtonYes();
  c.dlg.Graph().m_mapping = ChartMapping::For(45, -5, 0.035, 0);
  const _HYXMATH s = c.dlg.Get_APoint(1);
  const LogicalPoint at = c.dlg.Graph().m_mapping.ToLogical(s.Db, s.Xi);
  // A client area of 580 x 580 pixels: half the logical units.
  c.dlg.OnChartClick(at.x / 2, 580 - at.y / 2, 580, 580);
  EXPECT_EQ(c.Text(CHyxDlg::IDC_POINT_NAME), "P1");
  EXPECT_EQ(c.Text(CHyxDlg::IDC_DB), " 25.00");
}

// --- real windows ---

void Click(CDialog& dlg, int id) {
  // Sends a wxEVT_BUTTON through the real wxButton's own handler, as a mouse click would. A
  // control that is not a wxButton stops this helper at the assertion.
  auto* b = dynamic_cast<wxButton*>(dlg.GetDlgItem(id)->GetWx());
  ASSERT_NE(b, nullptr);
  wxCommandEvent e(wxEVT_BUTTON, b->GetId());
  e.SetEventObject(b);
  b->GetEventHandler()->ProcessEvent(e);
}

// Screenshots go into the folder that holds the program folder.
CString ShotPath(const char* name) {
  return platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
}

// The only message allowed is the write-file question, asked as MB_YESNO and answered IDNO.
// CallAfter queues the lambda before DoModal, so it runs inside the modal loop that DoModal starts
// and blocks on.
TEST(HyxDlgWindow, ManualChartOpensAndClosesWithOk) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
  CHyxDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    // Pending events are processed first so that the controls and the chart window exist before
    // they are used.
    gui::ProcessPendingEvents();
    ASSERT_NE(dlg.m_graph.GetWx(), nullptr);
    auto* db = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(CHyxDlg::IDC_DB)->GetWx());
    ASSERT_NE(db, nullptr);
    dlg.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("25");
    dlg.GetDlgItem(CHyxDlg::IDC_RH)->SetWindowText("50");
    Click(dlg, CHyxDlg::IDC_CAL);
    Click(dlg, CHyxDlg::IDC_YES);
    EXPECT_EQ(dlg.GetDataSize(), 1);
    // Update forces a paint. The painting code sets the mapping's scaleX, so a positive value
    // shows that the chart was drawn.
    dlg.m_graph.GetWx()->Update();
    gui::ProcessPendingEvents();
    EXPECT_GT(dlg.Graph().m_mapping.scaleX, 0);  // painted
    EXPECT_TRUE(gui::SaveWindowImage(dlg.GetWxDialog(), ShotPath("hyxview-chart.png")));
    Click(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  // Once DoModal returns, the wx dialog no longer exists.
  EXPECT_EQ(dlg.GetWxDialog(), nullptr);
}

// Automatic mode runs here with unit 0 in a real window. The selection adds at least four points,
// and its result can still be read after DoModal returns.
TEST(HyxDlgWindow, AutomaticChartRunsTheSelectionAndCloses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RecordingMessageBox box(IDNO);
  CHyxDlg dlg;
  dlg.m_bAutoMode = 1;
  dlg.m_nUnit = 0;
  dlg.m_AutoCal = Office();
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    EXPECT_TRUE(dlg.GetDlgItem(CHyxDlg::IDC_AUTO)->GetWx()->IsEnabled());
    Click(dlg, CHyxDlg::IDC_AUTO);
    EXPECT_FALSE(dlg.GetDlgItem(CHyxDlg::IDC_AUTO)->GetWx()->IsEnabled());
    EXPECT_GE(dlg.GetDataSize(), 4);
    gui::ProcessPendingEvents();
    EXPECT_TRUE(gui::SaveWindowImage(dlg.GetWxDialog(), ShotPath("hyxview-auto.png")));
    Click(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_GT(dlg.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_EQ(dlg.m_AutoCalRet.m_strName, "Office");
}

// The file dialog is answered with a path inside a temporary folder, and the bitmap is written
// there.
TEST(HyxDlgWindow, ChartBitmapIsSavedWithSixteenColours) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.File("System 1.bmp"));
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
  CHyxDlg dlg;
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    dlg.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("25");
    dlg.GetDlgItem(CHyxDlg::IDC_RH)->SetWindowText("50");
    Click(dlg, CHyxDlg::IDC_CAL);
    Click(dlg, CHyxDlg::IDC_YES);
    dlg.OnMenuCommand(CHyxDlg::ID_BITMAP);
    Click(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Exactly one file request was made.
  ASSERT_EQ(files.Requests().size(), 1u);
  CFile f;
  ASSERT_TRUE(f.Open(folder.File("System 1.bmp"), CFile::modeRead));
  unsigned char header[30] = {};
  // These are the first 30 bytes of a BMP header: the "BM" signature, and at offset 28 the bit
  // count. Four bits per pixel gives 2^4 = 16 colours.
  ASSERT_EQ(f.Read(header, 30), 30u);
  EXPECT_EQ(header[0], 'B');
  EXPECT_EQ(header[1], 'M');
  EXPECT_EQ(header[28], 4);  // bits per pixel
  // Saving also leaves the current folder at the folder of the saved file.
  EXPECT_EQ(platform::GetCurrentFolder(), folder.Path());
}

}  // namespace
