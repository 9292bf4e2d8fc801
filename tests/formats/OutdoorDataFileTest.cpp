#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "CFile.h"
#include "OutdoorDataFile.h"
#include "ScriptedPorts.h"

namespace {

using kvd::LineCheck;

struct Year {
  double t[12][24];
  int rh[12][24];
};

// Distinct values everywhere: month m, hour h gives m.h-like temperatures and 10m+h humidities.
Year SampleYear(double shift = 0) {
  Year y;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      y.t[m][h] = -5.0 + m * 2.5 + h * 0.1 + shift;
      y.rh[m][h] = 4 * m + h;  // every one a humidity outdoor air can have
    }
  return y;
}

kvd::Header SampleHeader(const char* title) {
  kvd::Header h;
  h.title = title;
  h.latitudeDegrees = 35;
  h.latitudeMinutes = 41;
  h.longitudeDegrees = 139;
  h.longitudeMinutes = 6;
  h.year = 2024;
  h.month = 7;
  h.day = 3;
  return h;
}

std::string Contents(const CString& path) {
  CFile f;
  EXPECT_TRUE(f.Open(path, CFile::modeRead));
  std::string s(static_cast<size_t>(f.GetLength()), '\0');
  if (!s.empty()) f.Read(&s[0], static_cast<UINT>(s.size()));
  return s;
}

template <class F>
kvd::WriteResult Write(const CString& path, F writer) {
  CStdioFile f;
  EXPECT_TRUE(kvd::OpenForWriting(f, path));
  return writer(f);
}

kvd::WriteResult WriteWhole(const CString& path, const Year& y, const kvd::Header& h) {
  return Write(path, [&](CFile& f) { return kvd::WriteWholeFile(f, h, y.t, y.rh); });
}

TEST(OutdoorDataFileTest, DownloaderFileLayout) {
  TempFolder tmp;
  Year y = SampleYear();
  y.t[0][0] = 25.3;
  y.rh[0][0] = 65;
  kvd::Header h = SampleHeader("");
  h.title = kvd::DownloaderTitle(1995, 2024, "日本-東京");
  ASSERT_TRUE(WriteWhole("日本-東京.kvd", y, h));
  std::string s = Contents("日本-東京.kvd");
  ASSERT_EQ(s.size(), 3626u);
  EXPECT_EQ(s.substr(72, 2), "\r\n");
  EXPECT_EQ(s.substr(0, 12), "[1995～2024]");
  EXPECT_EQ(s.substr(5, 2), "\x81\x60");
  EXPECT_EQ(s.substr(12, 12), "日本-東京   ");
  EXPECT_EQ(s.substr(24, 20), ":自動生成ファイル   ");
  EXPECT_EQ(s.substr(44, 28), ",35 ,41 ,139,6  ,2024,7 ,3 ,");
  EXPECT_EQ(s.substr(74, 12), "25.3 ,-4.9 ,");
  EXPECT_EQ(s.substr(74 + 72, 2), "\r\n");
  EXPECT_EQ(s.substr(1850, 12), "65   ,1    ,");
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(s.substr(74 + m * 148 + 146, 2), "\r\n") << m;
    EXPECT_EQ(s.substr(1850 + m * 148 + 72, 2), "\r\n") << m;
  }
  EXPECT_EQ(s.substr(3478, 12), "44   ,45   ,");  // month 12 of the humidities
  EXPECT_EQ(kvd::FileName("日本-東京"), CString("日本-東京.kvd"));
}

TEST(OutdoorDataFileTest, TitlesAreCutTo44BytesWithoutSplittingACharacter) {
  // 13 bytes of location: the composed title passes 44 bytes and is cut.
  CString longName = kvd::DownloaderTitle(2001, 2020, "ABCDEFGHIJKLM");
  EXPECT_EQ(longName.GetLength(), 44);
  EXPECT_EQ(longName.Mid(12), CString("ABCDEFGHIJKLM:自動生成ファイル  "));
  // A double-byte character across byte 44 gives way to a blank.
  CString editor = kvd::EditorTitle(CString(std::string(43, 'x')) + "東京");
  EXPECT_EQ(editor, CString(std::string(43, 'x') + " "));
  EXPECT_EQ(kvd::EditorTitle("短い"), CString(std::string("短い") + std::string(40, ' ')));

  TempFolder tmp;
  kvd::Header h = SampleHeader("");
  h.title = kvd::DownloaderTitle(1990, 2020, "とても長い地点の名前です");
  Year y = SampleYear();
  ASSERT_TRUE(WriteWhole("a.kvd", y, h));
  std::string s = Contents("a.kvd");
  EXPECT_EQ(s.substr(44, 1), ",");
  EXPECT_EQ(s.substr(72, 2), "\r\n");
}

TEST(OutdoorDataFileTest, EveryWriterIsReadBackByEveryReader) {
  TempFolder tmp;
  Year y = SampleYear();
  Year editedTemps = SampleYear(0.3);
  ASSERT_TRUE(WriteWhole("whole.kvd", y, SampleHeader("whole")));
  ASSERT_TRUE(Write("temps.kvd", [&](CFile& f) {
    return kvd::WriteTemperatureFile(f, SampleHeader("温度のみ"), editedTemps.t);
  }));
  ASSERT_TRUE(Write("rh.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, y.rh); }));

  struct Reader { const char* who; LineCheck check; };
  const Reader readers[] = {{"load engine and solar gain program", LineCheck::twelveValues},
                            {"humidity dialog", LineCheck::notEmpty},
                            {"temperature editor", LineCheck::none}};
  for (const Reader& r : readers) {
    for (int month : {1, 7, 12}) {
      CStdioFile whole, temps, rh;
      ASSERT_TRUE(whole.Open("whole.kvd", CFile::modeRead));
      ASSERT_TRUE(temps.Open("temps.kvd", CFile::modeRead));
      ASSERT_TRUE(rh.Open("rh.kvd", CFile::modeRead));
      double t[24] = {}, t2[24] = {};
      int h[24] = {}, h2[24] = {};
      ASSERT_TRUE(kvd::ReadTemperatureMonth(whole, month, t, r.check)) << r.who;
      ASSERT_TRUE(kvd::ReadHumidityMonth(whole, month, h, r.check)) << r.who;
      ASSERT_TRUE(kvd::ReadTemperatureMonth(temps, month, t2, r.check)) << r.who;
      ASSERT_TRUE(kvd::ReadHumidityMonth(rh, month, h2, r.check)) << r.who;
      for (int k = 0; k < 24; ++k) {
        EXPECT_NEAR(t[k], y.t[month - 1][k], 0.05) << r.who << " " << month << " " << k;
        EXPECT_NEAR(t2[k], editedTemps.t[month - 1][k], 0.05) << r.who;
        EXPECT_EQ(h[k], y.rh[month - 1][k]) << r.who;
        EXPECT_EQ(h2[k], y.rh[month - 1][k]) << r.who;
      }
      EXPECT_EQ(kvd::ReadTitle(whole), CString("whole" + std::string(39, ' ')));
      EXPECT_EQ(kvd::ReadTitle(temps), CString(std::string("温度のみ") + std::string(36, ' ')));
    }
  }
}

TEST(OutdoorDataFileTest, EditingOneBlockKeepsTheOtherByteForByte) {
  TempFolder tmp;
  Year y = SampleYear();
  kvd::Header h = SampleHeader("");
  h.title = kvd::DownloaderTitle(1995, 2024, "日本-大阪");
  ASSERT_TRUE(WriteWhole("x.kvd", y, h));
  const std::string before = Contents("x.kvd");

  // The editor writes back the title it read: the downloader's title survives.
  CString title;
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open("x.kvd", CFile::modeRead));
    title = kvd::ReadTitle(f);
  }
  Year edited = SampleYear(1.0);
  ASSERT_TRUE(Write("x.kvd", [&](CFile& f) {
    return kvd::WriteTemperatureFile(f, SampleHeader(kvd::EditorTitle(title)), edited.t);
  }));
  std::string afterTemps = Contents("x.kvd");
  ASSERT_EQ(afterTemps.size(), 3626u);
  EXPECT_EQ(afterTemps.substr(0, 74), before.substr(0, 74));
  EXPECT_NE(afterTemps.substr(74, 1776), before.substr(74, 1776));
  EXPECT_EQ(afterTemps.substr(1850), before.substr(1850));

  for (int m = 0; m < 12; ++m) y.rh[m][5] = 99;
  ASSERT_TRUE(Write("x.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, y.rh); }));
  std::string afterRh = Contents("x.kvd");
  ASSERT_EQ(afterRh.size(), 3626u);
  EXPECT_EQ(afterRh.substr(0, 1850), afterTemps.substr(0, 1850));
  EXPECT_NE(afterRh.substr(1850), afterTemps.substr(1850));
}

TEST(OutdoorDataFileTest, HumidityOnlyFileHasZeroBytesWhereTemperaturesBelong) {
  TempFolder tmp;
  Year y = SampleYear();
  ASSERT_TRUE(Write("rh.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, y.rh); }));
  std::string s = Contents("rh.kvd");
  ASSERT_EQ(s.size(), 3626u);
  EXPECT_EQ(s.substr(0, 1850), std::string(1850, '\0'));

  CStdioFile f;
  ASSERT_TRUE(f.Open("rh.kvd", CFile::modeRead));
  double t[24] = {};
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 3, t, LineCheck::twelveValues));
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 3, t, LineCheck::notEmpty));
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 3, t, LineCheck::none));
  EXPECT_EQ(t[0], 0.0);
  EXPECT_EQ(kvd::ReadTitle(f).Trim(), CString(""));
  // The humidities stand where the humidity readers look for them, as in a whole file.
  for (int month = 1; month <= 12; ++month) {
    int h[24] = {};
    ASSERT_TRUE(kvd::ReadHumidityMonth(f, month, h, LineCheck::twelveValues)) << month;
    for (int k = 0; k < 24; ++k) EXPECT_EQ(h[k], y.rh[month - 1][k]);
  }
}

// A value is written only when it fits its field and reads back as the readers read it: a value
// they would refuse is named by its block, month and hour, and nothing is written.
TEST(OutdoorDataFileTest, ValuesTooWideForTheirFieldsAreRefusedAndNothingIsWritten) {
  using Code = kvd::WriteResult::Code;
  struct Case { const char* what; double t; int rh; Code code; long long block; };
  const Case cases[] = {
      {"lowest temperature", -99.94, 50, Code::ok, 0},
      {"highest temperature", 99.94, 50, Code::ok, 0},
      {"temperature below", -99.96, 50, Code::valueTooWide, kvd::kTemperatureBlock},
      {"temperature above", 99.96, 50, Code::valueNotReadable, kvd::kTemperatureBlock},
      {"temperature that fits but no reader takes", 999.94, 50, Code::valueNotReadable, kvd::kTemperatureBlock},
      {"temperature too wide", 999.96, 50, Code::valueTooWide, kvd::kTemperatureBlock},
      {"temperature that is no number", std::nan(""), 50, Code::valueNotReadable, kvd::kTemperatureBlock},
      {"no humidity", 20, 0, Code::ok, 0},
      {"full humidity", 20, 100, Code::ok, 0},
      {"humidity above", 20, 101, Code::valueNotReadable, kvd::kHumidityBlock},
      {"humidity below", 20, -5, Code::valueNotReadable, kvd::kHumidityBlock},
      {"humidity of five characters", 20, 99999, Code::valueNotReadable, kvd::kHumidityBlock},
      {"humidity of six characters", 20, 100000, Code::valueTooWide, kvd::kHumidityBlock},
      {"negative humidity of six characters", 20, -10000, Code::valueTooWide, kvd::kHumidityBlock},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    Year y = SampleYear();
    y.t[6][14] = c.t;
    y.rh[6][14] = c.rh;
    kvd::WriteResult r = WriteWhole("w.kvd", y, SampleHeader("t"));
    EXPECT_EQ(r.code, c.code) << c.what;
    if (c.code == Code::ok) {
      EXPECT_EQ(Contents("w.kvd").size(), 3626u) << c.what;
      continue;
    }
    EXPECT_EQ(r.block, c.block) << c.what;
    EXPECT_EQ(r.month, 7) << c.what;
    EXPECT_EQ(r.hour, 15) << c.what;
    EXPECT_NE(r.Describe().Find("7月 15時"), -1) << c.what;
    EXPECT_EQ(Contents("w.kvd").size(), 0u) << c.what;
  }

  TempFolder tmp;
  kvd::Header wide = SampleHeader("t");
  wide.longitudeDegrees = -135;
  Year y = SampleYear();
  kvd::WriteResult r = WriteWhole("h.kvd", y, wide);
  EXPECT_EQ(r.code, kvd::WriteResult::headerFieldTooWide);
  EXPECT_EQ(Contents("h.kvd").size(), 0u);
}

TEST(OutdoorDataFileTest, DamagedLinesFollowEachReadersCheck) {
  TempFolder tmp;
  Year y = SampleYear();
  ASSERT_TRUE(WriteWhole("d.kvd", y, SampleHeader("d")));
  {
    // Month 2's second temperature line loses a comma: 11 values; month 3's first line is blank.
    CFile f;
    ASSERT_TRUE(f.Open("d.kvd", CFile::modeReadWrite));
    f.Seek(74 + 148 + 74 + 5, CFile::begin);
    f.Write(" ", 1);
    f.Seek(74 + 2 * 148, CFile::begin);
    std::string blanks(72, ' ');
    f.Write(blanks.data(), 72);
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open("d.kvd", CFile::modeRead));
  double t[24] = {};
  // Every reader refuses the line of eleven values, names it, and leaves its hours as they were.
  for (LineCheck check : {LineCheck::twelveValues, LineCheck::none, LineCheck::notEmpty}) {
    for (double& v : t) v = 777;
    kvd::RefusedValue refused;
    EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 2, t, check, &refused));
    EXPECT_EQ(refused.line, 5);
    EXPECT_EQ(refused.month, 2);
    EXPECT_EQ(refused.fault, kvd::RefusedValue::fields);
    EXPECT_NEAR(t[0], y.t[1][0], 0.05);  // the first line was whole
    EXPECT_EQ(t[12], 777);
    EXPECT_EQ(t[23], 777);
  }
  // A blank line is missing: named only where twelve values are required.
  for (double& v : t) v = 777;
  kvd::RefusedValue refused;
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 3, t, LineCheck::notEmpty, &refused));
  EXPECT_EQ(refused.line, 0);
  EXPECT_EQ(t[0], 777);
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 3, t, LineCheck::twelveValues, &refused));
  EXPECT_EQ(refused.line, 6);
  EXPECT_EQ(refused.fault, kvd::RefusedValue::missing);
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 0, t, LineCheck::none));
  EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 13, t, LineCheck::none));
}

// Values that are no finite number, or that no outdoor air has, are refused by every reader.
// Humidities at the ends of their range, 0 % and exactly 100 % (saturated air, as on a rainy
// day), are values like any other: every reader takes them.
TEST(OutdoorDataFileTest, HumiditiesOfNoneAndOfAHundredPercentAreRead) {
  TempFolder tmp;
  Year y = SampleYear();
  for (int h = 0; h < 24; ++h) {
    y.rh[7][h] = 100;  // August
    y.rh[0][h] = h % 2 ? 100 : 0;
  }
  ASSERT_TRUE(WriteWhole("s.kvd", y, SampleHeader("s")));
  CStdioFile f;
  ASSERT_TRUE(f.Open("s.kvd", CFile::modeRead));
  const kvd::Lines lines = kvd::ReadLines(f);
  for (LineCheck check : {LineCheck::none, LineCheck::twelveValues, LineCheck::notEmpty})
    for (int m : {1, 8}) {
      SCOPED_TRACE(m);
      int fromFile[24], fromImage[24];
      ASSERT_TRUE(kvd::ReadHumidityMonth(f, m, fromFile, check));
      ASSERT_TRUE(kvd::ReadHumidityMonth(lines, m, fromImage, check));
      for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(fromFile[h], y.rh[m - 1][h]) << h;
        EXPECT_EQ(fromImage[h], y.rh[m - 1][h]) << h;
      }
    }
}

TEST(OutdoorDataFileTest, ValuesThatAreNoFiniteNumberAreRefusedByEveryReader) {
  TempFolder tmp;
  const Year y = SampleYear();
  ASSERT_TRUE(WriteWhole("n.kvd", y, SampleHeader("n")));
  struct Case {
    const char* text;  // 5 characters, in hour 3 of January's first line
    long long block;
  };
  const Case cases[] = {{"nan  ", kvd::kTemperatureBlock}, {"inf  ", kvd::kTemperatureBlock},
                        {"-inf ", kvd::kTemperatureBlock}, {"1e999", kvd::kTemperatureBlock},
                        {"NAN  ", kvd::kTemperatureBlock}, {"99999999999", kvd::kHumidityBlock},
                        // finite, but no air outdoors is so
                        {"1e308", kvd::kTemperatureBlock}, {"-300 ", kvd::kTemperatureBlock},
                        {"100.1", kvd::kTemperatureBlock}, {"99999", kvd::kHumidityBlock},
                        {"-50  ", kvd::kHumidityBlock}, {"101  ", kvd::kHumidityBlock}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(WriteWhole("n.kvd", y, SampleHeader("n")));
    {
      CFile f;
      ASSERT_TRUE(f.Open("n.kvd", CFile::modeReadWrite));
      f.Seek(c.block + 12, CFile::begin);
      f.Write(c.text, static_cast<UINT>(std::string(c.text).size()));
    }
    CStdioFile f;
    ASSERT_TRUE(f.Open("n.kvd", CFile::modeRead));
    for (LineCheck check : {LineCheck::none, LineCheck::twelveValues, LineCheck::notEmpty}) {
      double t[24];
      int h[24];
      for (double& v : t) v = 777;
      for (int& v : h) v = 777;
      if (c.block == kvd::kTemperatureBlock) {
        EXPECT_FALSE(kvd::ReadTemperatureMonth(f, 1, t, check));
      } else {
        EXPECT_FALSE(kvd::ReadHumidityMonth(f, 1, h, check));
      }
      EXPECT_EQ(t[2], 777);
      EXPECT_EQ(h[2], 777);
      EXPECT_TRUE(kvd::ReadTemperatureMonth(f, 2, t, check));  // the other months still read
      EXPECT_NEAR(t[0], y.t[1][0], 0.05);
    }
  }
}

}  // namespace


namespace {

// The file's lines read plainly, apart from the reader: each line end (CR LF, LF, CR) made one.
std::vector<std::string> PlainLines(std::string s) {
  for (size_t at; (at = s.find("\r\n")) != std::string::npos;) s.replace(at, 2, "\n");
  for (char& c : s)
    if (c == '\r') c = '\n';
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = s.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(s.substr(start, end - start));
  if (start < s.size()) lines.push_back(s.substr(start));
  return lines;
}

std::vector<double> PlainValues(const std::string& line) {
  std::vector<double> values;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    values.push_back(std::atof(line.substr(start, comma - start).c_str()));
  return values;
}

void WriteBytes(const CString& path, const std::string& bytes) {
  CFile out;
  ASSERT_TRUE(out.Open(path, CFile::modeCreate | CFile::modeWrite));
  if (!bytes.empty()) out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  out.Close();
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
  return s;
}

}  // namespace

// Damaged copies of a whole file: every month the reader takes equals the plain reading of its
// lines, and every month it refuses is named by the line that is not twelve numbers.
TEST(OutdoorDataFileTest, EveryMonthIsReadByItsLinesWhateverTheirEnds) {
  TempFolder tmp;
  const Year y = SampleYear(0.35);
  kvd::Header header = SampleHeader("");
  header.title = kvd::DownloaderTitle(1995, 2024, "日本-東京");
  ASSERT_TRUE(WriteWhole("w.kvd", y, header));
  const std::string whole = Contents("w.kvd");
  std::string titleByteGone = whole;
  titleByteGone.erase(12, 1);  // the first byte of the place name's first kanji
  std::string humidityWords = whole;
  humidityWords.replace(1850, 72, Replaced(std::string(12, 'x'), "x", "ab   ,"));
  std::string zeroInMarch = whole;
  zeroInMarch[74 + 2 * 148 + 20] = '\0';
  struct Case {
    const char* name;
    std::string bytes;
    int tFrom, tTo;  // the temperature months refused (tFrom > tTo: none)
    int hFrom, hTo;  // the humidity months refused
    int refusedLine;  // the first line refused, named in its month's refusal
  };
  const Case cases[] = {
      {"whole", whole, 1, 0, 1, 0, 0},
      {"a byte of the title gone", titleByteGone, 1, 0, 1, 0, 0},
      {"LF line ends", Replaced(whole, "\r\n", "\n"), 1, 0, 1, 0, 0},
      {"CR line ends", Replaced(whole, "\r\n", "\r"), 1, 0, 1, 0, 0},
      {"January's humidities are words", humidityWords, 1, 0, 1, 1, 26},
      {"a zero byte in March", zeroInMarch, 3, 3, 1, 0, 6},
      {"cut in June's temperatures", whole.substr(0, 74 + 5 * 148 + 30), 6, 12, 1, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("d.kvd", c.bytes);
    const std::vector<std::string> plain = PlainLines(c.bytes);
    CStdioFile f;
    ASSERT_TRUE(f.Open("d.kvd", CFile::modeRead));
    const kvd::Lines lines = kvd::ReadLines(f);
    for (int month = 1; month <= 12; ++month) {
      double t[24] = {};
      int h[24] = {};
      kvd::RefusedValue refusedT, refusedH;
      const bool tRead = kvd::ReadTemperatureMonth(lines, month, t, LineCheck::twelveValues, &refusedT);
      const bool hRead = kvd::ReadHumidityMonth(lines, month, h, LineCheck::twelveValues, &refusedH);
      EXPECT_EQ(tRead, month < c.tFrom || month > c.tTo) << month;
      EXPECT_EQ(hRead, month < c.hFrom || month > c.hTo) << month;
      const kvd::RefusedValue& first = c.tFrom <= c.tTo ? refusedT : refusedH;
      if (month == (c.tFrom <= c.tTo ? c.tFrom : c.hFrom) && c.refusedLine) {
        EXPECT_EQ(first.line, c.refusedLine);
        CString line;
        line.Format("%d 行目", c.refusedLine);
        EXPECT_NE(first.Describe("d.kvd").Find(line), -1) << first.Describe("d.kvd").GetString();
        EXPECT_NE(first.Describe("d.kvd").Find("「d.kvd」"), -1);
      }
      if (c.hFrom == 1 && c.hTo == 1 && month == 1) {
        EXPECT_EQ(refusedH.text, CString("ab"));
      }
      for (int half = 0; half < 2; ++half) {
        const size_t tLine = static_cast<size_t>(month * 2 - 1 + half);
        if (tRead) {
          const std::vector<double> values = PlainValues(plain[tLine]);
          ASSERT_EQ(values.size(), 12u);
          for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(t[half * 12 + k], values[static_cast<size_t>(k)]);
            EXPECT_NEAR(t[half * 12 + k], y.t[month - 1][half * 12 + k], 0.06);
          }
        }
        if (hRead) {
          const std::vector<double> values = PlainValues(plain[tLine + 24]);
          ASSERT_EQ(values.size(), 12u);
          for (int k = 0; k < 12; ++k) EXPECT_EQ(h[half * 12 + k], y.rh[month - 1][half * 12 + k]);
        }
      }
    }
    EXPECT_EQ(kvd::ReadTitle(lines), CString(PlainLines(c.bytes)[0].substr(0, PlainLines(c.bytes)[0].find(','))));
  }
}

// A file saved by another editor with LF or CR alone, then edited in one block: the block written
// and the block kept both read back whole (the kept lines are laid out at their offsets first).
TEST(OutdoorDataFileTest, EditingOneBlockOfAFileWithOtherLineEndsKeepsTheOther) {
  TempFolder tmp;
  const Year y = SampleYear();
  const Year edited = SampleYear(1.0);
  for (const char* end : {"\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    ASSERT_TRUE(WriteWhole("x.kvd", y, SampleHeader("x")));
    WriteBytes("x.kvd", Replaced(Contents("x.kvd"), "\r\n", end));
    Year rh = y;
    for (int m = 0; m < 12; ++m) rh.rh[m][5] = 99;
    ASSERT_TRUE(Write("x.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, rh.rh); }));
    WriteBytes("y.kvd", Replaced(Contents("x.kvd"), "\r\n", end));
    ASSERT_TRUE(Write("y.kvd", [&](CFile& f) { return kvd::WriteTemperatureFile(f, SampleHeader("y"), edited.t); }));
    for (const char* name : {"x.kvd", "y.kvd"}) {
      CStdioFile f;
      ASSERT_TRUE(f.Open(name, CFile::modeRead));
      const kvd::Lines lines = kvd::ReadLines(f);
      for (int month = 1; month <= 12; ++month) {
        double t[24] = {};
        int h[24] = {};
        ASSERT_TRUE(kvd::ReadTemperatureMonth(lines, month, t, LineCheck::twelveValues)) << name << month;
        ASSERT_TRUE(kvd::ReadHumidityMonth(lines, month, h, LineCheck::twelveValues)) << name << month;
        const Year& temps = std::string(name) == "x.kvd" ? y : edited;
        for (int k = 0; k < 24; ++k) {
          EXPECT_NEAR(t[k], temps.t[month - 1][k], 0.05) << name;
          EXPECT_EQ(h[k], rh.rh[month - 1][k]) << name;
        }
      }
    }
  }
}

namespace {

// A byte inserted after the number of each field of either block: that value is refused, by its
// line and hour, and its month is not read; the other block's month still is.
void ExpectEveryFieldRefusedWith(char byte) {
  TempFolder tmp;
  const Year y = SampleYear(0.35);
  ASSERT_TRUE(WriteWhole("z.kvd", y, SampleHeader("z")));
  const std::string whole = Contents("z.kvd");
  constexpr size_t kLineBytes = 74;
  for (int line = 2; line <= 49; ++line) {
    const bool humidity = line >= 26;
    const int month = (line - (humidity ? 26 : 2)) / 2 + 1;
    const int half = (line - (humidity ? 26 : 2)) % 2;
    const size_t start = static_cast<size_t>(line - 1) * kLineBytes;
    size_t comma = start - 1;
    for (int k = 0; k < 12; ++k) {
      comma = whole.find(',', comma + 1);
      ASSERT_LT(comma, start + kLineBytes);
      std::string bytes = whole;
      bytes.insert(comma, 1, byte);
      SCOPED_TRACE(testing::Message() << "line " << line << ", field " << k + 1);
      const kvd::Lines lines = kvd::SplitLines(bytes);
      double t[24];
      int h[24];
      kvd::RefusedValue refused;
      const bool tRead = kvd::ReadTemperatureMonth(lines, month, t, LineCheck::twelveValues, humidity ? nullptr : &refused);
      const bool hRead = kvd::ReadHumidityMonth(lines, month, h, LineCheck::twelveValues, humidity ? &refused : nullptr);
      EXPECT_EQ(tRead, humidity);
      EXPECT_EQ(hRead, !humidity);
      EXPECT_EQ(refused.fault, kvd::RefusedValue::value);
      EXPECT_EQ(refused.line, line);
      EXPECT_EQ(refused.hour, half * 12 + k + 1);
    }
  }
}

TEST(OutdoorDataFileTest, AZeroByteInAnyFieldRefusesThatValue) { ExpectEveryFieldRefusedWith('\0'); }

// A field is padded with spaces only: a tab among them is a damaged byte, not a blank.
TEST(OutdoorDataFileTest, ATabInAnyFieldRefusesThatValue) {
  ExpectEveryFieldRefusedWith('\t');
  ExpectEveryFieldRefusedWith('\v');
  ExpectEveryFieldRefusedWith('\f');
}

// The one reading of a value, shared by the readers, the writers' check and the downloader.
TEST(OutdoorDataFileTest, AValueIsOneNumberWithinWhatOutdoorAirCanBe) {
  struct Case { const char* text; bool temperature; double t; bool humidity; int rh; };
  const Case cases[] = {
      {"25.3 ", true, 25.3, false, 0},  {"  55", true, 55, true, 55},   {"0055", true, 55, true, 55},
      {"-99.9", true, -99.9, false, 0}, {"99.9", true, 99.9, false, 0}, {"100", false, 0, true, 100},
      {"0", true, 0, true, 0},          {"+5", true, 5, true, 5},       {"-0", true, 0, true, 0},
      {"150", false, 0, false, 0},      {"999", false, 0, false, 0},    {"-5", true, -5, false, 0},
      {"5000", false, 0, false, 0},     {"55.5", true, 55.5, false, 0}, {"", false, 0, false, 0},
      {"5 5", false, 0, false, 0},      {"55\t", false, 0, false, 0},   {"\t55", false, 0, false, 0},
      {"0x1A", false, 0, false, 0},     {"1,0", false, 0, false, 0},    {"nan", false, 0, false, 0},
      {".", false, 0, false, 0},        {"-", false, 0, false, 0},      {"1e1", true, 10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double t = 777;
    int rh = 777;
    EXPECT_EQ(kvd::ReadTemperatureValue(c.text, t), c.temperature);
    EXPECT_EQ(kvd::ReadHumidityValue(c.text, rh), c.humidity);
    EXPECT_DOUBLE_EQ(t, c.temperature ? c.t : 777);
    EXPECT_EQ(rh, c.humidity ? c.rh : 777);
  }
}

}  // namespace

namespace {

// The lines of a whole file, each with its line end, as the readers split them.
std::vector<std::string> LinesWithEnds(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t stop = bytes.find_first_of("\r\n", at);
    if (stop == std::string::npos) stop = bytes.size();
    else stop += bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back(bytes.substr(at, stop - at));
    at = stop;
  }
  return lines;
}

// A block's month lines written with fields of another width than the writers' (the readers take
// any width): "%-6d," for humidities, "%-6.1f," or "%.1f," for temperatures.
std::string Widened(const Year& y, bool humidity, const char* format) {
  std::string block;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      char field[32];
      if (humidity) std::snprintf(field, sizeof field, format, y.rh[m][h]);
      else std::snprintf(field, sizeof field, format, y.t[m][h]);
      block += field;
      if (h == 11 || h == 23) block += "\r\n";
    }
  return block;
}

}  // namespace

// A one-block save never cuts the other block's lines, whatever their width: they keep every byte,
// and every month of both blocks reads back, the edited one with its new values.
TEST(OutdoorDataFileTest, AOneBlockSaveKeepsTheOtherBlocksLinesOfAnyWidth) {
  const Year y = SampleYear();
  const Year edited = SampleYear(1.0);
  Year rhEdited = y;
  for (int m = 0; m < 12; ++m) rhEdited.rh[m][5] = 99;
  const struct {
    const char* name;
    bool humidityWide;  // which block has the other width; the save writes the other one
    const char* format;
  } cases[] = {
      {"wide humidities, temperatures saved", true, "%-6d,"},
      {"narrow humidities, temperatures saved", true, "%d,"},
      {"wide temperatures, humidities saved", false, "%-6.1f,"},
      {"narrow temperatures, humidities saved", false, "%.1f,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder fresh;
    ASSERT_TRUE(WriteWhole("x.kvd", y, SampleHeader("x")));
    const std::string standard = Contents("x.kvd");
    const std::string other = Widened(y, c.humidityWide, c.format);
    const std::string before = c.humidityWide ? standard.substr(0, 1850) + other
                                              : standard.substr(0, 74) + other + standard.substr(1850);
    WriteBytes("x.kvd", before);
    if (c.humidityWide) {
      ASSERT_TRUE(Write("x.kvd", [&](CFile& f) { return kvd::WriteTemperatureFile(f, SampleHeader("x"), edited.t); }));
    } else {
      ASSERT_TRUE(Write("x.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, rhEdited.rh); }));
    }
    const std::string after = Contents("x.kvd");
    const std::vector<std::string> was = LinesWithEnds(before), is = LinesWithEnds(after);
    ASSERT_EQ(is.size(), 49u);
    // The lines the save did not write: byte for byte.
    const size_t keptFrom = c.humidityWide ? 25 : 0, keptTo = c.humidityWide ? 49 : 25;
    for (size_t i = keptFrom; i < keptTo; ++i) EXPECT_EQ(is[i], was[i]) << "line " << i + 1;
    CStdioFile f;
    ASSERT_TRUE(f.Open("x.kvd", CFile::modeRead));
    const kvd::Lines lines = kvd::ReadLines(f);
    const Year& temps = c.humidityWide ? edited : y;
    const Year& rh = c.humidityWide ? y : rhEdited;
    for (int month = 1; month <= 12; ++month) {
      double t[24] = {};
      int h[24] = {};
      ASSERT_TRUE(kvd::ReadTemperatureMonth(lines, month, t, LineCheck::twelveValues)) << month;
      ASSERT_TRUE(kvd::ReadHumidityMonth(lines, month, h, LineCheck::twelveValues)) << month;
      for (int k = 0; k < 24; ++k) {
        EXPECT_NEAR(t[k], temps.t[month - 1][k], 0.05) << month << " " << k + 1;
        EXPECT_EQ(h[k], rh.rh[month - 1][k]) << month << " " << k + 1;
      }
    }
  }
}

// A file shorter than a block's place (the header alone) gets blank lines before the block, never
// a run of zero bytes joined to its first line.
TEST(OutdoorDataFileTest, AHumiditySaveIntoAFileOfAHeaderAloneLeavesBlankLinesBeforeIt) {
  TempFolder tmp;
  const Year y = SampleYear();
  ASSERT_TRUE(WriteWhole("x.kvd", y, SampleHeader("x")));
  const std::string header = Contents("x.kvd").substr(0, 74);
  WriteBytes("x.kvd", header);
  ASSERT_TRUE(Write("x.kvd", [&](CFile& f) { return kvd::WriteHumidityFile(f, y.rh); }));
  const std::string after = Contents("x.kvd");
  ASSERT_EQ(after.size(), 3626u);
  EXPECT_EQ(after.substr(0, 74), header);
  EXPECT_EQ(after.substr(74, 74), std::string(72, ' ') + "\r\n");
  CStdioFile f;
  ASSERT_TRUE(f.Open("x.kvd", CFile::modeRead));
  const kvd::Lines lines = kvd::ReadLines(f);
  for (int month = 1; month <= 12; ++month) {
    int h[24] = {};
    ASSERT_TRUE(kvd::ReadHumidityMonth(lines, month, h, LineCheck::twelveValues)) << month;
    EXPECT_EQ(h[23], y.rh[month - 1][23]);
  }
}
