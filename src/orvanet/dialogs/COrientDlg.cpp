#include "COrientDlg.h"

#include <wx/dialog.h>
#include <wx/utils.h>

#include "DataExchange.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"

namespace {
// The picker's own order, which is not the calculation's.
const char* const kCodes[] = {"E", "SE", "S", "SW", "W", "NW", "N", "NE", "H"};
}  // namespace

COrientDlg::COrientDlg(CWnd* parent) : CDialog(IDD, parent) {
  SetHelpPath("Orvanet.chm::/orient.htm");
  RegisterInputDlgStrings();
  OnCommand(IDC_ORIENT_LIST, LBN_DBLCLK, &COrientDlg::OnDblclkList);
}

void COrientDlg::BuildControls(CDialogLayout& l) {
  l.BeginColumn();
  l.List(IDC_ORIENT_LIST, 6, 9);
  l.Button(IDOK, "OK");
  l.End();
}

void COrientDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ORIENT_LIST, m_List);
}

BOOL COrientDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.ResetContent();
  for (const char* code : kCodes) m_List.AddString(code);
  if (wxDialog* w = GetWxDialog()) w->Move(wxGetMousePosition());
  // The window system selects a list's first entry when the list takes the focus: the focus
  // starts on OK, so that nothing is chosen before the user chooses.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
  return TRUE;
}

void COrientDlg::OnDblclkList() { OnOK(); }

void COrientDlg::OnOK() {
  const int sel = m_List.GetCurSel();
  if (sel < 0) {
    AfxMessageBox(IDS_DLG_CHOOSE_ORIENT, MB_ICONEXCLAMATION);
    return;
  }
  m_List.GetText(sel, m_strOrient);
  EndDialog(IDOK);
}
