/*
 * Checks that CItems reads the location file countrydata.cty into whole records, including files
 * with LF-only line ends. It also checks the built-in table of 48 stations and the query helpers:
 * page addresses, span lengths and link resolution. Record builds one fixed-width record with nine
 * comma-ended fields. WriteCountryFile writes the file under a relative name into the current
 * folder, which the expected messages show to be the test's TempFolder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "CItems.h"
#include "Folders.h"
#include "ObservationQuery.h"
#include "ScriptedPorts.h"
#include "StationTable.h"

namespace {

// The name is padded or cut to 20 bytes, four integers take width 4, three decimals width 5.1 and
// the last integer width 3, each followed by a comma, then CRLF. A 13-byte UTF-8 name such as the
// Tokyo one is padded to 20 bytes.
std::string Record(const char* name, int idod, int idof, int keidod, int keidof) {
  CString r;
  r.Format("%-20.20s,%-4d,%-4d,%-4d,%-4d,%-5.1f,%-5.1f,%-5.1f,%-3d,\r\n", name, idod, idof, keidod, keidof, 0.0,
           34.8, 27.1, 0);
  return r.str();
}

void WriteCountryFile(const std::string& bytes) {
  std::ofstream("countrydata.cty", std::ios::binary) << bytes;
}

TEST(CountryDataFile, ReadsWholeRecordsFromTheCurrentFolderWithoutAsking) {
  TempFolder tmp;
  CItems items;
  // With no file present the read returns 0. No message box is scripted for this call.
  EXPECT_EQ(items.CountryDataFileRead("countrydata"), 0);  // no file, no dialog
  // Two records and a cut-off third: only whole records count, and the cut one is named.
  WriteCountryFile(Record("日本-東京", 35, 41, 139, 46) + Record("日本-那覇", 26, 12, 127, 41) + "日本-札幌   ,43");
  {
    ScriptedMessageBox box;
    box.Expect("「" + tmp.File("countrydata.cty") +
                   "」の次の行は地点のデータとして読めないため、一覧に取り込みませんでした。\n3 行目: コンマで区切られた欄が 9 個ではありません。",
               IDOK, MB_OK | MB_ICONEXCLAMATION);
    ASSERT_EQ(items.CountryDataFileRead("ignored"), 1);
  }
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 2);
  // 63 is the record without its CRLF: 21 for the name and comma, 4 × 5 for the integers, 3 × 6
  // for the decimals and 4 for the last field.
  EXPECT_EQ(items.m_arrCountryData[0].GetLength(), 63);
  // GetCountryData parses one stored record into the item fields. The second decimal field, 34.8,
  // lands in m_dOaDb.
  items.GetCountryData(items.m_arrCountryData[1]);
  EXPECT_EQ(items.m_strCountryName, CString("日本-那覇"));
  EXPECT_EQ(items.m_nIdod, 26);
  EXPECT_EQ(items.m_nIdof, 12);
  EXPECT_EQ(items.m_nKeidod, 127);
  EXPECT_EQ(items.m_nKeidof, 41);
  EXPECT_DOUBLE_EQ(items.m_dOaDb, 34.8);

  // An empty file is a successful read with no records, and a null name argument is accepted.
  WriteCountryFile("");
  CItems empty;
  EXPECT_EQ(empty.CountryDataFileRead(nullptr), 1);
  EXPECT_EQ(empty.m_arrCountryData.GetSize(), 0);
}

// Line ends of LF alone (a file saved by another editor) still end the records: every place is
// listed by its own name, none from the middle of another.
TEST(CountryDataFile, ReadsRecordsByTheirLineEnds) {
  TempFolder tmp;
  std::string lfOnly;
  for (const char* name : {"日本-東京", "日本-那覇", "日本-札幌"}) {
    const std::string r = Record(name, 35, 41, 139, 46);
    // Replaces each record's CRLF with LF alone, so the records must be split on LF and not run
    // together.
    lfOnly += r.substr(0, r.size() - 2) + "\n";
  }
  WriteCountryFile(lfOnly);
  CItems items;
  ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 3);
  items.GetCountryData(items.m_arrCountryData[2]);
  EXPECT_EQ(items.m_strCountryName, CString("日本-札幌"));
  EXPECT_EQ(items.m_nKeidof, 46);
}

TEST(StationTable, FortyEightNamedStations) {
  std::set<std::string> names;
  for (const metgather::Station& s : metgather::kStations) {
    names.insert(s.name);
    EXPECT_GT(s.precNo, 0) << s.name;
    // Each station's block number is at least 47400 and its prefecture number is positive.
    EXPECT_GE(s.blockNo, 47400) << s.name;
  }
  EXPECT_EQ(names.size(), 48u);
  EXPECT_STREQ(metgather::kStations[0].name, "日本-鹿児島");
  // Index 31 is the station with prefecture 44 and block 47662, the same pair the document tests
  // use for Tokyo.
  EXPECT_EQ(metgather::kStations[31].precNo, 44);
  EXPECT_EQ(metgather::kStations[31].blockNo, 47662);
  EXPECT_STREQ(metgather::kStations[47].name, "日本-那覇");
  EXPECT_EQ(metgather::kStations[47].blockNo, 47936);
}

TEST(ObservationQuery, AddressesAndSpans) {
  EXPECT_EQ(metgather::HourlyPageUrl("https://example.test/", 44, 47662, 2023, 7, 15),
            CString("https://example.test/obd/stats/etrn/view/hourly_s1.php?prec_no=44&block_no=47662&year=2023"
                    "&month=7&day=15&view="));
  // Surrounding spaces are trimmed and the index path is appended to the bare server address.
  EXPECT_EQ(metgather::IndexPageUrl(" http://127.0.0.1:8080 "), CString("http://127.0.0.1:8080/obd/stats/etrn/index.php"));
  const int years[] = {1, 3, 5, 10};
  // The four span choices stand for 1, 3, 5 and 10 years. Indexes outside 0 to 3 give 0.
  for (int i = 0; i < metgather::kSpanCount; ++i) EXPECT_EQ(metgather::SpanYears(i), years[i]);
  EXPECT_EQ(metgather::SpanYears(-1), 0);
  EXPECT_EQ(metgather::SpanYears(4), 0);
  EXPECT_STREQ(metgather::kSpanItems[3], "10 年間");
}

}  // namespace

namespace {

TEST(ObservationQuery, LinksOfAPage) {
  const CString page = "https://example.test/obd/stats/etrn/index.php?prec_no=44";
  struct Case {
    const char* href;
    const char* expected;
  };
  // Relative paths resolve against the page's folder, a leading slash against its host and a
  // leading "//" against its scheme. A bare query replaces the page's query. Fragments,
  // javascript:, mailto:, file: and empty links give an empty string.
  const Case cases[] = {
      {"select/prefecture.php?prec_no=44", "https://example.test/obd/stats/etrn/select/prefecture.php?prec_no=44"},
      {"/top/index.html", "https://example.test/top/index.html"},
      {"//other.test/a", "https://other.test/a"},
      {"http://other.test/b", "http://other.test/b"},
      {"?prec_no=45", "https://example.test/obd/stats/etrn/index.php?prec_no=45"},
      {"#top", ""},
      {"javascript:void(0)", ""},
      {"mailto:someone@example.test", ""},
      {"file:///etc/passwd", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(metgather::ResolveLink(page, c.href), CString(c.expected)) << c.href;
  // A server address with no path resolves as if its path were "/".
  EXPECT_EQ(metgather::ResolveLink("http://127.0.0.1:8000", "a.php"), CString("http://127.0.0.1:8000/a.php"));
}

}  // namespace
