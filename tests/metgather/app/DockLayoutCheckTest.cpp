// The bounds a saved docking layout must keep before the docking manager is given it.
#include <gtest/gtest.h>

#include "DockLayoutCheck.h"

namespace {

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
  for (const auto& c : cases) EXPECT_EQ(dock_layout::IsSane(c.layout), c.sane) << c.layout;
}

}  // namespace
