// The main program's help pages name each field as its dialog labels it, with the range the
// dialog accepts and the value it opens with: one row per field, each read from the dialog in a
// real window and from the page the build ships.
#include <gtest/gtest.h>

#include "CAlloadDlg.h"
#include "CAutoCalEqDlg.h"
#include "CInfiltDlg.h"
#include "CInletAir_Dlg.h"
#include "COperateDlg.h"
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

}  // namespace
