// The main program's help pages name each field as its dialog labels it, with the range the
// dialog accepts and the value it opens with: one row per field, each read from the dialog in a
// real window and from the page the build ships.
#include <gtest/gtest.h>

#include <wx/app.h>

#include "../ModalScript.h"
#include "CAlloadDlg.h"
#include "CAutoCalEqDlg.h"
#include "CGlassDlg.h"
#include "COrvanetDoc.h"
#include "COrvanetView.h"
#include "CThermalTransDlg.h"
#include "CDC.h"
#include "CTypeDlg.h"
#include "LoadComponents.h"
#include "CInfiltDlg.h"
#include "CInletAir_Dlg.h"
#include "COperateDlg.h"
#include "CStartDlg.h"
#include "CRHFileDlg.h"
#include "CTimePatternDlg.h"
#include "DataFolder.h"
#include "HelpPageFields.h"
#include "ScopedHome.h"
#include "ScriptedPorts.h"

namespace {

using namespace help_fields;
using A = CAutoCalEqDlg;
using O = COperateDlg;
using B = CAlloadDlg;

// The batch dialog with one room, in grid row 1, as the document opens it.
DialogMaker Batch() {
  return [] {
    auto dlg = std::make_unique<B>();
    dlg->m_arrList.SetSize(1);
    dlg->m_arrList[0].m_strFloor = "1";
    dlg->m_arrList[0].m_strRoom = "事務室";
    return std::unique_ptr<CDialog>(std::move(dlg));
  };
}

// Types text into a cell of a table dialog as the user does: the cell made current, the text
// typed into the edit box over it; a refusal is told in a message.
bool TypeIntoCell(CDialog& dlg, int col, int row, const CString& text) {
  auto& table = dynamic_cast<CGridEditDlg&>(dlg);
  table.m_nCurCol = col;
  table.m_nCurRow = row;
  table.m_edit.Type(text);
  return true;
}

// An hour of the usage pattern, named as its page names all 24: "01～24" from the first and last
// column headings.
Field PatternHour(int col) {
  Field f = GridCell(CTimePatternDlg::IDC_PATTERN_GRID, col, 1, TypeIntoCell);
  f.name = [](CDialog& d) {
    const int id = CTimePatternDlg::IDC_PATTERN_GRID;
    return Utf8(GridText(d, id, 0, 0)) + "\xEF\xBD\x9E" + Utf8(GridText(d, id, 0, 23));
  };
  return f;
}

using H = CRHFileDlg;
using I = CInfiltDlg;

const Row kRows[] = {
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_PRESSURE), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_CONTACT_FACTOR), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_MIN_AIR_CHANGE), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_MIN_SUPPLY_TEMP), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_SYSTEM), kName | kDefault},
    {"Orvanet/inletair.htm", Make<CInletAir_Dlg>(), Edit(CInletAir_Dlg::IDC_CF), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_START_MONTH), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_END_MONTH), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_START_HOUR), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_END_HOUR), kName | kDefault},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_ALTITUDE), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_ABSORP), kAll},
    {"Orvanet/batch.htm", Batch(), GridCell(B::IDC_GRID, B::kStartMonthCol, 1, TypeIntoCell), kAll},
    {"Orvanet/batch.htm", Batch(), GridCell(B::IDC_GRID, B::kEndMonthCol, 1, TypeIntoCell), kAll},
    {"Orvanet/batch.htm", Batch(), GridCell(B::IDC_GRID, B::kStartHourCol, 1), kName | kDefault},
    {"Orvanet/batch.htm", Batch(), GridCell(B::IDC_GRID, B::kEndHourCol, 1, TypeIntoCell), kAll},
    {"Orvanet/batch.htm", Batch(), GridCell(B::IDC_GRID, B::kAltCol, 1, TypeIntoCell), kAll},
    // The page's grid row says the hours of each column before the range.
    {"Orvanet/humidity.htm", Make<H>(), GridCell(H::IDC_RH_GRID, 1, 1, TypeIntoCell), kRange, "グリッド", 2},
    {"Orvanet/humidity.htm", Make<H>(), GridCell(H::IDC_RH_GRID, 2, 12, TypeIntoCell), kRange, "グリッド", 2},
    {"Orvanet/infilt.htm", Make<I>(), GridCell(I::IDC_INFILT_GRID, I::kSecondsCol, 1, TypeIntoCell), kName | kRange},
    {"Orvanet/pattern.htm", Make<CTimePatternDlg>(), PatternHour(0), kName | kRange},
    {"Orvanet/pattern.htm", Make<CTimePatternDlg>(), PatternHour(23), kName | kRange},
};

TEST(HelpPageFields, EachFieldOfTheMainProgramsPagesIsTheDialogs) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  // A new user's home with the shipped data installed: the humidity table opens on its places.
  TempFolder home;
  ScopedHome scopedHome{home.Path()};
  ASSERT_TRUE(platform::SetCurrentFolder(platform::InstallShippedData()));
  for (const Row& row : kRows) ExpectPageAgrees(row);
}

// --- sentences of the pages against what the programs do ---

// The message the batch grid shows for text typed into a cell of column col; the cell keeps the
// value it had.
std::string BatchRefusal(int col, const char* typed) {
  std::unique_ptr<CDialog> dlg = OpenedHeadless(Batch());
  const CString before = GridText(*dlg, B::IDC_GRID, 1, col);
  CapturedMessages messages;
  // The cell clicked, as the user makes it current, and the text typed into its edit box.
  auto* grid = dynamic_cast<CMSFlexGrid*>(dlg->GetDlgItem(B::IDC_GRID));
  grid->MouseDownAt(1, col);
  dynamic_cast<CGridEditDlg&>(*dlg).m_edit.Type(typed);
  EXPECT_EQ(messages.texts.size(), 1u) << typed;
  EXPECT_EQ(GridText(*dlg, B::IDC_GRID, 1, col), before) << typed;
  return messages.texts.empty() ? std::string() : Utf8(messages.texts.back());
}

// The month and hour columns name what they take, for a number out of range and for a text that
// is no number alike; the altitude refuses only what is no number, with the grid's own message.
std::string BatchRefusals() {
  const std::string month = BatchRefusal(B::kStartMonthCol, "13");
  EXPECT_EQ(BatchRefusal(B::kStartMonthCol, "a"), month);
  EXPECT_EQ(BatchRefusal(B::kStartMonthCol, "6.9"), month);  // a fraction, as the page says after
  for (int col : {B::kEndMonthCol, B::kStartHourCol, B::kEndHourCol}) {
    const std::string refused = BatchRefusal(col, "a");
    EXPECT_EQ(BatchRefusal(col, "99"), refused);
    EXPECT_NE(refused, month);
  }
  return Utf8("開始月・終了月・開始(h)・終了(h) では、範囲外の数字や数字でないものを入力すると、その列が受け付ける値を示す"
              "メッセージが表示されます（例えば開始月では「") + month + Utf8("」）。海抜に数字でないものを入力すると「") +
         BatchRefusal(B::kAltCol, "a") + Utf8("」と表示されます。どちらの場合も、セルは元の値に戻ります。");
}

// A click on the sketch's second shape while the Gf cell of the first row is current, in the
// open window.
std::string SketchClickFromAnyCell() {
  CGlassDlg dlg;
  dlg.m_arrGlassData.SetSize(1);
  CGlassData& g = dlg.m_arrGlassData[0];
  g.m_strOrient = "S", g.m_strGf = "0.88", g.m_strWidth = "1.8", g.m_strHeight = "1.2", g.m_strType = "0";
  g.m_strD = g.m_strH1 = g.m_strH2 = g.m_strW1 = g.m_strW2 = "-";
  CString type;
  int col = 0;
  wxTheApp->CallAfter([&] {
    gui::WaitForWindows(100);
    dlg.m_grid.MouseDownAt(1, CGlassDlg::kGfCol);
    if (wxWindow* sketch = dlg.m_Sketch.GetWx()) {
      wxMouseEvent click(wxEVT_LEFT_DOWN);
      click.m_x = 103, click.m_y = 99;
      click.SetEventObject(sketch);
      sketch->ProcessWindowEvent(click);
    }
    type = dlg.m_grid.GetTextMatrix(1, CGlassDlg::kTypeCol);
    col = dlg.m_nCurCol;
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_EQ(type, "1");
  EXPECT_EQ(col, CGlassDlg::kTypeCol);
  return Utf8("図をクリックすると、いま選んでいる行の Type の欄にその番号が入ります（ほかの列のセルを選んでいるときも、その行の Type に移って入ります）。");
}

// The project's basic information confirmed unchanged: every room's result is gone.
std::string ProjectInfoClearsResults() {
  COrvanetDoc doc;
  doc.m_strProject = "本社ビル";
  doc.m_RoomArray.SetSize(2);
  doc.m_ResultArray.SetSize(2);
  doc.m_ResultArray[0].m_nStatus = 1;
  doc.m_ResultArray[1].m_nStatus = 1;
  ModalScript script;
  script.Then([](CDialog&) -> INT_PTR { return IDOK; });
  doc.OnProjectInfo();
  EXPECT_EQ(doc.m_ResultArray.GetSize(), 0);
  EXPECT_EQ(doc.m_RoomArray.GetSize(), 2);
  doc.SetModifiedFlag(FALSE);
  return Utf8("「プロジェクト基本情報変更」で開いたときは、何も変えなくても OK で全部の部屋の計算結果が消え");
}

// The simple list draws its rows in 9 points whatever size was chosen: then neither size is
// checked and the pages drawn after it keep 9 points, until a size is chosen again.
std::string FontAfterSimpleList() {
  COrvanetDoc doc;
  COrvanetView view;
  doc.AddView(&view);
  view.OnFont8();
  doc.m_RoomArray.SetSize(2);
  for (int i = 0; i < 2; ++i) {
    doc.m_RoomArray[i].m_strFloor = "1";
    doc.m_RoomArray[i].m_strRoom = i == 0 ? "事務室" : "会議室";
    doc.m_RoomArray[i].m_strStatus = "Done";
    doc.m_SimpleSkin.Add(1000), doc.m_SimpleSensible.Add(2000), doc.m_SimpleLatent.Add(500), doc.m_SimpleOa.Add(300);
  }
  doc.m_bViewSimple = 1;
  CRecordingSurface surface;
  CDC dc{surface};
  CPoint pos(0, 0);
  int sizeOfRows = 0;
  view.DrawSimpleRow(&dc, pos, 1, 2);
  sizeOfRows = view.m_nFontSize;
  view.DrawSimpleRow(&dc, pos, 2, 2);
  EXPECT_EQ(sizeOfRows, 9);
  EXPECT_FALSE(view.OnUpdateFont8());
  EXPECT_FALSE(view.OnUpdateFont10());
  EXPECT_EQ(view.m_nFontSize, 9) << "the pages after the list";
  view.OnFont10();
  EXPECT_TRUE(view.OnUpdateFont10());
  EXPECT_EQ(view.m_nFontSize, 10);
  doc.RemoveView(&view);
  return Utf8("チェックは、いま表示に使っている大きさに付きます。簡易負荷計算一覧の表（見出しより下）は、どちらを選んでも 9 ポイントで表示・印刷します。"
              "そのため一覧を表示したあとはどちらにもチェックが付かず、ほかのページも 9 ポイントのままです。"
              "10 ポイントか 8 ポイントを選び直すと、その大きさに戻ります。");
}

// Under the winter switch a wall's or window's load that is not positive counts as 0; the switch
// is not an argument of the infiltration and outdoor-air loads.
std::string WinterSwitch() {
  EXPECT_EQ(loadcalc::WinterClamp(-90, 1), 0.0);
  EXPECT_EQ(loadcalc::WinterClamp(-90, 0), -90.0);
  EXPECT_EQ(loadcalc::GlassConduction(2, 5, 0, 22, 1), 0.0);
  EXPECT_LT(loadcalc::GlassConduction(2, 5, 0, 22, 0), 0.0);
  return Utf8("ウインタースイッチは壁の貫流熱と窓の日射熱・貫流熱にだけ働き、ON のときはそれらが 0 以下になる時刻の値を 0 として計算します（表示だけでなく合計や最大負荷もこの値で求めます）。隙間風と外気の負荷には働かず、ON でもマイナスの値のまま表示され、合計されます。");
}

// OK in the code picker with no row chosen.
std::string PickerWithoutChoice() {
  CTypeDlg picker;
  picker.m_WallCompArray.SetSize(1);
  picker.m_WallCompArray[0].m_strCode = "O001";
  picker.m_WallCompArray[0].m_strName = "コンクリート";
  picker.m_WallCompArray[0].m_strU = "2.5";
  picker.EnsureControls();
  picker.OnInitDialog();
  CapturedMessages messages;
  picker.ClickButton(IDOK);
  EXPECT_FALSE(picker.IsEnded());
  EXPECT_EQ(messages.texts.size(), 1u);
  const std::string said = messages.texts.empty() ? std::string() : Utf8(messages.texts.back());
  return Utf8("どの行も選ばずに OK を押すと「") + said + Utf8("」と表示されます。");
}

// OK in the layer calculation before its U was calculated.
std::string LayersWithoutU() {
  CThermalTransDlg layers;
  layers.EnsureControls();
  layers.OnInitDialog();
  CapturedMessages messages;
  layers.ClickButton(IDOK);
  EXPECT_FALSE(layers.IsEnded());
  EXPECT_EQ(messages.texts.size(), 1u);
  const std::string said = messages.texts.empty() ? std::string() : Utf8(messages.texts.back());
  return Utf8("計算していないときは「") + said + Utf8("」と表示して閉じません。");
}

const Sentence kSentences[] = {
    {"Orvanet/batch.htm", BatchRefusals},
    {"Orvanet/window.htm", SketchClickFromAnyCell},
    {"Orvanet/startdlg.htm", ProjectInfoClearsResults},
    {"Orvanet/commands.htm", FontAfterSimpleList},
    {"Orvanet/commands.htm", WinterSwitch},
    {"Orvanet/method.htm", WinterSwitch},
    {"Orvanet/wallcode.htm", PickerWithoutChoice},
    {"Orvanet/layercalc.htm", LayersWithoutU},
};

TEST(HelpPageFields, EachMendedSentenceOfTheMainProgramsPagesIsWhatTheProgramDoes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder home;
  ScopedHome scopedHome{home.Path()};
  ASSERT_TRUE(platform::SetCurrentFolder(platform::InstallShippedData()));
  for (const Sentence& sentence : kSentences) ExpectPageSays(sentence);
}

}  // namespace
