#include "FitText.h"

#include <string>
#include <vector>

#include "Cp932.h"

namespace platform {

CString FitText(const CString& text, int width, const std::function<int(const CString&)>& measure) {
  if (measure(text) <= width) return text;
  static const CString kEllipsis = "…";
  const std::string bytes = text.str();
  std::vector<size_t> ends;  // byte counts of the beginnings that end on a character
  for (size_t i = 0; i < bytes.size();) ends.push_back(i = cp932::NextChar(bytes, i));
  ends.pop_back();  // the whole text did not fit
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
