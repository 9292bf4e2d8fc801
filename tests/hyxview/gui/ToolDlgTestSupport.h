#pragma once
// The chart's small dialogs without a window: a chart of three points, opening, typing and the
// expected error messages.
#include <gtest/gtest.h>

#include "CDialog.h"
#include "Controls.h"
#include "HyxTexts.h"
#include "ScriptedPorts.h"
#include "core/ChartTestSupport.h"

// Points 1 (30 deg C, 50 %), 2 (20 deg C, 40 %) and 3 (26 deg C, 50 %) of the current system.
struct ToolChart {
  TestChart chart;
  explicit ToolChart(int unit = 1) {
    chart.m_nUnit = unit;
    EnterPoint(chart, "30", "", "50", "P1");
    EnterPoint(chart, "20", "", "40", "P2");
    EnterPoint(chart, "26", "", "50", "P3");
  }
};

// What DoModal does before the user acts, without a window.
inline void Open(CDialog& dlg) {
  dlg.EnsureControls();
  dlg.OnInitDialog();
}

inline CEdit& EditOf(CDialog& dlg, int id) {
  auto* e = dynamic_cast<CEdit*>(dlg.GetDlgItem(id));
  if (!e) ADD_FAILURE() << "no edit " << id;
  static CEdit none;
  return e ? *e : none;
}

inline void Type(CDialog& dlg, int id, const char* text) { EditOf(dlg, id).Type(text); }

// True when edit id has the focus and its whole text is selected.
inline bool FocusedAndSelected(CDialog& dlg, int id) {
  int start = -1, end = -1;
  EditOf(dlg, id).GetSel(start, end);
  return dlg.FocusedId() == id && start == 0 && end == EditOf(dlg, id).GetWindowTextLength();
}

// The chart's message of an input error code (question icon).
inline void ExpectError(ScriptedMessageBox& box, int code) {
  box.Expect(hyxtext::InputError(code), IDOK, MB_OK | MB_ICONQUESTION);
}

inline bool Enabled(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
