// The chart's text file, byte for byte.
#include <gtest/gtest.h>

#include "CFile.h"
#include "ChartTestSupport.h"
#include "Folders.h"
#include "HyxTexts.h"
#include "CWriteFile.h"
#include "SaveFaults.h"
#include "ScopedHome.h"
#include "ScriptedPorts.h"

namespace {

CHyxData Point(int n, const char* name, double db, double wb, double rh, double dp, double hi,
               double xi, double dn) {
  CHyxData p;
  p.SetN(n);
  p.SetStrPn(name);
  p.SetStrStyle(STYLE_POINT);
  p.SetDb(db);
  p.SetWb(wb);
  p.SetRh(rh);
  p.SetDp(dp);
  p.SetHi(hi);
  p.SetXi(xi);
  p.SetDn(dn);
  return p;
}

CString ReadAll(const CString& path) {
  CFile f;
  EXPECT_TRUE(f.Open(path, CFile::modeRead));
  CString text;
  const int n = static_cast<int>(f.GetLength());
  char* buffer = text.GetBuffer(n);
  f.Read(buffer, n);
  text.ReleaseBuffer(n);
  return text;
}

// Closes the chart with OK, answering Yes and saving as HyxData.txt in the temp folder.
CString CloseAndSave(TestChart& c, const TempFolder& folder) {
  FixedClock clock(LocalTime{2024, 5, 7, 10, 0, 0});
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.File("HyxData.txt"));
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDYES, MB_YESNO);
  c.CloseChart();
  EXPECT_EQ(files.Requests().size(), 1u);
  if (!files.Requests().empty()) {
    EXPECT_EQ(files.Requests()[0].defExt, "txt");
    EXPECT_FALSE(files.Requests()[0].open);
  }
  return ReadAll(folder.File("HyxData.txt"));
}

const char* const kHeaderTail =
    "----------------------------------------------------------------------------\r\n"
    "No, Name,  DB  ,  WB  ,  RH  ,Dew Pt,  Entpy  ,Entpy(SI),    Abs   , Density\r\n"
    "        , degC , degC ,  (%) , degC ,(Kcal/kg), (KJ/kg) ,(Kg/Kg.DA), (Kg/m3)\r\n"
    "----------------------------------------------------------------------------\r\n";
const char* const kDataEnd =
    "------------------------------- Data End -----------------------------------\r\n";

TEST(TextExport, TwoSystemsInManualMode) {
  TempFolder folder;
  TestChart c;
  c.AddData(Point(1, "RM", 25, 17.9, 50, 13.86, 10.0, 0.00988, 1.1839));
  c.AddData(Point(2, "OFF", 13.5, 12.9, 93.25, 12.4, 8.75, 0.0087, 1.2251));
  c.OnReset();
  c.m_strSystem = "Second";
  c.AddData(Point(1, "A", 30, 21.5, 45.5, 16.9, 14.2, 0.01205, 1.1607));
  const CString text = CloseAndSave(c, folder);
  const CString expected =
      CString("Location (System 1)  Date (2024 05 07)\r\n") + kHeaderTail +
      "01,   RM, 25.00, 17.90, 50.00, 13.86,  10.0000,  41.8605,  0.009880,  1.1839\r\n"
      "02,  OFF, 13.50, 12.90, 93.25, 12.40,   8.7500,  36.6280,  0.008700,  1.2251\r\n"
      "\r\n\r\n"
      "Location (Second)  Date (2024 05 07)\r\n" + kHeaderTail +
      "01,    A, 30.00, 21.50, 45.50, 16.90,  14.2000,  59.4419,  0.012050,  1.1607\r\n" +
      kDataEnd;
  EXPECT_EQ(text, expected) << Printable(text);
}

TEST(TextExport, AutomaticModeAddsTheResultBlock) {
  TempFolder folder;
  TestChart c;
  c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
  c.m_bAutoMode = 1;
  CAutoCal_Ret& r = c.m_AutoCalRet;
  r.m_strName = "会議室";
  r.m_nType = 1;
  r.m_dFloorArea = 100;
  r.m_dCeilingHeight = 2.7;
  r.m_dEqTotal = 12345.6;
  r.m_dEqSensible = 9876.5;
  r.m_dOaLoad = 1720;
  r.m_dFanLoad = 430;
  r.m_dLoadReheat = 0;
  r.m_dSysReheat = 860;
  r.m_dSaQty = 3210.9;
  r.m_dAirChange = 11.89;
  r.m_dCoilQtyMax = 3210.9;
  r.m_dCoilQtyMin = 1200;
  r.m_dBypassQtyMax = 2010.9;
  r.m_dBypassQtyMin = 0;
  r.m_dOaQty = 300;
  const CString text = CloseAndSave(c, folder);
  const CString block =
      "---------------------------- 自動計算データ --------------------------------\r\n"
      "Location (会議室)\r\n"
      "床面積： 100.0(㎡) / 天井高： 2.7(m) \r\n"
      "システムの種類：　　ﾊﾞｲﾊﾟｽ制御\r\n"
      "空調機全熱    ：     12,345(kcal/h) /  14.35(kW) \r\n"
      "空調機顕熱    ：      9,876(kcal/h) /  11.48(kW) \r\n"
      "外気負荷      ：      1,720(kcal/h) /   2.00(kW) \r\n"
      "送風機負荷    ：        430(kcal/h) /   0.50(kW) \r\n"
      "負荷補正再熱  ：       0.00(kW) \r\n"
      "システム再熱  ：       1.00(kW) \r\n"
      "全送風量      ：      3,210(CMH) 換気回数 11.8(N/H)\r\n"
      "コイル通過風量：最大  3,210(CMH) 最小  1,200(CMH)\r\n"
      "ﾊﾞｲﾊﾟｽ風量　　：最大  2,010(CMH) 最小      0(CMH)\r\n"
      "外気量        ：　      300(CMH) \r\n";
  EXPECT_NE(text.Find(CString(block) + kDataEnd), -1) << Printable(text);
  EXPECT_NE(text.Find(",  12.5000,  52.3256,"), -1) << Printable(text);
}

TEST(TextExport, EachSystemTypeIsWrittenUnderItsOwnName) {
  const char* const names[] = {"単純冷房サイクル", "ﾊﾞｲﾊﾟｽ制御", "２次サイクル"};
  for (int type = 0; type < 3; ++type) {
    TempFolder folder;
    TestChart c;
    c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
    c.m_bAutoMode = 1;
    c.m_AutoCalRet.m_nType = type;
    c.m_AutoCalRet.m_dEqTotal = 1000;
    const CString text = CloseAndSave(c, folder);
    EXPECT_NE(text.Find(CString("システムの種類：　　") + names[type] + "\r\n"), -1) << type << Printable(text);
  }
}

TEST(TextExport, AResultArchivedAtAResetIsWrittenOnce) {
  TempFolder folder;
  TestChart c;
  c.m_bAutoMode = 1;
  c.m_AutoCalRet.m_strName = "会議室";
  c.m_AutoCalRet.m_dEqTotal = 100;
  c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
  {
    ScriptedMessageBox box;
    box.Expect(hyxtext::kEndAutoMode, IDOK);
    c.OnReset();
  }
  c.AddData(Point(1, "A", 30, 21.5, 45.5, 16.9, 14.2, 0.01205, 1.1607));
  const CString text = CloseAndSave(c, folder);
  const int block = text.Find("自動計算データ");
  ASSERT_NE(block, -1) << Printable(text);
  EXPECT_EQ(text.Find("自動計算データ", block + 1), -1) << "the manual system after the reset adds none";
  EXPECT_NE(text.Find("Location (会議室)\r\n"), -1);
  EXPECT_NE(text.Find("空調機全熱    ：        100(kcal/h)"), -1) << Printable(text);
  EXPECT_EQ(c.ArchiveResults().GetSize(), 2);
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 100);
}

TEST(TextExport, EveryFailedStepKeepsTheFormerFileAndIsReported) {
  TempFolder folder;
  TestChart c;
  c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
  FixedClock clock(LocalTime{2024, 5, 7, 10, 0, 0});
  const CString path = folder.File("HyxData.txt");
  WriteFileBytes(path, "an earlier export");
  ExpectEveryFaultKeepsTheFile(path, [&] {
    ScriptedFileDialog files;
    files.Answer(IDOK, path);
    CWriteFile().WriteData("HyxData", c);
  });
}

// The export is proposed in the documents folder, not in the current (data) folder.
TEST(TextExport, TheSaveDialogStartsInTheDocumentsFolder) {
  TempFolder folder;
  const ScopedHome home(folder.File("home"));
  TestChart c;
  c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDYES, MB_YESNO);
  c.CloseChart();
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].initialName, platform::JoinPath(platform::DocumentsFolder(), "HyxData"));
  EXPECT_EQ(platform::FolderOf(platform::DocumentsFolder()), folder.File("home"));
  EXPECT_TRUE(platform::FolderExists(platform::DocumentsFolder()));
}

TEST(TextExport, CancelledSaveWritesNothing) {
  TempFolder folder;
  TestChart c;
  c.AddData(Point(1, "RM", 26, 18.7, 50, 14.8, 12.5, 0.0105, 1.17));
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDYES, MB_YESNO);
  c.CloseChart();
  EXPECT_FALSE(platform::FileExists(folder.File("HyxData.txt")));
  EXPECT_EQ(platform::GetCurrentFolder(), folder.Path());
}

}  // namespace
