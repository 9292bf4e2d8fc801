#pragma once
// The wall component file "Component Data.cmp": one text line per component, CR LF ended, of
// fixed-width fields each followed by a comma: code (5), composition name (30), U text (9) and
// the 24 factors with three decimals (191 characters while every factor is below 10).
#include <vector>

#include "CFile.h"
#include "CWallCompData.h"

namespace wallcomp {

constexpr const char* kComponentFileName = "Component Data";
constexpr const char* kComponentFileExt = "cmp";

// The line of a component, without its line end.
CString FormatComponentLine(const CWallCompData& comp);
// Reads a line into comp; false (comp unchanged) when the line is not one component's fields,
// and then *why, when given, says what was wrong in the user's words.
bool ParseComponentLine(const CString& line, CWallCompData& comp, CString* why = nullptr);

// A line of the file left out of the list: its number (from 1) and what was wrong with it.
struct LeftOutLine {
  int line = 0;
  CString why;
};

// Writes every component to an opened file.
void WriteComponents(CStdioFile& file, const CWallCompArray& list);
// The largest component file read: some 2,700 components, far more than a project uses, and few
// enough that reading it and filling the registry's grid or the picker's list with it takes well
// under a second (bench/component_bench).
constexpr long long kMaxComponentFileBytes = 512 * 1024;

// What ReadComponents returns for a file it reads as none (the list emptied).
constexpr int kTooLarge = -1;       // larger than kMaxComponentFileBytes
constexpr int kOtherEncoding = -2;  // text in another encoding (platform::IsOtherEncoding)

// Replaces list with the components of an opened file, read by its lines (platform::LineReader).
// A line that is not one component's fields (an over-long line among them) is left out (blank
// lines are ignored) and told in leftOut when given; returns how many were left out, or
// kTooLarge or kOtherEncoding.
int ReadComponents(CFile& file, CWallCompArray& list, std::vector<LeftOutLine>* leftOut = nullptr);
// The message about a component file larger than any the programs read.
CString DescribeTooLarge(const CString& path);

// The message naming the file and each line left out with its value.
CString DescribeLeftOut(const CString& path, const std::vector<LeftOutLine>& leftOut);

// Opens the file in folder (null: the current folder; when it is missing the user may look for
// it elsewhere) and reads it. 1 when the list was replaced, otherwise the opener's 0 with the list
// unchanged, or -1 (list unchanged) for a file larger than any component file or in another
// encoding. Lines left out and a file read as none are told to the user once per file; *skipped,
// when given, gets the number of lines left out.
int ReadComponentFile(const char* folder, CWallCompArray& list, int* skipped = nullptr);
// Offers the file in folder with the save dialog and writes the whole list; nothing is written
// when the dialog is cancelled. A failed write is reported and the former file kept.
enum class SaveOutcome { kSaved, kNotChosen, kFailed };
SaveOutcome SaveComponentFile(const char* folder, const CWallCompArray& list);
// True when written.
bool WriteComponentFile(const char* folder, const CWallCompArray& list);

}  // namespace wallcomp
