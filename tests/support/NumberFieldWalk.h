#pragma once
// The walk of a dialog's number boxes for the class tests of typed numbers: the boxes a user can
// type into are found in the dialog's window and matched with its data exchange (SurveyNumbers),
// never with a list kept beside it. Each box must have a range, stated on the dialog's help page,
// and must refuse nan, inf, 1e308, -1e308, a 40-digit number and the values just outside its
// range with a message, keeping the text it had. And one value from the box to its member: each
// spelling that one reading could take for another number (commas in and out of the thousands
// places, a sign or a point alone, a fraction, a long text, the range's ends, an empty box) is,
// typed key by key, either refused, the box and its member keeping their former value, or taken
// as the very number the one reader of typed numbers reads in it.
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

// v with its whole part grouped by thousands commas, as a user may type it.
inline std::string GroupedText(double v) {
  std::string digits = NumberText(std::floor(v)).GetString();
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return v == std::floor(v) ? digits : digits + (NumberText(v - std::floor(v)).GetString() + 1);
}

// Spellings that two readings of one text could read as two numbers, for a box of range r.
inline std::vector<std::string> DoubtfulTexts(const NumberRange& r) {
  std::vector<std::string> texts = {"1,0", "0,5", "1,2345", ",5", "5,", "1,,000", ".", "+", "-", "",
                                    std::string(298, '0') + "55"};
  texts.push_back(NumberText(r.lo).GetString());
  texts.push_back(NumberText(r.hi).GetString());
  // A fraction inside the range: a whole box refuses it.
  if (r.lo + 0.5 <= r.hi) texts.push_back(NumberText(r.lo + 0.5).GetString());
  // A number inside the range with its thousands comma in place.
  const double grouped = std::max(1000.0, std::ceil(r.lo));
  if (grouped + 0.25 <= r.hi) texts.push_back(GroupedText(grouped + 0.25));
  if (grouped <= r.hi) texts.push_back(GroupedText(grouped));
  return texts;
}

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

// The value the member of box id holds, as the dialog's exchange finds it (none: empty).
inline std::optional<double> MemberValue(CDialog& dlg, int id) {
  for (const NumberField& f : SurveyNumbers(dlg))
    if (f.id == id) return f.value;
  ADD_FAILURE() << "box " << id << " left the exchange";
  return std::nullopt;
}

// Types text into box id as the user does: the box clicked into, then key by key.
inline void TypeKeys(CDialog& dlg, int id, const std::string& text) {
  auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(id));
  dlg.GotoDlgCtrl(edit);
  edit->Type("");
  for (std::size_t n = 1; n <= text.size(); ++n) edit->Type(text.substr(0, n).c_str());
}

// Each doubtful spelling typed into the box and the dialog's commit button pressed (the box left
// for it): refused, the box showing its former text and the member holding its former value; or
// taken, the member holding the number the one reader reads in the text (none for an empty box).
inline void ExpectOneValue(const DialogMaker& make, int commitId, const NumberField& field, const std::string& label) {
  for (const std::string& typed : DoubtfulTexts(*field.range)) {
    SCOPED_TRACE(label + " <- \"" + (typed.size() > 20 ? typed.substr(0, 8) + "...(" + std::to_string(typed.size()) + ")" : typed) + "\"");
    std::unique_ptr<CDialog> dlg = OpenedHeadless(make);
    dlg->GotoDlgCtrl(dlg->GetDlgItem(field.id));
    const CString formerText = dlg->GetDlgItemText(field.id);
    const std::optional<double> former = MemberValue(*dlg, field.id);
    CapturedMessages messages;
    TypeKeys(*dlg, field.id, typed);
    dlg->GotoDlgCtrl(dlg->GetDlgItem(commitId));
    dlg->ClickButton(commitId);
    const std::optional<double> after = MemberValue(*dlg, field.id);
    double read = 0;
    const bool blank = typed.find_first_not_of(' ') == std::string::npos;
    const bool number = !blank && platform::ReadTypedNumber(typed, read);
    const bool taken = (blank && !after) || (number && after && *after == read);
    const bool same = after.has_value() == former.has_value() &&
                      (!after || *after == *former || (std::isnan(*after) && std::isnan(*former)));
    const bool refused = same && dlg->GetDlgItemText(field.id) == formerText;
    EXPECT_TRUE(taken || refused) << "the box shows \"" << dlg->GetDlgItemText(field.id).GetString() << "\", its member holds "
                                  << (after ? std::to_string(*after) : std::string("nothing")) << "; before: \""
                                  << formerText.GetString() << "\"";
    if (number && !taken) EXPECT_FALSE(messages.texts.empty()) << "a number refused without a word";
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
    ExpectOneValue(make, commitId, *field, label);
  }
}

}  // namespace number_walk
