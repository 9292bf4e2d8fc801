#include "HelpPlacement.h"

#include <algorithm>

namespace help {

wxRect BesideAsker(const wxRect& asker, const wxRect& screen, const wxSize& wanted) {
  wxRect v(wxPoint(), wxSize(std::min(wanted.x, screen.width), std::min(wanted.y, screen.height)));
  if (asker.IsEmpty()) return v.CentreIn(screen);
  const int left = asker.x - screen.x, right = screen.GetRight() - asker.GetRight();
  const bool onRight = right >= v.width || (left < v.width && right >= left);
  const int room = onRight ? right : left;
  if (room < v.width) v.width = std::min(screen.width, std::max(room, std::min(kNarrowest, wanted.x)));
  v.x = onRight ? std::min(asker.GetRight() + 1, screen.GetRight() + 1 - v.width) : std::max(screen.x, asker.x - v.width);
  v.y = std::max(screen.y, std::min(asker.y, screen.GetBottom() + 1 - v.height));
  return v;
}

}  // namespace help
