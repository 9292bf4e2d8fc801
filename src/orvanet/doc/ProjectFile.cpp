#include "ProjectFile.h"

#include <cstdlib>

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

void RecomputeActivity(CAirconData& room)
{
    COtherData& other = room.m_OtherData;
    other.m_nActivity = COtherDlgTables::FindActivity(other.m_dPersonSensible, other.m_dPersonLatent,
                                                      std::atof(room.m_strRoomDb));
}

int ProjectObjectReader::ReadCount()
{
    int n = 0;
    m_ar >> n;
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
