// The tool commands of the main window: the location, outdoor data, wall component and chart
// dialogs, and the programs started beside this one.
#include "CCountryDlg.h"
#include "CExFileControl.h"
#include "CHyxDlg.h"
#include "COrvanetDoc.h"
#include "CRHFileDlg.h"
#include "CSunFunc.h"
#include "CWallCompDlg.h"
#include "Folders.h"
#include "Ports.h"

namespace {
const char kWeatherProgram[] = "metgather";
const char kSolarProgram[] = "brisanet";
const char kRecordExt[] = "rec";
const char kNoTextEditor[] =
    "テキストエディタを開けません。\nテキスト ファイルを開く既定のアプリケーションが設定されていません。デスクトップの設定で既定のテキストエディタを選んでください。";

// Starts a program of this installation (beside the running one); a failure is not reported.
void StartSibling(const char* name) {
    ports::ProgramStart().Start(platform::JoinPath(platform::ProgramFolder(), name), {});
}
}  // namespace

void COrvanetDoc::OnCountryData() {
    CCountryDlg dlg(nullptr);
    dlg.m_strCountry = m_Location.GetCountryName();
    dlg.m_nIdod = m_Location.GetIdod();
    dlg.m_nIdof = m_Location.GetIdof();
    dlg.m_nKeidod = m_Location.GetKeidod();
    dlg.m_nKeidof = m_Location.GetKeidof();
    dlg.m_dTimeDiff = m_Location.GetTimeDiff();
    dlg.m_dOaDb = m_Location.GetOaDb();
    dlg.m_dOaWb = m_Location.GetOaWb();
    dlg.m_dOaRh = m_Location.GetOaRh();
    dlg.m_nZone = static_cast<UINT>(m_Location.GetZone());
    dlg.DoModal();
}

void COrvanetDoc::OnYearTempFile() {
    CSunFunc sun;
    sun.GetYearTemp();
}

void COrvanetDoc::OnHumidityFile() {
    CRHFileDlg dlg(nullptr);
    dlg.DoModal();
}

void COrvanetDoc::OnWallCompData() {
    CWallCompDlg dlg(nullptr);
    dlg.m_nUnit = m_nUnit;
    dlg.m_strDataFolder = m_strDataFolder;
    if (dlg.DoModal() != IDOK) return;
    m_WallCompArray = dlg.m_WallCompArray;
}

void COrvanetDoc::OnManualChart() {
    CHyxDlg chart(nullptr);
    chart.DoModal();
}

void COrvanetDoc::OnAutoWeatherFile() { StartSibling(kWeatherProgram); }

void COrvanetDoc::OnSolarGain() { StartSibling(kSolarProgram); }

void COrvanetDoc::OnFindRecordFile() {
    CExFileControl files;
    const CString path = files.GetFullPass("", m_strDocFolder, kRecordExt);
    // Without a chosen file the editor opens on an empty text.
    const bool opened = path.IsEmpty() ? ports::TextEditor().OpenEmpty() : ports::TextEditor().Open(path);
    if (!opened) AfxMessageBox(kNoTextEditor, MB_OK | MB_ICONEXCLAMATION);
}
