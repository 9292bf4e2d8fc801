#include "CBrisanetDoc.h"

#include <algorithm>

#include "CBrisaneDataWriteFile.h"
#include "CBrisanetView.h"
#include "CCountryDlg.h"
#include "Ports.h"

#if __has_include("CSunCalDlg.h")
#include "CSunCalDlg.h"
#define BRISANET_HAS_SUNCAL 1
#endif
#if __has_include("CYearTempDlg.h")
#include "CYearTempDlg.h"
#define BRISANET_HAS_YEARTEMP 1
#endif

const char* const kDialogMissingMessage = "この機能のダイアログはまだ組み込まれていません。";

CBrisanetDoc::CBrisanetDoc() = default;

CBrisanetDoc::~CBrisanetDoc() {
  for (CBrisanetView* v : m_views) v->m_pDocument = nullptr;
}

void CBrisanetDoc::SetTitle(const char*) {
  if (m_onTitleChanged) m_onTitleChanged(m_strTitle);
}

BOOL CBrisanetDoc::OnNewDocument() { return RunSunCalDlg(); }

BOOL CBrisanetDoc::RunSunCalDlg() {
  m_strDataFolder = GetDataFolder();
#ifdef BRISANET_HAS_SUNCAL
  CSunCalDlg dlg(nullptr);
  if (dlg.DoModal() != IDOK) return FALSE;
  CalcAll(SettingsOf(dlg), m_strDataFolder);
  UpdateAllViews(nullptr, 0);
  return TRUE;
#else
  AfxMessageBox(kDialogMissingMessage, MB_OK);
  return FALSE;
#endif
}

void CBrisanetDoc::OnYearTemp() {
#ifdef BRISANET_HAS_YEARTEMP
  CYearTempDlg dlg(nullptr);
  dlg.DoModal();
#else
  AfxMessageBox(kDialogMissingMessage, MB_OK);
#endif
}

void CBrisanetDoc::OnCountryData() {
  CCountryDlg dlg(nullptr);
  dlg.DoModal();
}

void CBrisanetDoc::OnFileSave() { CBrisaneDataWriteFile().SaveSunFile(m_strTitle, this); }

void CBrisanetDoc::OnFileSaveAs() { CBrisaneDataWriteFile().SaveSunFileNew(m_strTitle, this); }

void CBrisanetDoc::AddView(CBrisanetView* view) {
  if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
  view->m_pDocument = this;
}

void CBrisanetDoc::RemoveView(CBrisanetView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CBrisanetDoc::UpdateAllViews(CBrisanetView* sender, long hint) {
  for (CBrisanetView* v : m_views)
    if (v != sender) v->OnUpdate(sender, hint);
}
