// The help book tells what the program keeps: the total shown after a cancelled total list, the
// results of rooms the room list left as they were, the editors left open after a failed save.
#include <gtest/gtest.h>

#include "HelpViewer.h"
#include "HelpViewerPage.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

TEST(HelpBook, PagesStateWhatIsKeptAfterCancelAndFailedSaves) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const struct { const char* book; const char* page; const char* text; } cases[] = {
      {"Orvanet.chm", "method.htm", "nan.00 (%)"},
      {"Orvanet.chm", "method.htm", "変更しなかった部屋の計算結果は残ります"},
      {"Orvanet.chm", "method.htm", "その部屋のガラスの値です"},
      {"Orvanet.chm", "method.htm", "床面積が 0 の部屋の「チェック」"},
      {"Orvanet.chm", "method.htm", "前の計算結果をそのまま表示します"},
      {"Orvanet.chm", "method.htm", "部屋の計算書と同じ順に足した値の合計で探します"},
      {"Orvanet.chm", "total.htm", "表示していた総合シミュレーションはそのまま残ります"},
      {"Orvanet.chm", "roomlist.htm", "計算結果を残します"},
      {"Orvanet.chm", "wallcomp.htm", "画面は閉じずに"},
      {"Heliodex.chm", "country.htm", "入力した値のまま画面を閉じません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(gui::ShowHelp(c.book, c.page));
    const ShownPage shown = ShownHelpText();
    EXPECT_TRUE(shown.text.Contains(gui::ToWx(c.text))) << c.text;
  }
}

}  // namespace
