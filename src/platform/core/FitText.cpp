#include "FitText.h"

#include <string>
#include <vector>

#include "Cp932.h"

namespace platform {

namespace {

// Where the beginnings tried first end: enough for a line of most places in one measure.
constexpr size_t kFirstProbeBytes = 256;

}  // namespace

CString FitText(const CString& text, int width, const std::function<int(const CString&)>& measure) {
  const std::string& bytes = text.str();
  // A line shows no more than a beginning that already overflows it. Such a beginning is found
  // by doubling, so that no more than about twice what the line shows is ever measured, however
  // long the text.
  size_t limit = bytes.size();
  for (size_t probe = kFirstProbeBytes; probe < bytes.size(); probe *= 2) {
    const std::string beginning = cp932::CutBytes(bytes, probe);
    if (measure(CString(beginning.c_str())) > width) {
      limit = beginning.size();
      break;
    }
  }
  if (limit == bytes.size() && measure(text) <= width) return text;
  static const CString kEllipsis = "…";
  std::vector<size_t> ends;  // byte counts of the beginnings shorter than limit that end on a character
  for (size_t i = cp932::NextChar(bytes, 0); i < limit; i = cp932::NextChar(bytes, i)) ends.push_back(i);
  // The widths grow with the beginnings: the longest that fits is found by halves.
  size_t low = 0, high = ends.size();
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (measure(CString(bytes.substr(0, ends[mid - 1]).c_str()) + kEllipsis) <= width) low = mid;
    else high = mid - 1;
  }
  return CString(bytes.substr(0, low == 0 ? 0 : ends[low - 1]).c_str()) + kEllipsis;
}

}  // namespace platform
