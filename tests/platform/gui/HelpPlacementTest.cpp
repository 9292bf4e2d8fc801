// Where the help program's viewer stands beside the window that asked, on screens of any size.
#include <gtest/gtest.h>

#include "HelpPlacement.h"

namespace {

struct Case {
  const char* name;
  wxRect asker, screen;
  wxSize wanted;
  wxRect expected;
};

const Case kCases[] = {
    // Room on the right: beside it there, top level with the asker.
    {"right", {100, 100, 400, 300}, {0, 0, 1280, 1024}, {720, 640}, {500, 100, 720, 640}},
    // Room only on the left.
    {"left", {700, 100, 500, 300}, {0, 0, 1280, 1024}, {600, 640}, {100, 100, 600, 640}},
    // No room on either side: the side with more room, narrowed to it, flush to the screen's edge.
    {"right, narrowed", {400, 200, 300, 300}, {0, 0, 1280, 1024}, {720, 640}, {700, 200, 580, 640}},
    // Less room than a readable width: that width, over the asker, never off the screen (the
    // chart at 1024 x 768).
    {"no room", {0, 0, 1024, 740}, {0, 0, 1024, 740}, {720, 640}, {544, 0, 480, 640}},
    {"left, at the edge", {150, 0, 874, 740}, {0, 0, 1024, 740}, {720, 640}, {0, 0, 480, 640}},
    // Low on the screen: moved up to show its whole height; taller than the screen: its height.
    {"low", {100, 700, 300, 200}, {0, 0, 1280, 1024}, {720, 640}, {400, 384, 720, 640}},
    {"tall", {100, 100, 300, 200}, {0, 0, 1280, 600}, {720, 640}, {400, 0, 720, 600}},
    // A screen that does not start at 0 (a panel above, a second display).
    {"offset screen", {1400, 100, 300, 300}, {1280, 30, 1024, 738}, {600, 500}, {1700, 100, 600, 500}},
    // No asker: centred.
    {"no asker", {}, {0, 0, 1280, 1024}, {720, 640}, {280, 192, 720, 640}},
};

TEST(HelpPlacement, BesideTheAskerOnTheSideWithRoomAndNeverOffTheScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const wxRect at = help::BesideAsker(c.asker, c.screen, c.wanted);
    EXPECT_EQ(at, c.expected) << at.x << "," << at.y << " " << at.width << "x" << at.height;
    EXPECT_TRUE(c.screen.Contains(at));
  }
}

}  // namespace
