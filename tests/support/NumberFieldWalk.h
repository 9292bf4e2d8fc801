#pragma once
// The walk of a dialog's number boxes for the class tests of typed numbers: the boxes a user can
// type into are found in the dialog's window and matched with its data exchange (SurveyNumbers),
// never with a list kept beside it. Each box must have a range, stated on the dialog's help page,
// and must refuse nan, inf, 1e308, -1e308, a 40-digit number and the values just outside its
// range with a message, keeping the text it had.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControlIds.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "HelpPageFields.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

namespace number_walk {

using namespace help_fields;

// What no number box or number column may take, besides the values just outside its range.
inline const char* const kNeverNumbers[] = {"nan", "inf", "-inf", "1e308", "-1e308", "0x1A",
                                            "1234567890123456789012345678901234567890",
                                            "-1234567890123456789012345678901234567890"};

inline std::vector<std::string> OutsideTexts(const NumberRange& r) {
  std::vector<std::string> texts(std::begin(kNeverNumbers), std::end(kNeverNumbers));
  const double step = std::max(1e-3, 1e-6 * std::max(std::fabs(r.lo), std::fabs(r.hi)));
  for (double v : {r.lo - 1, r.lo - step, r.hi + step, r.hi + 1}) texts.push_back(NumberText(v).GetString());
  return texts;
}

// The boxes a user can type into, each with the label before it, and the grids, as the dialog's
// window has them.
struct WindowFields {
  std::vector<std::pair<int, std::string>> boxes;
  std::vector<int> grids;
};

inline void CollectFields(wxWindow* w, WindowFields& found) {
  for (wxWindow* child : w->GetChildren()) {
    if (auto* box = dynamic_cast<wxTextCtrl*>(child); box && box->IsEditable() && box->IsEnabled()) {
      wxWindow* before = box->GetPrevSibling();
      found.boxes.emplace_back(gui::FromWxId(box->GetId()),
                               before ? std::string(before->GetLabel().utf8_str()) : std::string());
    } else if (dynamic_cast<wxGrid*>(child)) {
      found.grids.push_back(gui::FromWxId(child->GetId()));
    } else {
      CollectFields(child, found);
    }
  }
}

inline WindowFields FieldsOfWindow(const DialogMaker& make) {
  WindowFields found;
  std::unique_ptr<CDialog> dlg = make();
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(200);
    if (wxDialog* window = dlg->GetWxDialog()) CollectFields(window, found);
    dlg->EndDialog(IDCANCEL);
  });
  dlg->DoModal();
  EXPECT_TRUE(ran);
  return found;
}

// Every "lo～hi" the page states.
inline std::vector<Range> StatedRanges(const std::string& page) {
  std::vector<Range> ranges;
  std::string text;
  for (const auto& row : TableRows(page))
    for (const std::string& cell : row) text += cell + " ";
  text += PlainText(page);
  for (int n = 0;; ++n) {
    const std::optional<Range> r = StatedRange(text, n);
    if (!r) break;
    ranges.push_back(*r);
  }
  return ranges;
}

inline const std::string kWave = "\xEF\xBD\x9E";  // ～

// A range whose low end is another field's value ("開始時間 ～ 24") is stated by that field's name.
inline bool StatesNamedLow(const std::string& page, double hi) {
  const std::string text = PlainText(page);
  for (std::size_t at = text.find(kWave); at != std::string::npos; at = text.find(kWave, at + 1)) {
    std::size_t before = at;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before > 0 && std::isdigit(static_cast<unsigned char>(text[before - 1]))) continue;
    const std::string rest = Trimmed(text.substr(at + kWave.size()));
    const std::optional<double> high = LeadingNumber(rest);
    if (high && SameNumber(*high, hi)) return true;
  }
  return false;
}

// A range whose high end is a count the dialog is given ("1～点の数") is stated by its name.
inline bool StatesNamedHigh(const std::string& page, double lo) {
  const std::string text = PlainText(page);
  for (std::size_t at = text.find(kWave); at != std::string::npos; at = text.find(kWave, at + 1)) {
    const std::string rest = Trimmed(text.substr(at + kWave.size()));
    if (rest.empty() || std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '-') continue;
    std::size_t start = at;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.' ||
                         text[start - 1] == '-'))
      --start;
    const std::optional<double> low = LeadingNumber(text.substr(start, at - start));
    if (low && SameNumber(*low, lo)) return true;
  }
  return false;
}

// Where a dialog's range has an end that is another value of its own (a field, a count it is
// given), the page names that end instead of a number.
enum class NamedEnds { none, others, any };

inline void ExpectStated(const std::string& page, const char* pageName, const NumberRange& r, const std::string& field,
                         const std::vector<NumberField>& others, NamedEnds named = NamedEnds::others) {
  for (const Range& stated : StatedRanges(page))
    if (SameNumber(stated.first, r.lo) && SameNumber(stated.second, r.hi)) return;
  if (named != NamedEnds::none)
    for (const NumberField& other : others)
      if (other.range && StatesNamedLow(page, r.hi) && r.lo >= other.range->lo && r.lo <= other.range->hi) return;
  if (named == NamedEnds::any && (StatesNamedLow(page, r.hi) || StatesNamedHigh(page, r.lo))) return;
  ADD_FAILURE() << field << ": " << pageName << " does not state its range " << r.lo << "～" << r.hi;
}

inline bool IsNumberText(CString text) {
  text.Remove(',');
  text.Trim();
  double v = 0;
  return !text.IsEmpty() && platform::ReadDecimal(text, v);
}

// A box of the exchange: each text typed, then the dialog's commit button pressed, unless the
// dialog refused the text as it was typed.
inline void ExpectBoxRefuses(const DialogMaker& make, int commitId, const NumberField& field, const std::string& label) {
  for (const std::string& typed : OutsideTexts(*field.range)) {
    SCOPED_TRACE(label + " <- " + typed);
    std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
    const CString former = dlg->GetDlgItemText(field.id);
    CapturedMessages messages;
    static_cast<CEdit*>(dlg->GetDlgItem(field.id))->Type(typed.c_str());
    if (messages.texts.empty()) {
      dlg->ClickButton(commitId);
      EXPECT_FALSE(dlg->IsEnded()) << "taken";
    }
    ASSERT_FALSE(messages.texts.empty()) << "refused without a word";
    EXPECT_EQ(dlg->GetDlgItemText(field.id), former) << "the box does not keep its value";
  }
}

// The boxes of the window, less those skipped (a grid's own edit box): each in the exchange with a
// range the page states and refusing what lies outside it. A box outside the exchange must not
// hold a number; given the dialog's boxes of words (texts), every other box must be in it.
inline void WalkBoxes(const char* name, const DialogMaker& make, const char* pageName, int commitId,
                      const WindowFields& window, const std::vector<int>& skipped = {},
                      NamedEnds named = NamedEnds::others, const std::vector<int>* texts = nullptr) {
  const std::string page = ShippedPage(pageName);
  ASSERT_FALSE(page.empty()) << pageName << " is not shipped";
  std::unique_ptr<CDialog> surveyed = OpenedHeadless(make);
  const std::vector<NumberField> numbers = SurveyNumbers(*surveyed);
  for (const auto& [id, label] : window.boxes) {
    if (std::find(skipped.begin(), skipped.end(), id) != skipped.end()) continue;
    SCOPED_TRACE(std::string(name) + ": box " + std::to_string(id) + " \"" + label + "\"");
    const NumberField* field = nullptr;
    for (const NumberField& f : numbers)
      if (f.id == id) field = &f;
    if (!field) {
      const bool words = texts && std::find(texts->begin(), texts->end(), id) != texts->end();
      EXPECT_TRUE(!texts || words) << "a box that is neither words nor a number of the data exchange";
      EXPECT_FALSE(IsNumberText(surveyed->GetDlgItemText(id))) << "a number box outside the data exchange";
      continue;
    }
    ASSERT_TRUE(field->range.has_value()) << "a number box without a range";
    ExpectStated(page, pageName, *field->range, label, numbers, named);
    ExpectBoxRefuses(make, commitId, *field, label);
  }
}

}  // namespace number_walk
