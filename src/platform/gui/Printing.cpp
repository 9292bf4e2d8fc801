// Printing and print preview of a view, over the same drawing code as the screen.
#include <gtk/gtk.h>
#include <wx/dcscreen.h>
#include <wx/log.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/weakref.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <unistd.h>

#include <cmath>

#include "DocView.h"
#include "FileNameText.h"
#include "FrameShow.h"
#include "Ports.h"
#include "Folders.h"
#include "WxSurface.h"
#include "WxText.h"

namespace {

class ViewPrintout : public wxPrintout {
public:
  ViewPrintout(CView& view, bool preview) : wxPrintout(wxT("print")), m_view(view) { m_info.m_bPreview = preview; }

  void OnPreparePrinting() override {
    m_view.OnPreparePrinting(&m_info);
    // A first page drawn without output tells how many pages there are when the view sets
    // the count while printing.
    CRecordingSurface trial(PrinterPpi(), PageSize(), true);
    CPrintInfo info = m_info;
    info.m_nCurPage = 1;
    CDC dc(trial);
    m_view.OnBeginPrinting(&dc, &info);
    const bool firstPrinted = m_view.PrintPage(trial, info) != FALSE;
    // A view with nothing to print, or one that never tells its length, gives one page as the
    // class library does: never a count of none, which the printer refuses, nor the 65535
    // pages of the unset count.
    const UINT pages = info.GetMaxPage();
    m_info.SetMaxPage(!firstPrinted || pages == 0 || pages == kUnknownLength ? 1 : pages);
  }

  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
    *minPage = static_cast<int>(m_info.GetMinPage());
    *maxPage = static_cast<int>(m_info.GetMaxPage());
    *from = *minPage;
    *to = *maxPage;
  }

  bool HasPage(int page) override { return page >= 1 && static_cast<UINT>(page) <= m_info.GetMaxPage(); }

  void OnBeginPrinting() override {
    CRecordingSurface none(PrinterPpi(), PageSize(), true);
    CDC dc(none);
    m_view.OnBeginPrinting(&dc, &m_info);
  }

  bool OnPrintPage(int page) override {
    wxDC* dc = GetDC();
    if (!dc) return false;
    // The program draws in printer pixels; the preview's context is smaller and is scaled to them.
    const CSize pageSize = PageSize();
    FitThisSizeToPage(wxSize(pageSize.cx, pageSize.cy));
    CWxSurface surface(*dc, PrinterPpi(), pageSize, true);
    m_info.m_nCurPage = static_cast<UINT>(page);
    m_info.m_bContinuePrinting = TRUE;
    m_view.PrintPage(surface, m_info);
    return true;
  }

  void OnEndPrinting() override {
    CRecordingSurface none(PrinterPpi(), PageSize(), true);
    CDC dc(none);
    m_view.OnEndPrinting(&dc, &m_info);
  }

private:
  static constexpr UINT kUnknownLength = 0xFFFF;  // the count a view has not set
  // The page is laid out at one resolution whatever the printer's (a file printer may work at
  // 300 dpi, the preview at 600): measured texts round alike, and the paper shows what the
  // preview does; the printer's context is scaled to it.
  static constexpr int kLayoutPpi = 600;
  CSize PrinterPpi() { return CSize(kLayoutPpi, kLayoutPpi); }
  CSize PageSize() {
    int w = 0, h = 0, x = 0, y = 0;
    GetPageSizePixels(&w, &h);
    GetPPIPrinter(&x, &y);
    if (w <= 0 || h <= 0 || x <= 0 || y <= 0) return CSize(kLayoutPpi * 827 / 100, kLayoutPpi * 1169 / 100);  // A4
    return CSize(static_cast<int>(std::lround(w * double(kLayoutPpi) / x)),
                 static_cast<int>(std::lround(h * double(kLayoutPpi) / y)));
  }

  CView& m_view;
  CPrintInfo m_info;
};

wxPrintData& SharedPrintData() {
  static wxPrintData data = [] {
    wxPrintData d;
    d.SetPaperId(wxPAPER_A4);
    return d;
  }();
  return data;
}

// The name a printed file is proposed under: the document's file name without its extension,
// or its title while it has no file.
CString PrintedFileName(const CDocument& doc) {
  CString name = platform::FileNameOf(doc.GetPathName());
  const int dot = name.ReverseFind('.');
  if (dot > 0) name = name.Left(dot);
  return platform::ToFileNameText(name.IsEmpty() ? doc.GetTitle() : name);
}

// The toolkit's file printer proposes "output" in the current folder, which is the programs'
// hidden data folder. Each print proposes the document's name beside it instead (in the
// documents folder while it has no file). The file the last print went to is dropped, as the
// toolkit would propose it again whatever the document.
void ProposePrintedFile(wxPrintData& data, const CDocument* doc) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
  if (!settings) return;
  gtk_print_settings_unset(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
  CString folder = platform::UserFileFolder(doc ? doc->GetPathName() : CString());
  // A project folder gone since the project was opened cannot take the file.
  if (!platform::FolderExists(folder)) folder = platform::UserFileFolder(CString());
  // The GTK 3 file printer takes the folder as a path (a URI there gives it no file at all).
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_DIR, platform::NativePath(folder).c_str());
  const CString name = doc ? PrintedFileName(*doc) : CString();
  if (name.IsEmpty()) gtk_print_settings_unset(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME);
  else gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, platform::NativePath(name).c_str());
}

// Takes what the toolkit logs while it prints: its own report of a failed print is an English
// line without a reason; the program reports the failure itself.
class PrintLog : public wxLog {
public:
  PrintLog() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~PrintLog() override { wxLog::SetActiveTarget(m_previous); }
  PrintLog(const PrintLog&) = delete;
  PrintLog& operator=(const PrintLog&) = delete;

protected:
  void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}

private:
  wxLog* m_previous;
};

// Why a print to a file failed, as far as the file's folder tells; empty when it does not.
CString WhyNotPrinted(wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
  const char* uri = settings ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
  gchar* path = uri ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
  if (!path) return CString();
  const CString file = platform::FromNativePath(path);
  g_free(path);
  const CString folder = platform::FolderOf(file);
  if (!platform::FolderExists(folder)) return "出力先のフォルダがありません。\n" + folder;
  if (access(platform::NativePath(folder).c_str(), W_OK) != 0) return "出力先のフォルダに書き込めません。\n" + folder;
  return CString();
}

// When the preview closes, the window it was opened from comes back to the front with the keys
// in the control that had them: the window manager alone hands the keys to the window, not to
// a control in it.
void ReturnKeysOnClose(wxFrame* preview, wxWindow* opener, const wxWeakRef<wxWindow>& keys) {
  const wxWeakRef<wxWindow> top(opener);
  preview->Bind(wxEVT_CLOSE_WINDOW, [top, keys](wxCloseEvent& e) {
    e.Skip();  // the preview's own closing
    wxTheApp->CallAfter([top, keys] {
      if (!top || !top->IsShown()) return;
      top->Raise();
      if (keys && keys->IsShownOnScreen() && keys->IsEnabled()) keys->SetFocus();
    });
  });
}

}  // namespace

void CView::OnFilePrint() {
  wxPrintDialogData data(SharedPrintData());
  ProposePrintedFile(data.GetPrintData(), GetDocument());
  wxPrinter printer(&data);
  ViewPrintout printout(*this, false);
  bool printed = false;
  {
    const PrintLog log;
    printed = printer.Print(GetWx() ? wxGetTopLevelParent(GetWx()) : nullptr, &printout, true);
  }
  if (printed) {
    SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
    return;
  }
  if (wxPrinter::GetLastError() != wxPRINTER_ERROR) return;  // cancelled
  const CString reason = WhyNotPrinted(printer.GetPrintDialogData().GetPrintData());
  AfxMessageBox("印刷できませんでした。\n" + (reason.IsEmpty() ? CString("プリンタと出力先を確かめてください。") : reason),
                MB_OK | MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview() {
  wxPrintDialogData data(SharedPrintData());
  // For the preview's own print button.
  ProposePrintedFile(data.GetPrintData(), GetDocument());
  auto* preview = new wxPrintPreview(new ViewPrintout(*this, true), new ViewPrintout(*this, false), &data);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  wxWindow* parent = GetWx() ? wxGetTopLevelParent(GetWx()) : nullptr;
  // Where the keys were when the user asked for the preview: they go back there when it closes.
  const wxWeakRef<wxWindow> keysBefore(wxWindow::FindFocus());
  auto* frame = new wxPreviewFrame(preview, parent, gui::ToWx("印刷プレビュー"), wxDefaultPosition, wxSize(800, 700));
  frame->Initialize();
  // The page takes the keys (PageDown, Ctrl+PageDown, Ctrl+End, + and -), not the print button
  // the toolkit focuses last.
  if (wxWindow* page = preview->GetCanvas()) page->SetFocus();
  ReturnKeysOnClose(frame, parent, keysBefore);
  // As every frame: shown at once at its size, never laid out first in a sliver of it. It takes
  // the keyboard too: the user asked for it, and keys would otherwise stay with the main window.
  gui::ShowFrame(frame);
  frame->Raise();
}

namespace gui {

void ShowPageSetup(wxWindow* parent) {
  wxPageSetupDialogData data(SharedPrintData());
  wxPageSetupDialog dialog(parent, &data);
  if (dialog.ShowModal() == wxID_OK) SharedPrintData() = dialog.GetPageSetupDialogData().GetPrintData();
}

}  // namespace gui
