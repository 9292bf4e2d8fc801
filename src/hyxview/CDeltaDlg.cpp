#include "CDeltaDlg.h"

#include "DialogLayout.h"

CDeltaDlg::CDeltaDlg(CHyxChart* chart)
    : CPointPairDlg(IDD, chart, "ポイントの差.htm", IDC_POINT_A, IDC_POINT_B) {
  OnCommand(IDC_CALC, BN_CLICKED, &CDeltaDlg::OnCalculate);
  SetDefID(IDC_CALC);
}

void CDeltaDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Points Difference");
  layout.BeginColumn();
  layout.BeginForm(2);
  AddPointEdits(layout);
  layout.End();
  layout.Label("ポイント[A]とポイント[B]の差を算出する。");
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CDeltaDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadPoints();
  if (CheckPoints()) EndDialog(IDOK);
}
