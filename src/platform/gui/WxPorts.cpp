#include "WxPorts.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
// After msgdlg.h, which declares the base class.
#include <wx/generic/msgdlgg.h>

#include "AskingWindow.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "GuiApp.h"
#include "HelpViewer.h"
#include "TextEditorPort.h"
#include "TipsAside.h"
#include "WxText.h"

namespace gui {

namespace {

long StyleOf(UINT type) {
  long style = 0;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    default: style = wxOK; break;
  }
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_EXCLAMATION; break;
    case MB_ICONASTERISK: style |= wxICON_INFORMATION; break;
    default: style |= wxICON_NONE; break;
  }
  if (type & MB_DEFBUTTON2) style |= (type & MB_TYPEMASK) == MB_OKCANCEL ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
  return style;
}

int AnswerOf(int wxAnswer, UINT type) {
  switch (wxAnswer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDRETRY : IDOK;
  }
}

}  // namespace

int WxMessageBox::Show(const CString& text, const CString& caption, UINT type) {
  const CString title = caption.IsEmpty() ? AfxGetAppName() : caption;
  wxMessageDialog dlg(AskingWindow(), ToWx(text), ToWx(title), StyleOf(type));
  dlg.SetYesNoCancelLabels(ToWx("はい(&Y)"), ToWx("いいえ(&N)"), ToWx("キャンセル"));
  if ((type & MB_TYPEMASK) == MB_RETRYCANCEL) dlg.SetOKCancelLabels(ToWx("再試行(&R)"), ToWx("キャンセル"));
  else dlg.SetOKCancelLabels(ToWx("OK"), ToWx("キャンセル"));
  const gui::TipsAside aside;
  return AnswerOf(dlg.ShowModal(), type);
}

// The native box of the desktop takes no key of its own, so a message with a help page is the
// toolkit's own box, which hears F1 before its buttons do.
int WxMessageBox::ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString& helpPath) {
  if (helpPath.IsEmpty()) return Show(text, caption, type);
  const CString title = caption.IsEmpty() ? AfxGetAppName() : caption;
  wxGenericMessageDialog dlg(AskingWindow(), ToWx(text), ToWx(title), StyleOf(type));
  dlg.SetYesNoCancelLabels(ToWx("はい(&Y)"), ToWx("いいえ(&N)"), ToWx("キャンセル"));
  dlg.SetOKCancelLabels(ToWx("OK"), ToWx("キャンセル"));
  dlg.Bind(wxEVT_CHAR_HOOK, [helpPath](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_F1 || e.HasAnyModifiers()) return e.Skip();
    const HelpTarget t = SplitHelpPath(helpPath);
    ShowHelp(t.file, t.page);
  });
  const gui::TipsAside aside;
  return AnswerOf(dlg.ShowModal(), type);
}

CString WildcardOf(const CString& filter) {
  CString w = filter;
  while (!w.IsEmpty() && w[w.GetLength() - 1] == '|') w = w.Left(w.GetLength() - 1);
  return w.IsEmpty() ? CString("*") : w;
}

CString WithDefaultExtension(const CString& path, const CString& defExt, bool save) {
  if (defExt.IsEmpty()) return path;
  const CString name = platform::FileNameOf(path);
  const CString ending = "." + defExt;
  const bool ends = name.GetLength() > ending.GetLength() && name.Right(ending.GetLength()) == ending;
  if (ends || (!save && name.Find('.') >= 0)) return path;
  return path + ending;
}

// The dialog is given the name the file will get, and the question before an existing file is
// replaced is asked here, of the final name (the default extension added): the toolkit's own
// question would see only the name typed. Refused, the dialog comes back with that name.
FileDialogResult WxFileDialog::Show(const FileDialogRequest& request) {
  const bool save = !request.open;
  const bool askReplace = save && (request.flags & OFN_OVERWRITEPROMPT);
  long style = request.open ? wxFD_OPEN : wxFD_SAVE;
  if (request.open && (request.flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
  CString initial = request.initialName;
  if (save && !platform::FileNameOf(initial).IsEmpty()) initial = WithDefaultExtension(initial, request.defExt, true);
  FileDialogResult result;
  for (;;) {
    CString folder = platform::FolderOf(initial);
    // The current folder is the programs' hidden data folder: a dialog without a folder of its own
    // starts in the user's documents.
    if (folder.IsEmpty()) folder = platform::UserFileFolder(CString());
    const CString name = platform::FileNameOf(initial);
    wxFileDialog dlg(AskingWindow(),
                     ToWx(request.open ? "開く" : "名前を付けて保存"), ToWx(folder), ToWx(name),
                     ToWx(WildcardOf(request.filter)), style);
    {
      const gui::TipsAside aside;
      if (dlg.ShowModal() != wxID_OK) return result;
    }
    // The name exactly as the system has it, whatever characters it holds.
    const wxString chosen = dlg.GetPath();
    const wxScopedCharBuffer utf8 = chosen.utf8_str();
    const CString path = WithDefaultExtension(platform::FromNativePath(std::string(utf8.data(), utf8.length())),
                                              request.defExt, save);
    if (!askReplace || !platform::FileExists(path) ||
        AfxMessageBox(platform::ReplaceQuestionText(path), MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
      result.answer = IDOK;
      result.path = path;
      return result;
    }
    initial = path;
  }
}

void InstallRealPorts() {
  static WxMessageBox messageBox;
  static WxFileDialog fileDialog;
  ports::SetMessageBox(&messageBox);
  ports::SetFileDialog(&fileDialog);
  ports::SetClock(&ports::SystemClock());
  ports::SetProgramStart(&ports::SystemProgramStart());
  ports::SetTextEditor(&DesktopTextEditor());
}

}  // namespace gui
