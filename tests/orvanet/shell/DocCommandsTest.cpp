// The document's commands: room dialogs, copies between rooms, the room list, the simple list,
// the tools and programs, the batch grid and the unit selection hand-off.
#include <cmath>

#include "CAlloadDlg.h"
#include "CAutoCalEqDlg.h"
#include "CExFileControl.h"
#include "CGlassDlg.h"
#include "CHyxDlg.h"
#include "CHyxmathApp.h"
#include "CRoomDataDlg.h"
#include "DocHints.h"
#include "Folders.h"
#include "RoomLoadCalc.h"
#include "RoomLoadCalc.h"
#include "ShellTestDoc.h"

namespace {

using Commands = ProjectFixture;

// Replaces the program start port while it lives. It records each program path instead of starting
// it and expects no arguments. previous is taken when the object is built, so destruction puts
// back the port that was in place before. Run turns a recorded start into kStillRunning.
struct RecordingStart : IProgramStartPort {
  std::vector<CString> programs;
  IProgramStartPort* previous = ports::SetProgramStart(this);
  ~RecordingStart() override { ports::SetProgramStart(previous); }
  bool Start(const CString& program, const std::vector<CString>& args) override {
    EXPECT_TRUE(args.empty());
    programs.push_back(program);
    return true;
  }
  int Run(const CString& program, const std::vector<CString>& args, int) override {
    return Start(program, args) ? kStillRunning : kNotStarted;
  }
};

TEST_F(Commands, PasteAsksWithTheSourceFirstAndReplacesOnlyTheTargetsWalls) {
  // Rooms 0 and 1 on floor 1 are the targets. Room 2 on floor 3 is the source, with one wall of
  // type C12. Room 0 also holds a window that must survive the wall paste.
  AddRoom("1", "受付");
  AddRoom("1", "事務室");
  CAirconData& src = AddRoom("3", "会議室");
  CWallData w;
  w.m_strType = "C12";
  src.m_WallArray.Add(w);
  CGlassData g;
  doc.m_RoomArray[0].m_GlassArray.Add(g);
  MarkCalculated(0);
  MarkCalculated(1);
  doc.m_bViewTotal = 1;
  ScriptedMessageBox box;
  // The question names the source room first, then the target. IDYES lets the paste go on.
  box.Expect("3 FL 会議室 を 1 FL 受付 に WallData のコピーをします。", IDYES, MB_YESNO | MB_ICONINFORMATION);
  // The first argument is the target index and the second the source; the return value 1 means the
  // paste was made.
  EXPECT_EQ(doc.PasteWallData(0, 2), 1);
  ASSERT_EQ(doc.m_RoomArray[0].m_WallArray.GetSize(), 1);
  EXPECT_EQ(doc.m_RoomArray[0].m_WallArray[0].m_strType, "C12");
  EXPECT_EQ(doc.m_RoomArray[0].m_GlassArray.GetSize(), 1);
  EXPECT_EQ(doc.m_RoomArray[1].m_WallArray.GetSize(), 0);
  EXPECT_TRUE(doc.IsModified());
  // The pasted room's results were made from walls that are gone: it is calculated again first.
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 0);
  EXPECT_EQ(doc.m_ResultArray[1].m_nStatus, 1);
  // The room sheet view is switched on and the total view off.
  EXPECT_EQ(doc.m_bViewRoomSheet, 1);
  EXPECT_EQ(doc.m_bViewTotal, 0);
  // Exactly one update is sent, as from the tree, and it names the pasted room.
  ASSERT_EQ(report.updates.size(), 1u);
  EXPECT_EQ(report.updates[0].sender, &tree);
  EXPECT_EQ(report.updates[0].room, "受付");
  // Answering IDNO refuses the glass paste into room 1. It returns 0, and room 1's status stays 1.
  box.Expect("3 FL 会議室 を 1 FL 事務室 に GlassData のコピーをします。", IDNO);
  EXPECT_EQ(doc.PasteGlassData(1, 2), 0);
  EXPECT_EQ(doc.m_ResultArray[1].m_nStatus, 1) << "a refused paste changes nothing";
}

TEST_F(Commands, EditingACalculatedRoomsWindowsClearsItsStatusAndTellsTheReport) {
  // The dialog opens with the room's grade of 2. Adding a row with grade 3 stores both the row and
  // the grade, and clears the room's calculated status.
  AddRoom("1", "a").m_nGlassType = 2;
  MarkCalculated(0);
  doc.m_bViewTotal = 1;
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CGlassDlg&>(d);
    EXPECT_EQ(dlg.m_nGlassGrade, 2);
    dlg.m_arrGlassData.Add(CGlassData());
    dlg.m_nGlassGrade = 3;
    return static_cast<INT_PTR>(IDOK);
  });
  EXPECT_EQ(doc.EditGlassData(0), 1);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 0);
  EXPECT_EQ(doc.m_RoomArray[0].m_nGlassType, 3);
  EXPECT_EQ(doc.m_RoomArray[0].m_GlassArray.GetSize(), 1);
  EXPECT_EQ(doc.m_bViewRoomSheet, 1);
  EXPECT_EQ(doc.m_bViewTotal, 0);
  ASSERT_EQ(report.updates.size(), 1u);
  EXPECT_EQ(report.updates[0].sender, &tree);
  EXPECT_EQ(report.updates[0].room, "a");
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CGlassDlg&>(d);
    // With every row removed, the glass array becomes empty, but grade 1 is not stored.
    dlg.m_arrGlassData.RemoveAll();
    dlg.m_nGlassGrade = 1;
    return static_cast<INT_PTR>(IDOK);
  });
  EXPECT_EQ(doc.EditGlassData(0), 1);
  EXPECT_EQ(doc.m_RoomArray[0].m_GlassArray.GetSize(), 0);
  EXPECT_EQ(doc.m_RoomArray[0].m_nGlassType, 3) << "without rows the grade stays";
  EXPECT_EQ(doc.EditGlassData(5), 0) << "no such room";
}

TEST_F(Commands, RoomListEmptiedToNoRoomsEndsWithAnEmptyRoomHint) {
  AddRoom("1", "a");
  AddRoom("2", "b");
  // Room b is calculated and the tree is announced first. The updates made by Announce are
  // cleared, so only those from OnRoomData are counted.
  MarkCalculated(1);
  Announce();
  report.updates.clear();
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CRoomDataDlg&>(d);
    EXPECT_EQ(dlg.m_arrRoomData.GetSize(), 2);
    EXPECT_EQ(dlg.m_arrRoomData[1].m_strRoom, "b");
    // Emptying the dialog's list removes every room, and the results shrink with the rooms to 0.
    dlg.m_arrRoomData.RemoveAll();
    return static_cast<INT_PTR>(IDOK);
  });
  doc.OnRoomData();
  EXPECT_EQ(doc.m_RoomArray.GetSize(), 0);
  EXPECT_EQ(doc.m_ResultArray.GetSize(), 0);
  ASSERT_EQ(report.updates.size(), 1u);
  EXPECT_EQ(report.updates[0].sender, &tree);
  // The single update has hint 0 and a non-null object whose room name is empty.
  EXPECT_EQ(report.updates[0].hint, 0);
  ASSERT_NE(report.updates[0].object, nullptr);
  EXPECT_EQ(report.updates[0].room, "");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(Commands, RoomListAnnouncesEveryRoomSoTheTreeIsRebuilt) {
  AddRoom("1", "a");
  Announce();
  ScriptDialogs([](CDialog& d) {
    auto& dlg = dynamic_cast<CRoomDataDlg&>(d);
    CRoomData r;
    r.m_strFloor = "5";
    r.m_strRoom = "新室";
    // A room added on floor 5 gets its own floor node and the status Yet. It also gets a result
    // entry, so there are as many results as rooms.
    dlg.m_arrRoomData.Add(r);
    return static_cast<INT_PTR>(IDOK);
  });
  doc.OnRoomData();
  EXPECT_EQ(Children(Tree().GetRootItem()), (std::vector<CString>{"1 FL", "5 FL"}));
  EXPECT_EQ(doc.m_RoomArray[1].m_strStatus, "Yet");
  EXPECT_EQ(doc.m_ResultArray.GetSize(), 2);
}

TEST_F(Commands, CancelledRoomListChangesNoRoom) {
  AddRoom("1", "a");
  MarkCalculated(0);
  // IDCANCEL leaves the rooms, the statuses and the modified flag as they were.
  ScriptDialogs([](CDialog&) { return static_cast<INT_PTR>(IDCANCEL); });
  doc.OnRoomData();
  EXPECT_EQ(doc.m_RoomArray.GetSize(), 1);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 1);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(Commands, SimpleListComputesDoneRoomsAndKeepsTheOthers) {
  // Room a is Done, with 10 persons at 55 sensible and 45 latent, giving 550 and 450. Its lighting
  // of 20 comes to 2000 W, which enters the sensible sum as 2000 × 0.86. Room b is still Yet.
  CAirconData& a = AddRoom("1", "a");
  a.m_strStatus = "Done";
  a.m_SimpleData.m_dSkinLoad = 60;
  a.m_SimpleData.m_dLightWatt = 20;
  a.m_SimpleData.m_nPersons = 10;
  a.m_SimpleData.m_dPersonSensible = 55;
  a.m_SimpleData.m_dPersonLatent = 45;
  a.m_SimpleData.m_dDiversity = 50;
  a.m_SimpleData.m_dMachineKw = 2;
  a.m_SimpleData.m_dOaTotal = 300;
  a.m_SimpleData.m_dExhaust = 500;
  AddRoom("1", "b").m_strStatus = "Yet";
  // Two entries are set beforehand, so room b's former 123 can be seen to be kept.
  doc.m_SimpleSkin.Add(0);
  doc.m_SimpleSkin.Add(123.0);
  doc.CalcSimpleList();
  ASSERT_EQ(doc.m_SimpleSkin.GetSize(), 2);
  EXPECT_DOUBLE_EQ(doc.m_SimpleSkin[0], 6000.0);
  EXPECT_DOUBLE_EQ(doc.m_SimpleSensible[0], 550.0 + 2000.0 * 0.86 + 860.0);  // lighting W as heat
  EXPECT_DOUBLE_EQ(doc.m_SimpleLatent[0], 450.0);
  EXPECT_DOUBLE_EQ(doc.m_SimpleSkin[1], 123.0) << "a room still Yet keeps its former value";
  EXPECT_DOUBLE_EQ(doc.m_SimpleOa[1], 0.0);
  // The larger of outdoor air and exhaust enters: the outdoor enthalpy less the room's.
  CHyxmathApp hx;
  // Here the exhaust of 500 is larger than the outdoor air of 300. The room enthalpy is taken from
  // 26 and 50 %, the outdoor one from 33 and 27, both at 1013.25.
  const double room = hx.cal_DBRH(26, 50, 1013.25).Hi;
  const double outdoor = hx.cal_DBWB(33, 27, 1013.25).Hi;
  EXPECT_NEAR(doc.m_SimpleOa[0], 500 * 1.20479 * (outdoor - room), 1e-6);
  EXPECT_EQ(doc.m_bViewSimple, 1);
  EXPECT_EQ(doc.m_bDetail, 1);
  ASSERT_EQ(report.updates.size(), 1u);
  // The single update carries hint -3 and marks the room list.
  EXPECT_EQ(report.updates[0].hint, -3);
  EXPECT_TRUE(report.updates[0].roomList);
}

TEST_F(Commands, ProgramsStartFromTheProgramsFolderAndTheRecordFileOpensInTheEditor) {
  RecordingStart start;
  doc.OnAutoWeatherFile();
  doc.OnSolarGain();
  ASSERT_EQ(start.programs.size(), 2u);
  // Each program is started by its name joined to the programs folder, with no arguments.
  EXPECT_EQ(start.programs[0], platform::JoinPath(platform::ProgramFolder(), "metgather"));
  EXPECT_EQ(start.programs[1], platform::JoinPath(platform::ProgramFolder(), "brisanet"));
  ScriptedTextEditor editor;
  ScriptedFileDialog files;
  doc.m_strDocFolder = folder.Path();
  // The first file dialog returns total.rec and the second is cancelled.
  files.Answer(IDOK, folder.File("total.rec"));
  files.Answer(IDCANCEL);
  doc.OnFindRecordFile();
  doc.OnFindRecordFile();
  ASSERT_EQ(editor.opened.size(), 1u);
  EXPECT_EQ(editor.opened[0], folder.File("total.rec"));
  EXPECT_EQ(editor.emptyOpened, 1) << "after Cancel the editor opens without a file";
  EXPECT_TRUE(files.Requests()[0].open);
  EXPECT_EQ(platform::FolderOf(files.Requests()[0].initialName), folder.Path()) << "the dialog starts in the project's folder";
}

TEST_F(Commands, WinterSwitch) {
  doc.OnWinterOff();
  EXPECT_EQ(doc.m_nWinter, 0);
  doc.OnWinterOn();
  EXPECT_EQ(doc.m_nWinter, 1);
}

TEST_F(Commands, BatchGridChecksEachColumn) {
  CAlloadDlg dlg;
  dlg.m_arrList.SetSize(2);
  dlg.OnInitDialog();
  struct Case { int col; const char* text; const char* refusal; };  // refusal: nullptr when taken
  const Case cases[] = {
      {CAlloadDlg::kStartMonthCol, "12", nullptr},
      {CAlloadDlg::kStartMonthCol, "13", "開始月は 1 から 12 までの整数を入力してください。"},
      {CAlloadDlg::kEndMonthCol, "0", "終了月は 1 から 12 までの整数を入力してください。"},
      {CAlloadDlg::kStartHourCol, "18", "開始(h) は 1 から 24 までの、終了(h)（18）より前の整数を入力してください。"},
      {CAlloadDlg::kStartHourCol, "17", nullptr},
      {CAlloadDlg::kEndHourCol, "24", nullptr},
      {CAlloadDlg::kEndHourCol, "25", "終了(h) は 1 から 24 までの、開始(h)（17）より後の整数を入力してください。"},
      {CAlloadDlg::kAltCol, "-3", "海抜は 0 から 1,000 m までの整数を入力してください。"},
      {CAlloadDlg::kAltCol, "1001", "海抜は 0 から 1,000 m までの整数を入力してください。"},
      {CAlloadDlg::kAltCol, "1000", nullptr},
      {CAlloadDlg::kAltCol, "x", "海抜は 0 から 1,000 m までの整数を入力してください。"},
      {CAlloadDlg::kAltCol, "5000", "海抜は 0 から 1,000 m までの整数を入力してください。"}};
  for (const Case& c : cases) {
    // Grid row 2 is list entry 1, below the heading row 0.
    dlg.m_grid.MouseDownAt(2, c.col);  // each entry begins with a click on its cell
    ASSERT_EQ(dlg.m_nCurCol, c.col);
    const bool ok = c.refusal == nullptr;
    ScriptedMessageBox box;
    if (!ok) box.Expect(c.refusal);
    // A refused entry must leave the cell's text as it was.
    const CString before = dlg.m_grid.GetTextMatrix(2, c.col);
    dlg.m_edit.Type(c.text);
    if (!ok) { EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, c.col), before) << c.text; }
  }
  // Only entry 1 changes: start month 12, start hour 17 and altitude 1000. Entry 0 keeps its start
  // month of 5.
  EXPECT_EQ(dlg.m_arrList[1].m_nStartMonth, 12);
  EXPECT_EQ(dlg.m_arrList[1].m_nStartHour, 17);
  EXPECT_EQ(dlg.m_arrList[1].m_nAlt, 1000);  // the room's own operating dialog takes 0 to 1,000 m
  EXPECT_EQ(dlg.m_arrList[0].m_nStartMonth, 5);
}

TEST_F(Commands, SixteenRoomsFillRowsOneToSixteenAndTheCursorStartsOnTheLast) {
  CAlloadDlg dlg;
  // Sixteen entries make 17 grid rows: the heading row 0 and the rooms in rows 1 to 16. Hours are
  // shown two characters wide, as " 8".
  dlg.m_arrList.SetSize(16);
  dlg.m_arrList[15].m_strRoom = "最後";
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_grid.GetRows(), 17);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(16, CAlloadDlg::kRoomCol), "最後");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(16, CAlloadDlg::kStartHourCol), " 8");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, CAlloadDlg::kAltCol), "海抜");
  // The cursor starts on the last row, in the start month column.
  EXPECT_EQ(dlg.m_nCurRow, 16);
  EXPECT_EQ(dlg.m_nCurCol, CAlloadDlg::kStartMonthCol);
}

// --- the unit selection hand-off ---

struct Equip : ProjectFixture {
  void SetUpRoom(double oa, double exhaust) {
    // Gives room 0 its outdoor air and exhaust and marks it calculated. It then places loads at
    // the peak, hour 14 of August (index [13][7]), and at the minimum, hour 9 of August (index
    // [8][7]).
    CAirconData& r = AddRoom("2", "会議室");
    r.m_OtherData.m_dOaTotal = oa;
    r.m_OtherData.m_dExhaust = exhaust;
    MarkCalculated(0);
    CResultData& res = doc.m_ResultArray[0];
    res.m_nPeakHour = 14;
    res.m_nPeakMonth = 8;
    res.m_nMinHour = 9;
    res.m_nMinMonth = 8;
    res.m_dWall[13][7] = 1000;
    res.m_dPeopleLatent[13] = 200;
    res.m_dInfiltLatent[13][7] = 50;
    res.m_dOaSensible[13][7] = 999;  // not a room load
    res.m_dWall[8][7] = 300;
  }
};

TEST_F(Equip, RoomLoadsAndTheLargerAirQuantityGoToTheChart) {
  // The exhaust of 450 beats the outdoor air of 300, so 450 is the quantity. The sensible peak of
  // 1000 is the wall alone, with the outdoor air's 999 left out. The latent peak is 200 from
  // people plus 50 from infiltration, 250 in all. The minimum is the wall's 300 at hour 9.
  SetUpRoom(300, 450);
  CHyxDlg chart;
  chart.m_AutoCal.m_nType = 0;
  chart.m_AutoCal.m_dPressure = 1013.25;
  EXPECT_EQ(doc.FillChartInput(chart, 0), 1);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaQty, 450.0);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dMaxSensible, 1000.0);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dMaxLatent, 250.0);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dMinSensible, 300.0);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dFloorArea, 100.0);
  EXPECT_EQ(chart.m_AutoCal.m_strName, "会議室");
  // Without a humidity block the design state goes.
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaDb, 33.0);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaWb, 27.0);
  // A Tokyo.kvd with 34 and 55 % takes the place of the design state; the wet bulb then follows
  // from 34 and 55 %.
  WriteFlatKvd(folder.File("Tokyo.kvd"), 34.0, 55);
  EXPECT_EQ(doc.FillChartInput(chart, 0), 1);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaDb, 34.0);
  EXPECT_NEAR(chart.m_AutoCal.m_dOaWb, CHyxmathApp().cal_DBRH(34.0, 55, 1013.25).Wb, 1e-9);
  // Type 7 is refused with 0.
  chart.m_AutoCal.m_nType = 7;
  EXPECT_EQ(doc.FillChartInput(chart, 0), 0);
}

// Each room hands the chart the outdoor air of its own peak, whatever room was calculated last.
TEST_F(Equip, TheChartGetsTheOutdoorAirOfTheRoomItSizes) {
  kvd::Header header;
  header.title = "test";
  kvd::TemperatureBlock temps;
  kvd::HumidityBlock hums;
  // Each temperature is the month number plus 20 at hour index 13 and plus 10 otherwise. Each
  // humidity is 40 plus the month index. So August at hour 14 reads 8 + 20 = 28 and 47 %.
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      temps[m][h] = m + 1 + (h == 13 ? 20.0 : 10.0);
      hums[m][h] = 40 + m;
    }
  {
    CFile f;
    ASSERT_TRUE(kvd::OpenForWriting(f, folder.File("Tokyo.kvd")));
    ASSERT_TRUE(kvd::WriteWholeFile(f, header, temps, hums));
  }
  doc.m_Location.SetIdod(35);
  doc.m_Location.SetKeidod(139);
  AddRoom("1", "A").m_OtherData.m_dOaTotal = 300;
  AddRoom("1", "B").m_OtherData.m_dOaTotal = 300;
  CLoadSettings summer, winter;
  summer.period = {8, 18, 7, 8};
  winter.period = {8, 18, 1, 2};
  CAirconData copy;
  CLoadProgress& progress = doc.m_ProgressDlg;
  // Room A is calculated for summer, then B for winter, so B's January is the last weather read.
  // A's chart must still get August.
  ASSERT_TRUE(CRoomLoadCalc<COrvanetDoc>(doc).RunRoomLoad(0, summer, progress, false, copy));
  ASSERT_TRUE(CRoomLoadCalc<COrvanetDoc>(doc).RunRoomLoad(1, winter, progress, false, copy));
  const CResultData& a = doc.m_ResultArray[0];
  ASSERT_EQ(a.m_nPeakHour, 14);
  ASSERT_EQ(a.m_nPeakMonth, 8);
  CHyxDlg chart;
  chart.m_AutoCal.m_nType = 0;
  chart.m_AutoCal.m_dPressure = 1013.25;
  ScriptedMessageBox box;  // no "Out of Range"
  EXPECT_EQ(doc.FillChartInput(chart, 0), 1);
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaDb, 28.0);
  EXPECT_NEAR(chart.m_AutoCal.m_dOaWb, CHyxmathApp().cal_DBRH(28.0, 47, 1013.25).Wb, 1e-9);
}

// A peak month without humidities hands the chart the temperature read with the design humidity,
// as the room's loads were computed, never the summer design dry bulb in its place.
TEST_F(Equip, APeakMonthWithoutHumiditiesKeepsItsTemperatureRead) {
  SetUpRoom(300, 450);
  WriteFlatKvd(folder.File("Tokyo.kvd"), 30.0, 55);
  {
    CFile f;
    ASSERT_TRUE(f.Open(folder.File("Tokyo.kvd"), CFile::modeReadWrite));
    // Writes 150, which lies outside 0 to 100, as August's humidity at hour 13.
    f.Seek(kvd::kHumidityBlock + 7 * kvd::kMonthBytes + kvd::kLineBytes, CFile::begin);  // August, 13 h
    f.Write("150  ,", 6);
  }
  CHyxDlg chart;
  chart.m_AutoCal.m_nType = 0;
  chart.m_AutoCal.m_dPressure = 1013.25;
  EXPECT_EQ(doc.FillChartInput(chart, 0), 1);
  const CHyxmathApp hx;
  // The design relative humidity comes from 33 and 27. The wet bulb expected is made from the 30
  // read together with that humidity.
  const double designRh = hx.cal_DBWB(33.0, 27.0, 1013.25).Rh;
  EXPECT_DOUBLE_EQ(chart.m_AutoCal.m_dOaDb, 30.0);
  EXPECT_NEAR(chart.m_AutoCal.m_dOaWb, hx.cal_DBRH(30.0, designRh, 1013.25).Wb, 1e-9);
}

TEST_F(Equip, CancelledOutdoorAirUnitStopsTheSelectionSilently) {
  SetUpRoom(300, 0);
  CHyxDlg chart;
  // Type 2 brings up an outdoor air unit dialog. Cancelling it returns 0 with no message and
  // leaves m_dEquipOaDb at -99.0.
  chart.m_AutoCal.m_nType = 2;
  ScriptDialogs([](CDialog&) { return static_cast<INT_PTR>(IDCANCEL); });
  EXPECT_EQ(doc.FillChartInput(chart, 0), 0);
  EXPECT_DOUBLE_EQ(doc.m_dEquipOaDb, -99.0);
}

TEST_F(Equip, SelectionWithoutTheAutomaticRunMakesTheSheetPrintableAndKeepsNoUnitPage) {
  SetUpRoom(300, 0);
  doc.m_EquipResult.m_dEqTotal = 77;
  ScriptDialogs([](CDialog& d) -> INT_PTR {
    // The option dialog picks room 0. The chart, shown in automatic mode, closes with IDOK without
    // its automatic calculation having run, which brings the second message.
    if (auto* opt = dynamic_cast<CAutoCalEqDlg*>(&d)) {
      opt->m_nRoom = 0;
      return IDOK;
    }
    auto& chart = dynamic_cast<CHyxDlg&>(d);
    EXPECT_EQ(chart.m_bAutoMode, 1);
    return IDOK;
  });
  ScriptedMessageBox box;
  box.Expect("空気線図が開いたら、自動計算ボタンを押して下さい。", IDOK, MB_OK | MB_ICONQUESTION);
  box.Expect("自動計算ボタンが押されていません。", IDOK, MB_ICONINFORMATION);
  doc.OnEquipSelect();
  EXPECT_EQ(doc.m_EquipResult.m_dEqTotal, 0.0) << "replaced by the chart's result";
  EXPECT_EQ(doc.m_bPrintRoomSheet, 1);
  EXPECT_EQ(doc.m_bViewEquip, 0);
  // The sheet printed is the one shown: the selected room's.
  EXPECT_EQ(doc.m_bViewRoomSheet, 1);
  // Exactly one update is sent, with hint 0.
  ASSERT_EQ(report.updates.size(), 1u);
  EXPECT_EQ(report.updates[0].hint, 0);
}

TEST_F(Equip, NoRoomPickedOrChartCancelledKeepsTheFormerResult) {
  SetUpRoom(300, 0);
  doc.m_EquipResult.m_dEqTotal = 77;
  ScriptedMessageBox box;
  // First the option dialog closes with IDOK but no room picked, so the required-items message
  // ends the command.
  ScriptDialogs([](CDialog&) { return static_cast<INT_PTR>(IDOK); });
  box.Expect("必要項目が選択がされていません。", IDOK, MB_ICONINFORMATION);
  doc.OnEquipSelect();
  // Then room 0 is picked and the chart is cancelled, which closes it without recording anything,
  // so m_dEqTotal keeps 77.
  ScriptDialogs([](CDialog& d) -> INT_PTR {
    if (auto* opt = dynamic_cast<CAutoCalEqDlg*>(&d)) {
      opt->m_nRoom = 0;
      return IDOK;
    }
    return IDCANCEL;
  });
  box.Expect("空気線図が開いたら、自動計算ボタンを押して下さい。");
  box.Expect("計算結果を記録せず、空気線図を閉じます。", IDOK, MB_ICONINFORMATION);
  doc.OnEquipSelect();
  EXPECT_DOUBLE_EQ(doc.m_EquipResult.m_dEqTotal, 77.0);
}

TEST_F(Equip, AirVolumeAndFlowRatioChecksAtTheirLimits) {
  // A coil quantity below 1200 gives 1 and one above 32400 gives 2; both limits give 0.
  const struct { double q; int expected; } volumes[] = {
      {1199.999, 1}, {1200, 0}, {32400, 0}, {32400.001, 2}};
  for (const auto& c : volumes) {
    doc.m_EquipResult.m_dCoilQtyMax = c.q;
    EXPECT_EQ(doc.CheckAirVolume(), c.expected) << c.q;
  }
  doc.m_EquipResult.m_dEqTotal = 10000;
  // With m_dEqTotal at 10000, a coil quantity below 1400 gives 1 and one above 2500 gives 2; 1400
  // and 2500 themselves give 0.
  const struct { double q; int expected; } ratios[] = {{1399, 1}, {1400, 0}, {2500, 0}, {2501, 2}};
  for (const auto& c : ratios) {
    doc.m_EquipResult.m_dCoilQtyMax = c.q;
    EXPECT_EQ(doc.CheckFlowHeatRatio(), c.expected) << c.q;
  }
}

}  // namespace
