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
        ReadProject(ar);
}

void COrvanetDocData::ReadProject(CArchive& ar)
{
    orvanet::ProjectRecord read(m_WallCompArray);
    read.m_Location = m_Location;
    read.m_bViewRoomSheet = m_bViewRoomSheet;
    read.m_bViewEquip = m_bViewEquip;
    read.m_bViewTotal = m_bViewTotal;
    read.m_bPrintRoomSheet = m_bPrintRoomSheet;
    read.m_bViewSimple = m_bViewSimple;
    read.m_bDetail = m_bDetail;
    read.m_bLoaded = m_bLoaded;
    std::vector<CString> replaced = orvanet::LoadProject(ar, read);

    // The whole file was read: from here on nothing fails.
    ResetData();
    m_strProject = read.m_strProject;
    m_strAuthor = read.m_strAuthor;
    m_strLocation = read.m_strLocation;
    m_Location = read.m_Location;
    m_RoomArray = read.m_RoomArray;
    m_bViewRoomSheet = read.m_bViewRoomSheet;
    m_bViewEquip = read.m_bViewEquip;
    m_bViewTotal = read.m_bViewTotal;
    m_bPrintRoomSheet = read.m_bPrintRoomSheet;
    m_bViewSimple = read.m_bViewSimple;
    m_bDetail = read.m_bDetail;
    m_bLoaded = read.m_bLoaded;
    m_ReplacedValues = std::move(replaced);
    m_UnregisteredCodes = orvanet::UnregisteredCodes(m_RoomArray, m_WallCompArray);
    for (int i = 0; i < m_RoomArray.GetSize(); ++i) AnnounceLoadedRoom(i);
    SetModifiedFlag(TRUE);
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
