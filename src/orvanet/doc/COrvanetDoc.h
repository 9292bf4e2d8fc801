#pragma once
// The program's single document: the project data with the document framework around it. The
// views are the tree view, made first, and the report view, made second.
#include "COrvanetDocData.h"
#include "CProgressDlg.h"
#include "DocView.h"
#include "RoomLoadCommand.h"
#include "RoomLoadMembers.h"

class CAlloadDlg;
class CHyxDlg;
class CListData;
class CTotalDlg;
struct _HYXMATH;

class COrvanetDoc : public CDocument,
                    public COrvanetDocData,
                    public CRoomLoadMembers<COrvanetDoc>,
                    public CRoomLoadCommandMember<COrvanetDoc> {
    DECLARE_DYNCREATE(COrvanetDoc)
public:
    COrvanetDoc();
    ~COrvanetDoc() override;

    void Serialize(CArchive& ar) override;
    void SetTitle(const char* title) override;
    // The project's own files (results) are proposed beside its file.
    void SetPathName(const char* path, BOOL addToRecentFiles = TRUE) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    // Shows the rooms the document holds in the tree again (after an open that failed).
    void ShowRoomsAgain();

    CView* GetTreeView() const;

    // The progress of the load calculations: made on first use, hidden between calculations.
    CProgressDlg m_ProgressDlg;
    CView* GetReportView() const;

    void AnnounceLoadedRoom(int index) override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    void RepaintViews() override;
    void SetProjectTitle(const CString& title) override;

    // --- commands of the main window and the room operations of the tree ---
    // Each room operation returns 1 when it changed the document, 0 after Cancel.
    int EditWallData(int r);
    int EditGlassData(int r);
    int EditOtherData(int r);
    int PasteWallData(int to, int from);
    int PasteGlassData(int to, int from);
    int PasteOtherData(int to, int from);
    int AskClearRoomResult(int r);
    void ClearRoomResult(int r);
    void EditRoomList();
    void CalcSimpleList();
    void OnRoomData();
    void OnProjectInfo();
    void OnCountryData();
    void OnYearTempFile();
    void OnHumidityFile();
    void OnAutoWeatherFile();
    void OnSolarGain();
    void OnWallCompData();
    void OnManualChart();
    void OnFindRecordFile();
    void OnWinterOn();
    void OnWinterOff();
    // Building total and batch calculation.
    void OnTotalLoad();
    void CalcAllRooms();
    BOOL CalcRoomLoadBatch(int r, const CListData& row);
    BOOL CalcTotalBatch();
    void CalcTotalLoad(const CTotalDlg& dlg, int count, const CLoadPeriod& period);
    double SumBuildingLoad(const CTotalDlg& dlg, int count, int hour, int month);
    // Air-handling-unit selection.
    void OnEquipSelect();
    int FillChartInput(CHyxDlg& chart, int r);
    _HYXMATH SetInletAirState(const CString& room, CHyxDlg& chart, const CAirconData& copy, int r,
                              int peakHour, int peakMonth, int minHour, int minMonth);
    int CheckFlowHeatRatio() const;
    int CheckAirVolume() const;
protected:
    // A project is read whole before the document takes it.
    void ReadDocument(CArchive& ar) override { ReadProject(ar); }
    BOOL ReadsWholeFileFirst() const override { return TRUE; }
};
