// The one conversion between CP932 and wxWidgets' strings, and the control id mapping.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "ControlIds.h"
#include "WxPorts.h"
#include "WxText.h"

namespace {

TEST(WxText, JapaneseTextCrossesBothWays) {
  const wxString shown = gui::ToWx("計算データ ～ ㎡ ①");
  EXPECT_EQ(shown, wxString::FromUTF8(u8"計算データ ～ ㎡ ①"));
  bool ok = false;
  EXPECT_EQ(gui::FromWx(shown, &ok), "計算データ ～ ㎡ ①");
  EXPECT_TRUE(ok);
}

TEST(WxText, CharacterWithoutCp932FormIsReported) {
  bool ok = true;
  gui::FromWx(wxString::FromUTF8(u8"部屋\U0001F600"), &ok);
  EXPECT_FALSE(ok);
}

TEST(ControlIds, ReservedRangeIsMovedAndComesBack) {
  struct Case { int id; bool moved; };
  for (Case c : {Case{1000, false}, Case{4998, false}, Case{4999, true}, Case{5100, true},
                 Case{5999, true}, Case{6000, false}, Case{6129, false}, Case{32022, false},
                 Case{33006, true}, Case{57600, true}, Case{59393, true}}) {
    const int w = gui::ToWxId(c.id);
    EXPECT_EQ(w != c.id, c.moved) << c.id;
    EXPECT_FALSE(w >= wxID_LOWEST && w <= wxID_HIGHEST) << c.id;
    EXPECT_LT(w, 0x7FFF) << c.id;
    EXPECT_EQ(gui::FromWxId(w), c.id);
  }
  EXPECT_EQ(gui::ToWxId(IDOK), wxID_OK);
  EXPECT_EQ(gui::ToWxId(IDCANCEL), wxID_CANCEL);
  EXPECT_EQ(gui::FromWxId(wxID_OK), IDOK);
}

TEST(FileDialogPort, FilterAndDefaultExtension) {
  EXPECT_EQ(gui::WildcardOf("テキスト (*.txt)|*.txt||"), "テキスト (*.txt)|*.txt");
  EXPECT_EQ(gui::WildcardOf(""), "*");
  EXPECT_EQ(gui::WithDefaultExtension("/tmp/データ", "air"), "/tmp/データ.air");
  EXPECT_EQ(gui::WithDefaultExtension("/tmp/a.b/HyxData.txt", "txt"), "/tmp/a.b/HyxData.txt");
  EXPECT_EQ(gui::WithDefaultExtension("/tmp/a.b/name", ""), "/tmp/a.b/name");
}

}  // namespace
