#include <gtest/gtest.h>

#include "CFile.h"
#include "CItems.h"
#include "Cp932.h"
#include "LocationRecord.h"
#include "Places.h"
#include "ScriptedPorts.h"

namespace {

struct Place {
  const char* name;
  int idod, idof, keidod, keidof;
  double timeDiff, db, wb;
  int zone;
};

// One record exactly as the location editor writes it.
CString Record(const Place& p) {
  CString s;
  s.Format("%-20.20s,%-4d,%-4d,%-4d,%-4d,%-5.1f,%-5.1f,%-5.1f,%-3d,", p.name, p.idod, p.idof,
           p.keidod, p.keidof, p.timeDiff, p.db, p.wb, p.zone);
  return s;
}

void WriteFile(const char* path, const CString& bytes) {
  CFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
  f.Write(bytes.GetString(), bytes.GetLength());
  f.Close();
}

CString Lines(std::initializer_list<Place> places) {
  CString all;
  for (const Place& p : places) all += Record(p) + "\r\n";
  return all;
}

const Place kTokyo{"東京", 35, 41, 139, 46, 0, 34.8, 27.1, 0};
const Place kNaha{"那覇", 26, 12, 127, 41, 0, 33.1, 27.8, 2};
const Place kNewYork{"New York", 40, 43, 286, 0, -14, 32.2, 23.5, 7};

TEST(ItemsConstruction, StartsEmptyAndCopiesEveryMember) {
  CItems empty;
  EXPECT_STREQ(empty.GetCountryName(), "");
  EXPECT_EQ(empty.GetIdod() + empty.GetIdof() + empty.GetKeidod() + empty.GetKeidof() +
                empty.GetAlt() + empty.GetZone(),
            0);
  EXPECT_EQ(empty.GetTimeDiff() + empty.GetOaDb() + empty.GetOaWb() + empty.GetOaRh(), 0.0);
  EXPECT_EQ(empty.m_arrCountryData.GetSize(), 0);

  CItems a = MakePlace(35, 41, 139, 46, -1.5, 2, 40);
  a.SetCountryName("東京");
  a.SetOaDb(34.8);
  a.SetOaWb(27.1);
  a.SetOaRh(60);
  a.m_arrCountryData.Add("record");
  CItems copy(a);
  CItems assigned;
  assigned = a;
  for (const CItems* c : {&copy, &assigned}) {
    EXPECT_STREQ(c->GetCountryName(), "東京");
    EXPECT_EQ(c->GetIdof(), 41);
    EXPECT_EQ(c->GetKeidod(), 139);
    EXPECT_EQ(c->GetAlt(), 40);
    EXPECT_EQ(c->GetZone(), 2);
    EXPECT_EQ(c->GetTimeDiff(), -1.5);
    EXPECT_EQ(c->GetOaRh(), 60.0);
    ASSERT_EQ(c->m_arrCountryData.GetSize(), 1);
    EXPECT_EQ(c->m_arrCountryData[0], "record");
  }
}

TEST(ItemsAngles, ConvertDegreesAndMinutes) {
  CItems p;
  EXPECT_DOUBLE_EQ(p.Deg_cal(35, 30), 35.5);
  EXPECT_DOUBLE_EQ(p.Ido_cal(35, 30), 35.5 * 0.0174532925199433);
  EXPECT_DOUBLE_EQ(p.Keido_cal(139, 46), (139 + 46 / 60.0) * 0.0174532925199433);
  EXPECT_DOUBLE_EQ(p.Ido_cal(-33, 52), (-33 + 52 / 60.0) * 0.0174532925199433);
}

class ItemsRecord : public ::testing::TestWithParam<std::pair<Place, const char*>> {};

TEST_P(ItemsRecord, ParsesBackWhatTheEditorWrites) {
  const Place& p = GetParam().first;
  CString record = Record(p);
  ASSERT_EQ(record.GetLength(), 63);
  CItems items;
  items.SetAlt(12);
  items.SetOaRh(55);
  items.GetCountryData(record);
  EXPECT_STREQ(items.GetCountryName(), GetParam().second);
  EXPECT_EQ(items.GetIdod(), p.idod);
  EXPECT_EQ(items.GetIdof(), p.idof);
  EXPECT_EQ(items.GetKeidod(), p.keidod);
  EXPECT_EQ(items.GetKeidof(), p.keidof);
  EXPECT_DOUBLE_EQ(items.GetTimeDiff(), p.timeDiff);
  EXPECT_DOUBLE_EQ(items.GetOaDb(), p.db);
  EXPECT_DOUBLE_EQ(items.GetOaWb(), p.wb);
  EXPECT_EQ(items.GetZone(), p.zone);
  EXPECT_EQ(items.GetAlt(), 12);  // not in the record
  EXPECT_EQ(items.GetOaRh(), 55.0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ItemsRecord,
    ::testing::Values(std::make_pair(kTokyo, "東京"), std::make_pair(kNaha, "那覇"),
                      // a blank inside a name ends it
                      std::make_pair(kNewYork, "New"),
                      std::make_pair(Place{"Tokyo", 35, 41, 139, 46, 0, 0, 0, 0}, "Tokyo"),
                      // a name that fills its 20 bytes
                      std::make_pair(Place{"北海道旭川市東旭川町", -9, -59, 9, 0, 10.5, -10.5, -20,
                                           10},
                                     "北海道旭川市東旭川町")));

TEST(ItemsRecordShort, MissingFieldsReadAsZeroNotAsThePreviousRecord) {
  struct Case {
    const char* record;
    const char* name;
    int idod, idof;
    double timeDiff;
    int zone;
  } cases[] = {
      {"札幌                ,43  ,3", "札幌", 43, 3, 0, 0},
      {"札幌,43,3,141,21,0.5", "札幌", 43, 3, 0.5, 0},
      {"", "", 0, 0, 0, 0},
      {",,,,,,,,", "", 0, 0, 0, 0},
      {"  Osaka ,x,34.6,,,abc,,,2", "Osaka", 0, 34, 0, 2},
      {"Nowhere,1,2,3,4,nan,inf,1e999,5", "Nowhere", 1, 2, 0, 5},
  };
  for (const Case& c : cases) {
    CItems items;
    items.GetCountryData(Record(kNewYork));
    items.GetCountryData(c.record);
    EXPECT_STREQ(items.GetCountryName(), c.name) << c.record;
    EXPECT_EQ(items.GetIdod(), c.idod) << c.record;
    EXPECT_EQ(items.GetIdof(), c.idof) << c.record;
    EXPECT_EQ(items.GetTimeDiff(), c.timeDiff) << c.record;
    EXPECT_EQ(items.GetOaDb(), 0.0) << c.record;
    EXPECT_EQ(items.GetOaWb(), 0.0) << c.record;
    EXPECT_EQ(items.GetZone(), c.zone) << c.record;
  }
}

TEST(ItemsFile, ReadsEachRecordInFileOrderAndAppendsOnEveryRead) {
  TempFolder folder;
  WriteFile(folder.File("countrydata.cty"), Lines({kTokyo, kNaha, kNewYork}));
  CItems items;
  ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 3);
  EXPECT_EQ(items.m_arrCountryData[0], Record(kTokyo));
  EXPECT_EQ(items.m_arrCountryData[2], Record(kNewYork));

  ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items.m_arrCountryData[i + 3], items.m_arrCountryData[i]);

  items.GetCountryData(items.m_arrCountryData[4]);
  EXPECT_STREQ(items.GetCountryName(), "那覇");
  EXPECT_EQ(items.GetZone(), 2);
}

TEST(ItemsFile, EmptyFileIsReadWithNothingAdded) {
  TempFolder folder;
  WriteFile(folder.File("countrydata.cty"), "");
  CItems items;
  items.m_arrCountryData.Add("kept");
  EXPECT_EQ(items.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 1);
  EXPECT_EQ(items.m_arrCountryData[0], "kept");
}

TEST(ItemsFile, ShortTailIsLeftOutWithoutStaleBytes) {
  struct Case {
    CString tail;
    int records;
    const char* why;  // the tail named as not taken, or null
  } cases[] = {
      {"", 2, nullptr},
      {"\r\n", 2, nullptr},
      {"札幌                ,43  ,3", 2, "コンマで区切られた欄が 9 個ではありません"},
      {Record(kNewYork), 3, nullptr},  // the last line end may be missing
      {Record(kNewYork).Left(62), 2, "コンマで区切られた欄が 9 個ではありません"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteFile(folder.File("countrydata.cty"), Lines({kTokyo, kNaha}) + c.tail);
    ScriptedMessageBox box;
    if (c.why)
      box.Expect("「" + folder.File("countrydata.cty") + "」の次の行は地点のデータとして読めないため、一覧に取り込みませんでした。\n3 行目: " +
                     c.why + "。",
                 IDOK, MB_OK | MB_ICONEXCLAMATION);
    CItems items;
    ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1) << Printable(c.tail);
    ASSERT_EQ(items.m_arrCountryData.GetSize(), c.records) << Printable(c.tail);
    EXPECT_EQ(items.m_arrCountryData[1], Record(kNaha));
    for (int i = 0; i < items.m_arrCountryData.GetSize(); ++i)
      EXPECT_EQ(items.m_arrCountryData[i].GetLength(), 63);
  }
}

// Each line is a record whatever its line end: a file saved with LF alone, or with one record
// wider than 63 bytes, lists every place by its own name.
TEST(ItemsFile, RecordsAreReadByTheirLineEnds) {
  const struct {
    const char* what;
    CString contents;
  } cases[] = {
      {"LF alone", Record(kTokyo) + "\n" + Record(kNaha) + "\n" + Record(kNewYork) + "\n"},
      {"mixed", Record(kTokyo) + "\r\n" + Record(kNaha) + "\n" + Record(kNewYork)},
      {"a wide record", Record(kTokyo) + "\r\n" + Record(kNaha) + "1234,\r\n" + Record(kNewYork) + "\r\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteFile(folder.File("countrydata.cty"), c.contents);
    CItems items;
    ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1) << c.what;
    ASSERT_EQ(items.m_arrCountryData.GetSize(), 3) << c.what;
    const char* names[] = {"東京", "那覇", "New"};
    for (int i = 0; i < 3; ++i) {
      CItems place;
      place.GetCountryData(items.m_arrCountryData[i]);
      EXPECT_STREQ(place.GetCountryName(), names[i]) << c.what;
    }
    items.GetCountryData(items.m_arrCountryData[2]);
    EXPECT_EQ(items.GetKeidod(), 286) << c.what;
    EXPECT_EQ(items.GetZone(), 7) << c.what;
  }
}

TEST(ItemsFile, MissingFileAnsweredNoLeavesTheListAsItWas) {
  TempFolder folder;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
  CItems items;
  items.m_arrCountryData.Add("kept");
  EXPECT_EQ(items.CountryDataFileRead("countrydata"), 0);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 1);
}

}  // namespace

namespace {

// Damaged copies of a location file: a line with a NUL byte, bytes that are no CP932 text, random
// bytes and a field that is no number are named by their lines, once however often the file is
// read, and left out; every other place is listed by its own name, whatever the line ends.
TEST(ItemsFile, DamagedLinesAreNamedOnceAndLeftOut) {
  const CString nul = Record(kNaha).Left(3) + CString(std::string(1, '\0')) + Record(kNaha).Mid(4);
  CString brokenKanji = Record(kNaha);
  brokenKanji.SetAt(1, ',');  // the second byte of 那 gone: a lead byte before a comma
  CString notANumber = Record(kNaha);
  notANumber.SetAt(21, 'x');  // the latitude
  const struct {
    const char* what;
    CString line;
    const char* why;
  } cases[] = {
      {"NUL", nul, "制御文字（NUL など）を含んでいます"},
      {"broken CP932", brokenKanji, "日本語の文字として読めないバイトを含んでいます"},
      {"random bytes", "\x01\x7f\xff garbage", "制御文字（NUL など）を含んでいます"},
      {"no number", notANumber, "緯度（度）「x6」が整数ではありません"},
      {"no name", "                    ,1   ,2   ,3   ,4   ,0.0  ,1.0  ,1.0  ,0  ,", "地点名がありません"},
  };
  for (const char* end : {"\r\n", "\n", "\r"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " " << testing::PrintToString(std::string(end)));
      TempFolder folder;
      WriteFile(folder.File("countrydata.cty"), Record(kTokyo) + end + c.line + end + Record(kNewYork) + end);
      ScriptedMessageBox box;
      box.Expect("「" + folder.File("countrydata.cty") +
                     "」の次の行は地点のデータとして読めないため、一覧に取り込みませんでした。\n2 行目: " + c.why + "。",
                 IDOK, MB_OK | MB_ICONEXCLAMATION);
      for (int reading = 0; reading < 2; ++reading) {
        CItems items;
        ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1);
        ASSERT_EQ(items.m_arrCountryData.GetSize(), 2);
        EXPECT_EQ(items.m_arrCountryData[0], Record(kTokyo));
        EXPECT_EQ(items.m_arrCountryData[1], Record(kNewYork));
      }
    }
  }
}

// The shipped file with CR alone ends every line: all its places, none run together.
TEST(ItemsFile, TheShippedFileWithCrLineEndsListsEveryPlace) {
  CFile shipped;
  ASSERT_TRUE(shipped.Open(TEST_SHIPPED_LOCATION_FILE, CFile::modeRead));
  std::string bytes(static_cast<size_t>(shipped.GetLength()), '\0');
  shipped.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  shipped.Close();
  TempFolder folder;
  WriteFile(folder.File("countrydata.cty"), CString(bytes));
  CItems asShipped;
  ASSERT_EQ(asShipped.CountryDataFileRead("countrydata"), 1);
  EXPECT_EQ(asShipped.m_arrCountryData.GetSize(), 48);
  for (size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.replace(at, 2, "\r");
  WriteFile(folder.File("countrydata.cty"), CString(bytes));
  CItems crOnly;
  ASSERT_EQ(crOnly.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(crOnly.m_arrCountryData.GetSize(), asShipped.m_arrCountryData.GetSize());
  for (int i = 0; i < crOnly.m_arrCountryData.GetSize(); ++i)
    EXPECT_EQ(crOnly.m_arrCountryData[i], asShipped.m_arrCountryData[i]);
}

// A UTF-8 mark an editor put at the start is no part of the first place's name.
TEST(ItemsFile, AUtf8MarkAtTheStartIsNoPartOfTheFirstName) {
  TempFolder folder;
  WriteFile(folder.File("countrydata.cty"), "\xEF\xBB\xBF" + Lines({kTokyo, kNaha}));
  CItems items;
  ASSERT_EQ(items.CountryDataFileRead("countrydata"), 1);
  ASSERT_EQ(items.m_arrCountryData.GetSize(), 2);
  EXPECT_EQ(items.m_arrCountryData[0], Record(kTokyo));
  items.GetCountryData(items.m_arrCountryData[0]);
  EXPECT_STREQ(items.GetCountryName(), "東京");
}

// The location file saved again in UTF-8 (with its mark or without) lists no garbled place: the
// file is named once as one in another encoding and read as none.
TEST(ItemsFile, AFileInAnotherEncodingIsNamedOnceAndListsNoPlace) {
  for (const char* mark : {"", "\xEF\xBB\xBF"}) {
    TempFolder folder;
    const CString path = folder.File("countrydata.cty");
    WriteFile(path, CString(mark) + CString(cp932::ToUtf8(Lines({kTokyo, kNaha, kNewYork}).str()).c_str()));
    ScriptedMessageBox box;
    box.Expect("「" + path + "」は日本語の文字コード（シフト JIS）ではなく、UTF-8 などほかの文字コードで保存されているため、"
               "地点のデータとして読み込めません。シフト JIS で保存し直してください。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    for (int reading = 0; reading < 2; ++reading) {
      CItems items;
      EXPECT_EQ(items.CountryDataFileRead("countrydata"), -1);
      EXPECT_EQ(items.m_arrCountryData.GetSize(), 0);
    }
  }
}

// A file larger than any location file: named once however often it is read, read as none (-1).
TEST(ItemsFile, AnOversizedFileIsNamedOnce) {
  TempFolder folder;
  CString big;
  while (big.GetLength() <= heliodex::kMaxLocationFileBytes) big += Record(kTokyo) + "\r\n";
  WriteFile(folder.File("countrydata.cty"), big);
  ScriptedMessageBox box;
  box.Expect("「" + folder.File("countrydata.cty") + "」は国データファイルとして大きすぎるため、読み込めません。", IDOK,
             MB_OK | MB_ICONEXCLAMATION);
  for (int reading = 0; reading < 3; ++reading) {
    CItems items;
    EXPECT_EQ(items.CountryDataFileRead("countrydata"), -1);
    EXPECT_EQ(items.m_arrCountryData.GetSize(), 0);
  }
}

}  // namespace

namespace {

// Every number of a record goes through the one decimal reader: a word it does not take as one
// finite decimal number is refused in any field, by the field's name and the word.
TEST(ItemsRecordFields, AWordThatIsNoDecimalNumberIsRefusedInEveryField) {
  const char* fieldNames[] = {"緯度（度）", "緯度（分）", "経度（度）", "経度（分）",
                              "時差",       "設計外気乾球温度", "設計外気湿球温度", "ゾーン"};
  const std::vector<CString> fields = heliodex::SplitFields(Record(kTokyo));
  for (const char* word : {"nan", "inf", "-inf", "0x1A", "1e999", "+-5", "1e5e", "1.2.3"}) {
    for (int f = 1; f <= 8; ++f) {
      SCOPED_TRACE(testing::Message() << word << " in field " << f);
      CString line;
      for (int k = 0; k < 9; ++k) line += (k == f ? CString(word) : fields[static_cast<size_t>(k)]) + ",";
      const CString why = heliodex::RecordFault(line.str());
      EXPECT_EQ(why.Find(fieldNames[f - 1]), 0) << why.GetString();
      EXPECT_NE(why.Find(CString("「") + word + "」"), -1) << why.GetString();
    }
  }
}

}  // namespace
