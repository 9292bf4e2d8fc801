#include "CSelectBlkDlg.h"

#include "AppFolders.h"
#include "CItems.h"
#include "DataFolder.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "Folders.h"
#include "ObservationQuery.h"
#include "Ports.h"

namespace {

const char kNoCountryFile[] = "正しい国情報データファイルが見つかりません！";
const char kNoSpan[] = " 年度が選定されていません！";
// Without a station the pages of another place would be fetched under this place's name.
const char kNoStation[] = "選択された地区のアメダス観測所が登録されていません！";
constexpr int kMaxListed = metgather::kStationCount;
constexpr int kDefaultSpan = 1;  // "3 年間"

}  // namespace

CSelectBlkDlg::CSelectBlkDlg(CWnd* parent)
    : CDialog(IDD, parent), m_nPrecNo(0), m_nBlockNo(0), m_nSpan(0), m_nStationPrec(), m_nStationBlock(),
      m_nIdod(0), m_nIdof(0), m_nKeidod(0), m_nKeidof(0), m_nDay(15) {
  OnCommand(IDC_COUNTRY_COMBO, CBN_SELCHANGE, &CSelectBlkDlg::OnSelchangeCountryCombo);
  OnCommand(IDC_DAY, EN_UPDATE, &CSelectBlkDlg::OnUpdateDay);
  OnCommand(IDOK, BN_CLICKED, &CSelectBlkDlg::OnBnClickedOk);
}

CSelectBlkDlg::~CSelectBlkDlg() = default;

void CSelectBlkDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("地区の選択");
  layout.BeginColumn();
  layout.Label("ドロップダウンリストより「国名、都市・年度」を選択してください。");
  layout.BeginForm(2);
  layout.Label("国名・都市");
  layout.Combo(IDC_COUNTRY_COMBO, 20);
  layout.Label("年度");
  layout.Combo(IDC_SPAN_COMBO, 12);
  layout.Label("毎月の取得日");
  layout.Edit(IDC_DAY, 6);
  layout.End();
  layout.Progress(IDC_PROGRESS, 40);
  layout.OkCancel();
  layout.End();
}

void CSelectBlkDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COUNTRY_COMBO, m_cmbCountry);
  DDX_CBString(pDX, IDC_COUNTRY_COMBO, m_strCountry);
  DDX_Text(pDX, IDC_DAY, m_nDay);
  DDV_MinMaxInt(pDX, m_nDay, 1, 25);
  DDX_Control(pDX, IDC_SPAN_COMBO, m_cmbSpan);
  DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress);
}

BOOL CSelectBlkDlg::OnInitDialog() {
  m_bExchanging = true;
  CDialog::OnInitDialog();
  m_bExchanging = false;
  m_strDataFolder = metgather::DataFolder();
  ListCountries();
  m_cmbSpan.ResetContent();
  for (const char* item : metgather::kSpanItems) m_cmbSpan.AddString(item);
  m_ctrlProgress.SetRange(0, 100);
  m_cmbCountry.SetCurSel(0);
  m_cmbSpan.SetCurSel(kDefaultSpan);
  SetStationData();
  return TRUE;
}

// The location file is read in the data folder only: a file of that name elsewhere is not the
// shared one.
void CSelectBlkDlg::ListCountries() {
  // A data folder that cannot be made or used is named as such, not as a missing location file.
  platform::CreateFolders(m_strDataFolder);
  if (!platform::EnterDataFolder(m_strDataFolder)) return;
  CItems items;
  const int read = items.CountryDataFileRead("countrydata");
  if (read != 1) {
    // An oversized file has been named by the reader.
    if (read == 0) AfxMessageBox(kNoCountryFile);
    return;
  }
  m_arrCountryData.Copy(items.m_arrCountryData);
  m_cmbCountry.ResetContent();
  for (int i = 0; i < m_arrCountryData.GetSize() && i < kMaxListed; ++i) {
    CItems place;
    place.GetCountryData(m_arrCountryData[i]);
    m_cmbCountry.AddString(place.m_strCountryName);
  }
}

void CSelectBlkDlg::InitStationTable() {
  for (int i = 0; i < metgather::kStationCount; ++i) {
    m_strStationName[i] = metgather::kStations[i].name;
    m_nStationPrec[i] = metgather::kStations[i].precNo;
    m_nStationBlock[i] = metgather::kStations[i].blockNo;
  }
}

void CSelectBlkDlg::SetStationData() {
  const int sel = m_cmbCountry.GetCurSel();
  if (sel < 0 || sel >= m_arrCountryData.GetSize()) return;
  CItems place;
  place.GetCountryData(m_arrCountryData[sel]);
  m_strCountryName = place.m_strCountryName;
  m_nIdod = place.m_nIdod;
  m_nIdof = place.m_nIdof;
  m_nKeidod = place.m_nKeidod;
  m_nKeidof = place.m_nKeidof;
  InitStationTable();
  // A place without a station keeps none: never the station of the place chosen before.
  m_nPrecNo = 0;
  m_nBlockNo = 0;
  for (int i = 0; i < metgather::kStationCount; ++i)
    if (m_strStationName[i] == m_strCountryName) {
      m_nPrecNo = m_nStationPrec[i];
      m_nBlockNo = m_nStationBlock[i];
      break;
    }
}

void CSelectBlkDlg::OnSelchangeCountryCombo() { SetStationData(); }

void CSelectBlkDlg::OnUpdateDay() {
  // Loading the controls also changes the day's text; only what the user types is checked.
  if (m_bExchanging) return;
  m_bExchanging = true;
  UpdateData(TRUE);
  m_bExchanging = false;
}

void CSelectBlkDlg::OnBnClickedOk() {
  const int span = m_cmbSpan.GetCurSel();
  if (span < 0) {
    AfxMessageBox(kNoSpan);
    return;
  }
  if (m_nBlockNo == 0) {
    AfxMessageBox(kNoStation);
    return;
  }
  m_nSpan = span;
  CDialog::OnOK();
}
