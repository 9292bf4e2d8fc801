#include "MarkerLabels.h"

namespace {

// Room kept between two numbers, so that rounding to pixels cannot make them touch.
constexpr int kNumberGap = 4;
// How many steps of a number's height a number may move away from its marker.
constexpr int kSteps = 6;

LabelBox Box(int left, int top, int width, int height) { return {left, top - height, left + width, top}; }

// The ring around a marker's state; another marker's ring with the breadth of its pen, three
// units, while a number may touch its own ring.
LabelBox RingOf(LogicalPoint p, int pen) {
  return {p.x - MarkerLabels::kRingHalfWidth - pen, p.y - MarkerLabels::kRingHalfHeight - pen,
          p.x + MarkerLabels::kRingHalfWidth + pen, p.y + MarkerLabels::kRingHalfHeight + pen};
}

// b moved the least that puts it inside area (as far as it fits).
LabelBox MovedInside(LabelBox b, const LabelBox& area) {
  const int dx = b.left < area.left ? area.left - b.left : (b.right > area.right ? area.right - b.right : 0);
  const int dy = b.bottom < area.bottom ? area.bottom - b.bottom : (b.top > area.top ? area.top - b.top : 0);
  return {b.left + dx, b.bottom + dy, b.right + dx, b.top + dy};
}

}  // namespace

std::vector<LabelBox> MarkerLabels::Candidates(LogicalPoint p, int width, int height) const {
  const int rightOf = p.x + kRingHalfWidth, leftOf = p.x - kRingHalfWidth - width;
  const int centred = p.x - width / 2;
  const int beside = p.y - 2;  // the top of a number beside its marker
  const int above = p.y + kRingHalfHeight + 2 + height, below = p.y - kRingHalfHeight - 2;
  std::vector<LabelBox> boxes = {Box(rightOf, beside, width, height), Box(leftOf, beside, width, height),
                                 Box(centred, above, width, height), Box(centred, below, width, height)};
  const int step = height > 0 ? height : 1;
  for (int k = 1; k <= kSteps; ++k) {
    const int d = k * step;
    for (const LabelBox& b : {Box(centred, above + d, width, height), Box(centred, below - d, width, height),
                              Box(rightOf, beside + d, width, height), Box(rightOf, beside - d, width, height),
                              Box(leftOf, beside + d, width, height), Box(leftOf, beside - d, width, height),
                              Box(rightOf + d, beside, width, height), Box(leftOf - d, beside, width, height)})
      boxes.push_back(b);
  }
  return boxes;
}

bool MarkerLabels::ClearOfNumbers(const LabelBox& b) const {
  for (const LabelBox& placed : m_placed)
    if (b.Overlaps(placed, kNumberGap)) return false;
  return true;
}

bool MarkerLabels::ClearOfMarkers(const LabelBox& b, LogicalPoint own) const {
  if (b.Overlaps(RingOf(own, 0))) return false;
  for (const LogicalPoint& m : m_markers)
    if (!(m == own) && b.Overlaps(RingOf(m, 1))) return false;
  return true;
}

LabelBox MarkerLabels::Place(LogicalPoint p, int width, int height) {
  std::vector<LabelBox> boxes = Candidates(p, width, height);
  const LabelBox usual = boxes.front();
  for (LabelBox& b : boxes) b = MovedInside(b, m_area);
  // Clear of numbers and markers; else clear of numbers at least; else where it always stood.
  const LabelBox* chosen = nullptr;
  for (const LabelBox& b : boxes)
    if (ClearOfNumbers(b) && ClearOfMarkers(b, p)) {
      chosen = &b;
      break;
    }
  if (!chosen)
    for (const LabelBox& b : boxes)
      if (ClearOfNumbers(b)) {
        chosen = &b;
        break;
      }
  m_placed.push_back(chosen ? *chosen : usual);
  return m_placed.back();
}
