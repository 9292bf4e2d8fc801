// Where the chart puts the numbers of its point markers, in chart units.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MarkerLabels.h"

namespace {

const LabelBox kSquare{0, 0, 1160, 1160};
constexpr int kWidth = 20, kHeight = 34;  // a one-digit number of the marker font

// Chart units from p to the nearest point of b.
int Distance(const LabelBox& b, LogicalPoint p) {
  const int dx = p.x < b.left ? b.left - p.x : (p.x > b.right ? p.x - b.right : 0);
  const int dy = p.y < b.bottom ? b.bottom - p.y : (p.y > b.top ? p.y - b.top : 0);
  return dx > dy ? dx : dy;
}

LabelBox Ring(LogicalPoint p) {
  return {p.x - MarkerLabels::kRingHalfWidth, p.y - MarkerLabels::kRingHalfHeight, p.x + MarkerLabels::kRingHalfWidth,
          p.y + MarkerLabels::kRingHalfHeight};
}

TEST(MarkerLabels, ALoneNumberStandsRightOfItsMarkerJustBelowTheCentre) {
  MarkerLabels labels(kSquare);
  labels.AddMarker({680, 365});
  const LabelBox b = labels.Place({680, 365}, kWidth, kHeight);
  EXPECT_EQ(b.left, 686);
  EXPECT_EQ(b.top, 363);
  EXPECT_EQ(b.right, 706);
  EXPECT_EQ(b.bottom, 329);
}

struct Case {
  const char* name;
  std::vector<LogicalPoint> markers;
};

const Case kCases[] = {
    {"two markers a few units apart", {{680, 365}, {684, 371}}},
    {"two markers at one place", {{680, 365}, {680, 365}}},
    {"ten markers at one place", std::vector<LogicalPoint>(10, LogicalPoint{500, 500})},
    {"a row of markers closer than a number is wide", {{400, 300}, {410, 300}, {420, 300}, {430, 300}, {440, 300}}},
    {"markers in the top-right corner", {{1150, 1150}, {1152, 1148}, {1156, 1156}}},
    {"markers in the bottom-left corner", {{2, 2}, {5, 4}, {8, 1}}},
    {"far apart markers keep their places", {{200, 200}, {600, 600}, {1000, 1000}}},
};

TEST(MarkerLabels, NumbersOfMarkersCloseTogetherStandApartBesideTheirMarkers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MarkerLabels labels(kSquare);
    for (const LogicalPoint& p : c.markers) labels.AddMarker(p);
    std::vector<LabelBox> placed;
    for (std::size_t i = 0; i < c.markers.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const LogicalPoint p = c.markers[i];
      const LabelBox b = labels.Place(p, kWidth, kHeight);
      EXPECT_EQ(b.right - b.left, kWidth);
      EXPECT_EQ(b.top - b.bottom, kHeight);
      EXPECT_TRUE(b.Inside(kSquare)) << b.left << "," << b.bottom << " " << b.right << "," << b.top;
      for (const LabelBox& o : placed) EXPECT_FALSE(b.Overlaps(o)) << b.left << "," << b.top << " and " << o.left << "," << o.top;
      // Beside its marker: no further than three numbers' heights, fewer than ten markers.
      if (c.markers.size() < 10) EXPECT_LE(Distance(b, p), 3 * kHeight);
      else EXPECT_LE(Distance(b, p), 6 * kHeight);
      placed.push_back(b);
    }
    EXPECT_EQ(labels.Placed().size(), c.markers.size());
  }
}

TEST(MarkerLabels, FarApartNumbersStandWhereTheyAlwaysStood) {
  MarkerLabels labels(kSquare);
  const LogicalPoint points[] = {{200, 200}, {600, 600}, {1000, 1000}};
  for (const LogicalPoint& p : points) labels.AddMarker(p);
  for (const LogicalPoint& p : points) {
    const LabelBox b = labels.Place(p, kWidth, kHeight);
    EXPECT_EQ(b.left, p.x + 6);
    EXPECT_EQ(b.top, p.y - 2);
  }
}

// A number whose place right of its marker holds another marker's ring moves off that ring.
TEST(MarkerLabels, ANumberKeepsOffAnotherMarker) {
  MarkerLabels labels(kSquare);
  const LogicalPoint first{500, 500}, second{512, 490};
  labels.AddMarker(first);
  labels.AddMarker(second);
  const LabelBox b = labels.Place(first, kWidth, kHeight);
  EXPECT_FALSE(b.Overlaps(Ring(second)));
  EXPECT_FALSE(b.Overlaps(Ring(first)));
  EXPECT_LE(Distance(b, first), kHeight);
}

}  // namespace
