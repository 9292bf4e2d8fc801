// The bounds a saved docking layout must keep before the docking manager is given it.
#include <gtest/gtest.h>

#include "DockLayoutCheck.h"

namespace {

const wxSize kScreen(1280, 1024);

const char kPane[] =
    "name=Standard;caption=\xe6\xa8\x99\xe6\xba\x96;state=2106108;dir=1;layer=%s;row=0;pos=0;prop=100000;bestw=300;"
    "besth=25;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1";

wxString Layout(const char* layer, const char* dock = "dock_size(1,0,0)=27") {
  return "layout2|name=View;caption=;state=768;dir=5;layer=0;row=0;pos=0;prop=100000;bestw=-1;besth=-1;minw=-1;"
         "minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|" +
         wxString::Format(wxString::FromUTF8(kPane), layer) + "|dock_size(5,0,0)=22|" + dock + "|";
}

TEST(DockLayout, TakesOnlyLayoutsWithinBounds) {
  const struct {
    wxString layout;
    bool sane;
  } cases[] = {
      {Layout("0"), true},
      {Layout("3"), true},
      {Layout("2147483647"), false},
      {Layout("-1"), false},
      {Layout("0x7"), false},
      {Layout(""), false},
      {Layout("0", "dock_size(1,2147483647,0)=27"), false},
      {Layout("0", "dock_size(1,0,0)=99999999"), false},
      {Layout("0", "dock_size(1,0)=27"), false},
      {Layout("0").Mid(1), false},                        // not the manager's format
      {Layout("0") + "name=X;bestw=400000|", false},      // a pane too wide for any screen
      {Layout("0") + "name=X;unknown=1|", false},
      {Layout("0") + "caption=no name|", false},
      {Layout("0") + "name=A\\|B\\;C;row=1|", true},      // escaped separators in a name
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(dock_layout::IsSane(c.layout, kScreen), c.sane) << c.layout;
}

// Each state bit the library does not define for a saved pane, or a maximized pane (which hides
// every other), and floating sizes beyond the screen, give the default layout.
TEST(DockLayout, TakesOnlyDefinedStatesAndFloatingSizesWithinTheScreen) {
  const wxString standard = "state=2106108;";
  const auto with = [&](const wxString& field) {
    wxString layout = Layout("0");
    layout.Replace(standard, field + ";");
    return layout;
  };
  EXPECT_TRUE(dock_layout::IsSane(with("state=2106108"), kScreen));
  EXPECT_TRUE(dock_layout::IsSane(with("state=2106109;floatw=1280;floath=1024"), kScreen));
  for (int bit = 0; bit < 32; ++bit) {
    const unsigned long state = 1ul << bit;
    const bool defined = bit <= 17 && bit != 16 ? true : (bit >= 21 && bit <= 28 && bit != 25);
    EXPECT_EQ(dock_layout::IsSane(with(wxString::Format("state=%lu", state)), kScreen), defined) << bit;
  }
  EXPECT_FALSE(dock_layout::IsSane(with("state=4294967295"), kScreen));
  EXPECT_FALSE(dock_layout::IsSane(with("state=2106109;floatw=1281"), kScreen));
  EXPECT_FALSE(dock_layout::IsSane(with("state=2106109;floath=1025"), kScreen));
  EXPECT_FALSE(dock_layout::IsSane(with("state=2106109;floatw=32767;floath=32767"), kScreen));
}

}  // namespace
