// The four help books as shipped: every link leads to a page that exists, every page is one of its
// book's files and in its contents, and every help path a window or message opens names a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "HelpBooks.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBooks = HELP_BOOKS_DIR;

std::set<std::string> ProjectFiles(const fs::path& book) {
  const std::string project = help_books::ReadText(book / (book.filename().string() + ".hhp"));
  std::set<std::string> files;
  const std::size_t list = project.find("[FILES]");
  std::size_t at = project.find('\n', list);
  while (at != std::string::npos && at + 1 < project.size()) {
    const std::size_t end = project.find('\n', at + 1);
    std::string line = project.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) files.insert(line);
    at = end;
  }
  return files;
}

TEST(HelpBooks, EveryLinkOfEveryBookLeadsToAPageThatExists) {
  int books = 0, links = 0;
  for (const fs::directory_entry& book : fs::directory_iterator(kBooks)) {
    if (!book.is_directory()) continue;
    ++books;
    const std::string stem = book.path().filename().string();
    const std::set<std::string> files = ProjectFiles(book.path());
    std::set<std::string> contents;
    for (const auto& entry : help_books::SitemapEntries(book.path() / (stem + ".hhc")))
      contents.insert(entry.second);
    for (const char* list : {".hhc", ".hhk"})
      for (const auto& [name, local] : help_books::SitemapEntries(book.path() / (stem + list)))
        EXPECT_TRUE(fs::exists(book.path() / local)) << stem << list << ": " << name << " -> " << local;
    for (const std::string& file : files) EXPECT_TRUE(fs::exists(book.path() / file)) << stem << ": " << file;
    for (const fs::directory_entry& page : fs::directory_iterator(book.path())) {
      if (page.path().extension() != ".htm") continue;
      const std::string name = page.path().filename().string();
      SCOPED_TRACE(stem + "/" + name);
      EXPECT_EQ(files.count(name), 1u) << "not among the book's files";
      EXPECT_EQ(contents.count(name), 1u) << "not in the book's contents";
      const std::string html = help_books::ReadText(page.path());
      for (std::string link : help_books::AttributeValues(html, "href")) {
        if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 || link.rfind("mailto:", 0) == 0)
          continue;
        link = link.substr(0, link.find('#'));
        if (link.empty()) continue;
        ++links;
        EXPECT_TRUE(fs::exists((book.path() / link).lexically_normal())) << link;
      }
      // The page names its window: its title is its heading.
      const std::size_t t = html.find("<title>"), h = html.find("<h2>");
      ASSERT_NE(t, std::string::npos);
      ASSERT_NE(h, std::string::npos);
      EXPECT_EQ(html.substr(t + 7, html.find("</title>") - t - 7), html.substr(h + 4, html.find("</h2>") - h - 4));
    }
  }
  EXPECT_EQ(books, 4);
  EXPECT_GT(links, 0);
}

// The help paths that F1 opens in the libraries' dialogs and in the main program's messages and
// window, each to a page of its book.
TEST(HelpBooks, EveryHelpPathOpensAPageOfItsBook) {
  const struct {
    const char* book;
    const char* page;
    const char* file;
  } cases[] = {
      // The books are UTF-8, as the names in their indexes.
      // The chart's dialogs.
      {"Hyxview", u8"index.htm", "index.htm"},
      {"Hyxview", u8"SHFボタン.htm", "shf.htm"},
      {"Hyxview", u8"加熱.htm", "heat.htm"},
      {"Hyxview", u8"再熱が必要な時.htm", "reheat.htm"},
      {"Hyxview", u8"加湿機能.htm", "humidify.htm"},
      {"Hyxview", u8"MIX.htm", "MIX.htm"},
      {"Hyxview", u8"スロープ.htm", "slope.htm"},
      {"Hyxview", u8"calculator.htm", "calculator.htm"},
      {"Hyxview", u8"熱容量の計算.htm", "coilcap.htm"},
      {"Hyxview", u8"ポイントの差.htm", "delta.htm"},
      {"Hyxview", u8"ポイント状態表示.htm", "point.htm"},
      {"Hyxview", u8"表示範囲設定.htm", "range.htm"},
      {"Hyxview", u8"換気回数.htm", "airchange.htm"},
      {"Hyxview", u8"空調機容量計算.htm", "autoeqc.htm"},
      {"Hyxview", u8"afx_hidp_default.htm", "afx_hidp_default.htm"},
      // The solar library's dialogs; the solar calculation dialog opens the book's default page.
      {"Heliodex", u8"国情報ファイルの作成.htm", "country.htm"},
      {"Heliodex", u8"年間外気温度ファイル.htm", "yeartemp.htm"},
      {"Heliodex", u8"", "index.htm"},
      // The main program's and the solar gain program's windows, and the message of a missing
      // yearly outdoor data file.
      {"Orvanet", u8"", "index.htm"},
      {"Brisanet", u8"", "index.htm"},
      {"Orvanet", u8"yeardata.htm", "yeardata.htm"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(help_books::PageFile(kBooks / c.book, c.page), c.file) << c.book << " " << c.page;
  // A page that is not in the book is found nowhere.
  EXPECT_EQ(help_books::PageFile(kBooks / "Orvanet", "nosuchpage.htm"), "");
}

}  // namespace
