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

// 外皮負荷 = nan gave the simple list nan, SHF "nan.000".
TEST(TypedNumbers, TheSimpleSkinLoadTakesOnlyANumberInItsRange) {
  Simple dlg;
  static_cast<CEdit*>(dlg.GetDlgItem(CSimpleDlg::IDC_SKIN_LOAD))->Type("120");
  const CString heat = dlg.GetDlgItemText(CSimpleDlg::IDC_SKIN_HEAT);
  for (const char* typed : {"nan", "inf", "1e308", "11627907"}) {
    SCOPED_TRACE(typed);
    ScriptedMessageBox box;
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

}  // namespace
