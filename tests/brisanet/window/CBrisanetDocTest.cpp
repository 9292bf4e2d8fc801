#include <gtest/gtest.h>

#include <fstream>

#include "../BrisanetFixtures.h"
#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "CDialog.h"
#include "CSunCalDlg.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ScriptedPorts.h"

namespace {

// Answers every modal dialog with `answer` after letting `fill` set its members.
class ScriptedModal {
 public:
  ScriptedModal(int answer, std::function<void(CDialog&)> fill = nullptr) {
    m_previous = CDialog::SetModalRunner([this, answer, fill](CDialog& d) -> INT_PTR {
      shown.push_back(d.GetTemplateId());
      if (fill) fill(d);
      return answer;
    });
  }
  ~ScriptedModal() { CDialog::SetModalRunner(m_previous); }
  std::vector<UINT> shown;

 private:
  CDialog::ModalRunner m_previous;
};

// Started from any folder, the solar dialog lists the locations of the data folder, which gets
// the shipped defaults when it has none.
TEST(BrisanetDoc, TheSolarDialogReadsTheDataFolderWhateverFolderTheProgramStartedIn) {
  TempFolder home;
  TempFolder shipped;
  TempFolder elsewhere;
  ScopedHome scoped(home.Path());
  std::ofstream(platform::NativePath(shipped.File("countrydata.cty")), std::ios::binary)
      << "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n"
      << "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,34.9 ,26.7 ,0  ,\r\n";
  platform::SetShippedDataFolder(shipped.Path());
  platform::SetCurrentFolder(elsewhere.Path());
  FixedClock clock{LocalTime{2026, 4, 20, 10, 0, 0}};
  CBrisanetDoc doc;
  int listed = -1;
  ScriptedModal modal(IDCANCEL, [&listed](CDialog& d) {
    d.OnInitDialog();
    listed = static_cast<CComboBox*>(d.GetDlgItem(CSunCalDlg::IDC_COUNTRY))->GetCount();
  });
  EXPECT_FALSE(doc.OnNewDocument());
  platform::SetShippedDataFolder(CString());
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(platform::GetCurrentFolder(), doc.m_strDataFolder);
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(doc.m_strDataFolder, "countrydata.cty")));
}

TEST(BrisanetDoc, CancelledDialogChangesNothing) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetDoc doc;
  CBrisanetView view;
  doc.AddView(&view);
  doc.m_strTitle = "before";
  doc.m_nMonthCount = 3;
  ScriptedModal modal(IDCANCEL);
  EXPECT_FALSE(doc.OnNewDocument());
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0], static_cast<UINT>(CSunCalDlg::IDD));
  EXPECT_EQ(doc.m_strTitle, "before");
  EXPECT_EQ(doc.m_nMonthCount, 3);
  EXPECT_EQ(view.m_nPages, 0);
  EXPECT_EQ(doc.m_strDataFolder, home.Path() + "/.local/share/Vostrel Lab/Orvanet");
}

TEST(BrisanetDoc, OkComputesWhatTheDialogSaysAndUpdatesTheViews) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetDoc doc;
  CBrisanetView view;
  doc.AddView(&view);
  view.OnInitialUpdate();
  ScriptedModal modal(IDOK, [](CDialog& d) {
    auto& sun = dynamic_cast<CSunCalDlg&>(d);
    sun.m_strCountry = "日本-札幌";
    sun.m_nIdod = 43;
    sun.m_nIdof = 4;
    sun.m_nKeidod = 141;
    sun.m_nKeidof = 21;
    sun.m_nYear = 2023;
    sun.m_nMonth = 2;
    sun.m_nDay = 9;
    sun.m_bAllMonth = 1;
    sun.m_nUnit = 0;
    sun.m_bEtd = 0;
    sun.m_dAbsorp = 0.8;
  });
  ASSERT_TRUE(doc.RunSunCalDlg());
  EXPECT_EQ(doc.m_nMonthCount, 12);
  EXPECT_EQ(doc.m_nLastMonth, 12);
  EXPECT_EQ(doc.m_nUnit, 0);
  EXPECT_EQ(doc.m_Location.GetIdod(), 43);
  EXPECT_EQ(doc.m_strTitle, "日本-札幌 0 (Ref-0.80)");
  EXPECT_EQ(doc.GetTitle(), doc.m_strTitle);  // the title shown
  EXPECT_EQ(view.m_nPages, 12);
  EXPECT_EQ(view.GetTotalSize(), CSize(11568, 12 * 15876));
}

TEST(BrisanetDoc, DataCommandsRunTheirDialogsWithoutReadingBack) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetDoc doc;
  doc.m_strTitle = "kept";
  ScriptedModal modal(IDOK);
  doc.OnCountryData();
  doc.OnYearTemp();
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[1], 231u);
  EXPECT_EQ(modal.shown[0], 239u);
  EXPECT_EQ(doc.m_strTitle, "kept");
}

TEST(BrisanetDoc, SaveWritesTheTitleIntoTheDocumentsFolder) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetDoc doc;
  doc.CalcAll(TokyoOn(15, 8, 2023), home.Path());
  {
    ScriptedMessageBox box;
    box.Expect("「" + home.Path() + "/Documents/日本-東京 0 (Ref-0.70).sun」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
    doc.OnFileSave();
  }
  EXPECT_TRUE(platform::FileExists(home.Path() + "/Documents/日本-東京 0 (Ref-0.70).sun"));
  ScriptedFileDialog dialog;
  dialog.Answer(IDCANCEL);
  doc.OnFileSaveAs();
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(dialog.Requests()[0].initialName, home.Path() + "/Documents/日本-東京 0 (Ref-0.70)");
}

// Save As tells where the file went, as Save does.
TEST(BrisanetDoc, SaveAsTellsWhereTheFileWent) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetDoc doc;
  doc.CalcAll(TokyoOn(15, 8, 2023), home.Path());
  const CString path = home.Path() + "/Documents/日本-東京 0 (Ref-0.70).sun";
  platform::CreateFolders(home.Path() + "/Documents");
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, path);
  ScriptedMessageBox box;
  box.Expect("「" + path + "」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
  doc.OnFileSaveAs();
  EXPECT_TRUE(platform::FileExists(path));
}

// The ETD wanted, the place's yearly outdoor data file missing and the search declined: the
// user is told why the pages have no ETD; their irradiation is computed all the same.
TEST(BrisanetDoc, AMissingYearlyFileDeclinedIsExplained) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  for (int allMonths : {0, 1}) {
    SCOPED_TRACE(allMonths);
    CBrisanetDoc doc;
    CBrisanetView view;
    doc.AddView(&view);
    view.OnInitialUpdate();
    ScriptedModal modal(IDOK, [allMonths](CDialog& d) {
      auto& sun = dynamic_cast<CSunCalDlg&>(d);
      sun.m_strCountry = "架空-南の島";
      sun.m_nYear = 2023, sun.m_nMonth = 6, sun.m_nDay = 21;
      sun.m_bAllMonth = allMonths;
      sun.m_bEtd = 1;
    });
    ScriptedMessageBox box;
    box.Expect("Can not find a file (架空-南の島.kvd Files ), Serch other folder ?", IDNO)
        .Expect("年間温湿度データファイル「架空-南の島.kvd」を読めないため、相当温度差を計算できませんでした。", IDOK,
                MB_OK | MB_ICONEXCLAMATION);
    ASSERT_TRUE(doc.RunSunCalDlg());
    EXPECT_EQ(doc.m_nEtdLastMonth, 0);
    EXPECT_EQ(doc.m_nLastMonth, allMonths ? 12 : 6) << "the irradiation needs no yearly file";
    doc.RemoveView(&view);
  }
}

// Prints page on a sheet whose drawing rectangle is pageRect (twips, y upwards).
void PrintOn(CRecordingSurface& surface, CBrisanetView& view, UINT page, const CRect& pageRect) {
  CDC dc(surface);
  dc.SetMapMode(MM_TWIPS);
  CPrintInfo info;
  info.m_nCurPage = page;
  info.m_rectDraw = pageRect;
  view.OnPrint(&dc, &info);
}

TEST(BrisanetView, PrintsOneMonthPerSheetWithHeaderAndPageNumber) {
  TempFolder folder;
  CBrisanetDoc doc;
  CBrisanetView view;
  doc.AddView(&view);
  view.OnInitialUpdate();
  EXPECT_EQ(view.m_rcPage, CRect(0, 0, 11568, -15876));
  EXPECT_EQ(view.m_nFirstHour, 3);

  CRecordingSurface empty;
  PrintOn(empty, view, 1, CRect(0, 0, 11000, -15000));
  EXPECT_TRUE(empty.Ops().empty());  // nothing computed

  SunCalSettings s = TokyoOn(1, 1, 2023);
  s.m_bAllMonth = 1;
  doc.CalcAll(s, folder.Path());
  doc.UpdateAllViews(nullptr);
  CPrintInfo job;
  EXPECT_TRUE(view.OnPreparePrinting(&job));
  EXPECT_EQ(job.GetMaxPage(), 12u);
  FixedClock clock(LocalTime{2024, 3, 5, 10, 0, 0});
  CRecordingSurface page;
  PrintOn(page, view, 3, CRect(0, 0, 11000, -15000));
  const std::vector<DrawOp> items = page.Texts();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].text, "Sun Program  *****  [Printed on - 05/03/2024]");
  EXPECT_EQ(items[0].logical[0].x, 600);
  EXPECT_EQ(items[0].logical[0].y, -300);
  EXPECT_EQ(items[1].text, "Page -- 3");
  EXPECT_EQ(items[1].logical[0].x, 5500);
  EXPECT_EQ(items[1].logical[0].y, -14500);
  EXPECT_EQ(items[1].align & TA_CENTER, static_cast<UINT>(TA_CENTER));
  bool march = false;
  for (const auto& i : items) march |= i.text == "15 / 03 / 2023";
  EXPECT_TRUE(march);
  // The screen keeps its own pages after a print.
  doc.UpdateAllViews(nullptr);
  EXPECT_EQ(view.m_rcPage, CRect(0, 0, 11568, -15876));
  EXPECT_EQ(view.GetTotalSize(), CSize(11568, 12 * 15876));
}

}  // namespace
