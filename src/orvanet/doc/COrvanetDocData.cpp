#include "COrvanetDocData.h"

#include <cstdlib>
#include <cstring>

#include "ProjectFile.h"
#include "ReplacingSave.h"

COrvanetDocData::COrvanetDocData() { ResetData(); }

COrvanetDocData::~COrvanetDocData() = default;

void COrvanetDocData::ResetData()
{
    m_strProject.Empty();
    m_strAuthor.Empty();
    m_strRoom.Empty();
    m_strFloor.Empty();
    m_TreeArray.RemoveAll();
    m_RoomArray.RemoveAll();
    m_ResultArray.RemoveAll();
    ClearSunTables();
}

void COrvanetDocData::ClearSunTables()
{
    for (auto* table : {m_dSunTanA, m_dSunTanB, m_dSunGlass, m_dSunDirect, m_dSunDiffuse})
        std::memset(table, 0, sizeof m_dSunTanA);
    std::memset(m_dOaTemp, 0, sizeof m_dOaTemp);
    std::memset(m_nOaRh, 0, sizeof m_nOaRh);
    std::memset(m_bOaRhMissing, 0, sizeof m_bOaRhMissing);
}

CString COrvanetDocData::GetWallCompU(const CString& code) const
{
    return orvanet::GetWallCompU(m_WallCompArray, code);
}

void COrvanetDocData::SerializeProject(CArchive& ar)
{
    if (ar.IsStoring())
        orvanet::StoreProject(ar, *this);
    else
        m_ReplacedValues = orvanet::LoadProject(ar, *this);
}

void COrvanetDocData::SaveProjectFile(const CString& path)
{
    platform::SaveReplacing(path, [this](CFile& file) {
        CArchive ar(&file, CArchive::store);
        SerializeProject(ar);
        ar.Close();
    });
}

void COrvanetDocData::SetUnitMode(int unit)
{
    m_nUnit = unit;
    RepaintViews();
}
