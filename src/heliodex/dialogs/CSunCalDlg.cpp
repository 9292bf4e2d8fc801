#include "CSunCalDlg.h"

#include "CItems.h"
#include "PlaceList.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "LibraryHelp.h"
#include "PlaceFields.h"
#include "Ports.h"

using heliodex::IDB_REFERENCE_KCAL;
using heliodex::IDB_REFERENCE_SI;

namespace {

const heliodex::ToolTipText kTips[] = {
    {CSunCalDlg::IDC_COUNTRY, "ドロップダウンリストより国名・都市を選定して下さい、緯度・経度は自動的に登録情報が挿入されます。"},
    {CSunCalDlg::IDC_TIMEDIFF, "時差を入力して下さい、日本時間 [JST] が標準です。"},
    {CSunCalDlg::IDC_ALT, "海抜修正が出来ます。"},
    {CSunCalDlg::IDC_COMBO_UNIT, "ドロップダウンボタンで単位を [kcal] か [kw]　に変更出来ます、デフォルトでは [kw]です。"},
    {CSunCalDlg::IDC_ETD, "相当外気温度差（実効温度差）を計算したい時は、チェックして下さい。"},
    {CSunCalDlg::IDC_ROOMTEMP, "設計室内温度を摂氏で入力して下さい。"},
    {CSunCalDlg::IDC_WALLTYPE, "壁の密度を[Ｈ：重量]・[Ｍ：中量]・[Ｌ：軽量]の中から選定して下さい。"},
    {CSunCalDlg::IDC_ABSORP, "壁の日射吸収率を指定してください、値は百分率ではありません。通常は0.7位でしょう。"},
    {CSunCalDlg::IDC_ALPHAO, "外表面熱伝達率を指定してください、左のビットマップに標準値が示されています。"},
    {CSunCalDlg::IDC_PICTURE, "日射吸収率や外表面熱伝達率の参考値です。単位を変更すると、外表面熱伝達率も自動でデフォルト値の変わります。"},
};

const int kWallControls[] = {CSunCalDlg::IDC_ROOMTEMP, CSunCalDlg::IDC_WALLTYPE, CSunCalDlg::IDC_ABSORP,
                             CSunCalDlg::IDC_ALPHAO};
const int kAngleEdits[] = {CSunCalDlg::IDC_IDOD, CSunCalDlg::IDC_IDOF, CSunCalDlg::IDC_KEIDOD,
                           CSunCalDlg::IDC_KEIDOF};

void FillCombo(CComboBox& combo, std::initializer_list<const char*> items) {
  combo.ResetContent();
  for (const char* s : items) combo.AddString(s);
}

}  // namespace

CSunCalDlg::CSunCalDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_nYear(0),
      m_nMonth(0),
      m_nDay(0),
      m_nZone(0),
      m_nUnit(1),
      m_bEtd(0),
      m_strCountry("日本-東京"),
      m_nIdod(35),
      m_nIdof(41),
      m_nKeidod(139),
      m_nKeidof(46),
      m_nAlt(10),
      m_dTimeDiff(0.0),
      m_dRoomTemp(26.0),
      m_strWallType("M"),
      m_bAllMonth(0),
      m_dAbsorp(0.7),
      m_dAlphaO(17.4)
{
  OnCommand(IDC_COUNTRY, CBN_SELENDOK, &CSunCalDlg::OnSelendokCountry);
  OnCommand(IDC_COUNTRY, CBN_EDITUPDATE, &CSunCalDlg::OnEditupdateCountry);
  OnCommand(IDC_COUNTRY, CBN_EDITCHANGE, &CSunCalDlg::OnEditupdateCountry);
  OnCommand(IDC_ALLMONTH, BN_CLICKED, &CSunCalDlg::OnAllmonth);
  OnCommand(IDC_ETD, BN_CLICKED, &CSunCalDlg::OnEtd);
  OnCommand(IDC_COMBO_UNIT, CBN_SELENDOK, &CSunCalDlg::OnSelendokComboUnit);
  OnCommand(IDC_DATETIMEPICKER_SUN, heliodex::DTN_DATETIMECHANGE, &CSunCalDlg::OnDatetimechangeDatetimepickerSun);
}

CSunCalDlg::~CSunCalDlg() = default;

void CSunCalDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Sun");
  layout.BeginColumn();
  layout.BeginGroup("国名/都市");
  layout.BeginRow();
  layout.Combo(IDC_COUNTRY, 20, true);
  layout.End();
  layout.BeginForm(4);
  heliodex::AddPositionEdits(layout, kAngleEdits, 5, true);
  layout.Label("海抜   [ m ]");
  layout.Edit(IDC_ALT, 5);
  layout.Label("時差 [JST]");
  layout.Edit(IDC_TIMEDIFF, 5);
  layout.End();
  layout.End();
  layout.BeginRow();
  layout.Label("計算日");
  heliodex::AddDatePicker(layout, IDC_DATETIMEPICKER_SUN);
  layout.Check(IDC_ALLMONTH, "通年");
  layout.Label("単位切り替え");
  layout.Combo(IDC_COMBO_UNIT, 6);
  layout.End();
  layout.BeginGroup("");
  layout.Check(IDC_ETD, "相当温度差");
  layout.BeginRow();
  layout.BeginForm(2);
  layout.Label("設計室内温度");
  layout.Edit(IDC_ROOMTEMP, 6).EnableWindow(FALSE);
  layout.Label("壁の密度");
  layout.Combo(IDC_WALLTYPE, 3).EnableWindow(FALSE);
  layout.Label("日射吸収率(1.0以下)");
  layout.Edit(IDC_ABSORP, 6).EnableWindow(FALSE);
  layout.Label("外表面熱伝達率");
  layout.Edit(IDC_ALPHAO, 6).EnableWindow(FALSE);
  layout.End();
  layout.Text(IDC_PICTURE, heliodex::ReferencePicture::TextOf(IDB_REFERENCE_SI));
  layout.End();
  layout.End();
  layout.OkCancel();
  layout.End();
}

void CSunCalDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COUNTRY, m_cmbCountry);
  DDX_Control(pDX, IDC_COMBO_UNIT, m_cmbUnit);
  DDX_Control(pDX, IDC_WALLTYPE, m_cmbWallType);
  DDX_Control(pDX, IDC_DATETIMEPICKER_SUN, m_dtpSun);
  DDX_Control(pDX, IDC_PICTURE, m_picture);
  DDX_CBIndex(pDX, IDC_COMBO_UNIT, m_nUnit);
  DDX_Check(pDX, IDC_ETD, m_bEtd);
  DDX_CBString(pDX, IDC_COUNTRY, m_strCountry);
  DDX_Text(pDX, IDC_IDOD, m_nIdod);
  // The place comes read-only from the location file: a west longitude it holds must not leave
  // the dialog refusing OK over a field the user cannot change.
  DDV_MinMaxInt(pDX, m_nIdod, -heliodex::kMaxLatitude, heliodex::kMaxLatitude);
  DDX_Text(pDX, IDC_IDOF, m_nIdof);
  DDV_MinMaxInt(pDX, m_nIdof, 0, heliodex::kMaxMinutes);
  DDX_Text(pDX, IDC_KEIDOD, m_nKeidod);
  DDV_MinMaxInt(pDX, m_nKeidod, -heliodex::kMaxLongitude, heliodex::kMaxLongitude);
  DDX_Text(pDX, IDC_KEIDOF, m_nKeidof);
  DDV_MinMaxInt(pDX, m_nKeidof, 0, heliodex::kMaxMinutes);
  // The altitudes of the main program's period dialog; a place's offset from Japan's time is
  // within a day, as the location editor holds it.
  DDX_Number(pDX, IDC_ALT, m_nAlt, 0, 1000);
  DDX_Number(pDX, IDC_TIMEDIFF, m_dTimeDiff, NumberRange{-24.0, 24.0});
  DDX_Text(pDX, IDC_ROOMTEMP, m_dRoomTemp);
  DDV_MinMaxDouble(pDX, m_dRoomTemp, -30.0, 50.0);
  DDX_CBString(pDX, IDC_WALLTYPE, m_strWallType);
  DDX_Check(pDX, IDC_ALLMONTH, m_bAllMonth);
  DDX_Text(pDX, IDC_ABSORP, m_dAbsorp);
  DDV_MinMaxDouble(pDX, m_dAbsorp, 0.1, 0.95);
  DDX_Text(pDX, IDC_ALPHAO, m_dAlphaO);
  DDV_MinMaxDouble(pDX, m_dAlphaO, 8.0, 35.0);
}

BOOL CSunCalDlg::OnInitDialog() {
  EnsureControls();
  // The fixed lists are there before the first exchange selects in them.
  FillCombo(static_cast<CComboBox&>(*GetDlgItem(IDC_COMBO_UNIT)), {"KCAL", "SI(W)"});
  FillCombo(static_cast<CComboBox&>(*GetDlgItem(IDC_WALLTYPE)), {"M", "H", "L"});
  m_nUnit = 1;
  CDialog::OnInitDialog();
  const LocalTime today = ports::Clock().Now();
  m_dtpSun.SetDate(today.year, today.month, today.day);
  if (!GetCountryNames()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_bAllMonth = 0;
  m_bEtd = 0;
  m_nUnit = 1;
  CheckDlgButton(IDC_ALLMONTH, BST_UNCHECKED);
  CheckDlgButton(IDC_ETD, BST_UNCHECKED);
  m_cmbUnit.SetCurSel(1);
  m_picture.SetBitmap(IDB_REFERENCE_SI);
  AddToolTips();
  return TRUE;
}

BOOL CSunCalDlg::GetCountryNames() {
  if (!heliodex::ListPlaces(m_cmbCountry, m_arrCountryData)) return FALSE;
  // The list shows the place whose position the fields hold: the default place when the file
  // has it, else the file's first place, taken in whole.
  const int index = m_cmbCountry.FindStringExact(-1, m_strCountry);
  m_cmbCountry.SetCurSel(index < 0 ? 0 : index);
  OnSelendokCountry();
  return TRUE;
}

void CSunCalDlg::AddToolTips() {
  heliodex::AddToolTips(m_ToolTip, *this, kTips);
}

void CSunCalDlg::OnSelendokCountry() {
  CItems place;
  if (!heliodex::ReadPickedPlace(m_cmbCountry, m_arrCountryData, place)) return;
  const int index = m_cmbCountry.GetCurSel();
  m_strCountry = place.m_strCountryName;
  heliodex::TakePosition(*this, place);
  m_dTimeDiff = place.m_dTimeDiff;
  m_nZone = place.m_nZone;
  // Only the place's own controls are refreshed, so whatever else was typed (the altitude among
  // it) stays as typed.
  m_cmbCountry.SetCurSel(index);
  CDataExchange dx(this, FALSE);
  DDX_Text(&dx, IDC_IDOD, m_nIdod);
  DDX_Text(&dx, IDC_IDOF, m_nIdof);
  DDX_Text(&dx, IDC_KEIDOD, m_nKeidod);
  DDX_Text(&dx, IDC_KEIDOF, m_nKeidof);
  DDX_Text(&dx, IDC_TIMEDIFF, m_dTimeDiff);
}

void CSunCalDlg::OnEditupdateCountry() {
  for (int id : kAngleEdits) SetDlgItemText(id, "");
}

void CSunCalDlg::OnAllmonth() {
  m_bAllMonth = IsDlgButtonChecked(IDC_ALLMONTH) == BST_CHECKED ? 1 : 0;
  m_dtpSun.EnableWindow(!m_bAllMonth);
}

void CSunCalDlg::OnEtd() {
  m_bEtd = IsDlgButtonChecked(IDC_ETD) == BST_CHECKED ? 1 : 0;
  EnableWallControls(m_bEtd);
}

void CSunCalDlg::EnableWallControls(BOOL enable) {
  for (int id : kWallControls) GetDlgItem(id)->EnableWindow(enable);
}

void CSunCalDlg::OnSelendokComboUnit() {
  if (m_cmbUnit.GetCurSel() == 1) {
    m_nUnit = 1;
    SetDlgItemText(IDC_ALPHAO, "17.4");
    m_picture.SetBitmap(IDB_REFERENCE_SI);
  } else if (m_cmbUnit.GetCurSel() == 0) {
    m_nUnit = 0;
    SetDlgItemText(IDC_ALPHAO, "15");
    m_picture.SetBitmap(IDB_REFERENCE_KCAL);
  }
}

void CSunCalDlg::OnDatetimechangeDatetimepickerSun() { GetDateTime(); }

void CSunCalDlg::GetDateTime() {
  if (!m_dtpSun.GetDate(m_nYear, m_nMonth, m_nDay)) m_nYear = m_nMonth = m_nDay = 0;
}

void CSunCalDlg::OnOK() {
  // A date still being typed (Enter in its text) is judged first.
  if (!m_dtpSun.TakeTypedDate()) return;
  GetDateTime();
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

BOOL CSunCalDlg::PreTranslateMessage(MSG* msg) {
  heliodex::RelayToolTip(m_ToolTip, msg);
  return CDialog::PreTranslateMessage(msg);
}

BOOL CSunCalDlg::OnHelpInfo(HELPINFO* info) { return heliodex::ShowLibraryHelp(nullptr, info).shown; }
