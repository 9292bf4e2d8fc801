// Every number box of the chart's dialogs takes only a finite decimal number inside its range:
// nan, inf, 1e308, -1e308, a 40-digit number and the values just outside the range are each
// refused with a message (the chart's own where it has one), and the box keeps the value it had.
// The boxes are found in each dialog's window and its data exchange, never in a list kept here:
// a box added later without a range fails this test. Each range is read where the dialog takes it
// from and must be stated on the dialog's help page; a point number's range ends at the number of
// points, which the page names.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "CAirChangeDlg.h"
#include "CAutoEQCDlg.h"
#include "CCalPointDlg.h"
#include "CCoilCapDlg.h"
#include "CDeltaDlg.h"
#include "CGeneralDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CHHDlg.h"
#include "CHeatDlg.h"
#include "CHyxDlg.h"
#include "CMixDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "CSlopCalDlg.h"
#include "NumberFieldWalk.h"
#include "ScopedHome.h"
#include "gui/ToolDlgTestSupport.h"

namespace {

using namespace number_walk;

// The chart the dialogs belong to: three points, kcal units.
CHyxChart* Chart() {
  static ToolChart chart(0);
  return &chart.chart;
}

template <class D>
DialogMaker OnChart() {
  return [] { return std::unique_ptr<CDialog>(new D(Chart())); };
}

// The reheat dialog as the cooling step opens it: the coil's lowest outlet temperature preset.
DialogMaker Reheat() {
  return [] {
    auto dlg = std::make_unique<CReHeaterDlg>(Chart());
    dlg->m_dCoilOutMin = 12.5;
    return std::unique_ptr<CDialog>(std::move(dlg));
  };
}

// The air-change monitor as the reheat step opens it.
DialogMaker AirChange() {
  return [] {
    auto dlg = std::make_unique<CAirChangeDlg>(Chart());
    dlg->m_dCoilOutMin = 12.5;
    dlg->m_dShf = 0.8;
    dlg->m_dCf = 0.95;
    dlg->m_dPressure = 1013.25;
    dlg->m_RoomState = Chart()->Get_APoint(3);
    return std::unique_ptr<CDialog>(std::move(dlg));
  };
}

struct ChartCase {
  const char* name;
  DialogMaker make;
  const char* page;
  int commitId;
  // The boxes of words, outside the number exchange.
  std::vector<int> texts = {};
};

using H = CHyxDlg;

const ChartCase kDialogs[] = {
    {"chart", Make<CHyxDlg>(), "Hyxview/index.htm", H::IDC_CAL, {H::IDC_SYSTEM, H::IDC_POINT_NAME}},
    {"cooling", OnChart<CShfDlg>(), "Hyxview/shf.htm", CShfDlg::IDC_CALC},
    {"heating", OnChart<CHeatDlg>(), "Hyxview/heat.htm", CHeatDlg::IDC_CALC},
    {"reheat", Reheat(), "Hyxview/reheat.htm", CReHeaterDlg::IDC_OK},
    {"humidifier", OnChart<CHHDlg>(), "Hyxview/humidify.htm", CHHDlg::IDC_CALC},
    {"mixing", OnChart<CMixDlg>(), "Hyxview/MIX.htm", CMixDlg::IDC_CALC},
    {"slope", OnChart<CSlopCalDlg>(), "Hyxview/slope.htm", CSlopCalDlg::IDC_CALC},
    {"calculator", OnChart<CGeneralDlg>(), "Hyxview/calculator.htm", CGeneralDlg::IDC_CALC},
    {"coil capacity", OnChart<CCoilCapDlg>(), "Hyxview/coilcap.htm", CCoilCapDlg::IDC_CALC},
    {"point difference", OnChart<CDeltaDlg>(), "Hyxview/delta.htm", CDeltaDlg::IDC_CALC},
    {"point state", OnChart<CCalPointDlg>(), "Hyxview/point.htm", CCalPointDlg::IDC_CALC},
    {"display range", Make<CGraphViewRangeDlg>(), "Hyxview/range.htm", IDOK},
    {"air change", AirChange(), "Hyxview/airchange.htm", CAirChangeDlg::IDC_TRIAL},
    {"design conditions", OnChart<CAutoEQCDlg>(), "Hyxview/autoeqc.htm", IDOK, {CAutoEQCDlg::IDC_NAME}},
};

class ChartNumberFields : public ::testing::TestWithParam<ChartCase> {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  }
  TempFolder home;
  ScopedHome scopedHome{home.Path()};
};

// The air-change monitor's grid is a table of results it fills itself; no box of its own.
TEST_P(ChartNumberFields, EachNumberIsFiniteAndInItsRangeOrRefusedWithItsValueKept) {
  const ChartCase& c = GetParam();
  const WindowFields window = FieldsOfWindow(c.make);
  ASSERT_FALSE(window.boxes.empty()) << "no box found in the window";
  WalkBoxes(c.name, c.make, c.page, c.commitId, window, {}, NamedEnds::any, &c.texts);
}

std::string CaseName(const ::testing::TestParamInfo<ChartCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryChartDialog, ChartNumberFields, ::testing::ValuesIn(kDialogs), CaseName);

}  // namespace
