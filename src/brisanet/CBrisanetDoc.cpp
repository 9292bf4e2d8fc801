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
  const SunCalSettings settings = SettingsOf(dlg);
  CalcAll(settings, m_strDataFolder);
  UpdateAllViews(nullptr);
  ReportMissingMonths(settings);
  return TRUE;
}

// The ETD stops at the first month whose yearly outdoor data could not be read (the user declined
// to look for the file, or it is damaged): the months shown without it are explained.
void CBrisanetDoc::ReportMissingMonths(const SunCalSettings& settings) {
  const int wanted = m_bAllMonth == 1 ? brisanet::kMonths : settings.m_nMonth;
  if (m_bEtd != 1 || m_nEtdLastMonth == wanted) return;
  CString text;
  text.Format("年間温湿度データファイル「%s.kvd」を読めないため、相当温度差を計算できませんでした。",
              platform::ToFileNameText(settings.m_strCountry).GetString());
  if (m_nEtdLastMonth > 0) {
    CString done;
    done.Format("\n（%d 月まで計算しました。）", m_nEtdLastMonth);
    text += done;
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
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

// Save As tells where the file went, as Save does.
void CBrisanetDoc::OnFileSaveAs() {
  CString path;
  if (CBrisaneDataWriteFile().SaveSunFileNew(m_strTitle, this, &path) != 1) return;
  AfxMessageBox("「" + path + "」に保存しました。", MB_OK | MB_ICONINFORMATION);
}
