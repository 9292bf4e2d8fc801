#include "TextFit.h"

#include "FitText.h"

namespace report {

CString FitToWidth(CDC* dc, const CString& text, int width) {
  return platform::FitText(text, width, [dc](const CString& t) { return dc->GetTextExtent(t).cx; });
}

}  // namespace report
