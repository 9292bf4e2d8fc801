#pragma once
// What the document's announcements carry besides room copies, and the report flags that its
// operations set together.
#include "CAirconData.h"
#include "CArray.h"
#include "COrvanetDocData.h"

// The room array as the object of an announcement (hints -2 and -3).
class CRoomListHint : public CObject {
public:
    explicit CRoomListHint(CArray<CAirconData, CAirconData>& rooms) : m_pRooms(&rooms) {}
    CArray<CAirconData, CAirconData>* m_pRooms;
};

// The report flags: room sheet (A), air-handling unit (E), total (D), printable (P), simple
// list (S), detail (X).
struct CReportFlags {
    int a = 0, e = 0, d = 0, p = 0, s = 0, x = 0;
};

inline void SetReportFlags(COrvanetDocData& doc, const CReportFlags& f) {
    doc.m_bViewRoomSheet = f.a;
    doc.m_bViewEquip = f.e;
    doc.m_bViewTotal = f.d;
    doc.m_bPrintRoomSheet = f.p;
    doc.m_bViewSimple = f.s;
    doc.m_bDetail = f.x;
}

// What an edit of a room leaves on the screen: the room sheet without results; no page made
// from results that no longer hold.
inline void ShowAsAfterEdit(COrvanetDocData& doc) {
    CReportFlags flags;
    flags.a = 1;
    SetReportFlags(doc, flags);
}
