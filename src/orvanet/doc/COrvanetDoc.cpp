#include "COrvanetDoc.h"

#include "Folders.h"
#include "Ports.h"
#include "ProjectFile.h"

IMPLEMENT_DYNCREATE(COrvanetDoc, CObject)

COrvanetDoc::COrvanetDoc() = default;

COrvanetDoc::~COrvanetDoc() = default;

void COrvanetDoc::Serialize(CArchive& ar) { SerializeProject(ar); }

void COrvanetDoc::SetTitle(const char* title) { CDocument::SetTitle(title); }

void COrvanetDoc::SetPathName(const char* path, BOOL addToRecentFiles)
{
    CDocument::SetPathName(path, addToRecentFiles);
    m_strDocFolder = platform::UserFileFolder(GetPathName());
}

void COrvanetDoc::DeleteContents()
{
    ResetData();
    CDocument::DeleteContents();
}

// The new project has no file yet: a save asks for one rather than writing over the project
// opened before it.
BOOL COrvanetDoc::OnNewDocument()
{
    if (!NewProject()) return FALSE;
    ForgetFile();
    return TRUE;
}

// A project just read is what its file holds: the framework's open clears the modified flag
// that reading set, so closing or starting a new project straight after opening does not ask
// to save. (The registered U texts that reading puts in are put in again at every reading.)
// Wall codes the component list lacks are named once the project is open. A room value the file
// held outside its range was replaced: said once the project is open, and the project differs
// from its file. A file that is no project leaves the document as it was.
BOOL COrvanetDoc::OnOpenDocument(const char* path)
{
    UseProgramDataFolder();
    if (!CDocument::OnOpenDocument(path)) return FALSE;
    // Without any component list (no component file) that has been said already.
    if (!m_WallCompArray.IsEmpty() && !m_UnregisteredCodes.empty())
        AfxMessageBox(orvanet::UnregisteredCodesMessage(m_UnregisteredCodes), MB_ICONEXCLAMATION);
    if (m_ReplacedValues.empty()) return TRUE;
    AfxMessageBox(orvanet::ReplacedValuesMessage(m_ReplacedValues), MB_ICONEXCLAMATION);
    SetModifiedFlag(TRUE);
    return TRUE;
}

// The tree starts over and the rooms are announced again from the report view, which keeps the
// page it shows.
void COrvanetDoc::ShowRoomsAgain()
{
    m_bLoaded = 0;
    if (CView* tree = GetTreeView()) tree->OnInitialUpdate();
    for (int i = 0; i < m_RoomArray.GetSize(); ++i) AnnounceLoadedRoom(i);
}

CView* COrvanetDoc::GetTreeView() const { return Views().empty() ? nullptr : Views()[0]; }

CView* COrvanetDoc::GetReportView() const { return Views().size() < 2 ? nullptr : Views()[1]; }

void COrvanetDoc::AnnounceLoadedRoom(int index)
{
    UpdateAllViews(GetReportView(), index, &m_RoomArray[index]);
}

void COrvanetDoc::SetModifiedFlag(BOOL modified) { CDocument::SetModifiedFlag(modified); }

void COrvanetDoc::RepaintViews() { UpdateAllViews(nullptr, 0, nullptr); }

void COrvanetDoc::SetProjectTitle(const CString& title) { SetTitle(title); }
