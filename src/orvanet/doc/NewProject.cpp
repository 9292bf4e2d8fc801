// The new-project flow of the document's data and the data folder of a project opened first: they
// open the set-up dialog and read the component file, so they belong to the window part.
#include <cstdlib>

#include "COrvanetDocData.h"
#include "CStartDlg.h"
#include "ComponentFile.h"
#include "Cp932.h"
#include "DataFolder.h"
#include "DecimalNumber.h"
#include "Folders.h"
#include "Ports.h"

namespace {

const char kNoComponents[] = "コンポネントデータが読めませんでした、プログラムを終了します！";
constexpr size_t kMaxTitleBytes = 259;

}  // namespace

BOOL COrvanetDocData::NewProject()
{
    m_bLoaded = 0;
    CStartDlg setup(nullptr);
    if (setup.DoModal() != IDOK) return FALSE;

    ResetData();
    m_strProject = setup.m_strProject;
    m_strAuthor = setup.m_strAuthor;
    m_Location = setup.m_Items;
    m_Location.SetOaRh(platform::LeadingDecimal(setup.m_strOaRh));
    m_strLocation = setup.m_strCountry;
    m_strDataFolder = setup.m_strDataFolder;
    m_strDocFolder = setup.m_strDocFolder;

    m_bViewRoomSheet = 1;
    m_bPrintRoomSheet = 0;
    m_bViewTotal = 0;
    m_bDetail = 0;
    m_bViewEquip = 0;
    m_bViewSimple = 0;
    RepaintViews();

    if (m_WallCompArray.IsEmpty()) {
        CWallCompArray read;
        const int found = wallcomp::ReadComponentFile(m_strDataFolder, read);
        if (found != 1) {
            // An oversized file has been named by the reader.
            if (found == 0) AfxMessageBox(kNoComponents, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        m_WallCompArray = read;
    }
    SetProjectTitle(CString(cp932::CutBytes(m_strProject.str(), kMaxTitleBytes).c_str()));
    return TRUE;
}

// A project opened before any new one (the program started with it) would otherwise have no data
// folder and no components: its yearly file would be looked for in whatever folder is current
// and its walls computed without their components.
void COrvanetDocData::UseProgramDataFolder()
{
    if (!m_WallCompArray.IsEmpty() || !m_strDataFolder.IsEmpty()) return;
    // As the project set-up does: the data folder with its defaults, and current.
    m_strDataFolder = platform::InstallShippedData();
    if (!platform::EnterDataFolder(m_strDataFolder)) return;
    CWallCompArray read;
    if (wallcomp::ReadComponentFile(m_strDataFolder, read) == 1) m_WallCompArray = read;
}
