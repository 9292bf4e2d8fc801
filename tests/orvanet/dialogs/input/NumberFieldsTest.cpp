// Every number box and number column of the programs' dialogs takes only a finite decimal number
// inside its range: nan, inf, 1e308, -1e308, a 40-digit number and the values just outside the
// range are each refused with a message, and the box or cell keeps the value it had. The boxes
// are found in each dialog's window and its data exchange, the columns in its grid, never in a
// list kept here: a box or column added later without a range fails this test. Each range is
// read where the dialog takes it from and must be stated on the dialog's help page.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CAlloadDlg.h"
#include "CAutoCalEqDlg.h"
#include "CCountryDlg.h"
#include "CGlassDlg.h"
#include "CInfiltDlg.h"
#include "CInletAir_Dlg.h"
#include "COperateDlg.h"
#include "COtherDlg.h"
#include "CRHFileDlg.h"
#include "CRoomDataDlg.h"
#include "CSimpleDlg.h"
#include "CStartDlg.h"
#include "CSunCalDlg.h"
#include "CThermalTransDlg.h"
#include "CTimePatternDlg.h"
#include "CTotalDlg.h"
#include "CTypeDlg.h"
#include "CWallCompDlg.h"
#include "CWallDlg.h"
#include "CYearTempDlg.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DataFolder.h"
#include "DecimalNumber.h"
#include "Folders.h"
#include "HelpPageFields.h"
#include "NumberFieldWalk.h"
#include "ScopedHome.h"
#include "ScriptedPorts.h"
#include "ShippedDataDialogTest.h"
#include "WindowSystem.h"

namespace {

using namespace help_fields;
using namespace number_walk;

struct DialogCase {
  const char* name;
  DialogMaker make;
  const char* page;  // "<Book>/<file>" of the shipped books
  int commitId = IDOK;
};

DialogMaker Batch() {
  return [] {
    auto dlg = std::make_unique<CAlloadDlg>();
    dlg->m_arrList.SetSize(1);
    dlg->m_arrList[0].m_strFloor = "1";
    dlg->m_arrList[0].m_strRoom = "事務室";
    return std::unique_ptr<CDialog>(std::move(dlg));
  };
}

const DialogCase kDialogs[] = {
    {"set-up", Make<CStartDlg>(), "Orvanet/startdlg.htm"},
    {"room list", Make<CRoomDataDlg>(), "Orvanet/roomlist.htm"},
    {"simple calculation", Make<CSimpleDlg>(), "Orvanet/simple.htm"},
    {"walls", Make<CWallDlg>(), "Orvanet/wall.htm"},
    {"windows", Make<CGlassDlg>(), "Orvanet/window.htm"},
    {"other loads", Make<COtherDlg>(), "Orvanet/other.htm"},
    {"usage pattern", Make<CTimePatternDlg>(), "Orvanet/pattern.htm"},
    {"infiltration", Make<CInfiltDlg>(), "Orvanet/infilt.htm"},
    {"operating period", Make<COperateDlg>(), "Orvanet/period.htm"},
    {"outdoor humidity", Make<CRHFileDlg>(), "Orvanet/humidity.htm"},
    {"selection options", Make<CAutoCalEqDlg>(), "Orvanet/equip.htm"},
    {"outdoor-air unit", Make<CInletAir_Dlg>(), "Orvanet/inletair.htm", CInletAir_Dlg::IDC_CALC},
    {"batch", Batch(), "Orvanet/batch.htm"},
    {"building total", Make<CTotalDlg>(), "Orvanet/total.htm"},
    {"component registry", Make<CWallCompDlg>(), "Orvanet/wallcomp.htm"},
    {"layer calculation", Make<CThermalTransDlg>(), "Orvanet/wallcomp.htm"},
    {"component picker", Make<CTypeDlg>(), "Orvanet/wallcomp.htm"},
    {"location editor", Make<CCountryDlg>(), "Heliodex/country.htm"},
    {"solar dialog", Make<CSunCalDlg>(), "Heliodex/index.htm"},
    {"yearly temperatures", Make<CYearTempDlg>(), "Heliodex/yeartemp.htm", CYearTempDlg::IDC_SAVE},
};

// Types text into a cell of a fresh grid dialog as the user does (the cell clicked, the text typed
// into the edit box over it); whether it was taken.
bool TypeIntoCell(CGridEditDlg& dlg, int col, int row, const char* text, CapturedMessages& messages) {
  dlg.m_grid.MouseDownAt(row, col);
  dlg.m_edit.Type(text);
  return messages.texts.empty();
}

std::unique_ptr<CGridEditDlg> OpenedGrid(const DialogMaker& make) {
  std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
  return std::unique_ptr<CGridEditDlg>(dynamic_cast<CGridEditDlg*>(dlg.release()));
}

// A column of numbers takes a number, and refuses a word.
bool IsNumberColumn(const DialogMaker& make, int col, int row) {
  bool takesNumber = false;
  for (const char* number : {"1", "0.5", "10"}) {
    std::unique_ptr<CGridEditDlg> dlg = OpenedGrid(make);
    CapturedMessages messages;
    takesNumber = takesNumber || TypeIntoCell(*dlg, col, row, number, messages);
  }
  std::unique_ptr<CGridEditDlg> dlg = OpenedGrid(make);
  CapturedMessages messages;
  return takesNumber && !TypeIntoCell(*dlg, col, row, "abc", messages);
}

void ExpectColumnRefuses(const DialogCase& c, int col, int row, const NumberRange& r, const std::string& label) {
  for (const std::string& typed : OutsideTexts(r)) {
    SCOPED_TRACE(label + " <- " + typed);
    std::unique_ptr<CGridEditDlg> dlg = OpenedGrid(c.make);
    const CString former = dlg->m_grid.GetTextMatrix(row, col);
    CapturedMessages messages;
    EXPECT_FALSE(TypeIntoCell(*dlg, col, row, typed.c_str(), messages)) << "taken";
    EXPECT_EQ(dlg->m_grid.GetTextMatrix(row, col), former) << "the cell does not keep its value";
  }
}

// Types text into a cell of a dialog's number grid as the user does (the cell clicked, the text
// typed into the edit box over it); whether it was taken.
bool TypeIntoNumberCell(CDialog& dlg, long col, long row, const char* text, CapturedMessages& messages) {
  auto& numbers = dynamic_cast<CNumberGrid&>(dlg);
  dynamic_cast<CMSFlexGrid&>(*dlg.GetDlgItem(numbers.NumberGridId())).MouseDownAt(row, col);
  static_cast<CEdit*>(dlg.GetDlgItem(numbers.CellEditId()))->Type(text);
  return messages.texts.empty();
}

CString CellText(CDialog& dlg, long col, long row) {
  auto& numbers = dynamic_cast<CNumberGrid&>(dlg);
  return dynamic_cast<CMSFlexGrid&>(*dlg.GetDlgItem(numbers.NumberGridId())).GetTextMatrix(row, col);
}

// A grid that is no grid edit dialog's: each column the user can type into holds its cells to its
// range, stated on the page, or is a column of words.
void WalkNumberGrid(const DialogCase& c, const std::string& page) {
  std::unique_ptr<CDialog> dlg = OpenedHeadless(c.make);
  auto* numbers = dynamic_cast<CNumberGrid*>(dlg.get());
  ASSERT_NE(numbers, nullptr) << "a grid outside the walk of numbers";
  auto& grid = dynamic_cast<CMSFlexGrid&>(*dlg->GetDlgItem(numbers->NumberGridId()));
  const long row = grid.GetFixedRows();
  for (long col = grid.GetFixedCols(); col < grid.GetCols(); ++col) {
    const std::string label = Utf8(grid.GetTextMatrix(0, col));
    SCOPED_TRACE(std::string(c.name) + ": column " + std::to_string(col) + " \"" + label + "\"");
    const std::optional<NumberRange> range = numbers->CellRange(col);
    if (!range) {
      std::unique_ptr<CDialog> fresh = OpenedHeadless(c.make);
      CapturedMessages messages;
      EXPECT_TRUE(TypeIntoNumberCell(*fresh, col, row, "abc", messages)) << "a number column without a range";
      continue;
    }
    ExpectStated(page, c.page, *range, label, {});
    for (const std::string& typed : OutsideTexts(*range)) {
      SCOPED_TRACE(label + " <- " + typed);
      std::unique_ptr<CDialog> fresh = OpenedHeadless(c.make);
      const CString former = CellText(*fresh, col, row);
      CapturedMessages messages;
      EXPECT_FALSE(TypeIntoNumberCell(*fresh, col, row, typed.c_str(), messages)) << "taken";
      EXPECT_EQ(CellText(*fresh, col, row), former) << "the cell does not keep its value";
    }
  }
}

class NumberFields : public ShippedDataDialogTest<DialogCase> {};

TEST_P(NumberFields, EachNumberIsFiniteAndInItsRangeOrRefusedWithItsValueKept) {
  const DialogCase& c = GetParam();
  const std::string page = ShippedPage(c.page);
  ASSERT_FALSE(page.empty()) << c.page << " is not shipped";
  const WindowFields window = FieldsOfWindow(c.make);
  std::unique_ptr<CDialog> surveyed = OpenedHeadless(c.make);
  std::vector<int> gridEdits;
  if (auto* grid = dynamic_cast<CGridEditDlg*>(surveyed.get())) gridEdits.push_back(grid->Settings().editId);
  if (auto* numbers = dynamic_cast<CNumberGrid*>(surveyed.get())) gridEdits.push_back(numbers->CellEditId());
  WalkBoxes(c.name, c.make, c.page, c.commitId, window, gridEdits);

  auto* grid = dynamic_cast<CGridEditDlg*>(surveyed.get());
  if (window.grids.empty()) return;
  if (!grid) return WalkNumberGrid(c, page);
  const int row = grid->m_nFixedRows;
  for (int col = grid->Settings().firstEditCol; col <= grid->Settings().lastEditCol; ++col) {
    const std::string label = Utf8(grid->m_grid.GetTextMatrix(0, col));
    SCOPED_TRACE(std::string(c.name) + ": column " + std::to_string(col) + " \"" + label + "\"");
    if (!IsNumberColumn(c.make, col, row)) continue;
    const cellrange::Range* range = grid->ColumnRange(col);
    ASSERT_NE(range, nullptr) << "a number column without a range";
    const NumberRange r{range->lo, range->hi};
    ExpectStated(page, c.page, r, label, {});
    ExpectColumnRefuses(c, col, row, r, label);
  }
}

// The spellings of issue of typed numbers: commas in and out of their thousands places, a lone
// sign or point, a fraction, a long text, hexadecimal, the range's ends, a value its cell shows
// rounded, an emptied cell.
std::vector<std::string> Spellings(const cellrange::Range& r) {
  std::vector<std::string> texts = {"1,000", "1,0", "0,5", "12,34", "1,2345", ",5", "1,",
                                    ".",     "+",   "-",   "2.5",   "6.9",    "0x1A", "1e1",
                                    std::string(298, '0') + "55", ""};
  for (double v : {r.lo, r.hi, r.hi - (r.hi - r.lo) / 2000, r.lo + (r.hi - r.lo) / 3})
    texts.push_back(platform::ExactNumberText(v));
  return texts;
}

// What no column may take, whatever its range: a text that is no number by the one rule.
bool NeverANumber(const std::string& typed) {
  double v = 0;
  return !platform::ReadTypedNumber(typed, v);
}

// Each spelling typed into each number column, then the cell left as the user leaves it (an arrow
// key): either the column refuses it with a word, and the cell and the value behind it are what
// they were, or what the cell hands on to its record reads as the number the one rule reads, in
// the column's range and whole where the column is.
TEST_P(NumberFields, EachSpellingIsRefusedOrHandsOnTheNumberChecked) {
  const DialogCase& c = GetParam();
  std::unique_ptr<CDialog> surveyed = OpenedHeadless(c.make);
  auto* grid = dynamic_cast<CGridEditDlg*>(surveyed.get());
  if (!grid) return;
  const int row = grid->m_nFixedRows;
  for (int col = grid->Settings().firstEditCol; col <= grid->Settings().lastEditCol; ++col) {
    const cellrange::Range* range = grid->ColumnRange(col);
    if (!range || !IsNumberColumn(c.make, col, row)) continue;
    const std::string label = Utf8(grid->m_grid.GetTextMatrix(0, col));
    for (const std::string& typed : Spellings(*range)) {
      SCOPED_TRACE(std::string(c.name) + ": column " + std::to_string(col) + " \"" + label + "\" <- \"" +
                   typed.substr(0, 20) + "\"");
      std::unique_ptr<CGridEditDlg> dlg = OpenedGrid(c.make);
      dlg->m_grid.MouseDownAt(row, col);
      const CString formerCell = dlg->m_grid.GetTextMatrix(row, col);
      const CString formerValue = dlg->CellValue(row, col);
      CapturedMessages messages;
      dlg->m_edit.Type(typed.c_str());
      dlg->SendKey(col < dlg->Settings().lastEditCol ? VK_RIGHT : VK_LEFT);
      const bool refused = !messages.texts.empty();
      if (NeverANumber(typed) && !typed.empty()) {
        EXPECT_TRUE(refused) << "taken";
      }
      double v = 0;
      // Grouped by its thousands, a number in the range is a number like any other.
      if (typed == "1,000" && range->lo <= 1000 && range->hi >= 1000) {
        EXPECT_FALSE(refused) << "refused";
      }
      if (range->whole && platform::ReadTypedNumber(typed, v) && v != std::floor(v)) {
        EXPECT_TRUE(refused) << "a fraction taken";
      }
      if (refused) {
        EXPECT_LE(messages.texts.size(), 1u);
        EXPECT_EQ(dlg->m_grid.GetTextMatrix(row, col), formerCell) << "the cell does not keep its value";
        EXPECT_EQ(dlg->CellValue(row, col), formerValue) << "the value behind the cell changed";
        continue;
      }
      if (typed.empty()) {
        // An emptied cell keeps its value, or (the usage pattern) is an hour of 0, in the range.
        const CString behind = dlg->CellValue(row, col);
        if (behind != formerValue) {
          EXPECT_TRUE(behind.IsEmpty() && range->lo <= 0 && range->hi >= 0) << behind.GetString();
        }
        continue;
      }
      ASSERT_TRUE(platform::ReadTypedNumber(typed, v));
      const CString behind = dlg->CellValue(row, col);
      EXPECT_EQ(platform::LeadingDecimal(behind), v) << "handed on \"" << behind.GetString() << "\"";
      if (range->whole) {
        EXPECT_EQ(std::atoi(behind), static_cast<int>(v)) << "handed on \"" << behind.GetString() << "\"";
      }
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<DialogCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, NumberFields, ::testing::ValuesIn(kDialogs), CaseName);

}  // namespace
