#pragma once
// Document and view as the class library has them: the document owns the data and its views;
// views learn of changes only through UpdateAllViews(sender, hint, object). Commands are routed
// as there: the frame, then the active view, then the document.
#include <functional>
#include <map>
#include <vector>

#include "CDC.h"
#include "CObject.h"
#include "CWnd.h"

class CView;
class CFrameWnd;
class CArchive;

// What an update handler sets on a menu item or toolbar button before it is shown.
class CCmdUI {
public:
  explicit CCmdUI(UINT id) : m_nID(id) {}
  void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; m_enableSet = true; }
  void SetCheck(int check = 1) { m_checked = check != 0; m_checkSet = true; }
  bool EnableSet() const { return m_enableSet; }
  bool Enabled() const { return m_enabled; }
  bool CheckSet() const { return m_checkSet; }
  bool Checked() const { return m_checked; }
  UINT m_nID;

private:
  bool m_enabled = true, m_enableSet = false, m_checked = false, m_checkSet = false;
};

// Receives menu and toolbar commands, and their update requests, by id.
class CCmdTarget {
public:
  virtual ~CCmdTarget() = default;
  void OnUpdateCommand(UINT id, std::function<void(CCmdUI*)> handler) { m_updates[id] = std::move(handler); }
  // Runs the update handler of id; FALSE when this target has none.
  virtual BOOL OnUpdateCmdUI(CCmdUI* ui);
  void OnCommand(UINT id, std::function<void()> handler) { m_commands[id] = std::move(handler); }
  template <class T>
  void OnCommand(UINT id, void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    OnCommand(id, [self, fn] { (self->*fn)(); });
  }
  // Runs the handler of id; FALSE when this target has none.
  virtual BOOL OnCmdMsg(UINT id);

private:
  std::map<UINT, std::function<void()>> m_commands;
  std::map<UINT, std::function<void(CCmdUI*)>> m_updates;
};

class CDocument : public CObject, public CCmdTarget {
public:
  CDocument() = default;
  ~CDocument() override;

  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& Views() const { return m_views; }
  // Calls OnUpdate of every view but sender.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* object = nullptr);

  void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified; }
  BOOL IsModified() const { return m_modified; }
  virtual void SetTitle(const char* title);
  const CString& GetTitle() const { return m_title; }
  virtual void SetPathName(const char* path, BOOL addToRecentFiles = TRUE);
  const CString& GetPathName() const { return m_path; }
  void SetFrame(CFrameWnd* frame) { m_frame = frame; }

  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  // Reads the file through the archive (ReadDocument); a failure is reported and gives FALSE.
  // A failed open never leaves an emptied document that still names a file: the document is as it
  // was (ReadsWholeFileFirst), or else a new untitled one, which a save asks a name for.
  virtual BOOL OnOpenDocument(const char* path);
  // Writes Serialize through a temporary file, so a failed save leaves the former file whole; a
  // failure is reported and gives FALSE.
  virtual BOOL OnSaveDocument(const char* path);
  // Asks whether to save a modified document: TRUE to go on (saved or not), FALSE to stay.
  virtual BOOL SaveModified();
  // Save (to the known path) and save-as (asking for one).
  BOOL DoFileSave();
  BOOL DoSave(const char* path);
  // The file dialog's filter and extension of the documents ("Name (*.ext)|*.ext||", "ext").
  void SetFileType(const char* filter, const char* ext) { m_filter = filter; m_ext = ext; }

protected:
  // The document no longer belongs to a file: the next save asks for one.
  void ForgetFile();
  // Reads the archive of a file into the document; throws CException when the file holds no
  // document. The class library's way is the default: the contents are deleted and Serialize
  // reads into the document, so a read that fails part-way has lost what the document held.
  virtual void ReadDocument(CArchive& ar);
  // TRUE when ReadDocument reads the whole file into a record of its own before the document
  // takes it, so that a read that fails leaves the document as it was.
  virtual BOOL ReadsWholeFileFirst() const { return FALSE; }

private:
  // The file as it was when last read or written here, to see a change made by another program.
  struct DiskState {
    bool known = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const DiskState& o) const;
  };
  static DiskState DiskStateOf(const CString& path);
  // Asks before a save would overwrite a change made to the file by another program.
  bool MayOverwrite(const CString& path) const;

  std::vector<CView*> m_views;
  BOOL m_modified = FALSE;
  CString m_title, m_path, m_filter, m_ext;
  CString m_diskPath;
  DiskState m_disk;
  CFrameWnd* m_frame = nullptr;
};

struct CPrintInfo {
  UINT m_nCurPage = 1;
  BOOL m_bContinuePrinting = TRUE;
  BOOL m_bPreview = FALSE;
  CRect m_rectDraw;  // the page's drawing area, in logical units once the context is prepared
  void SetMaxPage(UINT n) { m_maxPage = n; }
  UINT GetMaxPage() const { return m_maxPage; }
  void SetMinPage(UINT n) { m_minPage = n; }
  UINT GetMinPage() const { return m_minPage; }

private:
  UINT m_minPage = 1;
  UINT m_maxPage = 0xFFFF;
};

class CView : public CWnd, public CCmdTarget {
public:
  CView() = default;
  ~CView() override;
  CDocument* GetDocument() const { return m_document; }
  void SetDocument(CDocument* doc) { m_document = doc; }

  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* object);
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
  virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
  virtual void OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
  virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
  BOOL DoPreparePrinting(CPrintInfo*) { return TRUE; }

  // The class library's print and print preview commands of the view.
  void OnFilePrint();
  void OnFilePrintPreview();
  // Draws the view as the window does (screen), on any surface.
  void DrawOn(IDrawSurface& surface);
  // Draws one printed page on surface; FALSE when printing stops before it.
  BOOL PrintPage(IDrawSurface& surface, CPrintInfo& info);

  // Scrolling views: the size of the whole drawing in the mapping mode's units.
  void SetScrollSizes(int mapMode, CSize total);
  // Scrolls the window so that logical point p (in the scroll mapping mode) is at its top left.
  void ScrollToPosition(CPoint p);
  int GetScrollMapMode() const { return m_scrollMapMode; }
  CSize GetTotalSize() const { return m_totalSize; }
  // Creates the view's window (a scrolled canvas) as a child of parent.
  virtual wxWindow* CreateWindowIn(wxWindow* parent);

private:
  CDocument* m_document = nullptr;
  int m_scrollMapMode = MM_TEXT;
  CSize m_totalSize;
};

// A view that scrolls; the class library's CScrollView.
class CScrollView : public CView {};

namespace gui {
// The page set-up command: paper, orientation and printer kept for the views' later printing.
void ShowPageSetup(wxWindow* parent);
}  // namespace gui
