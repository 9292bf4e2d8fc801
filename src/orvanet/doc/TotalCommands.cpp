// The building total (command 32006) and the batch calculation of every room.
#include <cstring>
#include <vector>

#include "BuildingTotal.h"
#include "CAlloadDlg.h"
#include "COrvanetDoc.h"
#include "CTotalDlg.h"
#include "DocHints.h"
#include "Ports.h"
#include "RecordFile.h"
#include "RoomLoadBatch.h"

namespace {
const char kNotCalculated[] = "負荷計算がされていません。  ";
const char kAllExcluded[] = "全てのデータが除外されています。";

// The dialog works on a copy of the results and changes only their status (a room excluded).
void TakeStatuses(CResultArray& results, const CResultArray& edited) {
    for (int i = 0; i < results.GetSize() && i < edited.GetSize(); ++i) results[i].m_nStatus = edited[i].m_nStatus;
}

CLoadSettings BatchSettings(const CListData& row) {
    CLoadSettings s;
    s.period.nStartHour = row.m_nStartHour;
    s.period.nEndHour = row.m_nEndHour;
    s.period.nStartMonth = row.m_nStartMonth;
    s.period.nEndMonth = row.m_nEndMonth;
    s.nElevation = row.m_nAlt;
    s.dAbsorptance = 0.7;
    s.dAlphaO = 15.0;
    return s;
}

// What a batch changes before its rooms are computed, kept so that a batch in which no room
// could be computed leaves the project as it found it.
class BatchSnapshot {
public:
    explicit BatchSnapshot(COrvanetDoc& doc)
        : m_results(doc.m_ResultArray), m_location(doc.m_Location), m_room(doc.m_strRoom), m_floor(doc.m_strFloor),
          m_absorptance(doc.m_dAbsorptance), m_alphaO(doc.m_dAlphaO), m_humidityRead(doc.m_bHumidityRead) {
        for (const Table& t : TablesOf(doc)) {
            const char* bytes = static_cast<const char*>(t.data);
            m_tables.insert(m_tables.end(), bytes, bytes + t.size);
        }
    }
    void Restore(COrvanetDoc& doc) const {
        doc.m_ResultArray = m_results;
        doc.m_Location = m_location;
        doc.m_strRoom = m_room;
        doc.m_strFloor = m_floor;
        doc.m_dAbsorptance = m_absorptance;
        doc.m_dAlphaO = m_alphaO;
        doc.m_bHumidityRead = m_humidityRead;
        size_t at = 0;
        for (const Table& t : TablesOf(doc)) {
            std::memcpy(t.data, m_tables.data() + at, t.size);
            at += t.size;
        }
    }

private:
    struct Table {
        void* data;
        size_t size;
    };
    // The sun and outdoor tables that a room calculation fills.
    static std::vector<Table> TablesOf(COrvanetDoc& d) {
        return {{d.m_dSunTanA, sizeof d.m_dSunTanA},     {d.m_dSunTanB, sizeof d.m_dSunTanB},
                {d.m_dSunGlass, sizeof d.m_dSunGlass},   {d.m_dSunCos, sizeof d.m_dSunCos},
                {d.m_dSunDirect, sizeof d.m_dSunDirect}, {d.m_dSunDiffuse, sizeof d.m_dSunDiffuse},
                {d.m_dOaTemp, sizeof d.m_dOaTemp},       {d.m_nOaRh, sizeof d.m_nOaRh},
                {d.m_bOaRhMissing, sizeof d.m_bOaRhMissing}};
    }

    CResultArray m_results;
    CItems m_location;
    CString m_room, m_floor;
    double m_absorptance, m_alphaO;
    int m_humidityRead;
    std::vector<char> m_tables;
};

// A room whose calculation stopped keeps status 0; its row in the total list still names it.
void NameStoppedRooms(COrvanetDoc& doc) {
    for (int i = 0; i < doc.m_ResultArray.GetSize() && i < doc.m_RoomArray.GetSize(); ++i) {
        CResultData& r = doc.m_ResultArray[i];
        if (r.m_nStatus == 1) continue;
        r.m_strFloor = doc.m_RoomArray[i].m_strFloor;
        r.m_strRoom = doc.m_RoomArray[i].m_strRoom;
    }
}

CLoadPeriod PeriodOf(const CTotalDlg& dlg) {
    CLoadPeriod p;
    p.nStartHour = dlg.m_nStartHour;
    p.nEndHour = dlg.m_nEndHour;
    p.nStartMonth = dlg.m_nStartMonth;
    p.nEndMonth = dlg.m_nEndMonth;
    return p;
}

// Every room announced again, so that the tree rebuilds its nodes with their calculated marks.
void AnnounceRooms(COrvanetDoc& doc) {
    doc.m_TreeArray.RemoveAll();
    for (int i = 0; i < doc.m_RoomArray.GetSize(); ++i) {
        CAirconData copy = doc.m_RoomArray[i];
        doc.UpdateAllViews(doc.GetReportView(), i, &copy);
    }
}

// After a total: the total page is shown and the tree rebuilt.
void AnnounceTotal(COrvanetDoc& doc) {
    CReportFlags flags;
    flags.d = 1;
    flags.x = 1;
    SetReportFlags(doc, flags);
    CAirconData empty;
    doc.UpdateAllViews(doc.GetTreeView(), -1, &empty);
    AnnounceRooms(doc);
}
}  // namespace

double COrvanetDoc::SumBuildingLoad(const CTotalDlg& dlg, int count, int hour, int month) {
    return SumBuildingLoadAt(*this, dlg.m_arrResult, count, hour, month);
}

// The total is complete (its hours and the rooms it includes) before the results file is
// written: a message of that save lets the report pane repaint what it shows.
void COrvanetDoc::CalcTotalLoad(const CTotalDlg& dlg, int count, const CLoadPeriod& period) {
    CalcBuildingTotal(*this, dlg.m_arrResult, count, period);
    m_nTotalStartHour = dlg.m_nStartHour;
    m_nTotalEndHour = dlg.m_nEndHour;
    TakeStatuses(m_ResultArray, dlg.m_arrResult);
    if (dlg.m_bSave == 1) WriteRecordFile(*this, dlg.m_arrResult, m_strProject, period);
}

void COrvanetDoc::OnTotalLoad() {
    const int n = m_ResultArray.GetSize();
    if (n < 1) {
        AfxMessageBox(kNotCalculated, MB_ICONINFORMATION);
        return;
    }
    CTotalDlg dlg(nullptr);
    dlg.m_arrResult = m_ResultArray;
    if (dlg.DoModal() != IDOK) return;
    if (!AnyResultIncluded(dlg.m_arrResult)) {
        AfxMessageBox(kAllExcluded);
        return;
    }
    // Taken only with a new total: the page still showing the former one keeps its heading.
    m_bYearMinimum = dlg.m_bYearMinimum;
    CalcTotalLoad(dlg, n, PeriodOf(dlg));
    AnnounceTotal(*this);
}

// The building total is emptied only when a new one is made (CalcTotalLoad does it): a list
// cancelled after the batch leaves the total that was shown, as a cancelled batch does.
BOOL COrvanetDoc::CalcTotalBatch() {
    const int n = m_ResultArray.GetSize();
    if (n < 1) {
        AfxMessageBox(kNotCalculated, MB_ICONINFORMATION);
        return FALSE;
    }
    CTotalDlg dlg(nullptr);
    dlg.m_arrResult = m_ResultArray;
    if (dlg.DoModal() != IDOK) return FALSE;
    if (!AnyResultIncluded(dlg.m_arrResult)) {
        AfxMessageBox(kNotCalculated, MB_ICONINFORMATION);
        return FALSE;
    }
    m_bYearMinimum = dlg.m_bYearMinimum;
    CalcTotalLoad(dlg, n, PeriodOf(dlg));
    return TRUE;
}

BOOL COrvanetDoc::CalcRoomLoadBatch(int r, const CListData& row) {
    CAirconData room;
    return CRoomLoadCalc<COrvanetDoc>(*this).RunRoomLoad(r, BatchSettings(row), m_ProgressDlg, true, room);
}

void COrvanetDoc::CalcAllRooms() {
    CAlloadDlg dlg(nullptr);
    const int rooms = m_RoomArray.GetSize();
    dlg.m_arrList.SetSize(rooms);
    for (int i = 0; i < rooms; ++i) {
        dlg.m_arrList[i].m_strFloor = m_RoomArray[i].m_strFloor;
        dlg.m_arrList[i].m_strRoom = m_RoomArray[i].m_strRoom;
    }
    // Cancel leaves every result and view as it was: nothing is cleared before OK.
    if (dlg.DoModal() != IDOK) return;
    const BatchSnapshot before(*this);
    std::vector<CBatchRoom> batch;
    for (int i = 0; i < dlg.m_arrList.GetSize() && i < rooms; ++i) batch.push_back({i, BatchSettings(dlg.m_arrList[i])});
    // The rooms are computed in parallel; the progress counts finished rooms and the window
    // keeps being painted meanwhile, from the results published before: the former ones are
    // cleared only when the new ones are handed over.
    m_ProgressDlg.BeginProgress(static_cast<int>(batch.size()));
    m_ProgressDlg.SetProgressTitle("一括負荷計算");
    CRoomsBatch<COrvanetDoc> run(*this, batch);
    run.Compute(true, [this](int finished) {
        m_ProgressDlg.SetProgressPos(finished);
        m_ProgressDlg.KeepAlive();
    });
    if (m_ResultArray.GetSize() < rooms) m_ResultArray.SetSize(rooms);
    for (int i = 0; i < rooms; ++i) ClearRoomResult(i);
    ClearSunTables();
    const int calculated = run.Publish();
    m_ProgressDlg.EndProgress();
    if (calculated == 0 && !batch.empty()) {
        // Every room stopped (no yearly outdoor data): nothing half-made is offered or shown.
        before.Restore(*this);
        RepaintViews();
        return;
    }
    NameStoppedRooms(*this);
    // Without a total the rooms are still calculated: the tree shows which. A total shown
    // before stays (its sums are its own); a unit page made from the rooms' former results does
    // not.
    if (CalcTotalBatch()) {
        AnnounceTotal(*this);
        return;
    }
    if (m_bViewTotal) m_bViewEquip = 0;
    else ShowAsAfterEdit(*this);
    AnnounceRooms(*this);
    RepaintViews();
}
