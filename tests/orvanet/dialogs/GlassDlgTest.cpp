// The window dialog without a window: columns, checks, the shapes' unused distances, the sketch,
// the glass grade, and what OK and Cancel leave.
#include <gtest/gtest.h>

#include "CGlassDlg.h"
#include "COrientDlg.h"
#include "GlassSketch.h"
#include "ModalScript.h"
#include "ScriptedPorts.h"

namespace {

CGlassData Window(const char* orient, const char* type) {
  CGlassData g;
  g.m_strOrient = orient;
  g.m_strGf = "0.8";
  g.m_strWidth = "1.8";
  g.m_strHeight = "1.2";
  g.m_strType = type;
  g.m_strD = "0.5";
  g.m_strH1 = "0.3";
  g.m_strH2 = "-";
  g.m_strW1 = "0.2";
  g.m_strW2 = "0.2";
  return g;
}

struct Opened : CGlassDlg {
  explicit Opened(int windows = 1, int grade = 2) {
    for (int i = 0; i < windows; ++i) m_arrGlassData.Add(Window("S", "1"));
    m_nGlassGrade = grade;
    OnInitDialog();
  }
  void TypeAcross(const std::vector<const char*>& texts) {
    for (size_t c = 0; c < texts.size(); ++c) {
      m_edit.Type(texts[c]);
      if (c + 1 < texts.size()) SendKey(VK_RIGHT);
    }
  }
};

TEST(GlassDlg, OpensWithTheRowsTheHeadersAndTheGrade) {
  Opened dlg;
  EXPECT_EQ(dlg.GetWindowText(), "窓などのデータ");
  EXPECT_EQ(dlg.m_grid.GetRows(), 12);
  EXPECT_EQ(dlg.m_grid.GetCols(), 11);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 2), "Gf(<1)");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 10), "W2 (m)");
  EXPECT_EQ(dlg.m_grid.GetColWidth(1), 450);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "  0.80");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "   1.8");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 8), "-");
  EXPECT_EQ(dlg.m_GlassCombo.GetCount(), 5);
  CString grade;
  dlg.m_GlassCombo.GetLBText(dlg.m_GlassCombo.GetCurSel(), grade);
  EXPECT_EQ(grade, "等級★★ガラス");
  EXPECT_EQ(dlg.m_toolTip.GetToolText(&dlg.m_Sketch), "窓の庇形状をマウス左ボタンで選定して下さい。");
  EXPECT_EQ(dlg.GetGlassU(2), 3.2);  // the U table is the dialog's own member too
}

TEST(GlassDlg, CellChecksByColumn) {
  const char* const kBad = "不正なデータが入力されました　！";
  const char* const kGf = "遮蔽係数は 0 から 0.999 までの数値を入力してください。";
  const char* const kShape = "庇の形状は 0 から 9 までの整数を入力してください。";
  const char* const kSize = "窓の寸法は 0 から 100 m までの数値を入力してください。";
  const char* const kEaves = "庇の寸法は 0 から 100 m までの数値を入力してください。";
  const struct {
    int col;
    const char* text;
    const char* message;  // null: taken
    const char* shown;    // null: the cell keeps what it held
  } cases[] = {{1, "se", nullptr, "SE"},       {1, "Q", kBad, ""},          {2, "1.0", kGf, nullptr},
               {2, "0.88", nullptr, "  0.88"}, {2, "0.999", nullptr, "  1.00"}, {3, "2", nullptr, "   2.0"},
               {4, "1.25", nullptr, "   1.2"}, {5, "10", kShape, nullptr},   {5, "9.5", kShape, nullptr},
               {5, "-1", kShape, nullptr},     {5, "9", nullptr, "9"},       {6, "x", kEaves, nullptr},
               {9, "0.35", nullptr, "0.35"},   {3, "1e20", kSize, nullptr},  {2, "-0.50", kGf, nullptr},
               {4, "nan", kSize, nullptr}};
  for (const auto& c : cases) {
    Opened dlg(0);
    dlg.m_grid.MouseDownAt(1, c.col);
    const CString former = dlg.m_grid.GetTextMatrix(1, c.col);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(c.text);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, c.col), c.shown ? CString(c.shown) : former) << c.col << " " << c.text;
  }
}

TEST(GlassDlg, AShapeMarksTheDistancesItDoesNotUse) {
  const struct {
    const char* code;
    const char* marks;  // D H1 H2 W1 W2: '-' marked, '.' empty
  } cases[] = {{"0", "-----"}, {"1", "..-.."}, {"2", "....."}, {"3", "....-"}, {"4", "...-."},
               {"5", "..---"}, {"6", ".--.."}, {"7", ".--.-"}, {"8", ".---."}, {"9", "....."}};
  for (const auto& c : cases) {
    Opened dlg(1);
    dlg.m_grid.MouseDownAt(1, 5);
    dlg.m_edit.Type(c.code);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 6 + k), c.marks[k] == '-' ? "-" : "") << c.code << " " << k;
  }
}

TEST(GlassDlg, TypeZeroCompletesARowWithFiveCells) {
  Opened dlg(0);
  dlg.TypeAcross({"s", "0.88", "1.8", "1.2", "0"});
  ASSERT_EQ(dlg.m_arrGlassData.GetSize(), 1);
  const CGlassData& g = dlg.m_arrGlassData[0];
  EXPECT_EQ(g.m_strOrient, "S");
  EXPECT_EQ(g.m_strGf, "  0.88");
  EXPECT_EQ(g.m_strWidth, "   1.8");
  EXPECT_EQ(g.m_strType, "0");
  EXPECT_EQ(g.m_strD, "-");
  EXPECT_EQ(g.m_strW2, "-");
}

TEST(GlassDlg, ARefusedTypeKeepsTheTypeCell) {
  Opened dlg(1);
  dlg.m_grid.MouseDownAt(1, 5);
  ScriptedMessageBox box;
  box.Expect("庇の形状は 0 から 9 までの整数を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("10");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "1");
  EXPECT_EQ(dlg.m_arrGlassData[0].m_strType, "1");  // the stored row stays as it was
}

TEST(GlassDlg, TheSketchWritesItsCodeOnlyIntoTheTypeColumn) {
  EXPECT_EQ(glass_sketch::CodeAt(50, 50), 0);
  EXPECT_EQ(glass_sketch::CodeAt(103, 99), 1);
  EXPECT_EQ(glass_sketch::CodeAt(505, 100), 9);
  EXPECT_EQ(glass_sketch::CodeAt(0, 50), -1);
  EXPECT_EQ(glass_sketch::CodeAt(50, 0), -1);
  EXPECT_EQ(glass_sketch::CodeAt(506, 50), -1);
  EXPECT_EQ(glass_sketch::CodeAt(50, 200), -1);
  Opened dlg(1);
  dlg.m_grid.MouseDownAt(1, 5);
  dlg.OnClickSketch(250, 150);  // lower row, third shape
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "7");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 7), "-");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 6), "");
  // From another cell of the row the shape goes to that row's Type, which becomes current.
  dlg.m_grid.MouseDownAt(1, 3);
  dlg.OnClickSketch(103, 99);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "   1.8");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "1");
  EXPECT_EQ(dlg.m_nCurCol, 5);
  EXPECT_EQ(dlg.m_arrGlassData[0].m_strType, "1");
  // A click beside the shapes changes nothing.
  dlg.m_grid.MouseDownAt(1, 2);
  dlg.OnClickSketch(0, 50);
  EXPECT_EQ(dlg.m_nCurCol, 2);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "1");
}

TEST(GlassDlg, TheGradeIsTakenByOkOnlyAndAlsoByEnter) {
  Opened cancelled;
  cancelled.m_GlassCombo.Choose(4);
  cancelled.ClickButton(IDCANCEL);
  EXPECT_EQ(cancelled.m_nGlassGrade, 2);
  Opened ok;
  ok.m_GlassCombo.Choose(4);
  ok.ClickButton(IDOK);
  EXPECT_EQ(ok.GetModalResult(), IDOK);
  EXPECT_EQ(ok.m_nGlassGrade, 4);
  Opened enter;
  enter.m_GlassCombo.Choose(0);
  enter.SendKey(VK_RETURN);
  EXPECT_EQ(enter.m_nGlassGrade, 0);
}

TEST(GlassDlg, RightButtonOnTheOrientationOpensThePicker) {
  Opened dlg(1);
  ModalScript script;
  script.ThenOn<COrientDlg>([](COrientDlg& d) -> INT_PTR {
    d.m_List.Choose(0);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  dlg.m_grid.MouseDownAt(1, 1, flexRightButton);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "E");
  EXPECT_EQ(dlg.m_arrGlassData[0].m_strOrient, "E");
}

TEST(GlassDlg, DeletingKeepsTheTopRow) {
  Opened dlg(14);
  const int top = dlg.m_nTopRow;
  ScriptedMessageBox box;
  box.Expect(" [ 14 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  dlg.m_grid.DblClickAt(14, 0);
  EXPECT_EQ(dlg.m_arrGlassData.GetSize(), 13);
  EXPECT_EQ(dlg.m_nTopRow, top);
}

}  // namespace
