#include "ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCheckData.h"
#include "DecimalNumber.h"
#include "RoomFields.h"

namespace orvanet {

CString GetWallCompU(const CWallCompArray& comps, const CString& code)
{
    const CWallCompData* comp = FindWallComp(comps, code);
    return comp ? comp->m_strU : CString();
}

const CWallCompData* FindWallComp(const CWallCompArray& comps, const CString& code)
{
    for (int i = 0; i < comps.GetSize(); ++i)
        if (comps[i].m_strCode == code) return &comps[i];
    return nullptr;
}

std::vector<CString> UnregisteredCodes(const CArray<CAirconData, CAirconData>& rooms, const CWallCompArray& comps)
{
    std::vector<CString> codes;
    for (int r = 0; r < rooms.GetSize(); ++r)
        for (int w = 0; w < rooms[r].m_WallArray.GetSize(); ++w) {
            const CString& code = rooms[r].m_WallArray[w].m_strType;
            if (!FindWallComp(comps, code) && std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        }
    return codes;
}

CString UnregisteredCodesMessage(const std::vector<CString>& codes)
{
    if (codes.empty()) return CString();
    // A project of many hand-made codes would make a message taller than the screen.
    constexpr size_t kNamed = 20;
    CString names;
    for (size_t i = 0; i < codes.size() && i < kNamed; ++i) {
        if (i > 0) names += "、";
        names += codes[i].IsEmpty() ? CString("（空欄）") : "「" + codes[i] + "」";
    }
    if (codes.size() > kNamed) names.AppendFormat(" ほか %d 種類", static_cast<int>(codes.size() - kNamed));
    CString text;
    text.Format("このプロジェクトの壁タイプ %s は、部材データファイルに登録されていません。\n"
                "これらの壁の U 値はプロジェクトファイルの値のまま残しましたが、登録されるまで負荷計算には入りません"
                "（壁熱貫流率ファイルで登録できます）。",
                names.GetString());
    return text;
}

void StoreLocation(CArchive& ar, const CItems& location)
{
    ar << location.GetIdod() << location.GetIdof() << location.GetKeidod() << location.GetKeidof();
    ar << location.GetTimeDiff() << location.GetAlt();
    ar << location.GetOaDb() << location.GetOaWb() << location.GetOaRh() << location.GetZone();
}

void LoadLocation(CArchive& ar, CItems& location)
{
    int idod, idof, keidod, keidof, alt, zone;
    double timeDiff, db, wb, rh;
    ar >> idod >> idof >> keidod >> keidof >> timeDiff >> alt >> db >> wb >> rh >> zone;
    location.SetIdod(idod);
    location.SetIdof(idof);
    location.SetKeidod(keidod);
    location.SetKeidof(keidof);
    location.SetTimeDiff(timeDiff);
    location.SetAlt(alt);
    location.SetOaDb(db);
    location.SetOaWb(wb);
    location.SetOaRh(rh);
    location.SetZone(zone);
}

namespace {

[[noreturn]] void Damaged(const char* what)
{
    throw CArchiveException(CArchiveException::badSchema, what);
}

using roomfield::kLargest;

void RequireNumber(double v, double lowest, double highest, const char* what)
{
    if (!std::isfinite(v) || v < lowest || v > highest) Damaged(what);
}

// A text as the engine reads it: empty or not a number is 0, which any range allows.
void RequireText(const CString& text, double lowest, double highest, const char* what)
{
    double v = 0;
    if (!platform::ReadLeadingDecimal(text, v)) Damaged(what);
    RequireNumber(v, lowest, highest, what);
}

void RequireText(const CString& text, const char* what) { RequireText(text, -kLargest, kLargest, what); }

}  // namespace

// The location editor's columns bound the stored angles and temperatures.
void CheckLocationValues(const CItems& l)
{
    for (int v : {l.GetIdod(), l.GetIdof(), l.GetKeidod(), l.GetKeidof()})
        RequireNumber(v, -999, 9999, "location angle out of range in project file");
    for (double v : {l.GetTimeDiff(), l.GetOaDb(), l.GetOaWb()})
        RequireNumber(v, -99.9, 999.9, "location value out of range in project file");
    RequireNumber(l.GetOaRh(), 0.0, 100.0, "location humidity out of range in project file");
    RequireNumber(l.GetAlt(), -kLargest, kLargest, "altitude out of range in project file");
    RequireNumber(l.GetZone(), 0, 10, "climate zone out of range in project file");
}

void ReplaceUnreadableValues(CAirconData& room, std::vector<CString>& said)
{
    for (const roomfield::Field& field : roomfield::Fields()) {
        if (!field.stored || roomfield::ReadStored(field, room)) continue;
        const roomfield::Range& r = field.range;
        const CCheckData cd;
        CString name = r.what;
        if (field.index >= 0) name.AppendFormat("（%d 時）", field.index + 1);
        CString who = room.m_strFloor + " " + room.m_strRoom;
        who.Trim();
        CString line;
        const CString unit = *r.unit ? CString(" ") + r.unit : CString();
        line.Format("部屋「%s」の%s %s は %s から %s%s の範囲にないため、%s にしました。", who.GetString(), name.GetString(),
                    roomfield::TextOf(field, room).GetString(), cd.nci(0, r.lo).GetString(),
                    cd.nci(0, r.hi).GetString(), unit.GetString(), field.fresh);
        said.push_back(line);
        roomfield::SetFromText(field, room, field.fresh);
    }
}

CString ReplacedValuesMessage(const std::vector<CString>& said)
{
    if (said.empty()) return CString();
    CString text = "プロジェクトファイルの次の値は部屋が持てない値でした。ほかはファイルのとおりに開きました。";
    for (const CString& line : said) text += "\n" + line;
    return text;
}

void CheckWallValues(const CWallData& wall)
{
    RequireText(wall.m_strArea, "wall area out of range in project file");
    RequireText(wall.m_strU, "wall U out of range in project file");
    RequireText(wall.m_strEtd, "wall temperature difference out of range in project file");
}

void CheckGlassValues(const CGlassData& g)
{
    for (const CString* t : {&g.m_strGf, &g.m_strWidth, &g.m_strHeight, &g.m_strType, &g.m_strD, &g.m_strH1,
                             &g.m_strH2, &g.m_strW1, &g.m_strW2})
        RequireText(*t, "window value out of range in project file");
}

void CheckAtEnd(CArchive& ar)
{
    BYTE more = 0;
    if (ar.Read(&more, 1) != 0) Damaged("bytes after the last room of a project file");
}

void RecomputeActivity(CAirconData& room)
{
    COtherData& other = room.m_OtherData;
    other.m_nActivity = COtherDlgTables::FindActivity(other.m_dPersonSensible, other.m_dPersonLatent,
                                                      platform::LeadingDecimal(room.m_strRoomDb));
}

// Every record takes at least a byte, so a count above the file's length is no count.
int ProjectObjectReader::ReadCount()
{
    int n = 0;
    m_ar >> n;
    const CFile* file = m_ar.GetFile();
    if (n < 0 || (file && n > file->GetLength())) Damaged("record count out of range in project file");
    return n;
}

const CObject& ProjectObjectReader::ReadNew(const CRuntimeClass* rc)
{
    CObject* obj = m_ar.ReadObject(rc);
    if (!obj) throw CArchiveException(CArchiveException::badClass, "null object in project file");
    if (!m_seen.insert(obj).second)
        throw CArchiveException(CArchiveException::badIndex, "object named twice in project file");
    m_objects.emplace_back(obj);
    return *obj;
}

}  // namespace orvanet
