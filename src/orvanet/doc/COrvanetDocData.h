#pragma once
// The project document's data and what it does without the document framework: reset, the
// project file, the new-project flow and the unit selection. The document class adds the
// framework (views, title, modified flag) through the hooks at the end.
#include "CAirconData.h"
#include "CArchive.h"
#include "AutoCalRecords.h"
#include "CArray.h"
#include "CItems.h"
#include "CResultData.h"
#include "CTreeData.h"
#include "CWallCompData.h"

#include <vector>

class COrvanetDocData {
public:
    COrvanetDocData();
    virtual ~COrvanetDocData();
    COrvanetDocData(const COrvanetDocData&) = delete;
    COrvanetDocData& operator=(const COrvanetDocData&) = delete;

    // Empties the texts of the project and the room, the rooms, results and tree nodes, and the
    // sun and outdoor tables; keeps location, folders, components, flags and totals.
    void ResetData();
    // Every sun and outdoor table but the cosine table to 0.
    void ClearSunTables();
    // The U text registered for a component code, "" when none is.
    CString GetWallCompU(const CString& code) const;
    // Stores or loads the project file (loading through ReadProject).
    void SerializeProject(CArchive& ar);
    // Reads a project file whole into a record of its own and only then takes it, announcing
    // every room to the views: a file that is no project throws and leaves the document as it
    // was. Taken, m_ReplacedValues holds a line for each value of a room the file held outside
    // its range and replaced, and m_UnregisteredCodes the wall codes the component list lacks.
    void ReadProject(CArchive& ar);
    std::vector<CString> m_ReplacedValues;
    std::vector<CString> m_UnregisteredCodes;
    // Writes the project file through a temporary file beside it; throws on failure, leaving a
    // former file whole.
    void SaveProjectFile(const CString& path);
    // The new-project flow: set-up dialog, component file, title. FALSE refuses the project.
    BOOL NewProject();
    // Before a project is read: the program's data folder and its components, as a new project
    // takes them, when the document has neither yet.
    void UseProgramDataFolder();
    // (Both in NewProject.cpp, of the window part.)
    void SetUnitMode(int unit);

    // Hooks of the framework.
    virtual void AnnounceLoadedRoom(int index) = 0;  // to every view, sent from the report view
    virtual void SetModifiedFlag(BOOL modified = TRUE) = 0;
    virtual void RepaintViews() = 0;                 // no sender, hint 0, no object
    virtual void SetProjectTitle(const CString& title) = 0;

    // Report flags.
    int m_bViewRoomSheet = 0;
    int m_bViewEquip = 0;
    int m_bViewTotal = 0;
    int m_bPrintRoomSheet = 0;
    int m_bViewSimple = 0;
    int m_bLoaded = 0;
    int m_bDetail = 0;
    int m_bYearMinimum = 0;
    int m_nWinter = 1;
    int m_bWallTypesFound = 1;
    int m_nShadeMode = 0;
    int m_nUnit = 1;  // 0 kcal, 1 SI
    CItems m_Location;
    int m_bHumidityRead = 0;
    CString m_strLocation;
    CString m_strProject;
    CString m_strAuthor;
    CString m_strRoom;
    CString m_strFloor;
    CString m_strDataFolder;
    CString m_strDocFolder;
    double m_dAbsorptance = 0.0;
    double m_dAlphaO = 0.0;
    double m_dGlassU = 0.0;
    double m_dEquipOaDb = 0.0;
    double m_dEquipOaWb = 0.0;
    // [orientation][hour - 1][month - 1]
    double m_dSunTanA[9][24][12] = {};
    double m_dSunTanB[9][24][12] = {};
    double m_dSunGlass[9][24][12] = {};
    double m_dSunCos[9][24][12] = {};
    int m_nTotalPeakMonth = 0;
    int m_nTotalPeakHour = 0;
    int m_nTotalMinMonth = 0;
    int m_nTotalMinHour = 0;
    int m_nTotalStartHour = 0;
    int m_nTotalEndHour = 0;
    double m_dTotalSkin[24][12] = {};
    double m_dTotalLight[24] = {};
    double m_dTotalPeopleSensible[24] = {};
    double m_dTotalPeopleLatent[24] = {};
    double m_dTotalMachine[24] = {};
    double m_dTotalInfilt[24][12] = {};
    double m_dTotalOa[24][12] = {};
    double m_dOaTemp[24][12] = {};
    int m_nOaRh[24][12] = {};
    // Per month: 1 when its humidities could not be read and the design humidity stood in.
    int m_bOaRhMissing[12] = {};
    CAutoCal_Ret m_EquipResult;  // the last air-handling-unit result
    CArray<CResultData, CResultData> m_ResultArray;
    CWallCompArray m_WallCompArray;
    CArray<CTreeData, CTreeData> m_TreeArray;
    CArray<CAirconData, CAirconData> m_RoomArray;
    CArray<double, double> m_SimpleSkin;
    CArray<double, double> m_SimpleSensible;
    CArray<double, double> m_SimpleLatent;
    CArray<double, double> m_SimpleOa;
    double m_dSunDirect[9][24][12] = {};
    double m_dSunDiffuse[9][24][12] = {};
};
