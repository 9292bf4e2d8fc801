// The room operations that the tree view calls and the project commands of the main window.
#include <cstdlib>

#include "CGlassDlg.h"
#include "COrvanetDoc.h"
#include "COtherDlg.h"
#include "CRoomDataDlg.h"
#include "CStartDlg.h"
#include "CWallDlg.h"
#include "Cp932.h"
#include "DecimalNumber.h"
#include "DocHints.h"
#include "Ports.h"
#include "RoomListChanges.h"

namespace {

const char kPasteFormat[] = "%s FL %s を %s FL %s に %s のコピーをします。";
const char kAskClear[] = "計算データを初期化しますか？";
const int kMaxTitleBytes = 79;

bool ValidRoom(const COrvanetDoc& doc, int r) { return r >= 0 && r < doc.m_RoomArray.GetSize(); }

// After a room's data changed in its dialog or by a paste: its results no longer hold, only the
// room sheet is shown, and the report view hears of the room.
void AfterRoomEdit(COrvanetDoc& doc, int r) {
    doc.SetModifiedFlag();
    if (r < doc.m_ResultArray.GetSize()) doc.m_ResultArray[r].m_nStatus = 0;
    CReportFlags flags;
    flags.a = 1;
    SetReportFlags(doc, flags);
    CAirconData copy = doc.m_RoomArray[r];
    doc.UpdateAllViews(doc.GetTreeView(), r, &copy);
}

bool AskPaste(const COrvanetDoc& doc, int to, int from, const char* kind) {
    const CAirconData& src = doc.m_RoomArray[from];
    const CAirconData& dst = doc.m_RoomArray[to];
    CString text;
    text.Format(kPasteFormat, src.m_strFloor.GetString(), src.m_strRoom.GetString(), dst.m_strFloor.GetString(),
                dst.m_strRoom.GetString(), kind);
    return AfxMessageBox(text, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

CString DesignText(double value) {
    CString s;
    s.Format("%4.1f", value);
    return s;
}

}  // namespace

int COrvanetDoc::EditWallData(int r) {
    if (!ValidRoom(*this, r)) return 0;
    CAirconData& room = m_RoomArray[r];
    CWallDlg dlg(nullptr);
    dlg.m_arrWallData = room.m_WallArray;
    dlg.m_arrWallComp = m_WallCompArray;
    dlg.m_nUnit = m_nUnit;
    if (dlg.DoModal() != IDOK) return 0;
    room.m_WallArray.RemoveAll();
    if (dlg.m_arrWallData.GetSize() > 0) room.m_WallArray = dlg.m_arrWallData;
    AfterRoomEdit(*this, r);
    return 1;
}

int COrvanetDoc::EditGlassData(int r) {
    if (!ValidRoom(*this, r)) return 0;
    CAirconData& room = m_RoomArray[r];
    CGlassDlg dlg(nullptr);
    dlg.m_arrGlassData = room.m_GlassArray;
    dlg.m_nGlassGrade = room.m_nGlassType;
    if (dlg.DoModal() != IDOK) return 0;
    room.m_GlassArray.RemoveAll();
    if (dlg.m_arrGlassData.GetSize() > 0) {
        room.m_GlassArray = dlg.m_arrGlassData;
        room.m_nGlassType = dlg.m_nGlassGrade;
    }
    AfterRoomEdit(*this, r);
    return 1;
}

int COrvanetDoc::EditOtherData(int r) {
    if (!ValidRoom(*this, r)) return 0;
    CAirconData& room = m_RoomArray[r];
    COtherDlg dlg(nullptr);
    dlg.m_strFloor = room.m_strFloor;
    dlg.m_strRoom = room.m_strRoom;
    dlg.m_dArea = platform::LeadingDecimal(room.m_strArea);
    dlg.m_dHeight = platform::LeadingDecimal(room.m_strHeight);
    dlg.m_dRoomTemp = platform::LeadingDecimal(room.m_strRoomDb);
    dlg.m_dRoomRh = platform::LeadingDecimal(room.m_strRoomRh);
    dlg.m_nUnit = m_nUnit;
    dlg.m_Location = m_Location;
    dlg.m_OtherData = room.m_OtherData;
    if (dlg.DoModal() != IDOK) return 0;
    room.m_OtherData = dlg.m_OtherData;
    AfterRoomEdit(*this, r);
    return 1;
}

int COrvanetDoc::PasteWallData(int to, int from) {
    if (!ValidRoom(*this, to) || !ValidRoom(*this, from) || !AskPaste(*this, to, from, "WallData")) return 0;
    m_RoomArray[to].m_WallArray = m_RoomArray[from].m_WallArray;
    AfterRoomEdit(*this, to);
    return 1;
}

int COrvanetDoc::PasteGlassData(int to, int from) {
    if (!ValidRoom(*this, to) || !ValidRoom(*this, from) || !AskPaste(*this, to, from, "GlassData")) return 0;
    m_RoomArray[to].m_GlassArray = m_RoomArray[from].m_GlassArray;
    AfterRoomEdit(*this, to);
    return 1;
}

int COrvanetDoc::PasteOtherData(int to, int from) {
    if (!ValidRoom(*this, to) || !ValidRoom(*this, from) || !AskPaste(*this, to, from, "OtherData")) return 0;
    m_RoomArray[to].m_OtherData = m_RoomArray[from].m_OtherData;
    AfterRoomEdit(*this, to);
    return 1;
}

int COrvanetDoc::AskClearRoomResult(int r) {
    if (AfxMessageBox(kAskClear, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 0;
    ClearRoomResult(r);
    CReportFlags flags;
    flags.a = 1;
    SetReportFlags(*this, flags);
    UpdateAllViews(GetTreeView(), 0, nullptr);
    return 1;
}

void COrvanetDoc::ClearRoomResult(int r) {
    if (r >= 0 && r < m_ResultArray.GetSize()) m_ResultArray[r] = CResultData();
}

void COrvanetDoc::EditRoomList() {
    CRoomDataDlg dlg(nullptr);
    for (int i = 0; i < m_RoomArray.GetSize(); ++i) dlg.m_arrRoomData.Add(ToRoomData(m_RoomArray[i]));
    dlg.m_nUnit = m_nUnit;
    if (dlg.DoModal() != IDOK) return;
    const int n = dlg.m_arrRoomData.GetSize();
    // A room the list left as it was keeps its result; the others are calculated again.
    m_ResultArray = ResultsAfterRoomList(m_ResultArray, m_RoomArray, dlg.m_arrRoomData);
    m_RoomArray.RemoveAll();
    m_RoomArray.SetSize(n);
    CReportFlags flags;
    flags.a = 1;
    SetReportFlags(*this, flags);
    CAirconData last;
    for (int i = 0; i < n; ++i) {
        m_RoomArray[i] = dlg.m_arrRoomData[i];
        last = m_RoomArray[i];
        UpdateAllViews(GetReportView(), i, &last);
    }
    UpdateAllViews(GetTreeView(), 0, &last);
    if (dlg.m_bSimpleCalc) CalcSimpleList();
    SetModifiedFlag();
}

void COrvanetDoc::OnRoomData() {
    if (CString(m_Location.GetCountryName()).GetLength() > 0) {
        m_TreeArray.RemoveAll();
        EditRoomList();
        return;
    }
    CStartDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    m_strProject = dlg.m_strProject;
    m_strAuthor = dlg.m_strAuthor;
    m_Location = dlg.m_Items;
    m_Location.SetOaRh(platform::LeadingDecimal(dlg.m_strOaRh));
    SetTitle(cp932::CutBytes(m_strProject.str(), kMaxTitleBytes).c_str());
}

void COrvanetDoc::OnProjectInfo() {
    CStartDlg dlg(nullptr);
    dlg.m_strProject = m_strProject;
    dlg.m_strAuthor = m_strAuthor;
    dlg.m_strCountry = m_strLocation;
    dlg.m_Items = m_Location;
    dlg.m_strOaDb = DesignText(m_Location.GetOaDb());
    dlg.m_strOaWb = DesignText(m_Location.GetOaWb());
    dlg.m_strOaRh = DesignText(m_Location.GetOaRh());
    if (dlg.DoModal() != IDOK) return;
    m_ResultArray.RemoveAll();
    m_TreeArray.RemoveAll();
    m_strLocation = dlg.m_strCountry;
    m_strProject = dlg.m_strProject;
    m_strAuthor = dlg.m_strAuthor;
    m_Location = dlg.m_Items;
    m_Location.SetOaRh(platform::LeadingDecimal(dlg.m_strOaRh));
    SetModifiedFlag();
    CReportFlags flags;
    flags.a = 1;
    SetReportFlags(*this, flags);
    CAirconData empty;
    UpdateAllViews(GetTreeView(), 0, &empty);
    for (int i = 0; i < m_RoomArray.GetSize(); ++i) {
        CAirconData copy = m_RoomArray[i];
        UpdateAllViews(GetReportView(), i, &copy);
    }
    // A project without a file is known by its name: the window's title and the name Save As
    // proposes follow it. A saved project keeps its file's name.
    if (GetPathName().IsEmpty()) SetTitle(cp932::CutBytes(m_strProject.str(), kMaxTitleBytes).c_str());
    // The tree's project node takes the new name even when no room is announced.
    UpdateAllViews(nullptr);
}

void COrvanetDoc::OnWinterOn() { m_nWinter = 1; }

void COrvanetDoc::OnWinterOff() { m_nWinter = 0; }
