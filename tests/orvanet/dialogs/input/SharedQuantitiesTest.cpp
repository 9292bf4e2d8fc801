// One quantity, one range, one conversion across the programs: the main program's selection
// options hand the pressure, the contact factor, the air changes and the lowest supply temperature
// to the chart, and the chart used on its own takes them in its own boxes; each box holds the same
// range, read from the dialogs' own survey of their exchange. A room's loads as the project file
// may hold them are taken again by the load dialogs' OK, and a heat is the same figure in W in the
// main program and in the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "CAirChangeDlg.h"
#include "CAutoCalEqDlg.h"
#include "CAutoEQCDlg.h"
#include "CHyxDlg.h"
#include "COtherDlg.h"
#include "CShfDlg.h"
#include "CSimpleDlg.h"
#include "CCheckData.h"
#include "DataExchange.h"
#include "RoomFields.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

namespace {

std::optional<NumberRange> RangeOf(CDialog& dlg, int id) {
  for (const NumberField& f : SurveyNumbers(dlg))
    if (f.id == id) return f.range;
  return std::nullopt;
}

struct Box {
  const char* program;
  CDialog* dlg;
  int id;
};

void ExpectOneRange(const char* quantity, const std::vector<Box>& boxes) {
  SCOPED_TRACE(quantity);
  std::optional<NumberRange> first;
  for (const Box& b : boxes) {
    const std::optional<NumberRange> r = RangeOf(*b.dlg, b.id);
    ASSERT_TRUE(r.has_value()) << b.program << ": box " << b.id << " holds no range";
    if (!first) {
      first = r;
      continue;
    }
    EXPECT_EQ(r->lo, first->lo) << b.program << " takes " << r->lo << "～" << r->hi << ", " << boxes[0].program
                                << " " << first->lo << "～" << first->hi;
    EXPECT_EQ(r->hi, first->hi) << b.program << " takes " << r->lo << "～" << r->hi << ", " << boxes[0].program
                                << " " << first->lo << "～" << first->hi;
  }
}

class SharedQuantities : public ::testing::Test {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  }
};

// 900～1300 hPa in the options, 900～1200 in the chart's design conditions and 500～1100 in the
// chart's own box: a pressure the options took was refused by the chart it was handed to.
TEST_F(SharedQuantities, EachQuantityTheProgramsHandOnHasOneRange) {
  CAutoCalEqDlg options(nullptr);
  CHyxDlg chart(nullptr);
  CAutoEQCDlg design(&chart);
  CShfDlg cooling(&chart);
  CAirChangeDlg airChange(&chart);
  ExpectOneRange("pressure", {{"selection options", &options, CAutoCalEqDlg::IDC_PRESSURE},
                              {"chart design conditions", &design, CAutoEQCDlg::IDC_PRESSURE},
                              {"chart", &chart, CHyxDlg::IDC_PRESSURE}});
  ExpectOneRange("contact factor", {{"selection options", &options, CAutoCalEqDlg::IDC_CONTACT_FACTOR},
                                    {"chart design conditions", &design, CAutoEQCDlg::IDC_CONTACT_FACTOR},
                                    {"chart cooling", &cooling, CShfDlg::IDC_CF}});
  ExpectOneRange("air changes", {{"selection options", &options, CAutoCalEqDlg::IDC_MIN_AIR_CHANGE},
                                 {"chart design conditions", &design, CAutoEQCDlg::IDC_AIR_CHANGE},
                                 {"chart air-change monitor", &airChange, CAirChangeDlg::IDC_AIR_CHANGE}});
  ExpectOneRange("lowest supply temperature",
                 {{"selection options", &options, CAutoCalEqDlg::IDC_MIN_SUPPLY_TEMP},
                  {"chart design conditions", &design, CAutoEQCDlg::IDC_MIN_SA_TEMP}});
}

// The chart's design conditions take a room's size as the room list does.
TEST_F(SharedQuantities, TheChartTakesARoomsSizeAsTheRoomListDoes) {
  CHyxDlg chart(nullptr);
  CAutoEQCDlg design(&chart);
  for (const auto& [id, field] : {std::pair{int(CAutoEQCDlg::IDC_FLOOR_AREA), &roomfield::FloorArea()},
                                  std::pair{int(CAutoEQCDlg::IDC_CEILING_HEIGHT), &roomfield::CeilingHeight()}}) {
    const std::optional<NumberRange> r = RangeOf(design, id);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->lo, field->range.lo) << field->range.what;
    EXPECT_EQ(r->hi, field->range.hi) << field->range.what;
  }
}

// Every field of the load dialog's record set to an end of the range the project file takes it
// with: OK takes them all, without a message, and keeps them.
template <class Dlg, class Record>
void ExpectEndsTaken(Record CAirconData::*record, Record Dlg::*given, bool high) {
  CAirconData room;
  const auto* from = reinterpret_cast<const char*>(&(room.*record));
  const auto* to = from + sizeof(Record);
  std::vector<const roomfield::Field*> set;
  for (const roomfield::Field& f : roomfield::Fields()) {
    if (f.kind == roomfield::Kind::Text || !f.stored) continue;
    const auto* at = std::visit([](auto* v) { return reinterpret_cast<const char*>(v); }, f.at(room, f.index));
    if (at < from || at >= to) continue;
    CString text;
    text.Format("%.17g", high ? f.range.hi : f.range.lo);
    roomfield::SetFromText(f, room, text);
    set.push_back(&f);
  }
  ASSERT_FALSE(set.empty());
  Dlg dlg(nullptr);
  dlg.m_nUnit = 0;
  dlg.m_dArea = 100;
  dlg.*given = room.*record;
  dlg.EnsureControls();
  dlg.OnInitDialog();
  ScriptedMessageBox messages;  // any message fails the test
  dlg.ClickButton(IDOK);
  EXPECT_TRUE(dlg.IsEnded()) << "OK refused a value the project file holds";
  CAirconData after;
  after.*record = dlg.*given;
  if (!high) return;  // a load of 0 opens as a new room's
  for (const roomfield::Field* f : set)
    EXPECT_EQ(roomfield::NumberOf(*f, after), roomfield::NumberOf(*f, room)) << f->range.what;
}

// Lighting took 0～10,000 W/㎡ in the dialogs and 0～10,000,000 in the project file, so a room
// read from a file was refused by its own dialog's OK.
TEST_F(SharedQuantities, TheLoadDialogsTakeWhatTheProjectFileHolds) {
  for (bool high : {false, true}) {
    SCOPED_TRACE(high ? "highest" : "lowest");
    ExpectEndsTaken<COtherDlg>(&CAirconData::m_OtherData, &COtherDlg::m_OtherData, high);
    ExpectEndsTaken<CSimpleDlg>(&CAirconData::m_SimpleData, &CSimpleDlg::m_SimpleData, high);
  }
}

// 64.5 kcal/h showed 75.000000 W in the main program and 74.99995 in the chart.
TEST_F(SharedQuantities, AHeatIsTheSameFigureInWattsInBothPrograms) {
  COtherDlg loads(nullptr);
  loads.m_nUnit = 1;
  loads.m_dArea = 100;
  loads.m_dRoomTemp = 26;
  loads.m_OtherData.m_dPersonSensible = 64.5;
  loads.m_OtherData.m_dPersonLatent = 40;
  loads.EnsureControls();
  loads.OnInitDialog();
  const double main = CCheckData().atof_e(loads.GetDlgItemText(COtherDlg::IDC_PERSON_SENSIBLE));

  CHyxDlg chart(nullptr);
  chart.m_nUnit = 1;
  chart.m_AutoCal.m_dMaxSensible = 64.5;
  CAutoEQCDlg design(&chart);
  design.EnsureControls();
  design.OnInitDialog();
  const double shown = CCheckData().atof_e(design.GetDlgItemText(CAutoEQCDlg::IDC_MAX_SENSIBLE));
  EXPECT_EQ(main, 75.0);
  EXPECT_NEAR(shown, 75.0, 75.0 * 1e-9) << "the chart shows " << design.GetDlgItemText(CAutoEQCDlg::IDC_MAX_SENSIBLE);
}

}  // namespace
