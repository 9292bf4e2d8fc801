// What is no number in its box's range never reaches a load: the boxes of the load dialogs and the
// period dialog compute nothing from it while it is typed, OK refuses it with the range, and the
// box and the record keep the value they had.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "COperateDlg.h"
#include "COtherDlg.h"
#include "CSimpleDlg.h"
#include "ScriptedPorts.h"

namespace {

struct Other : COtherDlg {
  Other() {
    m_nUnit = 1;
    m_dArea = 100;
    m_dHeight = 3;
    m_dRoomTemp = 26;
    m_dRoomRh = 50;
    OnInitDialog();
  }
};

struct Simple : CSimpleDlg {
  Simple() {
    m_nUnit = 1;
    m_dArea = 100;
    OnInitDialog();
  }
};

const char* const kRefused[] = {"nan", "inf", "1e308", "-1e308", "0x10",
                                "1234567890123456789012345678901234567890", "-0.5", "10000000.5"};

std::string Message(const char* typed, double lo, double hi) {
  const std::string t = typed;
  if (t == "nan" || t == "inf" || t == "0x10") return "数値を入力してください。";
  char text[120];
  std::snprintf(text, sizeof text, "%.15g から %.15g までの数値を入力してください。", lo, hi);
  return text;
}

// 照明 = 1e308 made every load of the room inf.
TEST(TypedNumbers, TheOtherLoadsLightingTakesOnlyANumberInItsRange) {
  for (const char* typed : kRefused) {
    SCOPED_TRACE(typed);
    Other dlg;
    const CString former = dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_WATT);
    const CString heat = dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_HEAT);
    ScriptedMessageBox box;  // nothing while it is typed
    static_cast<CEdit*>(dlg.GetDlgItem(COtherDlg::IDC_LIGHT_WATT))->Type(typed);
    EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_HEAT), heat) << "computed from a refused value";
    box.Expect(Message(typed, 0, 10000000).c_str(), IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_WATT), former);
    EXPECT_EQ(box.Remaining(), 0);
  }
}

// 外皮負荷 = nan gave the simple list nan, SHF "nan.000". The box is left with 120, and each
// refused text typed afterwards goes back to it.
TEST(TypedNumbers, TheSimpleSkinLoadTakesOnlyANumberInItsRange) {
  Simple dlg;
  dlg.GotoDlgCtrl(dlg.GetDlgItem(CSimpleDlg::IDC_SKIN_LOAD));
  static_cast<CEdit*>(dlg.GetDlgItem(CSimpleDlg::IDC_SKIN_LOAD))->Type("120");
  dlg.GotoDlgCtrl(dlg.GetDlgItem(CSimpleDlg::IDC_LIGHT_WATT));
  const CString heat = dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_HEAT);
  for (const char* typed : {"nan", "inf", "1e308", "11627907"}) {
    SCOPED_TRACE(typed);
    ScriptedMessageBox box;
    dlg.GotoDlgCtrl(dlg.GetDlgItem(CSimpleDlg::IDC_SKIN_LOAD));
    static_cast<CEdit*>(dlg.GetDlgItem(CSimpleDlg::IDC_SKIN_LOAD))->Type(typed);
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_HEAT), heat) << "computed from a refused value";
    // The room's field holds -10,000,000 to 10,000,000 kcal/h m2, shown in W.
    box.Expect(Message(typed, -11627906.98, 11627906.98).c_str(), IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_LOAD), "120");
  }
  dlg.ClickButton(IDOK);
  ASSERT_TRUE(dlg.IsEnded());
  EXPECT_TRUE(std::isfinite(dlg.m_SimpleData.m_dSkinLoad));
  EXPECT_GT(dlg.m_SimpleData.m_dSkinLoad, 0);
}

// 外表面熱伝達率 = nan in the period dialog gave the walls of every room nan.
TEST(TypedNumbers, TheOuterSurfaceCoefficientTakesOnlyANumberInItsRange) {
  const struct {
    int unit;
    const char* typed;
    const char* message;
  } cases[] = {{1, "nan", "数値を入力してください。"},
               {1, "inf", "数値を入力してください。"},
               {1, "1e308", "8 から 35 までの数値を入力してください。"},
               {1, "7.9", "8 から 35 までの数値を入力してください。"},
               {1, "35.1", "8 から 35 までの数値を入力してください。"},
               {0, "6.9", "7 から 30 までの数値を入力してください。"},
               {0, "-1e308", "7 から 30 までの数値を入力してください。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    COperateDlg dlg;
    dlg.m_nUnit = c.unit;
    dlg.OnInitDialog();
    const CString former = dlg.GetDlgItemText(COperateDlg::IDC_ALPHA_O);
    ScriptedMessageBox box;
    static_cast<CEdit*>(dlg.GetDlgItem(COperateDlg::IDC_ALPHA_O))->Type(c.typed);
    EXPECT_DOUBLE_EQ(dlg.m_dAlphaO, 15.0) << "taken while typed";
    box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetDlgItemText(COperateDlg::IDC_ALPHA_O), former);
    EXPECT_DOUBLE_EQ(dlg.m_dAlphaO, 15.0);
  }
}

// Types text key by key into box id, as the user does, after clicking into it.
void TypeKeys(CDialog& dlg, int id, const std::string& text) {
  auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(id));
  dlg.GotoDlgCtrl(edit);
  for (std::size_t n = 1; n <= text.size(); ++n) edit->Type(text.substr(0, n).c_str());
}

// One value from the box to the heat beside it: a text the box refuses (a comma out of its place,
// a fraction of persons, a prefix of a number outside the range, a text longer than the reader
// takes) leaves the heat as the former value gives it, and OK puts that value back in the box; a
// thousands comma in its place is the number it groups.
TEST(TypedNumbers, TheHeatBesideABoxIsThatOfTheValueTheBoxTakes) {
  const std::string zeros(298, '0');
  const struct {
    int box;
    std::string typed;
    int heatBox;
    const char* message;  // none: taken
    const char* heat;     // the heat shown once typed
  } cases[] = {
      {COtherDlg::IDC_LIGHT_WATT, "17,4", COtherDlg::IDC_LIGHT_HEAT, "数値を入力してください。", nullptr},
      {COtherDlg::IDC_LIGHT_WATT, "1,000", COtherDlg::IDC_LIGHT_HEAT, nullptr, "100,000"},
      {COtherDlg::IDC_PERSONS, "2.7", COtherDlg::IDC_SENSIBLE_HEAT, "0 から 10000000 までの整数を入力してください。", nullptr},
      {COtherDlg::IDC_DIVERSITY, "150", COtherDlg::IDC_MACHINE_HEAT, "0 から 100 までの数値を入力してください。", nullptr},
      {COtherDlg::IDC_LIGHT_WATT, zeros + "55", COtherDlg::IDC_LIGHT_HEAT, "数値を入力してください。", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.substr(0, 12));
    Other dlg;
    dlg.GotoDlgCtrl(dlg.GetDlgItem(COtherDlg::IDC_MACHINE_WATT));
    TypeKeys(dlg, COtherDlg::IDC_MACHINE_WATT, "20");  // 2.00 kW, heat 860 kcal/h at DF 50
    TypeKeys(dlg, COtherDlg::IDC_PERSONS, "3");
    dlg.GotoDlgCtrl(dlg.GetDlgItem(COtherDlg::IDC_EXHAUST));
    const CString former = dlg.GetDlgItemText(c.box);
    const CString heat = dlg.GetDlgItemText(c.heatBox);
    ScriptedMessageBox box;
    TypeKeys(dlg, c.box, c.typed);
    if (!c.message) {
      EXPECT_EQ(dlg.GetDlgItemText(c.heatBox).Trim(), c.heat);
      dlg.ClickButton(IDOK);
      EXPECT_TRUE(dlg.IsEnded());
      EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 1000);
      continue;
    }
    EXPECT_EQ(dlg.GetDlgItemText(c.heatBox), heat) << "computed from a refused text";
    box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(dlg.GetDlgItemText(c.box), former) << "the box does not go back to its value before the typing";
    EXPECT_EQ(dlg.GetDlgItemText(c.heatBox), heat);
    dlg.ClickButton(IDOK);
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, 20);
    EXPECT_EQ(dlg.m_OtherData.m_nPersons, 3);
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dDiversity, 50);
  }
}

}  // namespace
