/*
 * Drives CMetgatherDoc through whole fetch series against a LocalHttpServer serving made-up day
 * pages, then through making, saving and registering the kvd file. YearPages answers each request
 * from its year and month query values, and WithHourCells rewrites single cells to make an
 * observation missing or out of range. The fixture fixes the clock, creates separate docs and data
 * folders and points the document at them. Read sets the server address and starts
 * ReadObservations for Tokyo. The scripted box and dialog expect each message and dialog in order,
 * and the Host subclasses stand in for the station dialog and the series progress.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "CMetgatherDoc.h"
#include "Folders.h"
#include "LocalHttpServer.h"
#include "FileErrorMessage.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

using metgather::StationChoice;

// The exact message texts the document shows. The scripted box compares them in full, so any
// change to the document's wording must be made here too.
const char kFetched[] = "アメダスのデータ取得が、完了しました。";
const char kFetchAgain[] = "アメダスのデータを再度取り込んでください！";
const char kAskRegister[] = "自動生成ファイルを登録します。（登録すると、ドキュメントフォルダのファイルは自動消去されます。）";
const char kNotConnectedGoOn[] = "接続できませんでした\n残りのデータの取得を続けますか？";
const char kRefused[] =
    "アメダスデータに一部欠または不適当なため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！";

std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const CString& path, const std::string& bytes) {
  std::ofstream(platform::NativePath(path), std::ios::binary) << bytes;
}

// A day page in the agency's layout with one temperature and humidity text for every hour.
std::string DayPage(const std::string& temperature, const std::string& humidity) {
  // A page of 24 rows, one per hour. Each row has an hour cell in nowrap style, which
  // WithHourCellsOf uses to find the row.
  std::string page = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  for (int h = 1; h <= 24; ++h) {
    page += "<tr class=\"mtx\"><td style=\"white-space:nowrap\">" + std::to_string(h) + "</td>";
    // Eight data cells per hour. The fourth holds the temperature and the seventh the humidity,
    // the positions WithHourCellsOf replaces.
    const std::string cells[] = {"1010.0", "1013.0", "--", temperature, "9.0", "11.5", humidity, "3.1"};
    for (const std::string& c : cells) page += "<td class=\"data_0_0\">" + c + "</td>";
    page += "</tr>\n";
  }
  return page + "</table></body></html>\n";
}

int QueryValue(const std::string& target, const std::string& key) {
  // Searching for "&key=" or "?key=" keeps "month" from matching inside another key. For example,
  // "...&year=2023&month=7&day=15" gives 7 for "month". A missing key gives -1.
  std::size_t at = target.find("&" + key + "=");
  if (at == std::string::npos) at = target.find("?" + key + "=");
  return at == std::string::npos ? -1 : std::atoi(target.c_str() + at + key.size() + 2);
}

// The years' pages: 2021 10.0 °C, 2022 11.0 °C, 2023 12.5 °C, one degree more each month;
// humidities 55, 56, 56 and one more each month.
HttpReply YearPages(const std::string& target) {
  static const std::map<int, std::pair<double, int>> kYears = {
      {2021, {10.0, 55}}, {2022, {11.0, 56}}, {2023, {12.5, 56}}};
  HttpReply r;
  auto year = kYears.find(QueryValue(target, "year"));
  // Years outside 2021 to 2023 get a 404, so a request for any other year shows up as a failed
  // page.
  if (year == kYears.end()) {
    r.status = 404;
    return r;
  }
  const int month = QueryValue(target, "month");
  char t[16];
  // Temperature rises one degree per month. For 2023 February this is 12.5 + 1 = 13.5, the value
  // the first test reads back at slot 3.
  std::snprintf(t, sizeof t, "%.1f", year->second.first + (month - 1));
  // Humidity rises one per month as well. For 2021 July this is 55 + 6 = 61.
  r.body = DayPage(t, std::to_string(year->second.second + month - 1));
  return r;
}

StationChoice Tokyo(int span) {
  StationChoice c;
  c.countryName = "日本-東京";
  c.idod = 35;
  c.idof = 41;
  c.keidod = 139;
  c.keidof = 46;
  // Prefecture 44 and block 47662 match station 31 of the station table. Day 15 is the day fetched
  // in every month.
  c.precNo = 44;
  c.blockNo = 47662;
  c.day = 15;
  c.span = span;
  return c;
}

class MetgatherDocTest : public ::testing::Test {
protected:
  // The fixed date, 3 July 2024, appears in the file header. It also makes 2023 the last year
  // fetched.
  MetgatherDocTest() : clock(LocalTime{2024, 7, 3, 10, 0, 0}) {
    docs = tmp.File("docs");
    data = tmp.File("data");
    platform::CreateFolders(docs);
    platform::CreateFolders(data);
    doc.m_strDocFolder = docs;
    doc.m_strDataFolder = data;
  }

  void Read(LocalHttpServer& server, int span) {
    doc.m_strServer = server.Base().c_str();
    doc.ReadObservations(Tokyo(span));
  }

  TempFolder tmp;
  FixedClock clock;
  CString docs, data;
  CMetgatherDoc doc;
};

TEST_F(MetgatherDocTest, ThreeYearsFetchThirtySixPagesAndAverage) {
  LocalHttpServer server(YearPages);
  ScriptedMessageBox box;
  box.Expect(kFetched, IDOK, MB_OK);
  Read(server, 1);

  std::vector<std::string> targets = server.Targets();
  // A span of 3 years needs 3 × 12 = 36 pages, fetched from January 2021 through December 2023.
  ASSERT_EQ(targets.size(), 36u);
  EXPECT_EQ(targets.front(),
            "/obd/stats/etrn/view/hourly_s1.php?prec_no=44&block_no=47662&year=2021&month=1&day=15&view=");
  EXPECT_EQ(targets.back(),
            "/obd/stats/etrn/view/hourly_s1.php?prec_no=44&block_no=47662&year=2023&month=12&day=15&view=");
  EXPECT_EQ(doc.m_bReady, 1);
  // The base year is the one before the first fetched year, so 2021 to 2023 fill slots 1 to 3 and
  // slot 0 holds their mean.
  EXPECT_EQ(doc.m_nBaseYear, 2020);
  EXPECT_EQ(doc.m_nLastYear, 2023);
  // January hour 1 averages 10.0, 11.0 and 12.5, giving 11.1666…. December adds 11 degrees to each
  // year.
  EXPECT_NEAR(doc.m_dTemp[0][0][0], (10.0 + 11.0 + 12.5) / 3, 1e-12);
  EXPECT_NEAR(doc.m_dTemp[23][11][0], (10.0 + 11.0 + 12.5) / 3 + 11, 1e-12);
  EXPECT_DOUBLE_EQ(doc.m_dTemp[4][1][3], 13.5);  // 2023, February, hour 5
  EXPECT_EQ(doc.m_nRh[0][0][0], 55);
  // Hour 13 in July reads 61, 62 and 62, whose mean of 61.67 is truncated to 61.
  EXPECT_EQ(doc.m_nRh[12][6][0], 61);

  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, platform::JoinPath(docs, "日本-東京.kvd"));
  // The register question is cancelled, so the saved file stays in docs and nothing goes into
  // data.
  box.Expect(kAskRegister, IDCANCEL, MB_OKCANCEL);
  doc.OnMakeKvdFile();
  ASSERT_EQ(dialog.Requests().size(), 1u);
  const FileDialogRequest& asked = dialog.Requests().front();
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.defExt, CString("kvd"));
  EXPECT_EQ(asked.initialName, platform::JoinPath(docs, "日本-東京.kvd"));
  EXPECT_EQ(asked.filter, CString("日本-東京.kvd Files (*.kvd)|*.kvd||"));
  EXPECT_EQ(asked.flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));

  const std::string file = Contents(platform::JoinPath(docs, "日本-東京.kvd"));
  ASSERT_EQ(file.size(), 3626u);
  EXPECT_EQ(file.substr(0, 74), std::string("[2021～2023]日本-東京   :自動生成ファイル   ,35 ,41 ,139,46 ,2024,7 ,3 ,\r\n"));
  // January's 11.1666… is written as 11.2. February starts 148 bytes later, one month's two lines,
  // at 12.2.
  EXPECT_EQ(file.substr(74, 12), "11.2 ,11.2 ,");
  EXPECT_EQ(file.substr(74 + 148, 6), "12.2 ,");
  // Offset 1850 = 74 + 1776 starts the humidity block. January's mean of 55.67 is truncated to 55.
  EXPECT_EQ(file.substr(1850, 12), "55   ,55   ,");
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(data, "日本-東京.kvd")));

  // A file was already made from these data, so a second attempt only asks the user to fetch again
  // and clears m_bReady.
  box.Expect(kFetchAgain, IDOK, MB_OK);
  doc.OnMakeKvdFile();
  EXPECT_EQ(doc.m_bReady, 0);
}

TEST_F(MetgatherDocTest, OneYearIsTheYearBeforeAndItsOwnAverage) {
  LocalHttpServer server(YearPages);
  ScriptedMessageBox box;
  box.Expect(kFetched);
  Read(server, 0);
  // Span 0 is one year, 2023, which takes 12 pages.
  ASSERT_EQ(server.Targets().size(), 12u);
  for (const std::string& t : server.Targets()) EXPECT_EQ(QueryValue(t, "year"), 2023) << t;
  EXPECT_EQ(doc.m_nBaseYear, 2022);
  // With one year fetched, the mean in slot 0 equals that year's slot 1 for every hour and month.
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 12; ++m) {
      EXPECT_EQ(doc.m_dTemp[h][m][0], doc.m_dTemp[h][m][1]);
      EXPECT_EQ(doc.m_nRh[h][m][0], doc.m_nRh[h][m][1]);
    }
}

TEST_F(MetgatherDocTest, AveragingTruncatesHumidityAndUsesTheGivenSlots) {
  doc.m_dTemp[3][4][1] = 10.0;
  doc.m_dTemp[3][4][2] = 11.0;
  doc.m_dTemp[3][4][3] = 12.5;
  doc.m_dTemp[3][4][4] = 99.0;  // outside the span
  doc.m_nRh[3][4][1] = 55;
  doc.m_nRh[3][4][2] = 56;
  doc.m_nRh[3][4][3] = 56;
  // Averages slots 1 to 3 only, so the 99.0 in slot 4 does not count: (10.0 + 11.0 + 12.5) / 3 =
  // 11.1667. Humidity (55 + 56 + 56) / 3 = 55.67 is truncated to 55.
  EXPECT_EQ(doc.AverageYears(3), 1);
  EXPECT_NEAR(doc.m_dTemp[3][4][0], 11.1666666666, 1e-9);
  EXPECT_EQ(doc.m_nRh[3][4][0], 55);
  EXPECT_EQ(doc.AverageYears(0), 0);
  EXPECT_EQ(doc.AverageYears(11), 0);
}

TEST_F(MetgatherDocTest, APageNotFetchedIsNotTakenFromTheMonthBeforeAndTheDataAreRefused) {
  LocalHttpServer server([](const std::string& target) {
    if (QueryValue(target, "year") == 2023 && QueryValue(target, "month") == 3) {
      HttpReply r;
      r.status = 404;
      return r;
    }
    return YearPages(target);
  });
  ScriptedMessageBox box;
  // The user is asked once after the 404 and answers OK. After the series the incomplete data are
  // refused instead of completion being reported.
  box.Expect("サーバーがエラーを返しました（HTTP 404）。\n残りのデータの取得を続けますか？", IDOK, MB_OKCANCEL)
      .Expect(kRefused);
  Read(server, 1);
  EXPECT_EQ(server.Targets().size(), 36u);
  // March 2023 stays 0 and is not copied from February. April 2023 reads 12.5 + 3 = 15.5.
  EXPECT_EQ(doc.m_dTemp[0][2][3], 0.0);
  EXPECT_DOUBLE_EQ(doc.m_dTemp[0][3][3], 15.5);
  EXPECT_EQ(doc.m_bReady, 0);
  EXPECT_EQ(doc.m_nIncompletePages, 1);
  box.Expect(kFetchAgain);
  doc.OnMakeKvdFile();
}

// The year's page with the cells of one hour replaced by the given texts.
HttpReply WithHourCellsOf(HttpReply r, int hour, const std::string& t, const std::string& rh) {
  std::string& b = r.body;
  // Finds the row by its hour cell. The search for data cells starts just after it, so only cells
  // of that hour are changed.
  const std::size_t row = b.find("white-space:nowrap\">" + std::to_string(hour) + "<");
  std::size_t at = row;
  for (int cell = 1; cell <= 7; ++cell) {
    at = b.find("class=\"data_0_0\">", at + 1);
    if (cell != 4 && cell != 7) continue;
    // 17 is the length of the text class="data_0_0">, so value points at the first character of
    // the cell's content.
    const std::size_t value = at + 17;
    // Replaces the text up to the next '<' with the new temperature in cell 4 or the new humidity
    // in cell 7.
    b.replace(value, b.find('<', value) - value, cell == 4 ? t : rh);
  }
  return r;
}

HttpReply WithHourCells(const std::string& target, int hour, const std::string& t, const std::string& rh) {
  return WithHourCellsOf(YearPages(target), hour, t, rh);
}

// Missing observations ("///", "×", "--", "#") are left out of the mean of their hour; the file
// written holds the mean of the years that observed it.
TEST_F(MetgatherDocTest, AMissingObservationIsAveragedOverTheYearsThatHaveIt) {
  // Two pairs of missing-value marks, each written into the temperature and humidity of the same
  // hour.
  const std::pair<const char*, const char*> marks[] = {{"///", "×"}, {"--", "#"}};
  for (const auto& mark : marks) {
    LocalHttpServer server([&](const std::string& target) {
      // Only January 2021 hour 3 is missing, so that hour's mean takes only 2022 and 2023.
      if (QueryValue(target, "year") == 2021 && QueryValue(target, "month") == 1)
        return WithHourCells(target, 3, mark.first, mark.second);
      return YearPages(target);
    });
    ScriptedMessageBox box;
    box.Expect(kFetched, IDOK, MB_OK);
    Read(server, 1);
    EXPECT_EQ(doc.m_bReady, 1) << mark.first;
    // January hour 3 (index 2) averages 11.0 and 12.5 to give 11.75, and humidity 56 and 56 to
    // give 56. Hour 4 keeps the three-year mean.
    EXPECT_NEAR(doc.m_dTemp[2][0][0], (11.0 + 12.5) / 2, 1e-12) << mark.first;
    EXPECT_EQ(doc.m_nRh[2][0][0], 56) << mark.first;
    EXPECT_NEAR(doc.m_dTemp[3][0][0], (10.0 + 11.0 + 12.5) / 3, 1e-12);

    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, platform::JoinPath(docs, "日本-東京.kvd"));
    box.Expect(kAskRegister, IDCANCEL, MB_OKCANCEL);
    doc.OnMakeKvdFile();
    const std::string file = Contents(platform::JoinPath(docs, "日本-東京.kvd"));
    ASSERT_EQ(file.size(), 3626u);
    // The third January field holds 11.75, written as 11.8, and humidity 56.
    EXPECT_EQ(file.substr(74, 18), "11.2 ,11.2 ,11.8 ,") << mark.first;
    EXPECT_EQ(file.substr(1850, 18), "55   ,55   ,56   ,") << mark.first;
  }
}

TEST_F(MetgatherDocTest, AnHourNoYearObservedRefusesTheDataNamingMonthAndHour) {
  LocalHttpServer server([](const std::string& target) {
    // July hour 14 has no humidity in any year, so the fetch is refused with a message naming
    // month 7 and hour 14.
    if (QueryValue(target, "month") == 7) return WithHourCells(target, 14, "14.0", "×");
    return YearPages(target);
  });
  ScriptedMessageBox box;
  box.Expect(
      "7月 14時の観測値がどの年にもないため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！");
  Read(server, 1);
  EXPECT_EQ(doc.m_bReady, 0);
  // The temperature mean is still stored, 14.0, while the humidity of that hour stays 0.
  EXPECT_DOUBLE_EQ(doc.m_dTemp[13][6][0], 14.0);
  EXPECT_EQ(doc.m_nRh[13][6][0], 0);
  box.Expect(kFetchAgain);
  doc.OnMakeKvdFile();
}

// The fetch is said to be complete only when the file can be made of it: with hour 1 alone
// observed, or every humidity below 0, the user is told why no file can be made, and nothing else.
TEST_F(MetgatherDocTest, CompletionIsToldOnlyWhenTheFileCanBeMade) {
  struct Case {
    const char* what;
    std::function<HttpReply(const std::string&)> pages;
    const char* message;
  };
  const Case cases[] = {
      {"hour 1 alone observed",
       [](const std::string& target) {
         HttpReply r = YearPages(target);
         // Marks hours 2 to 24 missing in every page, so the first hour with no observation in any
         // year is January hour 2.
         for (int h = 2; h <= 24; ++h) r = WithHourCellsOf(r, h, "///", "///");
         return r;
       },
       "1月 2時の観測値がどの年にもないため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！"},
      {"every humidity -5",
       [](const std::string& target) {
         HttpReply r = YearPages(target);
         // Every humidity is -5. The value is refused when read, and the message names the first
         // cell read: 2023, January 15, hour 1.
         for (int h = 1; h <= 24; ++h) r = WithHourCellsOf(r, h, "20.0", "-5");
         return r;
       },
       "日本-東京 の 2023年1月15日 1時の湿度「-5」は観測値として使えません（0～100 % の整数）。\n"
       "アメダスデータに一部欠または不適当なため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！"},
      {"one dry bulb of 999",
       [](const std::string& target) {
         // A single 999 temperature in March hour 5 is refused with its date and hour.
         if (QueryValue(target, "month") == 3) return WithHourCells(target, 5, "999", "60");
         return YearPages(target);
       },
       "日本-東京 の 2023年3月15日 5時の気温「999」は観測値として使えません（-99.9～99.9 ℃）。\n"
       "アメダスデータに一部欠または不適当なため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalHttpServer server(c.pages);
    ScriptedMessageBox box;
    box.Expect(c.message);
    Read(server, 0);
    // No message beyond the refusal remains or was shown, so completion was never reported.
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(doc.m_bReady, 0);
    box.Expect(kFetchAgain);
    doc.OnMakeKvdFile();
  }
}

// A humidity cell is read whole by the one rule: "0055" and "  55" are 55, and a file made of
// them holds 55.
TEST_F(MetgatherDocTest, HumidityCellsAreReadWhole) {
  for (const char* cell : {"0055", "  55", "55 )"}) {
    SCOPED_TRACE(cell);
    // Each humidity text replaces only hour 1 of every page. All three texts must read as 55 and
    // leave the data ready.
    LocalHttpServer server([&](const std::string& target) { return WithHourCells(target, 1, "20.0", cell); });
    ScriptedMessageBox box;
    box.Expect(kFetched);
    Read(server, 0);
    EXPECT_EQ(doc.m_nRh[0][0][0], 55);
    EXPECT_EQ(doc.m_bReady, 1);
  }
}

// Every page of a series fails for one cause: the question and the series' end name that cause,
// not the connection nor the file.
TEST_F(MetgatherDocTest, EachFailureOfASeriesIsToldByItsCause) {
  struct Case {
    const char* target;
    const char* cause;
  };
  const Case cases[] = {
      {"/loop", "ページの転送（リダイレクト）が 5 回を超えたため、読み込みを中止しました。"},
      {"/http09", "サーバーの応答が Web サーバーの応答として読めませんでした。"},
      {"/long-header", "サーバーの応答が Web サーバーの応答として読めませんでした。"},
      {"/huge", "このページは 8 MB を超えるため、読み込みを中止しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string kind = c.target;
    LocalHttpServer server([&](const std::string&) {
      HttpReply r;
      if (kind == "/loop") {
        r.status = 302;
        r.location = "/again";
      } else if (kind == "/http09") {
        r.raw = "<html><body>no status line</body></html>";
      } else if (kind == "/long-header") {
        r.raw = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(1024 * 1024, 'h') + "\r\n\r\nbody";
      } else {
        // One byte over 8 MB triggers the too-large cause.
        r.body = std::string(8 * 1024 * 1024 + 1, 'x');
      }
      return r;
    });
    ScriptedMessageBox box;
    // The first failed page asks once whether to go on. After OK the other 11 pages fail without
    // asking, and the series ends naming 12 pages and the same cause.
    box.Expect(CString(c.cause) + "\n残りのデータの取得を続けますか？", IDOK, MB_OKCANCEL)
        .Expect(CString("アメダスのデータを 1 ページも取得できませんでした（12 ページ）。\n") + c.cause);
    Read(server, 0);
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(doc.m_bReady, 0);
  }
}

TEST_F(MetgatherDocTest, APageWithoutObservationsIsRefusedWithoutAMessagePerPage) {
  LocalHttpServer server([](const std::string& target) {
    HttpReply r = YearPages(target);
    // December's page holds no observation table. The refusal comes once at the end, with no
    // message for that page.
    if (QueryValue(target, "month") == 12) r.body = "<html><body>該当するデータはありません。</body></html>";
    return r;
  });
  ScriptedMessageBox box;
  box.Expect(kRefused);
  Read(server, 0);
  EXPECT_EQ(doc.m_bReady, 0);
}

TEST_F(MetgatherDocTest, PagesOfAnotherLayoutAreRefusedAndNoFileIsOffered) {
  LocalHttpServer server([](const std::string& target) {
    HttpReply r = YearPages(target);
    std::string& b = r.body;
    // Adds a style attribute to every data cell, so no cell matches the class="data_0_0"> text the
    // cells are found by, and no page yields observations.
    for (std::size_t at = 0; (at = b.find("class=\"data_0_0\">", at)) != std::string::npos; ++at)
      b.replace(at, 17, "class=\"data_0_0\" style=\"text-align:right\">");
    return r;
  });
  // Not one page held the observation table: no completion is told, but that nothing usable came.
  ScriptedMessageBox box;
  box.Expect("アメダスのデータに使える観測値が 1 つもありませんでした（12 ページ）。\n地点や取得日を変えて、再度取り込んでください。");
  Read(server, 0);
  EXPECT_EQ(doc.m_bReady, 0);
  // All 12 pages count as incomplete.
  EXPECT_EQ(doc.m_nIncompletePages, 12);
  box.Expect(kFetchAgain);
  doc.OnMakeKvdFile();
}

TEST_F(MetgatherDocTest, ColdTemperaturesKeepTheirDecimal) {
  const CString page = tmp.File("page.kvz");
  for (const char* t : {"-12.5", "-10.1", "-9.9"}) {
    WriteFile(page, DayPage(t, "80"));
    // Month 1 and slot 1 put hour 1 at m_dTemp[0][0][1]. A minus sign and decimal must survive
    // both below and above -10.
    EXPECT_EQ(doc.ParsePage(page, 1, 1), 1);
    EXPECT_DOUBLE_EQ(doc.m_dTemp[0][0][1], std::atof(t));
  }
}

// Offline, a series asks once whether to go on instead of showing a message per page; going on
// ends by telling that no page came, never that the fetch was completed.
TEST_F(MetgatherDocTest, AFailedPageAsksOnceWhetherToGoOn) {
  // Nobody listens on this port, so every page fails to connect.
  doc.m_strServer = ("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort())).c_str();
  ScriptedMessageBox box;
  // Span index 3 is 10 years, 120 pages. The single go-on question is answered OK, and the end
  // message names all 120 pages.
  box.Expect(kNotConnectedGoOn, IDOK, MB_OKCANCEL)
      .Expect("アメダスのデータを 1 ページも取得できませんでした（120 ページ）。\nネットワークの接続を確かめて、再度取り込んでください。");
  doc.ReadObservations(Tokyo(3));
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(doc.m_nIncompletePages, 120);
  EXPECT_EQ(doc.m_bReady, 0);
}

TEST_F(MetgatherDocTest, AMissingDocumentsFolderIsMadeBeforeThePagesAreFetched) {
  LocalHttpServer server(YearPages);
  // Both levels of this path are missing. The series must create them before saving the first
  // scratch page.
  doc.m_strDocFolder = tmp.File("new account/Documents");
  ScriptedMessageBox box;
  box.Expect(kFetched, IDOK, MB_OK);
  Read(server, 1);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(doc.m_bReady, 1);
  EXPECT_TRUE(platform::FolderExists(doc.m_strDocFolder));
}

TEST_F(MetgatherDocTest, AScratchPageThatCannotBeMadeIsNamedWithTheCause) {
  LocalHttpServer server(YearPages);
  // A file stands where the documents folder should be.
  WriteFile(tmp.File("Documents"), "not a folder");
  // The documents path is a plain file, so the scratch page cannot be made. Answering Cancel to
  // the question stops the series with no data ready.
  doc.m_strDocFolder = tmp.File("Documents");
  ScriptedMessageBox box;
  box.Expect(CString("ファイルを作成できませんでした\n「") + tmp.File("Documents/KvdFile.kvz") +
                 "」\nファイルの名前または場所が正しくありません。\n残りのデータの取得を続けますか？",
             IDCANCEL, MB_OKCANCEL);
  Read(server, 1);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(doc.m_bReady, 0);
}

// A host that cancels the series when asked during the page after the given number of pages and
// the condition holds.
class CancellingHost : public CMetgatherDoc::Host {
public:
  CancellingHost(int cancelAt, std::function<bool()> when) : m_cancelAt(cancelAt), m_when(std::move(when)) {}
  BOOL ChooseStation(StationChoice&) override { return FALSE; }
  void BeginSeries(int pages) override { begun = pages; }
  // Allows the series to go on while fewer than m_cancelAt pages are done. After that it stops as
  // soon as m_when returns true.
  bool ContinueSeries(int pagesDone) override {
    ++calls;
    // m_when is only called once pagesDone reaches m_cancelAt, so side effects in it count only
    // later calls.
    return pagesDone < m_cancelAt || !m_when();
  }
  void EndSeries() override { ended = true; }
  int begun = 0, calls = 0;
  bool ended = false;

private:
  int m_cancelAt;
  std::function<bool()> m_when;
};

// Readings of an earlier series that a stopped one must leave as they were.
void ExpectEarlierReadings(const CMetgatherDoc& doc) {
  EXPECT_EQ(doc.m_dTemp[3][3][0], 21.5);
  EXPECT_EQ(doc.m_nRh[3][3][2], 66);
  EXPECT_EQ(doc.m_bReady, 1);
  EXPECT_EQ(doc.m_strCountryName, CString("日本-那覇"));
  EXPECT_EQ(doc.m_nBaseYear, 2019);
  EXPECT_EQ(doc.m_nLastYear, 2022);
}

void SetEarlierReadings(CMetgatherDoc& doc) {
  doc.m_dTemp[3][3][0] = 21.5;
  doc.m_nRh[3][3][2] = 66;
  doc.m_bReady = 1;
  doc.m_strCountryName = "日本-那覇";
  doc.m_nBaseYear = 2019;
  doc.m_nLastYear = 2022;
}

TEST_F(MetgatherDocTest, CancelStopsTheSeriesDuringAStalledPageAndKeepsTheEarlierData) {
  LocalHttpServer server([](const std::string& target) {
    HttpReply r = YearPages(target);
    r.stall = QueryValue(target, "month") == 3;
    return r;
  }, std::chrono::seconds(30));
  SetEarlierReadings(doc);
  const CString scratch = doc.ScratchPath();
  int askedDuringMarch = 0;
  // Cancels only after two pages are done and on the third call made while the third request,
  // March, is stalled.
  CancellingHost host(2, [&] { return server.Targets().size() == 3 && ++askedDuringMarch > 2; });
  doc.SetHost(&host);
  ScriptedMessageBox box;  // no message at all
  const auto start = std::chrono::steady_clock::now();
  Read(server, 1);
  // The server would stall March for 30 s, so ending within 15 s shows the cancel was taken during
  // the transfer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(server.Targets().size(), 3u);  // January, February, and the stalled March
  EXPECT_EQ(host.begun, 36);
  EXPECT_TRUE(host.ended);
  EXPECT_GT(host.calls, 3);  // asked while March was on its way
  ExpectEarlierReadings(doc);
  // The scratch file holds the last whole page, not a part of the stalled one.
  EXPECT_NE(Contents(scratch).find("</html>"), std::string::npos);
  doc.SetHost(nullptr);
}

TEST_F(MetgatherDocTest, AStalledPageEndsWithinItsLimitAndAnsweringCancelStopsTheSeries) {
  LocalHttpServer server([](const std::string& target) {
    HttpReply r = YearPages(target);
    r.stall = QueryValue(target, "month") == 2;
    return r;
  }, std::chrono::seconds(30));
  SetEarlierReadings(doc);
  // A 2 s page limit ends the stalled February page long before the server's 30 s lifetime.
  doc.m_nPageSeconds = 2;
  ScriptedMessageBox box;
  // The timeout cause names the 2 s limit. Answering Cancel stops the series after the second
  // request, leaving the earlier readings.
  box.Expect("ページが 2 秒以内に届き終わらなかったため、読み込みを中止しました。\n残りのデータの取得を続けますか？",
             IDCANCEL, MB_OKCANCEL);
  const auto start = std::chrono::steady_clock::now();
  Read(server, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(server.Targets().size(), 2u);
  ExpectEarlierReadings(doc);
}

TEST_F(MetgatherDocTest, ParsingPlacesHoursByMonthAndSlotAndAMissingFileIsReported) {
  const CString page = tmp.File("page.kvz");
  WriteFile(page, DayPage("7.5", "100"));
  // Month 4 and slot 2 fill m_dTemp[h][3][2] for all 24 hours. Other slots stay 0.
  EXPECT_EQ(doc.ParsePage(page, 4, 2), 1);
  for (int h = 0; h < 24; ++h) {
    EXPECT_DOUBLE_EQ(doc.m_dTemp[h][3][2], 7.5);
    EXPECT_EQ(doc.m_nRh[h][3][2], 100);
  }
  EXPECT_EQ(doc.m_dTemp[0][3][1], 0.0);
  // Month 13 and slot 11 are out of range, so ParsePage returns 0.
  EXPECT_EQ(doc.ParsePage(page, 13, 1), 0);
  EXPECT_EQ(doc.ParsePage(page, 1, 11), 0);

  ScriptedMessageBox box;
  box.Expect("ファイルを読み込めませんでした！", IDOK, MB_OK);
  // A missing file is reported, returns 0 and leaves the values parsed before unchanged.
  EXPECT_EQ(doc.ParsePage(tmp.File("none.kvz"), 4, 2), 0);
  EXPECT_DOUBLE_EQ(doc.m_dTemp[0][3][2], 7.5);
}

class ReadyDoc : public MetgatherDocTest {
protected:
  ReadyDoc() {
    // Runs a full three-year fetch while constructing, so every ReadyDoc test starts with m_bReady
    // 1 and the 2021 to 2023 means.
    LocalHttpServer server(YearPages);
    ScriptedMessageBox box;
    box.Expect(kFetched);
    Read(server, 1);
  }
  CString Saved() const { return platform::JoinPath(docs, "日本-東京.kvd"); }
  CString Registered() const { return platform::JoinPath(data, "日本-東京.kvd"); }
};

TEST_F(ReadyDoc, CancelInTheSaveDialogKeepsTheDataForAnotherTry) {
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  // The first dialog is cancelled and the second saves, so the data must stay ready between the
  // two attempts.
  dialog.Answer(IDCANCEL).Answer(IDOK, Saved());
  doc.OnMakeKvdFile();
  EXPECT_EQ(doc.m_bReady, 1);
  box.Expect(kAskRegister, IDCANCEL);
  doc.OnMakeKvdFile();
  EXPECT_EQ(Contents(Saved()).size(), 3626u);
}

TEST_F(ReadyDoc, RegisteringReplacesTheDataFolderFileAndRemovesTheSavedOne) {
  WriteFile(Registered(), "former file");
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  // Registering copies the saved file over the former file in the data folder and then removes the
  // copy in docs.
  dialog.Answer(IDOK, Saved());
  box.Expect(kAskRegister, IDOK, MB_OKCANCEL);
  doc.OnMakeKvdFile();
  EXPECT_FALSE(platform::FileExists(Saved()));
  const std::string registered = Contents(Registered());
  ASSERT_EQ(registered.size(), 3626u);
  EXPECT_EQ(registered.substr(0, 1), "[");
}

// A name from the location file proposes and registers a file in its folder, never beside it.
TEST_F(ReadyDoc, ALocationNameNamesAFileInsideItsFolder) {
  doc.m_strCountryName = "../../out/pwn";
  // The path separators of the location name become underscores, so the proposed file stays in the
  // docs folder and is registered into the data folder.
  const CString name = ".._.._out_pwn.kvd";
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  dialog.Answer(IDOK, platform::JoinPath(docs, name));
  box.Expect(kAskRegister, IDOK, MB_OKCANCEL);
  doc.OnMakeKvdFile();
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(Printable(dialog.Requests()[0].initialName), Printable(platform::JoinPath(docs, name)));
  EXPECT_EQ(Contents(platform::JoinPath(data, name)).size(), 3626u);
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(data, "../../out/pwn.kvd")));
}

TEST_F(ReadyDoc, AFileSavedAsTheRegisteredOneIsKept) {
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  dialog.Answer(IDOK, Registered());
  // Saving directly as the registered path leaves that file in place after registration instead of
  // removing it.
  box.Expect(kAskRegister, IDOK);
  doc.OnMakeKvdFile();
  EXPECT_EQ(Contents(Registered()).size(), 3626u);
}

TEST_F(ReadyDoc, ARegistrationThatCannotBeDoneIsReportedAndKeepsTheSavedFile) {
  doc.m_strDataFolder = tmp.File("no-data-folder");
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  dialog.Answer(IDOK, Saved());
  // The data folder is missing. Registration is reported as failed, the saved file stays and the
  // data are no longer ready.
  box.Expect(kAskRegister, IDOK).Expect("データフォルダに登録できませんでした。");
  doc.OnMakeKvdFile();
  EXPECT_EQ(Contents(Saved()).size(), 3626u);
  EXPECT_EQ(doc.m_bReady, 0);
}

TEST_F(ReadyDoc, AFileThatCannotBeOpenedIsReportedAndTheDataStay) {
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  // The chosen folder does not exist. The save reports the same text as a fileNotFound exception
  // with ENOENT for that path and keeps the data.
  dialog.Answer(IDOK, platform::JoinPath(tmp.File("missing"), "x.kvd"));
  box.Expect(platform::SaveFailureText(CFileException(CFileException::fileNotFound, ENOENT,
                                                      platform::JoinPath(tmp.File("missing"), "x.kvd"), "")));
  doc.OnMakeKvdFile();
  EXPECT_EQ(doc.m_bReady, 1);
}

TEST_F(ReadyDoc, EveryFailedStepOfASaveKeepsTheFileAndIsReported) {
  WriteFile(Saved(), "former file");
  // The save runs once per injected fault with the earlier file in place. After each failure the
  // data remain ready for another try.
  ExpectEveryFaultKeepsTheFile(Saved(), [&] {
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, Saved());
    doc.OnMakeKvdFile();
    EXPECT_EQ(doc.m_bReady, 1);
  });
}

TEST_F(ReadyDoc, AFailedRegistrationKeepsBothFilesAndIsReported) {
  // Each pass rewrites the former registered file and restores m_bReady, so every pass starts from
  // the same state.
  for (auto step : {platform::FileStep::Sync, platform::FileStep::Close, platform::FileStep::Rename}) {
    WriteFile(Registered(), "former file");
    doc.m_bReady = 1;
    ScriptedFileDialog dialog;
    ScriptedMessageBox box;
    dialog.Answer(IDOK, Saved());
    box.Expect(kAskRegister, IDOK)
        .Expect(platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, Registered(), "")))
        .Expect("データフォルダに登録できませんでした。");
    platform::InjectFileFault(step, 2, ENOSPC);  // the first is the save's own
    doc.OnMakeKvdFile();
    platform::ClearFileFaults();
    EXPECT_EQ(Contents(Registered()), "former file");
    EXPECT_EQ(Contents(Saved()).size(), 3626u);
    // Only the former registered file is in the data folder, so a failed registration leaves no
    // temporary file.
    EXPECT_EQ(FolderListing(data), platform::NativePath("日本-東京.kvd") + "\n");
  }
}

TEST_F(ReadyDoc, AValueTooWideForTheFileIsRefusedAndNothingIsLeft) {
  // 12345.0 needs more than the 5 characters of a temperature field. July hour 6 is named in the
  // message.
  doc.m_dTemp[5][6][0] = 12345.0;
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  dialog.Answer(IDOK, Saved());
  box.Expect("「日本-東京」の7月 6時の外気温度がファイルの欄に収まりません。");
  doc.OnMakeKvdFile();
  EXPECT_FALSE(platform::FileExists(Saved()));
  EXPECT_EQ(doc.m_bReady, 0);
}

// The writer writes only what the file's readers take: a value they would refuse is named with
// the station, month and hour, and no file is made.
TEST_F(ReadyDoc, AValueTheReadersWouldRefuseIsNotWritten) {
  struct Case {
    double temperature;
    int humidity;
    const char* message;
  };
  // "-100.0" is 6 characters and fails the width check first. "999.0", 99.96 written as "100.0",
  // and NaN fit the field but fail the range check.
  const Case cases[] = {
      {999.0, 55, "「日本-東京」の3月 2時の外気温度が -99.9～99.9 ℃ の範囲にないため、ファイルを作成できません。"},
      {99.96, 55, "「日本-東京」の3月 2時の外気温度が -99.9～99.9 ℃ の範囲にないため、ファイルを作成できません。"},
      {-100.0, 55, "「日本-東京」の3月 2時の外気温度がファイルの欄に収まりません。"},
      {std::nan(""), 55, "「日本-東京」の3月 2時の外気温度が -99.9～99.9 ℃ の範囲にないため、ファイルを作成できません。"},
      {20.0, 150, "「日本-東京」の3月 2時の外気湿度が 0～100 % の整数でないため、ファイルを作成できません。"},
      {20.0, -5, "「日本-東京」の3月 2時の外気湿度が 0～100 % の整数でないため、ファイルを作成できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    doc.m_bReady = 1;
    // Hour index 1 and month index 2 are named in the messages as March, hour 2.
    doc.m_dTemp[1][2][0] = c.temperature;
    doc.m_nRh[1][2][0] = c.humidity;
    ScriptedFileDialog dialog;
    ScriptedMessageBox box;
    dialog.Answer(IDOK, Saved());
    box.Expect(c.message);
    doc.OnMakeKvdFile();
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_FALSE(platform::FileExists(Saved()));
    EXPECT_EQ(doc.m_bReady, 0);
  }
}

class ScriptedHost : public CMetgatherDoc::Host {
public:
  // With answer false the station dialog counts as cancelled. With true it chooses Tokyo with span
  // 0, one year.
  BOOL ChooseStation(StationChoice& choice) override {
    ++asked;
    if (!answer) return FALSE;
    choice = Tokyo(0);
    return TRUE;
  }
  // waits counts cursor begins minus ends, so 0 after a read means every begin was matched by an
  // end.
  void BeginWaitCursor() override { ++waits; }
  void EndWaitCursor() override { --waits; }
  bool answer = false;
  int asked = 0;
  int waits = 0;
};

TEST_F(MetgatherDocTest, ReadingRunsTheStationDialogAndCancelChangesNothing) {
  LocalHttpServer server(YearPages);
  doc.m_strServer = server.Base().c_str();
  ScriptedHost host;
  doc.SetHost(&host);
  doc.m_dTemp[1][1][1] = 42.0;
  // The dialog is cancelled: no request is sent and the earlier value 42.0 stays.
  doc.OnReadObservations();
  EXPECT_EQ(host.asked, 1);
  EXPECT_EQ(doc.m_dTemp[1][1][1], 42.0);
  EXPECT_TRUE(server.Targets().empty());

  host.answer = true;
  ScriptedMessageBox box;
  box.Expect(kFetched);
  // A chosen station runs a one-year series of 12 pages and copies the choice into the document.
  doc.OnReadObservations();
  EXPECT_EQ(server.Targets().size(), 12u);
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(doc.m_strCountryName, CString("日本-東京"));
  EXPECT_EQ(doc.m_nKeidof, 46);
  EXPECT_EQ(doc.m_bReady, 1);
}

TEST(MetgatherDocFolders, NewDocumentTakesTheFolders) {
  TempFolder tmp;
  // Saves the former XDG_DATA_HOME so it can be restored at the end, and the data folder is then
  // derived from the temporary path.
  const char* former = std::getenv("XDG_DATA_HOME");
  const std::string saved = former ? former : "";
  ::setenv("XDG_DATA_HOME", platform::NativePath(tmp.Path()).c_str(), 1);
  CMetgatherDoc doc;
  EXPECT_TRUE(doc.OnNewDocument());
  // The data folder is a fixed subpath under XDG_DATA_HOME. The documents folder is set to some
  // non-empty path.
  EXPECT_EQ(doc.m_strDataFolder, platform::JoinPath(tmp.Path(), "Vostrel Lab/Orvanet"));
  EXPECT_FALSE(doc.m_strDocFolder.IsEmpty());
  EXPECT_EQ(doc.m_bReady, 0);
  EXPECT_EQ(doc.m_strServer, CString("https://www.data.jma.go.jp"));
  // Restores or removes the variable, so later tests see the environment as before.
  if (former) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
