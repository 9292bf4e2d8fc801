#pragma once
// What the chart's small process and calculator dialogs share: they reach the chart through the
// pointer they are given, open over the chart drawing, run their calculation on Enter, ignore
// Escape, cycle the focus through their input edits with Up and Down, and report a refused input
// through the chart's error messages.
#include <vector>

#include "CDialog.h"
#include "CHyxChart.h"
#include "ChartRanges.h"

class CDialogLayout;

// The chart's dialog window, when the chart has one (null for a chart without a window).
CDialog* ChartWindowOf(CHyxChart* chart);
// Moves dlg's window, keeping its size, onto the top-left corner of the chart drawing.
void PlaceOnChart(CDialog& dlg, CHyxChart* chart);
// A typed value as its box shows it again: grouped by thousands, with as many decimals as it has,
// so that reading the box again gives the same value.
CString GroupedText(double v);
// The factor of the heat shown by the chart's unit selection (1.0 for kcal/h).
double HeatUnitFactor(const CHyxChart& chart);

class CChartToolDlg : public CDialog {
public:
  // helpPage: the dialog's page of the chart's help book.
  CChartToolDlg(UINT templateId, CHyxChart* chart, const char* helpPage);

  // Over the chart, the focus cycle at its first edit.
  BOOL OnInitDialog() override;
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

  // A number box held to box's range and refused with box's message, the box keeping its former
  // text. An empty box, or one the user cannot type into (disabled, read-only), is taken as it
  // stands: whether it may be empty is the dialog's own check.
  void DDX_ChartNumber(CDataExchange* pDX, int id, CString& text, const chartrange::Box& box);
  // The range of a point number of the chart.
  chartrange::Box PointRange() const;
  // Whether the box's text was given (not blank); else refused with code. The exchange took only
  // what lies in the box's range, so a given text needs no other check of its own.
  bool Given(const CString& text, int code, int editId);
  // Focus and selection on the edit, then the chart's message of the code.
  void Refuse(int code, int editId);
  // [A] and [B] given, [B] other than [A]; false after refusing.
  bool CheckPointPair(const CString& a, const CString& b, int idA, int idB);
  // The window's beep (nothing without a window).
  void Beep();
  // Sets the text of control id by the chart's unit selection.
  void ShowUnitText(int id, const char* kcalText, const char* siText);
  // The bottom row: the calculation button and the closing button.
  static void AddCalcButtons(CDialogLayout& layout, int calcId,
                             const char* closeText = "キャンセル");

  CHyxChart* m_pChart;

private:
  const char* m_helpPage;
};

// A tool dialog on two chart points [A] and [B] (edits idA and idB, the first two of the focus
// cycle).
class CPointPairDlg : public CChartToolDlg {
public:
  int m_nPointA = 0, m_nPointB = 0;
  CString m_strPointA, m_strPointB;

protected:
  CPointPairDlg(UINT templateId, CHyxChart* chart, const char* helpPage, int idA, int idB);

  // The pair first; a dialog exchanges its own fields after it.
  void DoDataExchange(CDataExchange* pDX) override;
  std::vector<int> FocusCycle() const override { return {m_idA, m_idB}; }
  // The labelled pair of edits, as rows of the current form.
  void AddPointEdits(CDialogLayout& layout, const char* labelA = "ポイント[A]",
                     const char* labelB = "ポイント[B]");
  // The typed point numbers into m_nPointA and m_nPointB.
  void ReadPoints();
  // CheckPointPair on the typed pair.
  bool CheckPoints();

private:
  int m_idA, m_idB;
};
