#pragma once
// The program's single document: the project data with the document framework around it. The
// views are the tree view, made first, and the report view, made second.
#include "COrvanetDocData.h"
#include "DocView.h"
#include "RoomLoadMembers.h"

class COrvanetDoc : public CDocument,
                    public COrvanetDocData,
                    public CRoomLoadMembers<COrvanetDoc> {
    DECLARE_DYNCREATE(COrvanetDoc)
public:
    COrvanetDoc();
    ~COrvanetDoc() override;

    void Serialize(CArchive& ar) override;
    void SetTitle(const char* title) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    // Writes through a temporary file, so a failed save leaves the former file whole.
    BOOL OnSaveDocument(const char* path) override;

    CView* GetTreeView() const;
    CView* GetReportView() const;

    void AnnounceLoadedRoom(int index) override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    void RepaintViews() override;
    void SetProjectTitle(const CString& title) override;
};
