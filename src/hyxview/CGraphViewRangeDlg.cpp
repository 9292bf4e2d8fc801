#include "CGraphViewRangeDlg.h"

#include "ChartHelp.h"
#include "DataExchange.h"
#include "DialogLayout.h"

namespace {

const char kDbOrder[] = "最大表示温度には最小表示温度より大きい数値を入力してください。";
const char kXOrder[] = "最大絶対湿度には最小絶対湿度より大きい数値を入力してください。";

// A maximum must stand above its minimum, or the chart has no width to draw in. Each value lies in
// its own range, so the message names the pair rather than a range.
void DDV_AboveMinimum(CDataExchange* pDX, int maxId, double maxValue, double minValue, const char* message) {
  if (!pDX->m_bSaveAndValidate || maxValue > minValue) return;
  pDX->PrepareEditCtrl(maxId);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}

}  // namespace

CGraphViewRangeDlg::CGraphViewRangeDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CGraphViewRangeDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("GraphView Range");
  layout.BeginColumn();
  layout.Label("グラフの表示温度レンジを設定します。");
  layout.BeginForm(3);
  layout.Label("最大表示温度");
  layout.Edit(IDC_MAX_DB, 8);
  layout.Label("（℃）");
  layout.Label("最小表示温度");
  layout.Edit(IDC_MIN_DB, 8);
  layout.Label("（℃）");
  layout.Label("最大絶対湿度");
  layout.Edit(IDC_MAX_X, 8);
  layout.Label("（g/Kg・DA）");
  layout.Label("最小絶対湿度");
  layout.Edit(IDC_MIN_X, 8);
  layout.Label("（g/Kg・DA）");
  layout.End();
  layout.OkCancel("OK", "ｷｬﾝｾﾙ");
  layout.End();
}

void CGraphViewRangeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_MAX_DB, m_dMaxDb);
  DDV_MinMaxDouble(pDX, m_dMaxDb, 0, 60);
  DDX_Text(pDX, IDC_MIN_DB, m_dMinDb);
  DDV_MinMaxDouble(pDX, m_dMinDb, -50, 10);
  DDX_Text(pDX, IDC_MAX_X, m_dMaxX);
  DDV_MinMaxDouble(pDX, m_dMaxX, 0, 60);
  DDX_Text(pDX, IDC_MIN_X, m_dMinX);
  DDV_MinMaxDouble(pDX, m_dMinX, 0, 10);
  DDV_AboveMinimum(pDX, IDC_MAX_DB, m_dMaxDb, m_dMinDb, kDbOrder);
  DDV_AboveMinimum(pDX, IDC_MAX_X, m_dMaxX, m_dMinX, kXOrder);
}

BOOL CGraphViewRangeDlg::OnHelpInfo(HELPINFO* info) { return ShowChartHelp(info, kHelpPage); }
