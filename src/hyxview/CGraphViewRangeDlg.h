#pragma once
// The chart's display range: dry bulb in deg C and humidity ratio in g/kg.
#include "CDialog.h"

class CGraphViewRangeDlg : public CDialog {
public:
  enum { IDD = 341 };
  enum : int { IDC_MAX_DB = 5146, IDC_MIN_DB = 5147, IDC_MAX_X = 5148, IDC_MIN_X = 5149 };

  explicit CGraphViewRangeDlg(CWnd* parent = nullptr);
  BOOL OnHelpInfo(HELPINFO* info) override;
  // The dialog's page of the chart's help book.
  static constexpr const char kHelpPage[] = "表示範囲設定.htm";

  double m_dMaxDb = 45.0;
  double m_dMinDb = -5.0;
  double m_dMaxX = 35.0;
  double m_dMinX = 0.0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
};
