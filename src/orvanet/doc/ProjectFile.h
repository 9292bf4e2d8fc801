#pragma once
// The project file (".air"): an archive of the project texts, the location and the rooms with
// their wall and window rows. No magic number and no version field. The document's members are
// reached by name, so the same code serves the document and lighter stand-ins.
#include <memory>
#include <unordered_set>
#include <vector>

#include "CAirconData.h"
#include "CArchive.h"
#include "CGlassData.h"
#include "CWallData.h"
#include "CItems.h"
#include "CWallCompData.h"
#include "OtherDlgTables.h"
#include "ProjectTexts.h"

namespace orvanet {

// The U text registered for a wall component code (exact match), or "" when none is.
CString GetWallCompU(const CWallCompArray& comps, const CString& code);
// The component registered for a code (exact match), nullptr when none is.
const CWallCompData* FindWallComp(const CWallCompArray& comps, const CString& code);

// A project as its file holds it, read whole before the document takes it (LoadProject reads
// into one). It starts from the document's location record and report flags, so that what the
// file does not hold is the document's; the components are the document's, only looked up.
struct ProjectRecord {
    explicit ProjectRecord(const CWallCompArray& comps) : m_WallCompArray(comps) {}
    CString m_strProject, m_strAuthor, m_strLocation;
    CItems m_Location;
    CArray<CAirconData, CAirconData> m_RoomArray;
    const CWallCompArray& m_WallCompArray;
    int m_bViewRoomSheet = 0, m_bViewEquip = 0, m_bViewTotal = 0, m_bPrintRoomSheet = 0;
    int m_bViewSimple = 0, m_bDetail = 0, m_bLoaded = 0;
    // Nothing is told while the file is read: the document tells its views once it takes it.
    void AnnounceLoadedRoom(int) {}
    void SetModifiedFlag(BOOL) {}
};

// The codes, each once in the order first met, that walls of rooms name and comps does not hold.
std::vector<CString> UnregisteredCodes(const CArray<CAirconData, CAirconData>& rooms, const CWallCompArray& comps);
// The message naming those codes, said once as a project opens; "" when there are none.
CString UnregisteredCodesMessage(const std::vector<CString>& codes);

void StoreLocation(CArchive& ar, const CItems& location);
void LoadLocation(CArchive& ar, CItems& location);

// The room's activity type recomputed from its stored per-person values at its dry bulb.
void RecomputeActivity(CAirconData& room);

// Objects read from a project file. A file of this program names every object once; a
// reference back to an object read before, or a null object, is refused as a damaged file
// (it would otherwise let a few bytes stand for any number of copies). The objects live until
// the reader ends.
class ProjectObjectReader {
public:
    explicit ProjectObjectReader(CArchive& ar) : m_ar(ar) {}
    template <class T>
    const T& Read(const CRuntimeClass* rc)
    {
        return static_cast<const T&>(ReadNew(rc));
    }
    // A count of records: refused when negative or more than the file could hold.
    int ReadCount();

private:
    const CObject& ReadNew(const CRuntimeClass* rc);
    CArchive& m_ar;
    std::vector<std::unique_ptr<CObject>> m_objects;
    std::unordered_set<const CObject*> m_seen;
};

template <class Doc>
void StoreProject(CArchive& ar, const Doc& doc)
{
    ar << doc.m_strProject << doc.m_strAuthor << CString(doc.m_Location.GetCountryName());
    StoreLocation(ar, doc.m_Location);
    ar << static_cast<int>(doc.m_RoomArray.GetSize());
    for (int i = 0; i < doc.m_RoomArray.GetSize(); ++i) {
        const CAirconData& room = doc.m_RoomArray[i];
        ar << static_cast<const CObject*>(&room);
        ar << static_cast<int>(room.m_WallArray.GetSize());
        for (int w = 0; w < room.m_WallArray.GetSize(); ++w)
            ar << static_cast<const CObject*>(&room.m_WallArray[w]);
        ar << static_cast<int>(room.m_GlassArray.GetSize());
        for (int g = 0; g < room.m_GlassArray.GetSize(); ++g)
            ar << static_cast<const CObject*>(&room.m_GlassArray[g]);
    }
}

// Refuse, as a damaged file, a record holding a number that is no finite number or one no room
// can have (the engine reads the texts with atof: "nan", "inf" and "1e999" are numbers to it).
void CheckLocationValues(const CItems& location);
// A room's own value outside its range does not cost the project: it takes the value of a room
// typed anew, and a line naming the room, the field, the value and the range is added to said.
void ReplaceUnreadableValues(CAirconData& room, std::vector<CString>& said);
// The message that tells the lines of ReplaceUnreadableValues, "" when there are none.
CString ReplacedValuesMessage(const std::vector<CString>& said);
void CheckWallValues(const CWallData& wall);
void CheckGlassValues(const CGlassData& glass);
// Refuses a file with bytes after its last record.
void CheckAtEnd(CArchive& ar);

// Reads into doc, whose rooms were emptied before. A file is a project only when it reads
// exactly to its end with sane counts and values, and no text longer than a user could type
// (projecttext::kMaxBytes); otherwise CArchiveException, as for a truncated file. A room's own
// value outside its range is replaced (returned: a line per value). The project and location
// names stay as written; file names made from them are cleaned where they are made. After each
// room the report flags are those of a loaded room and doc.AnnounceLoadedRoom(index) tells the
// views; rooms read before an error stay (the document reads into a ProjectRecord). A wall whose
// code is registered takes the registered U text; any other keeps its stored one, so that saving
// the project again does not lose it.
template <class Doc>
std::vector<CString> LoadProject(CArchive& ar, Doc& doc)
{
    ar.SetLongestString(projecttext::kMaxBytes);
    std::vector<CString> replaced;
    CString project, name;
    ar >> project >> doc.m_strAuthor >> name;
    doc.m_strProject = project;
    doc.m_Location.SetCountryName(name);
    doc.m_strLocation = name;
    LoadLocation(ar, doc.m_Location);
    CheckLocationValues(doc.m_Location);
    ProjectObjectReader reader(ar);
    const int rooms = reader.ReadCount();
    for (int i = 0; i < rooms; ++i) {
        CAirconData room = reader.Read<CAirconData>(RUNTIME_CLASS(CAirconData));
        ReplaceUnreadableValues(room, replaced);
        RecomputeActivity(room);
        const int walls = reader.ReadCount();
        for (int w = 0; w < walls; ++w) {
            CWallData wall = reader.Read<CWallData>(RUNTIME_CLASS(CWallData));
            CheckWallValues(wall);
            if (const CWallCompData* comp = FindWallComp(doc.m_WallCompArray, wall.m_strType))
                wall.m_strU = comp->m_strU;
            room.m_WallArray.Add(wall);
        }
        const int glasses = reader.ReadCount();
        for (int g = 0; g < glasses; ++g) {
            const CGlassData& glass = reader.Read<CGlassData>(RUNTIME_CLASS(CGlassData));
            CheckGlassValues(glass);
            room.m_GlassArray.Add(glass);
        }
        const int index = doc.m_RoomArray.Add(room);
        doc.m_bViewRoomSheet = 1;
        doc.m_bPrintRoomSheet = 0;
        doc.m_bViewTotal = 0;
        doc.m_bDetail = 0;
        doc.m_bViewEquip = 0;
        doc.m_bViewSimple = 0;
        doc.m_bLoaded = 1;
        doc.AnnounceLoadedRoom(index);
    }
    CheckAtEnd(ar);
    doc.SetModifiedFlag(TRUE);
    return replaced;
}

}  // namespace orvanet
