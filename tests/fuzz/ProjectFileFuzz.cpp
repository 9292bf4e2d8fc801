// libFuzzer harness of the project file reader: any file gives a project or an archive error,
// never a fault; and a file that is no project leaves the open document as it was. The file is
// read as the document opens one, into a document that holds a two-room project already: after
// a failed read the document writes the same bytes as before, with its report flags, its modified
// mark and its views untouched; after a read that succeeds every room was announced once.
#include "CFile.h"
#include "COrvanetDocData.h"
#include "FuzzScratch.h"
#include "ProjectFile.h"

namespace {

struct FuzzDoc : COrvanetDocData {
    void AnnounceLoadedRoom(int) override { ++announced; }
    void SetModifiedFlag(BOOL) override { ++modified; }
    void RepaintViews() override {}
    void SetProjectTitle(const CString&) override {}
    int announced = 0;
    int modified = 0;
};

// The open project: two rooms, one with a wall of a registered code and one of a code the
// component list lacks, and a window.
void FillOpenProject(FuzzDoc& doc)
{
    doc.m_strProject = "本社ビル";
    doc.m_strAuthor = "設計部";
    doc.m_Location.SetCountryName("日本-東京");
    doc.m_strLocation = "日本-東京";
    doc.m_Location.SetIdod(35);
    doc.m_Location.SetOaDb(34.8);
    const char* codes[] = {"W1", "W9"};
    for (int r = 0; r < 2; ++r) {
        CAirconData room;
        room.m_strFloor = r == 0 ? "1" : "2";
        room.m_strRoom = r == 0 ? "事務室" : "会議室";
        room.m_strArea = "100.0";
        CWallData wall;
        wall.m_strOrient = "S";
        wall.m_strType = codes[r];
        wall.m_strArea = "20";
        wall.m_strU = "0.5000";
        wall.m_strEtd = "A";
        room.m_WallArray.Add(wall);
        CGlassData glass;
        glass.m_strOrient = "W";
        glass.m_strWidth = "2";
        room.m_GlassArray.Add(glass);
        doc.m_RoomArray.Add(room);
    }
    doc.m_bViewTotal = 1;
    doc.m_bDetail = 1;
}

// The document as its file would hold it, with the members a file does not hold but a read
// changes.
std::string Snapshot(const FuzzDoc& doc)
{
    const std::string path = fuzz::ScratchFolder() + "/snapshot.air";
    std::string bytes;
    try {
        CFile out;
        if (!out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) return bytes;
        CArchive ar(&out, CArchive::store);
        orvanet::StoreProject(ar, doc);
        ar.Close();
        out.Close();
        CFile in;
        if (!in.Open(path.c_str(), CFile::modeRead)) return bytes;
        bytes.resize(static_cast<size_t>(in.GetLength()));
        bytes.resize(in.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    } catch (const CException&) {
        return std::string();
    }
    for (int flag : {doc.m_bViewRoomSheet, doc.m_bViewEquip, doc.m_bViewTotal, doc.m_bPrintRoomSheet,
                     doc.m_bViewSimple, doc.m_bDetail, doc.m_bLoaded, doc.m_TreeArray.GetSize()})
        bytes += "|" + std::to_string(flag);
    return bytes + "|" + doc.m_strLocation.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratch("fuzz.air", data, size);
    if (path.empty()) return 0;
    FuzzDoc doc;
    if (size % 2) {
        CWallCompData comp;
        comp.m_strCode = "W1";
        comp.m_strU = "0.5000";
        doc.m_WallCompArray.Add(comp);
    }
    FillOpenProject(doc);
    const std::string before = Snapshot(doc);
    if (before.empty()) return 0;
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return 0;
    try {
        CArchive ar(&file, CArchive::load);
        doc.SerializeProject(ar);
    } catch (const CException&) {
        fuzz::Require(Snapshot(doc) == before, "a failed read changed the open project");
        fuzz::Require(doc.announced == 0 && doc.modified == 0, "a failed read told the views or the modified mark");
        return 0;
    }
    fuzz::Require(doc.announced == doc.m_RoomArray.GetSize(), "a room read but not announced, or twice");
    fuzz::Require(doc.modified == 1, "a project read without its modified mark");
    // A wall keeps its U text unless its code is registered.
    for (int r = 0; r < doc.m_RoomArray.GetSize(); ++r)
        for (int w = 0; w < doc.m_RoomArray[r].m_WallArray.GetSize(); ++w) {
            const CWallData& wall = doc.m_RoomArray[r].m_WallArray[w];
            if (wall.m_strType == "W1" && size % 2) fuzz::Require(wall.m_strU == "0.5000", "a registered U not taken");
            fuzz::Require(wall.m_strU.GetLength() <= projecttext::kMaxBytes, "a text longer than a user types");
        }
    return 0;
}
