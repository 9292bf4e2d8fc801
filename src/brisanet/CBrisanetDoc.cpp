#include "CBrisanetDoc.h"

#include "BrisanetCommands.h"
#include "CBrisaneDataWriteFile.h"
#include "CCountryDlg.h"
#include "CSunCalDlg.h"
#include "CYearTempDlg.h"
#include "DataFolder.h"
#include "FileNameText.h"
#include "Folders.h"
#include "Ports.h"

CBrisanetDoc::CBrisanetDoc() {
  using namespace brisanet;
  OnCommand(ID_FILE_SAVE, &CBrisanetDoc::OnFileSave);
  OnCommand(ID_FILE_SAVE_AS, &CBrisanetDoc::OnFileSaveAs);
  OnCommand(ID_SUN_DATA, &CBrisanetDoc::OnSunData);
  OnCommand(ID_YEAR_TEMP, &CBrisanetDoc::OnYearTemp);
  OnCommand(ID_COUNTRY_DATA, &CBrisanetDoc::OnCountryData);
}

void CBrisanetDoc::SetTitle(const char*) { CDocument::SetTitle(m_strTitle); }

BOOL CBrisanetDoc::OnNewDocument() { return RunSunCalDlg(); }

void CBrisanetDoc::EnterDataFolder() {
  m_strDataFolder = GetDataFolder();
  platform::InstallShippedData(m_strDataFolder, platform::ShippedDataFolder());
  platform::EnterDataFolder(m_strDataFolder);
}

BOOL CBrisanetDoc::RunSunCalDlg() {
  EnterDataFolder();
  CSunCalDlg dlg(nullptr);
  if (dlg.DoModal() != IDOK) return FALSE;
  CalcAll(SettingsOf(dlg), m_strDataFolder);
  UpdateAllViews(nullptr);
  return TRUE;
}

void CBrisanetDoc::OnYearTemp() {
  EnterDataFolder();
  CYearTempDlg dlg(nullptr);
  dlg.DoModal();
}

void CBrisanetDoc::OnCountryData() {
  EnterDataFolder();
  CCountryDlg dlg(nullptr);
  dlg.DoModal();
}

// Save writes into the documents folder without a dialog: the user is told where the file went.
void CBrisanetDoc::OnFileSave() {
  if (CBrisaneDataWriteFile().SaveSunFile(m_strTitle, this) != 1) return;
  const CString path = platform::JoinPath(CBrisaneDataWriteFile().GetDocumentsFolder(), platform::ToFileNameText(m_strTitle) + ".sun");
  AfxMessageBox("「" + path + "」に保存しました。", MB_OK | MB_ICONINFORMATION);
}

void CBrisanetDoc::OnFileSaveAs() { CBrisaneDataWriteFile().SaveSunFileNew(m_strTitle, this); }
