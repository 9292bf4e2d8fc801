/*
 * Takes a project's name and author and its location, picked from the location file, and shows
 * that place's design outdoor dry-bulb, wet-bulb and the relative humidity computed from them.
 * OnInitDialog records the start, data and document folders and makes the data folder current. It
 * then reads the location file, opening the location editor first when the read returns 0. The
 * picked record is held in m_Items. OnOK accepts only a project with a name, a location and texts
 * within the length limit. After the editor is used the list is reread, and a place no longer
 * listed is forgotten.
 */
#include "CStartDlg.h"

#include "CCountryDlg.h"
#include "CHyxmathApp.h"
#include "DataExchange.h"
#include "DataFolder.h"
#include "DialogLayout.h"
#include "Folders.h"
#include "Ports.h"
#include "ProjectTexts.h"
#include "UnitConversions.h"

namespace {

const char kLocationFile[] = "countrydata";
// Relative humidity is worked out at standard pressure, not at the location's own.
constexpr double kStandardPressure = units::kStandardPressure;  // hPa
const char kNoProjectName[] = "プロジェクト名を入力してください。";
const char kNoLocation[] = "国名・都市をリストから選んでください。";

// One decimal in a four-wide field, for example 5.0 gives " 5.0" and 33.27 gives "33.3".
CString OneDecimal(double v)
{
    CString s;
    s.Format("%4.1f", v);
    return s;
}

}  // namespace

CStartDlg::CStartDlg(CWnd* parent) : CDialog(IDD, parent)
{
    SetHelpPath("Orvanet.chm::/startdlg.htm");
    OnCommand(IDC_COUNTRY, CBN_SELENDOK, &CStartDlg::OnSelendokCountry);
    OnCommand(IDC_EDIT_COUNTRY, BN_CLICKED, &CStartDlg::OnEditCountry);
}

void CStartDlg::BuildControls(CDialogLayout& layout)
{
    layout.Caption("プロジェクト名・国名・外気条件");
    layout.BeginColumn();
    layout.BeginForm(2);
    layout.Label("プロジェクト名");
    layout.Combo(IDC_PROJECT, 30, true);
    layout.Label("作成者");
    layout.Edit(IDC_AUTHOR, 30);
    layout.Label("国名・都市");
    layout.Combo(IDC_COUNTRY, 20);
    layout.End();
    layout.BeginRow();
    layout.Button(IDC_EDIT_COUNTRY, "編集・追加");
    layout.Stretch();
    layout.End();
    layout.BeginGroup("設計外気条件");
    layout.BeginForm(2);
    layout.Label("乾球温度（℃）");
    layout.Text(IDC_OADB, "", 6);
    layout.Label("湿球温度（℃）");
    layout.Text(IDC_OAWB, "", 6);
    layout.Label("相対湿度（％）");
    layout.Text(IDC_OARH, "", 6);
    layout.End();
    layout.End();
    layout.Text(0, "既存のファイル編集はOKボタンのみ押してください。");
    layout.OkCancel();
    layout.End();
}

void CStartDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AUTHOR, m_strAuthor);
    DDX_Control(pDX, IDC_AUTHOR, m_edAuthor);
    DDX_Text(pDX, IDC_OADB, m_strOaDb);
    DDX_Control(pDX, IDC_OADB, m_stOaDb);
    DDX_Text(pDX, IDC_OAWB, m_strOaWb);
    DDX_Control(pDX, IDC_OAWB, m_stOaWb);
    DDX_Text(pDX, IDC_OARH, m_strOaRh);
    DDX_Control(pDX, IDC_OARH, m_stOaRh);
    DDX_CBString(pDX, IDC_COUNTRY, m_strCountry);
    DDX_Control(pDX, IDC_COUNTRY, m_cmbCountry);
    DDX_CBString(pDX, IDC_PROJECT, m_strProject);
    DDX_Control(pDX, IDC_PROJECT, m_cmbProject);
}

BOOL CStartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The current folder is taken before EnterDataFolder changes it, so m_strStartFolder is the
    // folder the program started in.
    m_strStartFolder = platform::GetCurrentFolder();
    m_strDataFolder = platform::InstallShippedData();
    m_strDocFolder = platform::UserFileFolder(CString());
    CItems items;
    // Without its data folder the program lists no place rather than one from another folder.
    if (!platform::EnterDataFolder(m_strDataFolder)) return TRUE;
    // Only a missing file opens the editor: a damaged or oversized one has been named.
    if (items.CountryDataFileRead(kLocationFile) == 0) {
        CCountryDlg editor;
        editor.DoModal();
        items.CountryDataFileRead(kLocationFile);
    }
    FillCountryCombo(items);
    return TRUE;
}

// Each record is parsed by a temporary CItems just for its name. The entry whose name equals
// m_strCountry is selected, or none (-1) if no name matches. The handlers use the combo index as
// an index into m_arrCountry.
void CStartDlg::FillCountryCombo(const CItems& items)
{
    m_arrCountry.Copy(items.m_arrCountryData);
    m_cmbCountry.ResetContent();
    int selected = -1;
    for (int i = 0; i < m_arrCountry.GetSize(); ++i) {
        CItems place;
        place.GetCountryData(m_arrCountry[i]);
        m_cmbCountry.AddString(place.m_strCountryName);
        if (place.m_strCountryName == m_strCountry) selected = i;
    }
    m_cmbCountry.SetCurSel(selected);
}

// Loads the picked record into m_Items and shows its name, DB and WB, with RH derived from DB and
// WB by cal_DBWB. UpdateData(TRUE) then copies the shown texts into the member strings.
void CStartDlg::OnSelendokCountry()
{
    const int i = m_cmbCountry.GetCurSel();
    if (i < 0 || i >= m_arrCountry.GetSize()) return;
    m_Items.GetCountryData(m_arrCountry[i]);
    m_cmbCountry.SetWindowText(m_Items.GetCountryName());
    m_stOaDb.SetWindowText(OneDecimal(m_Items.GetOaDb()));
    m_stOaWb.SetWindowText(OneDecimal(m_Items.GetOaWb()));
    CHyxmathApp hyx;
    const _HYXMATH state = hyx.cal_DBWB(m_Items.GetOaDb(), m_Items.GetOaWb(), kStandardPressure);
    m_stOaRh.SetWindowText(OneDecimal(state.Rh));
    UpdateData(TRUE);
}

void CStartDlg::OnOK()
{
    // UpdateData first, so the checks below see what is typed.
    if (!UpdateData(TRUE)) return;
    // A project holds no longer text than its file takes back.
    const struct { const CString& text; CWnd* box; const char* what; } typed[] = {
        {m_strProject, &m_cmbProject, "プロジェクト名"}, {m_strAuthor, &m_edAuthor, "作成者"}};
    for (const auto& t : typed)
        if (t.text.GetLength() > projecttext::kMaxBytes) {
            AfxMessageBox(projecttext::TooLongMessage(t.what), MB_ICONEXCLAMATION);
            GotoDlgCtrl(t.box);
            return;
        }
    // The name is trimmed only for the test, which refuses a name of blanks alone; the project
    // keeps the text as typed.
    CString name = m_strProject;
    name.Trim();
    if (name.IsEmpty()) {
        AfxMessageBox(kNoProjectName, MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_cmbProject);
        return;
    }
    // The project's location is the record picked (or kept from the project being edited); a
    // place shown chosen at opening counts as picked.
    const int shown = m_cmbCountry.GetCurSel();
    if (CString(m_Items.GetCountryName()).IsEmpty() && shown >= 0 && shown < m_arrCountry.GetSize())
        m_Items.GetCountryData(m_arrCountry[shown]);
    if (CString(m_Items.GetCountryName()).IsEmpty()) {
        AfxMessageBox(kNoLocation, MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_cmbCountry);
        return;
    }
    EndDialog(IDOK);
}

// wasListed is taken before the editor runs, because FillCountryCombo rebuilds the list and
// reselects only by m_strCountry.
void CStartDlg::OnEditCountry()
{
    const bool wasListed = m_cmbCountry.GetCurSel() >= 0;
    CCountryDlg editor;
    editor.DoModal();
    CItems items;
    items.CountryDataFileRead(kLocationFile);
    FillCountryCombo(items);
    // The place chosen was deleted in the editor: nothing of it is shown or taken any more.
    if (wasListed && m_cmbCountry.GetCurSel() < 0) ForgetPlace();
}

void CStartDlg::ForgetPlace()
{
    // Resetting m_Items empties its name, so OnOK refuses the project until a place is selected
    // again.
    m_Items = CItems();
    m_strCountry.Empty();
    m_strOaDb.Empty();
    m_strOaWb.Empty();
    m_strOaRh.Empty();
    m_stOaDb.SetWindowText("");
    m_stOaWb.SetWindowText("");
    m_stOaRh.SetWindowText("");
}

