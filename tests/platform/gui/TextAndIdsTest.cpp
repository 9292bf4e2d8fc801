// The one conversion between CP932 and wxWidgets' strings, and the control id mapping.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "ControlIds.h"
#include "Folders.h"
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

// A file name the system gave is shown as it is, whatever characters it holds.
TEST(WxText, AFileNameIsShownAsTheSystemHasIt) {
  for (const char* name : {u8"/home/jos\u00e9/caf\u00e9.air", u8"plan\u301cA.air", u8"plan\uff5eA.air", u8"\U0001F600.air"})
    EXPECT_EQ(gui::ToWx(platform::FromNativePath(name)), wxString::FromUTF8(name)) << name;
  // Bytes that are no character at all still show, as what CP932 makes of them.
  EXPECT_FALSE(gui::ToWx(platform::FromNativePath("bad\xff.air")).empty());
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
  const struct {
    const char* path;
    const char* ext;
    bool save;
    const char* chosen;
  } cases[] = {
      {"/tmp/データ", "air", false, "/tmp/データ.air"},
      {"/tmp/データ", "air", true, "/tmp/データ.air"},
      {"/tmp/a.b/HyxData.txt", "txt", true, "/tmp/a.b/HyxData.txt"},
      {"/tmp/a.b/name", "", true, "/tmp/a.b/name"},
      // A name to save that holds a point but not the extension gets it; one to open is taken as chosen.
      {"/home/u/日本-東京26M (Ref-0.70)", "sun", true, "/home/u/日本-東京26M (Ref-0.70).sun"},
      {"/home/u/plan.v2", "air", true, "/home/u/plan.v2.air"},
      {"/home/u/plan.v2", "air", false, "/home/u/plan.v2"},
      {"/home/u/.sun", "sun", true, "/home/u/.sun.sun"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gui::WithDefaultExtension(c.path, c.ext, c.save), c.chosen) << c.path << " " << c.save;
}

}  // namespace
