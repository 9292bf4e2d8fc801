// The building total over the included rooms, its peak and minimum, the total dialog and the
// total command.
#include <cerrno>
#include <utility>
#include <vector>

#include "BuildingTotal.h"
#include "CTotalDlg.h"
#include "FileFaults.h"
#include "ShellTestDoc.h"

namespace {

// A result whose total at (hour, month) is the value given; status 1.
CResultData Result(std::initializer_list<std::tuple<int, int, double>> loads, int status = 1) {
  // Builds a result whose status is 1 unless another is given, and writes each (hour, month,
  // value) into m_dWall. Hours and months are 1-based, so (10, 7) lands in m_dWall[9][6]; every
  // other load stays as CResultData is built.
  CResultData r;
  r.m_nStatus = status;
  for (const auto& [h, m, v] : loads) r.m_dWall[h - 1][m - 1] = v;
  return r;
}

// Sets only the four bounds. A start month above the end month makes the period run over the year
// end, as the test for months 11 to 2 shows.
CLoadPeriod Period(int sh, int eh, int sm, int em) {
  CLoadPeriod p;
  p.nStartHour = sh;
  p.nEndHour = eh;
  p.nStartMonth = sm;
  p.nEndMonth = em;
  return p;
}

// Holds the results handed to SumBuildingLoadAt and CalcBuildingTotal. It is kept apart from
// doc.m_ResultArray, which the command tests fill instead.
struct Total : ProjectFixture {
  CResultArray results;
};

TEST_F(Total, SumCountsOnlyIncludedRoomsAndRoundsInfiltrationAndOutdoorAirDown) {
  // Worked sum for hour 10 of July. Skin is the wall's 100 plus the glass's 20, giving 120. Light
  // is 5, people 6 + 7 and machine 8. Infiltration is 1.4 + 1.4 = 2.8 and outdoor air 0.7 + 0.6 =
  // 1.3. The returned sum keeps 2.8 and 1.3 as they are, while the stored totals hold them rounded
  // down to 2 and 1.
  CResultData a = Result({{10, 7, 100.0}});
  a.m_dLight[9] = 5;
  a.m_dPeopleSensible[9] = 6;
  a.m_dPeopleLatent[9] = 7;
  a.m_dMachine[9] = 8;
  a.m_dInfiltSensible[9][6] = 1.4;
  a.m_dInfiltLatent[9][6] = 1.4;
  a.m_dOaSensible[9][6] = 0.7;
  a.m_dOaLatent[9][6] = 0.6;
  a.m_dGlass[9][6] = 20;
  results.Add(a);
  // Status 0 marks an excluded room, so its 1000 must not reach the sum.
  results.Add(Result({{10, 7, 1000.0}}, 0));
  // The count 2 says how many entries of results are walked. Index [9][6] below is hour 10 of
  // July.
  const double sum = SumBuildingLoadAt(doc, results, 2, 10, 7);
  EXPECT_DOUBLE_EQ(sum, 120 + 5 + 6 + 7 + 8 + 2.8 + 1.3) << "the unrounded sums";
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[9][6], 120);
  EXPECT_DOUBLE_EQ(doc.m_dTotalInfilt[9][6], 2);
  EXPECT_DOUBLE_EQ(doc.m_dTotalOa[9][6], 1);
  EXPECT_DOUBLE_EQ(doc.m_dTotalMachine[9], 8);
  // A count of zero yields 0 and also clears the stored total at that hour, so the values from the
  // call above do not survive.
  EXPECT_DOUBLE_EQ(SumBuildingLoadAt(doc, results, 0, 10, 7), 0.0);
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[9][6], 0.0);
}

TEST_F(Total, PeakTiesGoToTheEarlierHourInScanOrder) {
  // Three equal values of 50. July is scanned before August, and hour 9 before hour 14. The first
  // value met keeps the peak, so the result is July at hour 9.
  results.Add(Result({{9, 7, 50.0}, {14, 7, 50.0}, {10, 8, 50.0}}));
  CalcBuildingTotal(doc, results, 1, Period(8, 18, 7, 8));
  EXPECT_EQ(doc.m_nTotalPeakMonth, 7);
  EXPECT_EQ(doc.m_nTotalPeakHour, 9);
}

TEST_F(Total, MinimumLiesInThePeakMonthWithTiesToTheLaterHourUnlessTheYearIsAsked) {
  // Month 8 holds the peak; every hour of month 8 is 10 except 15, a month 7 hour is lower.
  CResultData r;
  r.m_nStatus = 1;
  // For hours 8 to 18, August (index 7) holds 10 and July (index 6) holds 5.
  for (int h = 8; h <= 18; ++h) {
    r.m_dWall[h - 1][7] = 10;
    r.m_dWall[h - 1][6] = 5;
  }
  // Hour 15 of August becomes the peak at 90. Hour 11 of July becomes the lowest value of the
  // period, at 1.
  r.m_dWall[14][7] = 90;
  r.m_dWall[10][6] = 1;
  results.Add(r);
  // With m_bYearMinimum 0, the minimum is sought only in the peak month, so July's lower values
  // are ignored. Among August's equal 10s, the later hour 18 is kept.
  doc.m_bYearMinimum = 0;
  CalcBuildingTotal(doc, results, 1, Period(8, 18, 7, 8));
  EXPECT_EQ(doc.m_nTotalPeakMonth, 8);
  EXPECT_EQ(doc.m_nTotalPeakHour, 15);
  EXPECT_EQ(doc.m_nTotalMinMonth, 8);
  EXPECT_EQ(doc.m_nTotalMinHour, 18) << "equal values move the minimum to the later hour";
  // With m_bYearMinimum 1, the whole period is searched, and July at hour 11 with its 1 wins.
  doc.m_bYearMinimum = 1;
  CalcBuildingTotal(doc, results, 1, Period(8, 18, 7, 8));
  EXPECT_EQ(doc.m_nTotalMinMonth, 7);
  EXPECT_EQ(doc.m_nTotalMinHour, 11);
}

TEST_F(Total, PeriodOverTheYearEndIsScannedFromItsStartMonth) {
  results.Add(Result({{12, 1, 70.0}, {12, 12, 70.0}}));
  // Months are scanned in the order 11, 12, 1, 2. January and December both hold 70 at hour 12,
  // and December is met first, so it keeps the peak.
  CalcBuildingTotal(doc, results, 1, Period(8, 18, 11, 2));
  EXPECT_EQ(doc.m_nTotalPeakMonth, 12) << "December is met before January";
}

TEST_F(Total, AnImpossiblePeriodLeavesEmptyTotals) {
  results.Add(Result({{10, 7, 70.0}}));
  // Four periods are tried: hours 25 to 25, the inverted hours 25 to 3, month 13, and a period
  // with every bound 0. None of them leaves an hour to scan, so the peak hour or month stays 0.
  CalcBuildingTotal(doc, results, 1, Period(25, 25, 7, 7));
  EXPECT_EQ(doc.m_nTotalPeakHour, 0);
  CalcBuildingTotal(doc, results, 1, Period(25, 3, 7, 7));
  EXPECT_EQ(doc.m_nTotalPeakHour, 0);
  CalcBuildingTotal(doc, results, 1, Period(10, 10, 13, 13));
  EXPECT_EQ(doc.m_nTotalPeakHour, 0);
  CalcBuildingTotal(doc, results, 1, Period(0, 0, 0, 0));
  EXPECT_EQ(doc.m_nTotalPeakMonth, 0);
}

TEST_F(Total, DialogSpansTheHoursAndMonthsAndExcludesClickedRooms) {
  // Room a is included (status 1) with hours 9 to 17 and months 6 to 8. Room b, a copy of a, is
  // excluded with hours 7 to 20 and months 5 to 10.
  CResultData a = Result({});
  a.m_strFloor = "1";
  a.m_strRoom = "a";
  a.m_nStartHour = 9;
  a.m_nEndHour = 17;
  a.m_nStartMonth = 6;
  a.m_nEndMonth = 8;
  CResultData b = a;
  b.m_nStartHour = 7;
  b.m_nEndHour = 20;
  b.m_nStartMonth = 5;
  b.m_nEndMonth = 10;
  b.m_nStatus = 0;
  CTotalDlg dlg;
  dlg.m_arrResult.Add(a);
  dlg.m_arrResult.Add(b);
  dlg.OnInitDialog();
  // The hours span every result, including excluded ones, so both 7 and 20 come from b. The months
  // come only from the included a.
  EXPECT_EQ(dlg.m_nStartHour, 7);
  EXPECT_EQ(dlg.m_nEndHour, 20);
  EXPECT_EQ(dlg.m_nStartMonth, 6) << "months come from the included results";
  EXPECT_EQ(dlg.m_nEndMonth, 8);
  EXPECT_EQ(dlg.GetDlgItemText(CTotalDlg::IDC_START_HOUR), "7");
  // Column 1 shows Done for an included result and * for an excluded one.
  EXPECT_EQ(dlg.m_List.GetItemText(0, 1), "Done");
  EXPECT_EQ(dlg.m_List.GetItemText(1, 1), "*");
  EXPECT_EQ(dlg.m_List.GetColumnHeading(2), "Room Name");
  // A click toggles the row. Its mark turns to *, and the dialog's own copy of the result gets
  // status 0.
  dlg.m_List.ClickItem(0);
  EXPECT_EQ(dlg.m_List.GetItemText(0, 1), "*");
  EXPECT_EQ(dlg.m_arrResult[0].m_nStatus, 0);
}

TEST(BuildingMonths, TheSpanHoldsEveryIncludedMonthAndOnlyCrossesTheYearEndWhenARoomDoes) {
  // Each case lists the rooms' start and end months and the span expected. In {5,9},{11,2}, the
  // unused runs are 3 to 4 and 10, so the longer run 3 to 4 is left out, giving 5 to 2. In
  // {11,2},{6,7}, the runs 3 to 5 and 8 to 10 are equally long, and the expected 6 to 2 leaves out
  // 3 to 5. With no room the span is 12 to 1, and when every month is used it is 1 to 12.
  const struct {
    std::vector<std::pair<int, int>> rooms;
    int start, end;
  } cases[] = {
      // No room over the year end: the earliest start to the latest end, as always.
      {{{5, 9}, {6, 8}}, 5, 9},
      {{{1, 3}, {10, 12}}, 1, 12},
      {{{7, 7}}, 7, 7},
      {{}, 12, 1},
      // A room over the year end: the longest unused run of months is left out.
      {{{5, 9}, {11, 2}}, 5, 2},
      {{{11, 2}}, 11, 2},
      {{{11, 2}, {12, 1}}, 11, 2},
      {{{11, 2}, {3, 4}}, 11, 4},
      {{{11, 2}, {6, 7}}, 6, 2},
      {{{2, 1}}, 1, 12},
      {{{10, 3}, {4, 9}}, 1, 12},
  };
  for (const auto& c : cases) {
    std::vector<CLoadPeriod> periods;
    // The hours are fixed at 8 to 18; only the months matter to BuildingMonthSpan.
    for (const auto& [sm, em] : c.rooms) periods.push_back(Period(8, 18, sm, em));
    // Takes a pointer and a count; with no room the count is 0.
    const CLoadPeriod span = BuildingMonthSpan(periods.data(), static_cast<int>(periods.size()));
    // The failure message names the case by its room count and its first start month, or 0 when
    // there is no room.
    EXPECT_EQ(span.nStartMonth, c.start) << c.rooms.size() << " rooms, first from " << (c.rooms.empty() ? 0 : c.rooms[0].first);
    EXPECT_EQ(span.nEndMonth, c.end) << c.rooms.size() << " rooms, first from " << (c.rooms.empty() ? 0 : c.rooms[0].first);
  }
}

// A summer room and a winter room: the winter room's load counts in the building total.
TEST_F(Total, ARoomOverTheYearEndCountsInTheTotal) {
  // The summer room 夏 runs May to September, with 40 at hour 10 of July. The winter room 冬 runs
  // November to February, with 100 at hour 10 of January and 60 at hour 11 of December.
  AddRoom("1", "夏");
  AddRoom("1", "冬");
  doc.m_ResultArray.Add(Result({{10, 7, 40.0}}));
  doc.m_ResultArray.Add(Result({{10, 1, 100.0}, {11, 12, 60.0}}));
  const int months[2][2] = {{5, 9}, {11, 2}};
  for (int i = 0; i < 2; ++i) {
    doc.m_ResultArray[i].m_nStartHour = 8;
    doc.m_ResultArray[i].m_nEndHour = 18;
    doc.m_ResultArray[i].m_nStartMonth = months[i][0];
    doc.m_ResultArray[i].m_nEndMonth = months[i][1];
  }
  // Stands in for the modal total dialog. It checks that the dialog offers the span 5 to 2, then
  // accepts it with OK.
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CTotalDlg&>(d);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_nStartMonth, 5);
    EXPECT_EQ(dlg.m_nEndMonth, 2);
    dlg.OnOK();
    return dlg.GetModalResult();
  });
  doc.OnTotalLoad();
  // The period 5 to 2 reaches January, so the winter room's 100 is the peak, above December's 60
  // and July's 40.
  EXPECT_EQ(doc.m_nTotalPeakMonth, 1);
  EXPECT_EQ(doc.m_nTotalPeakHour, 10);
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[9][0], 100.0);
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[10][11], 60.0);
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[9][6], 40.0);
}

TEST_F(Total, WrongHoursAreRefusedAndTheFirstValuesComeBack) {
  CResultData a = Result({});
  // Start hour 8 and end hour 18 are the first values. A refused entry puts these back, not the
  // last value accepted.
  a.m_nStartHour = 8;
  a.m_nEndHour = 18;
  CTotalDlg dlg;
  dlg.m_arrResult.Add(a);
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  // Start 19 lies after the end of 18, and 0 is below 1, so both are refused. A start of 18, equal
  // to the end, is taken. End 25 is refused and 24 is taken.
  const struct { int id; const char* text; bool refused; } cases[] = {
      {CTotalDlg::IDC_START_HOUR, "19", true}, {CTotalDlg::IDC_START_HOUR, "0", true},
      {CTotalDlg::IDC_START_HOUR, "18", false}, {CTotalDlg::IDC_END_HOUR, "25", true},
      {CTotalDlg::IDC_END_HOUR, "24", false}};
  for (const auto& c : cases) {
    if (c.refused) box.Expect("間違ったデータが、設定されました。");
    static_cast<CEdit*>(dlg.GetDlgItem(c.id))->Type(c.text);
    // The expected text is the typed one when it is taken; otherwise it is 8 for the start hour or
    // 18 for the end hour.
    const char* expected = !c.refused ? c.text : c.id == CTotalDlg::IDC_START_HOUR ? "8" : "18";
    EXPECT_EQ(dlg.GetDlgItemText(c.id), expected) << c.text;
    // A refusal also puts the focus back in the field that was wrong.
    if (c.refused) { EXPECT_EQ(dlg.GetFocus(), dlg.GetDlgItem(c.id)); }
  }
}

TEST_F(Total, CommandWithoutResultsSaysSo) {
  ScriptedMessageBox box;
  // With no result calculated, the command shows only this information message.
  box.Expect("負荷計算がされていません。  ", IDOK, MB_ICONINFORMATION);
  doc.OnTotalLoad();
}

TEST_F(Total, ExcludedRoomKeepsStatusZeroAndTheTreeIsRebuilt) {
  AddRoom("1", "a");
  AddRoom("1", "b");
  // Rooms a and b hold 40 and 60 at hour 10 of July. Each runs from 8 to 18 in July alone.
  doc.m_ResultArray.Add(Result({{10, 7, 40.0}}));
  doc.m_ResultArray.Add(Result({{10, 7, 60.0}}));
  for (int i = 0; i < 2; ++i) {
    doc.m_ResultArray[i].m_nStartHour = 8;
    doc.m_ResultArray[i].m_nEndHour = 18;
    doc.m_ResultArray[i].m_nStartMonth = 7;
    doc.m_ResultArray[i].m_nEndMonth = 7;
  }
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CTotalDlg&>(d);
    dlg.OnInitDialog();
    // Excludes b in the dialog's copy. OK then has the command copy the statuses back to doc.
    dlg.m_List.ClickItem(1);
    dlg.OnOK();
    return dlg.GetModalResult();
  });
  doc.OnTotalLoad();
  // b keeps status 0, so only a's 40 enters the total.
  EXPECT_EQ(doc.m_ResultArray[1].m_nStatus, 0);
  EXPECT_EQ(doc.m_nTotalPeakHour, 10);
  EXPECT_DOUBLE_EQ(doc.m_dTotalSkin[9][6], 40.0);
  EXPECT_EQ(doc.m_nTotalStartHour, 8);
  EXPECT_EQ(doc.m_nTotalEndHour, 18);
  EXPECT_EQ(doc.m_bViewTotal, 1);
  EXPECT_EQ(doc.m_bDetail, 1);
  EXPECT_EQ(doc.m_bViewRoomSheet, 0);
  // The tree is rebuilt. a shows as calculated, while b, with status 0, shows as a plain room.
  EXPECT_EQ(Image(RoomNode("1 FL", "a")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Image(RoomNode("1 FL", "b")), CLeftView::kRoomImage);
  ASSERT_GE(report.updates.size(), 1u);
  // The first update carries hint -1 and comes from the tree.
  EXPECT_EQ(report.updates.front().hint, -1);
  EXPECT_EQ(report.updates.front().sender, &tree);
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CTotalDlg&>(d);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_List.GetItemText(1, 1), "*") << "shown excluded the next time";
    // Excluding a as well leaves no included room, so the total is refused with the message below.
    dlg.m_List.ClickItem(0);
    dlg.OnOK();
    return dlg.GetModalResult();
  });
  ScriptedMessageBox box;
  box.Expect("全てのデータが除外されています。");
  doc.OnTotalLoad();
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 1) << "a refused total copies nothing back";
}

// Notes what the total holds while a message is on the screen (the report pane repaints then).
class NotingMessageBox : public IMessageBoxPort {
public:
  // Registers itself as the message box port on construction and puts the former port back on
  // destruction. It reads doc live at each message.
  explicit NotingMessageBox(const COrvanetDoc& doc) : m_doc(doc), m_previous(ports::SetMessageBox(this)) {}
  ~NotingMessageBox() override { ports::SetMessageBox(m_previous); }
  // Records each text together with the total hours and the status of result 1 at the moment it is
  // shown, and always answers IDOK.
  int Show(const CString& text, const CString&, UINT) override {
    shown.push_back(text);
    hours.emplace_back(m_doc.m_nTotalStartHour, m_doc.m_nTotalEndHour);
    // Records -1 when there is no second result.
    statuses.push_back(m_doc.m_ResultArray.GetSize() > 1 ? m_doc.m_ResultArray[1].m_nStatus : -1);
    return IDOK;
  }
  int ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString&) override {
    return Show(text, caption, type);
  }
  std::vector<CString> shown;
  std::vector<std::pair<int, int>> hours;
  std::vector<int> statuses;

private:
  const COrvanetDoc& m_doc;
  IMessageBoxPort* m_previous;
};

// The results file fails to save after the total: while its message is shown, the total already
// holds its operating hours and the rooms it took, so the plant line repaints as it will stay.
TEST_F(Total, ASaveErrorOfTheResultsFileShowsACompleteTotal) {
  AddRoom("1", "a");
  AddRoom("1", "b");
  // Room b will be excluded and a save of the results asked for. The first file write then fails,
  // so the error message appears after the total is made.
  doc.m_ResultArray.Add(Result({{10, 7, 40.0}}));
  doc.m_ResultArray.Add(Result({{10, 7, 60.0}}));
  for (int i = 0; i < 2; ++i) {
    doc.m_ResultArray[i].m_nStartHour = 8;
    doc.m_ResultArray[i].m_nEndHour = 18;
    doc.m_ResultArray[i].m_nStartMonth = 7;
    doc.m_ResultArray[i].m_nEndMonth = 7;
  }
  doc.m_strDocFolder = folder.Path();
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CTotalDlg&>(d);
    dlg.OnInitDialog();
    dlg.m_List.ClickItem(1);
    // m_bSave is set both before and after OnOK, so the save request holds whatever OnOK does to
    // it.
    dlg.m_bSave = 1;
    dlg.OnOK();
    dlg.m_bSave = 1;
    return dlg.GetModalResult();
  });
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.File("事務所ビル.rec"));
  NotingMessageBox box(doc);
  // Makes the first write fail with ENOSPC, so saving the .rec file chosen above fails.
  platform::InjectFileFault(platform::FileStep::Write, 1, ENOSPC);
  doc.OnTotalLoad();
  // Cleared at once, so the fault reaches no later file step.
  platform::ClearFileFaults();
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_NE(box.shown[0].Find("保存できませんでした"), -1) << Printable(box.shown[0]);
  // At the moment of the message, the total hours already read 8 and 18, and b's status reads 0.
  EXPECT_EQ(box.hours[0], std::make_pair(8, 18));
  EXPECT_EQ(box.statuses[0], 0) << "the room left out is not yet marked so";
}

}  // namespace
