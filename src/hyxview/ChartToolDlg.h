#pragma once
// What the chart's small process and calculator dialogs share: they reach the chart through the
// pointer they are given, open over the chart drawing, run their calculation on Enter, ignore
// Escape, cycle the focus through their input edits with Up and Down, and report a refused input
// through the chart's error messages.
#include <vector>

#include "CDialog.h"
#include "CHyxChart.h"

// The chart's dialog window, when the chart has one (null for a chart without a window).
CDialog* ChartWindowOf(CHyxChart* chart);
// Moves dlg's window, keeping its size, onto the top-left corner of the chart drawing.
void PlaceOnChart(CDialog& dlg, CHyxChart* chart);
// The factor of the heat shown by the chart's unit selection (1.0 for kcal/h).
double HeatUnitFactor(const CHyxChart& chart);

class CChartToolDlg : public CDialog {
public:
  // helpPage: the dialog's page of the chart's help book.
  CChartToolDlg(UINT templateId, CHyxChart* chart, const char* helpPage);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  const char* HelpPage() const { return m_helpPage; }

  int m_nFocus = 0;

protected:
  // Enter: the calculation button's handler unless a dialog says otherwise.
  virtual void OnEnterKey() = 0;
  // The input edits that Up and Down cycle through (none: the arrows are left alone).
  virtual std::vector<int> FocusCycle() const { return {}; }
  void CycleFocus(int step);
  // Clicking into edit id sets the cycle index.
  void TrackFocus(int id, int index);

  // A point number the chart has: a number from 1 to the number of points.
  bool ValidPoint(const CString& text) const;
  // Focus and selection on the edit, then the chart's message of the code.
  void Refuse(int code, int editId);
  // [A] a valid point, [B] a valid point other than [A]; false after refusing.
  bool CheckPointPair(const CString& a, const CString& b, int idA, int idB);
  // The window's beep (nothing without a window).
  void Beep();

  CHyxChart* m_pChart;

private:
  const char* m_helpPage;
};
