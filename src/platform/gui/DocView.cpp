/*
 * Implements command routing, the document's open, save and close-prompt flow, and the scrolled
 * canvas through which a view paints. Documents and views point at each other: AddView and
 * RemoveView keep both sides in step, and each destructor unhooks the other side. Saving runs
 * DoFileSave, then DoSave (with a file dialog when there is no path), then MayOverwrite, then
 * OnSaveDocument, and finally records the file's disk state. That recorded state lets a later save
 * notice that another program changed the file. Scroll sizes and positions are given in the view's
 * logical units and converted to screen pixels through a screen DC set to the map mode.
 */
#include "DocView.h"


#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/scrolwin.h>

#include <sys/stat.h>

#include <algorithm>

#include "CArchive.h"
#include "CFile.h"
#include "FileErrorMessage.h"
#include "FileNameText.h"
#include "Folders.h"
#include "FrameWnd.h"
#include "GuiApp.h"
#include "Ports.h"
#include "WxSurface.h"

BOOL CCmdTarget::OnUpdateCmdUI(CCmdUI* ui) {
  auto it = m_updates.find(ui->m_nID);
  if (it == m_updates.end()) return FALSE;
  // The handler is copied before the call, so a handler that changes the map does not destroy the
  // one still running.
  auto handler = it->second;
  handler(ui);
  return TRUE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id) {
  auto it = m_commands.find(id);
  if (it == m_commands.end()) return FALSE;
  auto handler = it->second;
  platform::RunHandler(handler);
  return TRUE;
}

// --- CDocument ---

CDocument::~CDocument() {
  // Views are left without a document, so a view destroyed later does not call RemoveView on a
  // freed document.
  for (CView* v : m_views) v->SetDocument(nullptr);
}

void CDocument::AddView(CView* view) {
  // A view already listed is not added twice, but it is still pointed at this document.
  if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
  view->SetDocument(this);
}

void CDocument::RemoveView(CView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
  // The view's own link is cleared only if it points here, so a view moved to another document
  // keeps that link.
  if (view->GetDocument() == this) view->SetDocument(nullptr);
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* object) {
  const std::vector<CView*> views = m_views;  // a view may change the list
  for (CView* v : views)
    if (v != sender) v->OnUpdate(sender, hint, object);
}

void CDocument::SetTitle(const char* title) {
  m_title = title;
  if (m_frame) m_frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* path, BOOL addToRecentFiles) {
  m_path = path;
  SetTitle(platform::FileNameOf(m_path));
  if (addToRecentFiles && AfxGetApp()) AfxGetApp()->AddToRecentFileList(path);
}

bool CDocument::DiskState::operator==(const DiskState& o) const {
  return known == o.known && device == o.device && inode == o.inode && size == o.size &&
         modifiedSeconds == o.modifiedSeconds && modifiedNanoseconds == o.modifiedNanoseconds;
}

CDocument::DiskState CDocument::DiskStateOf(const CString& path) {
  // When stat fails, the state stays unknown, and MayOverwrite then lets the save go ahead without
  // asking.
  DiskState state;
  struct stat st {};
  if (stat(platform::NativePath(path).c_str(), &st) != 0) return state;
  state.known = true;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.modifiedSeconds = st.st_mtim.tv_sec;
  state.modifiedNanoseconds = st.st_mtim.tv_nsec;
  return state;
}

bool CDocument::MayOverwrite(const CString& path) const {
  // No question is asked for a file other than the one last read or written, or when nothing was
  // recorded for it. For example, a file read at 100 bytes that is now 120 bytes, or has a newer
  // time or another inode, makes the user choose.
  if (path != m_diskPath || !m_disk.known) return true;
  const DiskState now = DiskStateOf(path);
  if (!now.known || now == m_disk) return true;
  return AfxMessageBox("「" + path + "」は、開いた後でほかのプログラムによって変更されています。\n上書きしますか?",
                       MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

BOOL CDocument::OnNewDocument() {
  // The contents go before the path and the flag, so the new document starts empty, untitled and
  // unmodified.
  DeleteContents();
  ForgetFile();
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ForgetFile() {
  m_path.Empty();
  m_diskPath.Empty();
  m_disk = DiskState();
}

BOOL CDocument::OnOpenDocument(const char* path) {
  platform::RemoveLeftoverSaves(platform::FolderOf(path));
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    AfxMessageBox(CString(path) + " を開けません。", MB_ICONEXCLAMATION);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = this;
    ReadDocument(ar);
    ar.Close();
  } catch (const CException&) {
    // A document whose reader takes in the whole file first keeps its contents and path; any other
    // document has been partly overwritten.
    if (!ReadsWholeFileFirst()) {
      // What the document held is lost: it becomes a new untitled one rather than an emptied
      // one that a save would write over the file it came from.
      DeleteContents();
      ForgetFile();
      SetTitle("");
      SetModifiedFlag(FALSE);
    }
    AfxMessageBox(CString(path) + " は正しいファイルではありません。", MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The disk state is recorded only after a successful read, so it describes the file as this
  // document last saw it.
  m_diskPath = path;
  m_disk = DiskStateOf(m_diskPath);
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReadDocument(CArchive& ar) {
  // The old contents are deleted first, so loaded data does not pile onto what was there.
  DeleteContents();
  Serialize(ar);
}

BOOL CDocument::OnSaveDocument(const char* path) {
  try {
    platform::SaveReplacing(path, [this](CFile& file) {
      CArchive ar(&file, CArchive::store);
      ar.m_pDocument = this;
      Serialize(ar);
      ar.Close();
    });
  } catch (const CFileException& e) {
    platform::ReportSaveFailure(e);
    return FALSE;
  } catch (const CException&) {
    AfxMessageBox(CString(path) + " に保存できません。", MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::DoSave(const char* path) {
  // A null path and an empty path both mean the user must pick a file.
  CString target = path ? CString(path) : CString();
  if (target.IsEmpty()) {
    FileDialogRequest request;
    request.open = false;
    request.defExt = m_ext;
    request.filter = m_filter;
    // The title may be a project name with folder separators; it proposes a name only.
    request.initialName = platform::JoinPath(platform::UserFileFolder(m_path), platform::ToFileNameText(m_title));
    request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    const FileDialogResult r = ports::RunFileDialog(request);
    if (r.answer != IDOK) return FALSE;
    target = r.path;
  }
  // This check also covers a path picked in the dialog, in case it is the file this document came
  // from.
  if (!MayOverwrite(target)) return FALSE;
  if (!OnSaveDocument(target)) return FALSE;
  m_diskPath = target;
  // The state is taken after writing, so the next save compares against this program's own write.
  m_disk = DiskStateOf(target);
  SetPathName(target);
  return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_path.IsEmpty() ? nullptr : m_path.GetString()); }

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  const CString name = m_title.IsEmpty() ? CString("無題") : m_title;
  // Cancel returns FALSE and stops the close. Yes returns the save's result, so a cancelled or
  // failed save also stops it. No returns TRUE and drops the changes.
  switch (AfxMessageBox(name + " への変更を保存しますか?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
  }
}

// --- CView ---

namespace {

// The window of a view: a scrolled canvas that paints through the view's OnDraw.
class ViewCanvas : public wxScrolledCanvas {
public:
  ViewCanvas(wxWindow* parent, CView& view) : wxScrolledCanvas(parent, wxID_ANY), m_view(view) {
    SetBackgroundColour(*wxWHITE);
    // The background is left to the paint handler, which clears the area to white itself before
    // drawing.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }

private:
  void Paint() {
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // This shifts the DC by the scroll position, so the view draws in page coordinates.
    DoPrepareDC(dc);
    const wxSize ppi = wxScreenDC().GetPPI();
    const wxSize size = GetVirtualSize();
    CWxSurface surface(dc, CSize(ppi.x, ppi.y), CSize(size.x, size.y));
    // The view draws what the exposed area needs, in the scrolled page's pixels.
    const wxRect exposed = GetUpdateRegion().GetBox();
    // The exposed area is turned into page pixels. For example, with the page scrolled 200 px
    // down, an exposed strip at y 10 that is 50 high becomes a clip box from y 210 to 260.
    const wxPoint origin = CalcUnscrolledPosition(exposed.GetTopLeft());
    surface.SetClipBox(CRect(origin.x, origin.y, origin.x + exposed.width, origin.y + exposed.height));
    m_view.DrawOn(surface);
  }
  CView& m_view;
};

}  // namespace

CView::~CView() {
  if (m_document) m_document->RemoveView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // MM_TEXT is the DC's default and is left alone.
  if (m_scrollMapMode != MM_TEXT) dc->SetMapMode(m_scrollMapMode);
  if (info && info->m_nCurPage > info->GetMaxPage()) info->m_bContinuePrinting = FALSE;
}

void CView::DrawOn(IDrawSurface& surface) {
  CDC dc(surface);
  OnPrepareDC(&dc, nullptr);
  OnDraw(&dc);
}

BOOL CView::PrintPage(IDrawSurface& surface, CPrintInfo& info) {
  CDC dc(surface);
  const CSize size = surface.DeviceSize();
  OnPrepareDC(&dc, &info);
  // Printing ends here when OnPrepareDC has found the page past the last one.
  if (!info.m_bContinuePrinting) return FALSE;
  info.m_rectDraw = CRect(0, 0, size.cx, size.cy);
  // The drawing rectangle is the whole device area, converted to the view's logical units.
  dc.DPtoLP(&info.m_rectDraw);
  OnPrint(&dc, &info);
  return TRUE;
}

namespace {

// value, in logical units of mapMode, in the screen's pixels.
template <class T>
T ScreenPixels(int mapMode, T value) {
  wxScreenDC screen;
  const wxSize ppi = screen.GetPPI();
  // A surface of zero size over the screen serves only for the unit conversion.
  CWxSurface surface(screen, CSize(ppi.x, ppi.y), CSize(0, 0));
  CDC dc(surface);
  dc.SetMapMode(mapMode);
  dc.LPtoDP(&value);
  return value;
}

}  // namespace

void CView::SetScrollSizes(int mapMode, CSize total) {
  m_scrollMapMode = mapMode;
  m_totalSize = total;
  // Without a window yet, only the sizes are kept; CreateWindowIn applies them later.
  auto* canvas = dynamic_cast<wxScrolledCanvas*>(GetWx());
  if (!canvas) return;
  const CSize px = ScreenPixels(mapMode, total);
  // Each scroll unit is 16 pixels, which ScrollToPosition divides by.
  canvas->SetScrollRate(16, 16);
  canvas->SetVirtualSize(px.cx, px.cy);
}

void CView::ScrollToPosition(CPoint p) {
  auto* canvas = dynamic_cast<wxScrolledCanvas*>(GetWx());
  if (!canvas) return;
  p = ScreenPixels(m_scrollMapMode, p);
  int stepX = 1, stepY = 1;
  canvas->GetScrollPixelsPerUnit(&stepX, &stepY);
  // Negative positions clamp to 0, and a zero step is guarded. For example, y = 100 px with a 16
  // px step scrolls 6 units, which is 96 px.
  canvas->Scroll(stepX > 0 ? std::max(0, p.x) / stepX : 0, stepY > 0 ? std::max(0, p.y) / stepY : 0);
}

wxWindow* CView::CreateWindowIn(wxWindow* parent) {
  auto* canvas = new ViewCanvas(parent, *this);
  Attach(canvas);
  // The sizes stored before the canvas existed are applied to it now.
  SetScrollSizes(m_scrollMapMode, m_totalSize);
  return canvas;
}
