#include "CCountryDlg.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "CExFileControl.h"
#include "CItems.h"
#include "Cp932.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "FileErrorMessage.h"
#include "FileNameText.h"
#include "Folders.h"
#include "LibraryHelp.h"
#include "LocationRecord.h"
#include "PlaceFields.h"
#include "Ports.h"
#include "TextLines.h"

namespace {

const char kFileName[] = "countrydata";
const char kFileExt[] = "cty";
const char kHelpTopic[] = "国情報ファイルの作成.htm";
constexpr int kRecordStride = 65;  // 63 bytes and CR LF
constexpr int kNameBytes = 20;

const char kAskNewFile[] = "国データファイルを新規に作成します。";
const char kAskAppend[] = "国データファイルに「%s」を追加します。";
const char kAskReplace[] = "「%s」は既に登録されています。登録済みのデータを置き換えますか？";
const char kNameTaken[] = "「%s」は既に登録されています。別の名前を入力してください。";
const char kNotRecords[] =
    "「%s」は国データファイルの形式（1 件 65 バイト、CR LF 区切り）ではないため、書き込みませんでした。";
const char kChangedOnDisk[] = "「%s」は読み込んだ後に変更されたため、書き込みませんでした。開き直してください。";
const char kNoName[] = "データが入力されていません。";
const heliodex::ToolTipText kTips[] = {
    {CCountryDlg::IDC_ZONE, "国地域のゾーン入力　[ 0, 1, 2 ]"},
    {CCountryDlg::IDC_TIMEDIFF, "標準時設定　「日本標準時を基準とする」"},
};
const int kPositionEdits[] = {CCountryDlg::IDC_IDOD, CCountryDlg::IDC_IDOF, CCountryDlg::IDC_KEIDOD,
                              CCountryDlg::IDC_KEIDOF};
// The name becomes part of the yearly data file's name and a comma would split the record.
const char kBadName[] = "国名に使用できない文字（\\ / : * ? \" < > | ,）が含まれています。";
const char kNotDeleted[] = "国データファイルに書き込めなかったため、データは削除されていません。";

// The widest values each fixed column holds; a wider one would shift every later record.
// A place's offset from Japan's time is within a day; design temperatures are those of places
// people live in (the record's columns would hold -99.9 to 999.9).
constexpr NumberRange kTimeDiffRange = {-24.0, 24.0};
constexpr NumberRange kDesignTempRange = {-50.0, 60.0};
const char kWetAboveDry[] = "設計外気湿球温度は設計外気乾球温度以下の値を入力してください。";
using heliodex::kMaxLatitude;
using heliodex::kMaxLongitude;
using heliodex::kMaxMinutes;

CString RecordOf(const CItems& it)
{
    const CString name(cp932::CutBytes(it.m_strCountryName.str(), kNameBytes).c_str());
    CString rec;
    rec.Format("%-20.20s,%-4d,%-4d,%-4d,%-4d,%-5.1f,%-5.1f,%-5.1f,%-3d,",
               static_cast<const char*>(name), it.m_nIdod, it.m_nIdof, it.m_nKeidod,
               it.m_nKeidof, it.m_dTimeDiff, it.m_dOaDb, it.m_dOaWb, it.m_nZone);
    return rec;
}

CString Formatted(const char* format, const CString& text)
{
    CString out;
    out.Format(format, text.GetString());
    return out;
}

// The bytes of the file at path; a file that is not there is empty.
bool ReadExisting(const CString& path, std::string& bytes)
{
    bytes.clear();
    std::error_code error;
    if (!std::filesystem::exists(platform::NativePath(path), error)) return !error;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    const bool whole = heliodex::ReadLocationBytes(file, bytes);
    file.Close();
    return whole;
}

}  // namespace

CCountryDlg::CCountryDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_nIndex(-1),
      m_nIdod(0),
      m_nIdof(0),
      m_nKeidod(0),
      m_nKeidof(0),
      m_dTimeDiff(0.0),
      m_dOaDb(0.0),
      m_dOaWb(0.0),
      m_dOaRh(0.0),
      m_nZone(0)
{
    OnCommand(IDC_COUNTRY_COMBO, CBN_SELENDOK, &CCountryDlg::OnSelendokCountryCombo);
    OnCommand(IDC_DELETE, BN_CLICKED, &CCountryDlg::OnButtonDelete);
}

CCountryDlg::~CCountryDlg() = default;

void CCountryDlg::BuildControls(CDialogLayout& layout)
{
    layout.Caption("Country Data");
    layout.BeginColumn();
    layout.BeginRow();
    layout.Label("国名・都市");
    layout.Combo(IDC_COUNTRY_COMBO, 20, true);
    layout.Label("登録済みデータ");
    layout.Text(IDC_COUNT, "", 4);
    layout.End();
    layout.BeginForm(4);
    heliodex::AddPositionEdits(layout, kPositionEdits, 6, false);
    layout.End();
    layout.BeginForm(2);
    layout.Label("時差（日本を標準）");
    layout.Edit(IDC_TIMEDIFF, 6);
    layout.Label("設計外気乾球温度（℃）");
    layout.Edit(IDC_OADB, 6);
    layout.Label("設計外気湿球温度（℃）");
    layout.Edit(IDC_OAWB, 6);
    layout.Label("ゾーン");
    layout.Edit(IDC_ZONE, 6);
    layout.End();
    layout.BeginRow();
    layout.Button(IDC_DELETE, "データの削除");
    layout.Stretch();
    layout.End();
    layout.OkCancel();
    layout.End();
}

// The name's column holds 18 bytes: a full-width character takes two, so the message says
// both limits rather than a count of characters that a Japanese name never reaches.
void CCountryDlg::CheckNameLength(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate || m_strCountry.GetLength() <= kNameBytes) {
        DDV_MaxChars(pDX, m_strCountry, kNameBytes);
        return;
    }
    AfxMessageBox("地点名は半角 18 文字（全角 9 文字）以内で入力してください。", MB_ICONEXCLAMATION);
    pDX->Fail();
}

void CCountryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_COUNTRY_COMBO, m_cmbCountry);
    DDX_Control(pDX, IDC_COUNT, m_stCount);
    DDX_CBString(pDX, IDC_COUNTRY_COMBO, m_strCountry);
    CheckNameLength(pDX);
    DDX_Text(pDX, IDC_IDOD, m_nIdod);
    DDV_MinMaxInt(pDX, m_nIdod, -kMaxLatitude, kMaxLatitude);
    DDX_Text(pDX, IDC_IDOF, m_nIdof);
    DDV_MinMaxInt(pDX, m_nIdof, 0, kMaxMinutes);
    DDX_Text(pDX, IDC_KEIDOD, m_nKeidod);
    DDV_MinMaxInt(pDX, m_nKeidod, -kMaxLongitude, kMaxLongitude);
    DDX_Text(pDX, IDC_KEIDOF, m_nKeidof);
    DDV_MinMaxInt(pDX, m_nKeidof, 0, kMaxMinutes);
    DDX_Number(pDX, IDC_TIMEDIFF, m_dTimeDiff, kTimeDiffRange);
    DDX_Number(pDX, IDC_OADB, m_dOaDb, kDesignTempRange);
    DDX_Number(pDX, IDC_OAWB, m_dOaWb, kDesignTempRange);
    // A wet bulb above the dry bulb is no air: the place would give no humidity.
    if (pDX->m_bSaveAndValidate && m_dOaWb > m_dOaDb) {
        AfxMessageBox(kWetAboveDry, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    DDX_Text(pDX, IDC_ZONE, m_nZone);
    DDV_MinMaxUInt(pDX, m_nZone, 0, 10);
    DDV_Required(pDX, IDC_COUNTRY_COMBO, m_strCountry, "地点名", kNoName);
}

BOOL CCountryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nIndex = -1;
    m_btnDelete.EnableWindow(FALSE);
    GetCountryNames();
    heliodex::AddToolTips(m_ToolTip, *this, kTips);
    return TRUE;
}

void CCountryDlg::GetCountryNames()
{
    CItems items;
    if (items.CountryDataFileRead(kFileName) != 1) return;
    m_arrCountryData.Copy(items.m_arrCountryData);
    CString count;
    count.Format("%0d", m_arrCountryData.GetSize());
    m_stCount.SetWindowText(count);
    for (int i = 0; i < m_arrCountryData.GetSize(); ++i) {
        CItems place;
        place.GetCountryData(m_arrCountryData[i]);
        m_cmbCountry.AddString(place.m_strCountryName);
    }
}

BOOL CCountryDlg::PreTranslateMessage(MSG* msg)
{
    heliodex::RelayToolTip(m_ToolTip, msg);
    return CDialog::PreTranslateMessage(msg);
}

BOOL CCountryDlg::OnHelpInfo(HELPINFO* info)
{
    return heliodex::ShowLibraryHelp(kHelpTopic, info).shown;
}

void CCountryDlg::OnSelendokCountryCombo()
{
    CItems place;
    if (!heliodex::ReadPickedPlace(m_cmbCountry, m_arrCountryData, place)) return;
    m_nIndex = m_cmbCountry.GetCurSel();
    m_strCountry = place.m_strCountryName;
    heliodex::TakePosition(*this, place);
    m_dTimeDiff = place.m_dTimeDiff;
    m_dOaDb = place.m_dOaDb;
    m_dOaWb = place.m_dOaWb;
    m_nZone = static_cast<UINT>(place.m_nZone);
    UpdateData(FALSE);
    m_btnDelete.EnableWindow(TRUE);
}

void CCountryDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (!platform::IsFileNameText(m_strCountry) || m_strCountry.Find(',') >= 0) {
        AfxMessageBox(kBadName, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_cmbCountry);
        return;
    }
    int index = m_nIndex;
    const int other = FindOtherPlace(m_strCountry);
    if (other >= 0 && m_nIndex >= 0) {
        AfxMessageBox(Formatted(kNameTaken, m_strCountry), MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_cmbCountry);
        return;
    }
    bool write = true;
    if (other >= 0) {
        // A second record of one name could never be picked apart from the first.
        if (AfxMessageBox(Formatted(kAskReplace, m_strCountry), MB_OKCANCEL) != IDOK) return;
        index = other;
    } else if (m_nIndex == -1) {
        const CString question = m_arrCountryData.GetSize() == 0 ? CString(kAskNewFile)
                                                                 : Formatted(kAskAppend, m_strCountry);
        write = AfxMessageBox(question, MB_OKCANCEL) == IDOK;
    }
    // After a failed write the dialog stays with everything typed, to be saved again or elsewhere.
    if (write && !SetCountryItems(kFileName, index)) return;
    CDialog::OnOK();
}

int CCountryDlg::FindOtherPlace(const CString& name) const
{
    for (int i = 0; i < m_arrCountryData.GetSize(); ++i) {
        if (i == m_nIndex) continue;
        CItems place;
        place.GetCountryData(m_arrCountryData[i]);
        if (place.m_strCountryName == name) return i;
    }
    return -1;
}

// Records are written in place at 65 bytes each, so only a file of whole records can take one;
// a record is changed or removed only in the file whose records the list shows.
CString CCountryDlg::WhyNotWritable(const CFile& file, int index, std::string& bytes) const
{
    const CString fileName = file.GetFileName();
    if (!ReadExisting(file.GetFilePath(), bytes) || !heliodex::IsFixedRecordFile(bytes) ||
        platform::IsOtherEncoding(bytes))
        return Formatted(kNotRecords, fileName);
    // A line left out of the list still holds its 65 bytes: the list's indices are not the file's.
    std::vector<heliodex::RefusedLine> refused;
    const std::vector<CString> records = heliodex::SplitRecords(bytes, &refused);
    if (!refused.empty()) return Formatted(kNotRecords, fileName);
    if (index < 0) return CString();
    bool same = static_cast<int>(records.size()) == m_arrCountryData.GetSize();
    for (int i = 0; same && i < m_arrCountryData.GetSize(); ++i) same = records[i] == m_arrCountryData[i];
    return same ? CString() : Formatted(kChangedOnDisk, fileName);
}

CString CCountryDlg::FormatRecord() const
{
    CItems place;
    place.m_strCountryName = m_strCountry;
    place.m_nIdod = m_nIdod;
    place.m_nIdof = m_nIdof;
    place.m_nKeidod = m_nKeidod;
    place.m_nKeidof = m_nKeidof;
    place.m_dTimeDiff = m_dTimeDiff;
    place.m_dOaDb = m_dOaDb;
    place.m_dOaWb = m_dOaWb;
    place.m_nZone = static_cast<int>(m_nZone);
    return RecordOf(place);
}

bool CCountryDlg::SetCountryItems(const char* name, int index)
{
    if (!UpdateData(TRUE)) return false;
    CExFileControl opener;
    CStdioFile file;
    if (opener.OpenDataFileSave(name, nullptr, kFileExt, file) != 1) return !opener.SaveFailed();
    std::string bytes;
    const CString why = WhyNotWritable(file, index, bytes);
    if (!why.IsEmpty()) {
        file.Abort();
        AfxMessageBox(why, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return platform::WriteAndClose(file, [&] {
        if (index == -1)
            file.SeekToEnd();
        else
            file.Seek(static_cast<long long>(kRecordStride) * index, CFile::begin);
        file.WriteString(FormatRecord() + "\n");
    });
}

// The file loses the bytes of that one record and keeps every other byte, whatever the other
// records hold. The list changes only once the file is written, so list and file never part.
BOOL CCountryDlg::RemoveCountryItems(const char* name, int index)
{
    CExFileControl opener;
    CStdioFile file;
    // The file the list was read from is rewritten without the toolkit's own (English) question
    // to replace it; another existing file is asked about in Japanese.
    if (opener.OpenDataFileUpdate(name, nullptr, kFileExt, file) != 1) return opener.SaveFailed() ? -1 : FALSE;
    std::string bytes;
    const CString why = WhyNotWritable(file, index, bytes);
    if (!why.IsEmpty()) {
        file.Abort();
        AfxMessageBox(why + "\n" + kNotDeleted, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    bytes.erase(static_cast<std::size_t>(kRecordStride) * index, kRecordStride);
    if (!platform::WriteAndClose(file, [&] { file.Write(bytes.data(), static_cast<UINT>(bytes.size())); }))
        return FALSE;
    m_arrCountryData.RemoveAt(index);
    return TRUE;
}

void CCountryDlg::OnButtonDelete()
{
    if (m_nIndex >= 0 && m_nIndex < m_arrCountryData.GetSize()) {
        const BOOL removed = RemoveCountryItems(kFileName, m_nIndex);
        if (removed != TRUE) {
            if (removed == FALSE) AfxMessageBox(kNotDeleted, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_cmbCountry.DeleteString(m_nIndex);
    }
    // The place is gone, so its values are not checked again (a record of another writer may
    // hold values the boxes refuse): the dialog ends as it was.
    EndDialog(IDOK);
}
