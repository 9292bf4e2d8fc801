#pragma once
// Where the numbers of the chart's point markers stand. A number stands right of its marker,
// just below the centre; when it would lie on a number already placed or on another marker (two
// states close together), it moves to the left of its marker, above, below, and then step by
// step further away, each place moved inside the drawing where it would run past its edge.
// Logical chart units, y upwards.
#include <vector>

#include "ChartMapping.h"

struct LabelBox {
  int left = 0, bottom = 0, right = 0, top = 0;
  // True when the two boxes come closer than gap to each other (touching edges do not overlap).
  bool Overlaps(const LabelBox& o, int gap = 0) const {
    return left < o.right + gap && o.left < right + gap && bottom < o.top + gap && o.bottom < top + gap;
  }
  bool Inside(const LabelBox& area) const {
    return area.left <= left && right <= area.right && area.bottom <= bottom && top <= area.top;
  }
};

class MarkerLabels {
public:
  // Half the width and height of a marker's ring around its state.
  static constexpr int kRingHalfWidth = 6, kRingHalfHeight = 7;

  explicit MarkerLabels(LabelBox area) : m_area(area) {}

  // A marker that numbers must keep clear of; every marker of the drawing is named before the
  // first number is placed.
  void AddMarker(LogicalPoint p) { m_markers.push_back(p); }
  // The box of a number width x height for the marker at p, kept as taken.
  LabelBox Place(LogicalPoint p, int width, int height);
  const std::vector<LabelBox>& Placed() const { return m_placed; }

private:
  std::vector<LabelBox> Candidates(LogicalPoint p, int width, int height) const;
  bool ClearOfNumbers(const LabelBox& b) const;
  bool ClearOfMarkers(const LabelBox& b, LogicalPoint own) const;

  LabelBox m_area;
  std::vector<LogicalPoint> m_markers;
  std::vector<LabelBox> m_placed;
};
