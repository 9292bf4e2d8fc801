#include "ProjectFile.h"

#include <cmath>
#include <cstdlib>

#include "DecimalNumber.h"

namespace orvanet {

CString GetWallCompU(const CWallCompArray& comps, const CString& code)
{
    for (int i = 0; i < comps.GetSize(); ++i)
        if (comps[i].m_strCode == code) return comps[i].m_strU;
    return CString();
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

// Beyond this no length, area, quantity or load of a room is real; a product of a few of them
// stays far from where a double loses its digits.
constexpr double kLargest = 1.0e7;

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

void CheckRoomValues(const CAirconData& room)
{
    RequireText(room.m_strArea, "room area out of range in project file");
    RequireText(room.m_strHeight, "room height out of range in project file");
    RequireText(room.m_strRoomDb, -99.9, 99.9, "room dry bulb out of range in project file");
    RequireText(room.m_strRoomRh, 0.0, 100.0, "room humidity out of range in project file");
    const CSimpleData& s = room.m_SimpleData;
    for (double v : {s.m_dSkinLoad, s.m_dLightWatt, s.m_dPersonSensible, s.m_dPersonLatent, s.m_dDiversity,
                     s.m_dMachineWatt, s.m_dMachineKw, s.m_dInfiltration, s.m_dExhaust, s.m_dOaPerArea,
                     s.m_dOaTotal, static_cast<double>(s.m_nPersons)})
        RequireNumber(v, -kLargest, kLargest, "simple calculation value out of range in project file");
    const COtherData& o = room.m_OtherData;
    for (double v : {o.m_dLightWatt, o.m_dPersonSensible, o.m_dPersonLatent, o.m_dDiversity, o.m_dMachineWatt,
                     o.m_dMachineKw, o.m_dInfiltration, o.m_dExhaust, o.m_dOaPerPerson, o.m_dOaTotal,
                     static_cast<double>(o.m_nPersons)})
        RequireNumber(v, -kLargest, kLargest, "internal load value out of range in project file");
    for (int h = 0; h < 24; ++h)
        for (int v : {o.m_nLightPattern[h], o.m_nPeoplePattern[h], o.m_nMachinePattern[h]})
            RequireNumber(v, -kLargest, kLargest, "usage pattern out of range in project file");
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
