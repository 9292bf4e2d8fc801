#pragma once
// The room calculation as the user starts it: the operating dialog, the calculation, the
// report flags and the announcement to the views. The document's own member calls it with its
// tree view, so that only the report view reacts.
#include "COperateDlg.h"
#include "DocHints.h"
#include "RoomLoadCalc.h"

// Runs the operating dialog for room r and, after OK, calculates the room.
template <class Doc, class View>
void CalcRoomLoadCommand(Doc& doc, int r, View* treeView) {
    COperateDlg dlg(nullptr);
    dlg.m_nUnit = doc.m_nUnit;
    if (dlg.DoModal() != IDOK) return;
    CLoadSettings settings;
    settings.period.nStartHour = static_cast<int>(dlg.m_nStartHour);
    settings.period.nEndHour = static_cast<int>(dlg.m_nEndHour);
    settings.period.nStartMonth = static_cast<int>(dlg.m_nStartMonth);
    settings.period.nEndMonth = static_cast<int>(dlg.m_nEndMonth);
    settings.nElevation = dlg.m_nAltitude;
    settings.dAbsorptance = dlg.m_dAbsorp / 100;
    settings.dAlphaO = dlg.m_dAlphaO;
    CAirconData room;
    if (!CRoomLoadCalc<Doc>(doc).RunRoomLoad(r, settings, doc.m_ProgressDlg, false, room)) {
        // The room's former result is gone (the views were repainted as the calculation
        // stopped): no page made from it stays on the screen, as after an edit.
        ShowAsAfterEdit(doc);
        return;
    }
    doc.m_bDetail = dlg.m_nOutput;
    doc.m_bViewRoomSheet = 1;
    doc.m_bPrintRoomSheet = 1;
    doc.m_bViewTotal = 0;
    doc.m_bViewEquip = 0;
    doc.m_bViewSimple = 0;
    doc.UpdateAllViews(treeView, r, &room);
}

// The command as a member of the document: a document class with a progress dialog
// (m_ProgressDlg) and a tree view derives from CRoomLoadCommandMember<itself>.
template <class Doc>
class CRoomLoadCommandMember {
public:
    // The operating dialog, then the room's calculation; the document's tree view names itself
    // as the sender of the announcement (Doc::GetTreeView).
    void CalcRoomLoad(int r) { CalcRoomLoadCommand(static_cast<Doc&>(*this), r, static_cast<Doc&>(*this).GetTreeView()); }

protected:
    ~CRoomLoadCommandMember() = default;
};
