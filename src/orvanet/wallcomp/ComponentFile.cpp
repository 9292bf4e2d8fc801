#include "ComponentFile.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoundedRead.h"
#include "CExFileControl.h"
#include "Cp932.h"
#include "DecimalNumber.h"
#include "FileErrorMessage.h"
#include "Ports.h"
#include "TextLines.h"
#include "ToldOnce.h"

namespace wallcomp {

namespace {

constexpr int kCodeWidth = 5;
constexpr int kNameWidth = 30;
constexpr int kUWidth = 9;
constexpr int kFactors = 24;
constexpr int kFields = 3 + kFactors;
// A component's line is some 190 bytes; one of this length is no component's.
constexpr size_t kLongestLine = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllBlank(const std::string& s) {
  for (char c : s)
    if (!IsBlank(c)) return false;
  return true;
}

// Left-aligned in width bytes, blank-padded; a longer text is cut without splitting a character.
std::string Fixed(const CString& text, size_t width) {
  std::string s = text.str();
  if (s.size() > width) return cp932::CutBytes(s, width);
  return s + std::string(width - s.size(), ' ');
}

// Control bytes (a NUL among them) in a text field become blanks: the line would not survive the
// next save as it was read. CP932's second bytes are never control bytes.
std::string WithoutControls(std::string field) {
  for (char& c : field)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return field;
}

std::string FirstWord(const std::string& field) {
  size_t begin = 0;
  while (begin < field.size() && IsBlank(field[begin])) ++begin;
  size_t end = begin;
  while (end < field.size() && !IsBlank(field[end])) ++end;
  return field.substr(begin, end - begin);
}

// A finite decimal number with nothing but blanks around it, read as the calculation reads it:
// hexadecimal, which the C library would take, is no number here.
bool ParseFactor(const std::string& field, double& value) { return platform::ReadDecimal(std::string_view(field), value); }

// The most a construction can pass, kcal/(m2 h degC): a single pane with still air either side
// stays far below it.
constexpr double kHighestU = 100.0;

// An empty U (an unfinished entry) or a finite U from 0 to kHighestU: a U that is no number, or
// an absurd one, would carry into every wall load of the component.
bool IsUsableU(const std::string& word) {
  if (word.empty()) return true;
  double u = 0;
  return ParseFactor(word, u) && u >= 0.0 && u <= kHighestU;
}

// The fields before each comma; false unless there are exactly kFields of them and nothing but
// blanks after the last comma.
bool SplitFields(const std::string& line, std::vector<std::string>& fields) {
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    if (fields.size() == static_cast<size_t>(kFields)) return false;
    fields.push_back(line.substr(start, comma - start));
  }
  return fields.size() == static_cast<size_t>(kFields) && AllBlank(line.substr(start));
}

}  // namespace

CString FormatComponentLine(const CWallCompData& comp) {
  CString line((Fixed(comp.m_strCode, kCodeWidth) + ',' + Fixed(comp.m_strName, kNameWidth) + ',' +
                Fixed(comp.m_strU, kUWidth) + ','));
  for (double f : comp.m_dFactor) line.AppendFormat("%-2.3f,", f);
  return line;
}

bool ParseComponentLine(const CString& line, CWallCompData& comp, CString* why) {
  std::vector<std::string> fields;
  if (!SplitFields(line.str(), fields)) {
    if (why) why->Format("コンマで区切られた欄が %d 個ではありません", kFields);
    return false;
  }
  const std::string u = FirstWord(WithoutControls(fields[2]));
  if (!IsUsableU(u)) {
    if (why) why->Format("U値「%s」が読めません", u.c_str());
    return false;
  }
  double factors[kFactors];
  for (int j = 0; j < kFactors; ++j)
    if (!ParseFactor(fields[3 + j], factors[j])) {
      if (why) why->Format("応答係数 %d「%s」が読めません", j + 1, FirstWord(WithoutControls(fields[3 + j])).c_str());
      return false;
    }
  comp.m_strCode = CString(FirstWord(WithoutControls(fields[0])));
  comp.m_strName = CString(WithoutControls(fields[1]));
  comp.m_strU = CString(FirstWord(WithoutControls(fields[2])));
  for (int j = 0; j < kFactors; ++j) comp.m_dFactor[j] = factors[j];
  return true;
}

void WriteComponents(CStdioFile& file, const CWallCompArray& list) {
  for (int i = 0; i < list.GetSize(); ++i) file.WriteString(FormatComponentLine(list[i]) + "\n");
}

int ReadComponents(CFile& file, CWallCompArray& list, std::vector<LeftOutLine>* leftOut) {
  list.RemoveAll();
  std::string bytes;
  if (!platform::ReadFileUpTo(file, kMaxComponentFileBytes, bytes)) return kTooLarge;
  // Garbled codes and names are no components.
  if (platform::IsOtherEncoding(bytes)) return kOtherEncoding;
  int skipped = 0;
  platform::LineReader lines(bytes, kLongestLine);
  for (platform::TextLine line; lines.Next(line);) {
    CWallCompData comp;
    CString why;
    if (line.tooLong) {
      why.Format("%d バイトを超える長さです", static_cast<int>(kLongestLine));
    } else if (ParseComponentLine(CString(line.text), comp, &why)) {
      list.Add(comp);
      continue;
    } else if (AllBlank(line.text)) {
      continue;
    }
    ++skipped;
    if (leftOut) leftOut->push_back({line.number, why});
  }
  return skipped;
}

CString DescribeTooLarge(const CString& path) {
  CString text;
  text.Format("「%s」は部材データファイルとして大きすぎるため、読み込めません。", path.GetString());
  return text;
}

CString DescribeLeftOut(const CString& path, const std::vector<LeftOutLine>& leftOut) {
  // A file damaged throughout would make a message taller than the screen.
  constexpr size_t kNamed = 8;
  CString text;
  text.Format("「%s」の次の行は読めないため、部材の一覧に取り込みませんでした。", path.GetString());
  for (size_t i = 0; i < leftOut.size() && i < kNamed; ++i)
    text.AppendFormat("\n%d 行目: %s。", leftOut[i].line, leftOut[i].why.GetString());
  if (leftOut.size() > kNamed) text.AppendFormat("\nほか %d 行。", static_cast<int>(leftOut.size() - kNamed));
  return text;
}

int ReadComponentFile(const char* folder, CWallCompArray& list, int* skipped) {
  CStdioFile file;
  CExFileControl opener;
  const int opened = opener.OpenDataFileRead(kComponentFileName, folder, kComponentFileExt, file);
  if (opened != 1) return opened;
  std::vector<LeftOutLine> leftOut;
  CWallCompArray read;
  const int left = ReadComponents(file, read, &leftOut);
  const CString path = file.GetFilePath();
  file.Close();
  if (left < 0) {
    platform::TellOncePerFile(path, left == kTooLarge ? DescribeTooLarge(path)
                                                      : platform::DescribeOtherEncoding(path, "部材データ"));
    return -1;
  }
  list = read;
  if (skipped) *skipped = left;
  // A component missing from the list without a word would look deleted.
  if (!leftOut.empty()) platform::TellOncePerFile(path, DescribeLeftOut(path, leftOut));
  return 1;
}

SaveOutcome SaveComponentFile(const char* folder, const CWallCompArray& list) {
  CStdioFile file;
  CExFileControl opener;
  // The list was read from the proposed file and holds all it held, added components besides.
  if (opener.OpenDataFileUpdate(kComponentFileName, folder, kComponentFileExt, file) != 1)
    return opener.SaveFailed() ? SaveOutcome::kFailed : SaveOutcome::kNotChosen;
  return platform::WriteAndClose(file, [&] { WriteComponents(file, list); }) ? SaveOutcome::kSaved
                                                                             : SaveOutcome::kFailed;
}

bool WriteComponentFile(const char* folder, const CWallCompArray& list) {
  return SaveComponentFile(folder, list) == SaveOutcome::kSaved;
}

}  // namespace wallcomp
