#include "GuiFonts.h"

namespace gui {

wxFont DialogFont() { return MakeFont(10); }

wxFont MakeFont(int pointSize, int weight, bool fixedWidth) {
  wxFontInfo info(pointSize > 0 ? pointSize : 10);
  info.FaceName(fixedWidth ? kFixedFace : kProportionalFace);
  if (weight >= 600) info.Bold();
  return wxFont(info);
}

}  // namespace gui
