#pragma once
// A help page's table of fields against the dialog it describes, for tests with windows: the name
// of each field as the dialog labels it, the range its checks accept and the value it opens with,
// each read from the dialog itself, and the page as the build ships it (help/<Book>/<page> beside
// the test program). A page names a field in the first cell of a table row; the other cells of
// that row state the range as "lo～hi" and the opening value as "既定 x".
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CDialog.h"
#include "DataExchange.h"
#include "FlexGrid.h"
#include "Folders.h"
#include "HelpBooks.h"
#include "Ports.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace help_fields {

using Range = std::pair<double, double>;
using DialogMaker = std::function<std::unique_ptr<CDialog>()>;

template <class D, class... Args>
DialogMaker Make(Args... args) {
  return [=] { return std::unique_ptr<CDialog>(new D(args...)); };
}

// How one field is read from its dialog. name and shown read the open window; range makes fresh
// dialogs without windows as it needs them (a probe may close the dialog it tries).
struct Field {
  std::function<std::string(CDialog&)> name;
  std::function<std::string(CDialog&)> shown;
  std::function<std::optional<Range>(const DialogMaker&)> range;  // null: the field has none
};

// --- the page ---

inline std::string Trimmed(std::string s) {
  const std::string blanks[] = {" ", "\t", "\n", "\r", "\xE3\x80\x80" /* ideographic space */};
  for (bool cut = true; cut;) {
    cut = false;
    for (const std::string& b : blanks) {
      while (s.size() >= b.size() && s.compare(0, b.size(), b) == 0) s.erase(0, b.size()), cut = true;
      while (s.size() >= b.size() && s.compare(s.size() - b.size(), b.size(), b) == 0)
        s.erase(s.size() - b.size()), cut = true;
    }
  }
  return s;
}

// Text of html without its markup, the entities the books use decoded.
inline std::string PlainText(const std::string& html) {
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      i = html.find('>', i);
      if (i == std::string::npos) break;
      continue;
    }
    text += html[i];
  }
  for (const auto& [entity, ch] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                   {"&nbsp;", " "}, {"&amp;", "&"}})
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + ch.size()))
      text.replace(at, entity.size(), ch);
  return Trimmed(text);
}

// The cells of every table row of html, as plain text.
inline std::vector<std::vector<std::string>> TableRows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = html.find("<tr"); at != std::string::npos; at = html.find("<tr", at + 1)) {
    const std::size_t end = html.find("</tr>", at);
    const std::string row = html.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::vector<std::string> cells;
    for (std::size_t c = row.find("<t", 3); c != std::string::npos; c = row.find("<t", c + 1)) {
      if (row.compare(c, 3, "<td") != 0 && row.compare(c, 3, "<th") != 0) continue;
      const std::size_t from = row.find('>', c) + 1;
      std::size_t to = row.find("</t", from);
      if (to == std::string::npos) to = row.size();
      cells.push_back(PlainText(row.substr(from, to - from)));
    }
    rows.push_back(cells);
  }
  return rows;
}

// The shipped page: help/<book>/<file> beside the running test program.
inline std::string ShippedPage(const std::string& bookAndFile) {
  return help_books::ReadText(std::string(platform::ProgramFolder().GetString()) + "/help/" + bookAndFile);
}

// A number at the start of text (thousands commas allowed); how many bytes it took in used.
inline std::optional<double> LeadingNumber(const std::string& text, std::size_t* used = nullptr) {
  std::string digits;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool any = false;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',' || text[i] == '.'); ++i) {
    if (text[i] != ',') digits += text[i];
    any = any || std::isdigit(static_cast<unsigned char>(text[i]));
  }
  if (!any) return std::nullopt;
  if (used) *used = i;
  return std::strtod(digits.c_str(), nullptr);
}

// The "lo～hi" of text after the first nth of them.
inline std::optional<Range> StatedRange(const std::string& text, int nth = 0) {
  const std::string wave = "\xEF\xBD\x9E";  // ～
  for (std::size_t at = text.find(wave); at != std::string::npos; at = text.find(wave, at + 1)) {
    std::size_t from = at;
    while (from > 0 && (std::isdigit(static_cast<unsigned char>(text[from - 1])) || text[from - 1] == '.' ||
                        text[from - 1] == ',' || text[from - 1] == '-'))
      --from;
    const std::optional<double> lo = LeadingNumber(text.substr(from, at - from));
    const std::optional<double> hi = LeadingNumber(text.substr(at + wave.size()));
    if (lo && hi && nth-- == 0) return Range{*lo, *hi};
  }
  return std::nullopt;
}

// What follows "既定" in text, up to the closing bracket or comma.
inline std::optional<std::string> StatedDefault(const std::string& text) {
  const std::string key = "\xE6\x97\xA2\xE5\xAE\x9A";  // 既定
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::string rest = Trimmed(text.substr(at + key.size()));
  for (const char* stop : {"\xEF\xBC\x89" /* ） */, ")", "\xE3\x80\x81" /* 、 */})
    rest = rest.substr(0, rest.find(stop));
  return Trimmed(rest);
}

inline bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); }

// --- the dialog ---

inline std::string Utf8(const CString& text) { return std::string(gui::ToWx(text).utf8_str()); }

// Every message shown while it lives, answered with OK.
class CapturedMessages : public IMessageBoxPort {
public:
  CapturedMessages() : m_previous(ports::SetMessageBox(this)) {}
  ~CapturedMessages() override { ports::SetMessageBox(m_previous); }
  int Show(const CString& text, const CString&, UINT) override {
    texts.push_back(text);
    return IDOK;
  }
  std::vector<CString> texts;

private:
  IMessageBoxPort* m_previous;
};

// The dialog as DoModal has it before the user acts, without a window.
inline std::unique_ptr<CDialog> OpenedHeadless(const DialogMaker& make) {
  std::unique_ptr<CDialog> dlg = make();
  dlg->EnsureControls();
  dlg->OnInitDialog();
  return dlg;
}

// The text the window shows just before control id: its label in a form.
inline std::string LabelBefore(CDialog& dlg, int id) {
  CWnd* control = dlg.GetDlgItem(id);
  wxWindow* before = control && control->GetWx() ? control->GetWx()->GetPrevSibling() : nullptr;
  return before ? std::string(before->GetLabel().utf8_str()) : std::string("(no label)");
}

// The range the dialog's data exchange holds control id to: a number far above any range (a real
// one, else the largest integer) is typed and the exchange's range message read.
inline std::optional<Range> ExchangeRange(const DialogMaker& make, int id) {
  const std::string from = " \xE3\x81\x8B\xE3\x82\x89 ";  // " から "
  for (const char* far : {"1e300", "2147483647"}) {
    std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
    CapturedMessages messages;
    dlg->SetDlgItemText(id, far);
    if (dlg->UpdateData(TRUE) || messages.texts.empty()) return std::nullopt;
    const std::string text = Utf8(messages.texts.back());
    const std::size_t at = text.find(from);
    if (at == std::string::npos) continue;
    const std::optional<double> low = LeadingNumber(text);
    const std::optional<double> high = LeadingNumber(text.substr(at + from.size()));
    if (low && high) return Range{*low, *high};
  }
  return std::nullopt;
}

// The range of values a dialog's own check accepts: takes tells whether a fresh dialog took a
// value typed into the field. The bounds are found by halving between the value the field opens
// with and values far below and far above it (whole numbers only for a field of whole numbers).
inline std::optional<Range> ProbedRange(double start, bool whole, const std::function<bool(double)>& takes) {
  if (!takes(start)) return std::nullopt;
  const auto bound = [&](double far) {
    if (takes(far)) return far;
    double in = start, out = far;
    while (std::fabs(out - in) > (whole ? 1.0 : 1e-12 * std::max(1.0, std::fabs(in)))) {
      const double mid = whole ? std::floor((in + out) / 2) : (in + out) / 2;
      if (mid == in || mid == out) break;
      (takes(mid) ? in : out) = mid;
    }
    return whole ? in : std::round(in * 1e9) / 1e9;
  };
  return Range{bound(start - 1e6), bound(start + 1e6)};
}

inline CString NumberText(double v) {
  CString text;
  text.Format("%.12g", v);
  return text;
}

// Types text into the field of a dialog opened for the probe and tells whether it was taken.
using Acceptor = std::function<bool(CDialog&, const CString& text)>;

// A field that opens empty is probed from inside, a value it takes.
inline std::optional<Range> AcceptedRange(const DialogMaker& make, int id, const Acceptor& accepts,
                                          double inside = 0) {
  const auto takes = [&](double v) {
    std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
    CapturedMessages messages;
    dlg->SetDlgItemText(id, NumberText(v));
    return accepts(*dlg, NumberText(v));
  };
  const CString opening = OpenedHeadless(make)->GetDlgItemText(id);
  return ProbedRange(opening.IsEmpty() ? inside : std::atof(opening), false, takes);
}

// An edit of a form: its label, its text, and the range of its data exchange (or none).
inline Field Edit(int id) {
  return {[id](CDialog& d) { return LabelBefore(d, id); },
          [id](CDialog& d) { return Utf8(d.GetDlgItemText(id)); },
          [id](const DialogMaker& make) { return ExchangeRange(make, id); }};
}
// An edit whose range is the dialog's own check rather than its data exchange.
inline Field Edit(int id, Acceptor accepts, double inside = 0) {
  Field f = Edit(id);
  f.range = [=](const DialogMaker& make) { return AcceptedRange(make, id, accepts, inside); };
  return f;
}

// A cell of a text grid: the column's heading (row 0), the text of the cell at opening, and the
// range of whole numbers typeCell lets the cell take (typeCell: types text into the cell of a
// dialog opened for the probe, answering whether it was taken; null: no range).
using CellTyper = std::function<bool(CDialog&, int col, int row, const CString& text)>;

inline CString GridText(CDialog& dlg, int gridId, int row, int col) {
  auto* grid = dynamic_cast<CMSFlexGrid*>(dlg.GetDlgItem(gridId));
  return grid ? grid->GetTextMatrix(row, col) : CString("(no grid)");
}

inline Field GridCell(int gridId, int col, int row, CellTyper typeCell = nullptr) {
  Field f{[=](CDialog& d) { return Utf8(GridText(d, gridId, 0, col)); },
          [=](CDialog& d) { return Utf8(GridText(d, gridId, row, col)); }, nullptr};
  if (typeCell)
    f.range = [=](const DialogMaker& make) {
      const auto takes = [&](double v) {
        std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
        CapturedMessages messages;
        return typeCell(*dlg, col, row, NumberText(v)) && messages.texts.empty();
      };
      return ProbedRange(std::atof(GridText(*OpenedHeadless(make), gridId, row, col)), true, takes);
    };
  return f;
}

// --- the comparison ---

enum Facts { kName = 1, kRange = 2, kDefault = 4, kAll = 7 };

struct Row {
  const char* page;  // "<Book>/<file>" of the shipped books
  DialogMaker make;
  Field field;
  int facts;
  // A page may gather several fields in one row ("緯度 / 経度"): the row's name, and which of
  // the "lo～hi" of its cells is this field's (counted from 0).
  const char* pageRow = nullptr;
  int rangeAt = 0;
};

// The values read from the window of the open dialog.
struct Shown {
  std::string name, text;
};

inline Shown ReadOpenDialog(const Row& row) {
  Shown shown;
  std::unique_ptr<CDialog> dlg = row.make();
  wxTheApp->CallAfter([&] {
    gui::WaitForWindows(100);
    shown.name = Trimmed(row.field.name(*dlg));
    shown.text = Trimmed(row.field.shown(*dlg));
    dlg->EndDialog(IDCANCEL);
  });
  dlg->DoModal();
  return shown;
}

// Checks the page's row of the field against the dialog; the failures name the page and field.
inline void ExpectPageAgrees(const Row& row) {
  const std::string html = ShippedPage(row.page);
  ASSERT_FALSE(html.empty()) << row.page << " is not shipped";
  const Shown shown = ReadOpenDialog(row);
  const std::string name = row.pageRow ? Utf8(row.pageRow) : shown.name;  // literals are CP932
  SCOPED_TRACE(std::string(row.page) + ": " + name);
  const std::vector<std::string>* cells = nullptr;
  const std::vector<std::vector<std::string>> rows = TableRows(html);
  for (const auto& r : rows)
    if (!r.empty() && r[0] == name) cells = &r;
  ASSERT_NE(cells, nullptr) << "the page has no row for the field the dialog calls \"" << name << "\"";
  std::string stated;
  for (std::size_t i = 1; i < cells->size(); ++i) stated += (*cells)[i] + " ";
  if (row.facts & kRange) {
    const std::optional<Range> has = row.field.range ? row.field.range(row.make) : std::nullopt;
    const std::optional<Range> says = StatedRange(stated, row.rangeAt);
    ASSERT_TRUE(has.has_value()) << "the dialog holds the field to no range";
    ASSERT_TRUE(says.has_value()) << "the page states no range: " << stated;
    EXPECT_TRUE(SameNumber(has->first, says->first) && SameNumber(has->second, says->second))
        << "the dialog accepts " << has->first << " to " << has->second << ", the page says " << says->first
        << " to " << says->second;
  }
  if (row.facts & kDefault) {
    const std::optional<std::string> says = StatedDefault(stated);
    ASSERT_TRUE(says.has_value()) << "the page states no opening value: " << stated;
    std::size_t used = 0;
    const std::optional<double> shownNumber = LeadingNumber(shown.text, &used);
    if (shownNumber && used == shown.text.size()) {
      const std::optional<double> saysNumber = LeadingNumber(*says);
      ASSERT_TRUE(saysNumber.has_value()) << "the page's opening value is no number: " << *says;
      EXPECT_TRUE(SameNumber(*shownNumber, *saysNumber))
          << "the dialog opens with " << shown.text << ", the page says " << *says;
    } else {
      EXPECT_EQ(shown.text, *says) << "the dialog opens with a value the page does not give";
    }
  }
}

// --- the sentences ---

// A sentence of a page against what the program does: says drives the program, checks (with
// gtest's macros) that it does what the sentence tells, and returns the sentence as the page must
// hold it (UTF-8), built from what the program showed where the sentence quotes it.
struct Sentence {
  const char* page;  // "<Book>/<file>" of the shipped books
  std::function<std::string()> says;
};

// text without its blanks: the books break and space their sentences freely.
inline std::string WithoutBlanks(std::string text) {
  for (const std::string blank : {" ", "\t", "\n", "\r", "\xE3\x80\x80"})
    for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at))
      text.erase(at, blank.size());
  return text;
}

inline void ExpectPageSays(const Sentence& sentence) {
  SCOPED_TRACE(sentence.page);
  const std::string html = ShippedPage(sentence.page);
  ASSERT_FALSE(html.empty()) << sentence.page << " is not shipped";
  const std::string says = sentence.says();
  EXPECT_NE(WithoutBlanks(PlainText(html)).find(WithoutBlanks(says)), std::string::npos)
      << "the page does not say what the program does: " << says;
}

}  // namespace help_fields
