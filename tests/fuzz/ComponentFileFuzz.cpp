// libFuzzer harness of the component file reader: any file is read without a fault, each of its
// lines (read plainly: CR LF, LF or CR) is a component or named as left out (also behind a line
// longer than the line reader takes whole), every record read is
// written back and read again (none is lost by the next save), and a second save changes nothing
// more (the writer's fixed widths settle a record once). A file in another encoding than the code
// page is read as none.
#include "CFile.h"
#include "ComponentFile.h"
#include "FuzzScratch.h"
#include "PlainLines.h"

namespace {

bool ReadFile(const std::string& path, CWallCompArray& list, std::vector<wallcomp::LeftOutLine>* leftOut = nullptr) {
  CStdioFile file;
  if (!file.Open(path.c_str(), CFile::modeRead)) return false;
  wallcomp::ReadComponents(file, list, leftOut);
  file.Close();
  return true;
}

// The file's lines, read plainly (CR LF, LF or CR): each that is not blank is a component, in
// order, or a line named as left out; a component is the line's own code.
void RequireEveryLineAccounted(const uint8_t* data, size_t size, const CWallCompArray& list,
                               const std::vector<wallcomp::LeftOutLine>& leftOut) {
  int component = 0;
  size_t left = 0;
  for (const fuzz::PlainLine& line : fuzz::PlainLines(std::string(reinterpret_cast<const char*>(data), size))) {
    if (left < leftOut.size() && leftOut[left].line == line.number) {
      ++left;
      continue;
    }
    if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
    fuzz::Require(component < list.GetSize(), "a line neither a component nor named");
    const std::string code = list[component++].m_strCode.str();
    fuzz::Require(line.text.find(code) != std::string::npos, "a component that is not its line's");
  }
  fuzz::Require(component == list.GetSize() && left == leftOut.size(), "a component or named line that is no line");
}

// Writes the list and reads it back into `again`; false when the scratch file cannot be written.
bool SaveAndReread(const CWallCompArray& list, CWallCompArray& again) {
  const std::string path = fuzz::ScratchFolder() + "/again.cmp";
  try {
    CStdioFile out;
    if (!out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) return false;
    wallcomp::WriteComponents(out, list);
    out.Close();
  } catch (const CException&) {
    return false;
  }
  fuzz::Require(ReadFile(path, again), "the written file cannot be read");
  return true;
}

bool SameRecords(const CWallCompArray& a, const CWallCompArray& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (a[i].m_strCode != b[i].m_strCode || a[i].m_strName != b[i].m_strName || a[i].m_strU != b[i].m_strU)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratch("fuzz.cmp", data, size);
  CWallCompArray first, second, third;
  std::vector<wallcomp::LeftOutLine> leftOut;
  if (path.empty() || !ReadFile(path, first, &leftOut)) return 0;
  if (static_cast<long long>(size) > wallcomp::kMaxComponentFileBytes) {
    fuzz::Require(first.GetSize() == 0, "a file over the size bound read");
    return 0;
  }
  if (fuzz::InAnotherEncoding(std::string(reinterpret_cast<const char*>(data), size))) {
    fuzz::Require(first.GetSize() == 0 && leftOut.empty(), "a file in another encoding read");
    return 0;
  }
  RequireEveryLineAccounted(data, size, first, leftOut);
  // The same file behind a line longer than the reader takes whole: named, never a fault.
  const std::string grown = std::string(64 * 1024, 'x') + "\r\n" +
                            std::string(reinterpret_cast<const char*>(data), size);
  const std::string grownPath = fuzz::WriteScratch("grown.cmp", reinterpret_cast<const uint8_t*>(grown.data()), grown.size());
  CWallCompArray behind;
  std::vector<wallcomp::LeftOutLine> behindLeftOut;
  if (static_cast<long long>(grown.size()) <= wallcomp::kMaxComponentFileBytes && !grownPath.empty() &&
      ReadFile(grownPath, behind, &behindLeftOut)) {
    fuzz::Require(!behindLeftOut.empty() && behindLeftOut.front().line == 1, "an over-long line not named");
    RequireEveryLineAccounted(reinterpret_cast<const uint8_t*>(grown.data()), grown.size(), behind, behindLeftOut);
  }
  if (!SaveAndReread(first, second)) return 0;
  fuzz::Require(second.GetSize() == first.GetSize(), "a component lost by writing it back");
  if (!SaveAndReread(second, third)) return 0;
  fuzz::Require(SameRecords(second, third), "a component changed by saving it a second time");
  return 0;
}
