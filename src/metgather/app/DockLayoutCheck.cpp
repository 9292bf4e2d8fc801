#include "DockLayoutCheck.h"

#include <wx/aui/framemanager.h>

#include <map>
#include <vector>

namespace dock_layout {

namespace {

constexpr long kMaxLayer = 32;  // far more than the eleven toolbars can fill
constexpr long kMaxRow = 32;
constexpr long kMaxPixels = 32767;
constexpr long kMaxProportion = 10000000;

// Splits at each separator that no backslash escapes (names and captions escape '|' and ';').
std::vector<wxString> Split(const wxString& text, wxUniChar separator) {
  std::vector<wxString> parts(1);
  for (size_t i = 0; i < text.length(); ++i) {
    const wxUniChar c = text[i];
    if (c == '\\' && i + 1 < text.length()) {
      parts.back() += c;
      parts.back() += text[++i];
    } else if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool Within(const wxString& number, long low, long high) {
  long value = 0;
  return number.ToLong(&value) && value >= low && value <= high;
}

// The state bits a saved pane may have: every option and button the library defines, but not
// the two it keeps for itself while it works, nor a maximized pane (it hides every other pane,
// the page view among them, and this program has no command that restores them).
constexpr unsigned long kSavedStateBits =
    wxAuiPaneInfo::optionFloating | wxAuiPaneInfo::optionHidden | wxAuiPaneInfo::optionLeftDockable |
    wxAuiPaneInfo::optionRightDockable | wxAuiPaneInfo::optionTopDockable | wxAuiPaneInfo::optionBottomDockable |
    wxAuiPaneInfo::optionFloatable | wxAuiPaneInfo::optionMovable | wxAuiPaneInfo::optionResizable |
    wxAuiPaneInfo::optionPaneBorder | wxAuiPaneInfo::optionCaption | wxAuiPaneInfo::optionGripper |
    wxAuiPaneInfo::optionDestroyOnClose | wxAuiPaneInfo::optionToolbar | wxAuiPaneInfo::optionActive |
    wxAuiPaneInfo::optionGripperTop | wxAuiPaneInfo::optionDockFixed | wxAuiPaneInfo::buttonClose |
    wxAuiPaneInfo::buttonMaximize | wxAuiPaneInfo::buttonMinimize | wxAuiPaneInfo::buttonPin |
    wxAuiPaneInfo::buttonCustom1 | wxAuiPaneInfo::buttonCustom2 | wxAuiPaneInfo::buttonCustom3;

bool IsSanePane(const wxString& pane, const wxSize& screen) {
  struct Range {
    long low, high;
  };
  static const std::map<wxString, Range> kNumbers = {
      {"dir", {0, 5}},          {"layer", {0, kMaxLayer}},
      {"row", {0, kMaxRow}},    {"pos", {0, kMaxPixels}},
      {"prop", {0, kMaxProportion}},
      {"bestw", {-1, kMaxPixels}}, {"besth", {-1, kMaxPixels}},
      {"minw", {-1, kMaxPixels}},  {"minh", {-1, kMaxPixels}},
      {"maxw", {-1, kMaxPixels}},  {"maxh", {-1, kMaxPixels}},
      {"floatx", {-kMaxPixels, kMaxPixels}}, {"floaty", {-kMaxPixels, kMaxPixels}},
      {"floatw", {-1, kMaxPixels}}, {"floath", {-1, kMaxPixels}}};
  bool named = false;
  for (const wxString& field : Split(pane, ';')) {
    const wxString key = field.BeforeFirst('=');
    const wxString value = field.AfterFirst('=');
    if (key == "name") {
      named = !value.empty();
    } else if (key == "caption") {
    } else if (key == "state") {
      unsigned long state = 0;
      if (!value.ToULong(&state) || (state & ~kSavedStateBits) != 0) return false;
    } else if (key == "floatw" || key == "floath") {
      if (!Within(value, -1, key == "floatw" ? screen.x : screen.y)) return false;
    } else {
      const auto range = kNumbers.find(key);
      if (range == kNumbers.end() || !Within(value, range->second.low, range->second.high)) return false;
    }
  }
  return named;
}

// "dock_size(direction,layer,row)=size"
bool IsSaneDockSize(const wxString& entry) {
  wxString rest;
  if (!entry.StartsWith("dock_size(", &rest) || !rest.Contains(")=")) return false;
  const std::vector<wxString> where = Split(rest.BeforeFirst(')'), ',');
  return where.size() == 3 && Within(where[0], 0, 5) && Within(where[1], 0, kMaxLayer) &&
         Within(where[2], 0, kMaxRow) && Within(rest.AfterFirst('='), -1, kMaxPixels);
}

}  // namespace

bool IsSane(const wxString& layout, const wxSize& screen) {
  const std::vector<wxString> parts = Split(layout, '|');
  if (parts.front() != "layout2") return false;
  for (size_t i = 1; i < parts.size(); ++i) {
    const wxString& part = parts[i];
    if (part.empty()) continue;
    if (!(part.StartsWith("dock_size(") ? IsSaneDockSize(part) : IsSanePane(part, screen))) return false;
  }
  return true;
}

}  // namespace dock_layout
