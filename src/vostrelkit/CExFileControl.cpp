#include "CExFileControl.h"

#include "FileErrorMessage.h"
#include "FileNameText.h"
#include "Folders.h"
#include "Ports.h"
#include "res/VostrelkitStrings.h"

namespace {

const char kNotCorrectFile[] = " Not Correct File ! ";

CString Text(const char* s) { return CString(s ? s : ""); }

// Names come from project and location texts: whatever they hold, the file stays in its folder.
CString BaseName(const char* name) { return platform::ToFileNameText(Text(name)); }

CString FolderOrCurrent(const char* folder) {
  return folder ? CString(folder) : platform::GetCurrentFolder();
}

CString FileFilter(const char* word, const char* ext) {
  CString filter;
  filter.Format("%s Files (*.%s)|*.%s||", word, ext, ext);
  return filter;
}

// A path the file system cannot take is refused with a message, never cut to fit.
bool PathFits(const CString& path) {
  if (platform::NativePath(path).size() <= static_cast<size_t>(platform::kMaxPath)) return true;
  CString text;
  text.Format("ファイルのパスが長すぎます（%d バイトまで）。\n%s", platform::kMaxPath, path.GetString());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

int OpenText(CStdioFile& file, const CString& path, UINT mode) {
  return file.Open(path, mode | CFile::typeText) ? 1 : 0;
}

// askReplace: the dialog asks before an existing file is chosen, for a save that empties it.
FileDialogResult SaveDialog(const char* name, const char* folder, const char* ext, const CString& filter,
                            bool askReplace) {
  FileDialogRequest request;
  request.open = false;
  request.defExt = ext;
  request.initialName = platform::JoinPath(FolderOrCurrent(folder), BaseName(name));
  request.filter = filter;
  request.flags = OFN_HIDEREADONLY;
  if (askReplace) request.flags |= OFN_OVERWRITEPROMPT;
  return ports::RunFileDialog(request);
}

// A file other than the proposed one, which the written list never held, is replaced only when
// the user says so.
bool MayReplaceOther(const CString& chosen, const CString& proposed) {
  if (chosen == proposed || !platform::FileExists(chosen)) return true;
  return AfxMessageBox(platform::ReplaceQuestionText(chosen), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

bool Chosen(const FileDialogResult& r) { return r.answer == IDOK && !r.path.IsEmpty(); }

}  // namespace

CExFileControl::~CExFileControl() = default;

// A file that cannot be opened for saving (read-only, a folder, no room for the temporary file)
// is reported, so a save never ends in silence, and remembered as a failed save.
int CExFileControl::OpenForSaving(CStdioFile& file, const CString& path, UINT mode) {
  CFileException error;
  m_bSaveFailed = !file.Open(path, mode | CFile::typeText, &error);
  if (!m_bSaveFailed) return 1;
  platform::ReportSaveFailure(error);
  return 0;
}

int CExFileControl::OpenDataFileRead(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  if (!name || !ext) return 0;
  const CString base = BaseName(name);
  CString path = platform::JoinPath(FolderOrCurrent(folder), base + "." + ext);
  if (!PathFits(path)) return 0;
  const CString expected = base + "." + ext;
  FileDialogRequest request;
  request.defExt = ext;
  request.initialName = base;
  request.filter = FileFilter(base, ext);
  request.flags = OFN_READONLY;
  platform::RemoveLeftoverSaves(platform::FolderOf(path));
  for (;;) {
    if (OpenText(file, path, CFile::modeRead)) return 1;
    CString question;
    question.LoadString(IDS_FILE_NOT_FOUND);
    question.Format(CString(question), base.GetString(), ext);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 0;
    FileDialogResult r = ports::RunFileDialog(request);
    if (r.answer == IDCANCEL) return 0;
    if (r.answer != IDOK) continue;
    if (platform::FileNameOf(r.path) == expected) path = r.path;
    else AfxMessageBox(kNotCorrectFile, MB_OK | MB_ICONEXCLAMATION);
  }
}

int CExFileControl::OpenDataFileSave(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  m_bSaveFailed = false;
  if (!name || !ext) return 0;
  const CString base = BaseName(name);
  if (!PathFits(platform::JoinPath(FolderOrCurrent(folder), base + "." + ext))) return 0;
  // The record goes into the file, whose other records stay: nothing to ask about replacing.
  FileDialogResult r = SaveDialog(name, folder, ext, FileFilter(base, ext), false);
  if (!Chosen(r)) return 0;
  return OpenForSaving(file, r.path, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate);
}

int CExFileControl::OpenDataFileSaveNew(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  return SaveNamedFile(name, folder, ext, file, false);
}

int CExFileControl::OpenDataFileUpdate(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  return SaveNamedFile(name, folder, ext, file, true);
}

int CExFileControl::SaveNamedFile(const char* name, const char* folder, const char* ext, CStdioFile& file,
                                  bool rewritesProposed) {
  m_bSaveFailed = false;
  if (!name || !ext) return 0;
  const CString expected = BaseName(name) + "." + ext;
  const CString proposed = platform::JoinPath(FolderOrCurrent(folder), expected);
  if (!PathFits(proposed)) return 0;
  const CString filter = FileFilter(ext, ext);
  for (;;) {
    FileDialogResult r = SaveDialog(name, folder, ext, filter, !rewritesProposed);
    if (r.answer == IDCANCEL) return 0;
    if (r.answer != IDOK) continue;
    // Readers look only for name.ext: another name is never created nor emptied, it is asked again.
    if (platform::FileNameOf(r.path) == expected) {
      if (rewritesProposed && !MayReplaceOther(r.path, proposed)) return 0;
      return OpenForSaving(file, r.path, CFile::modeWrite | CFile::modeCreate);
    }
    AfxMessageBox(kNotCorrectFile, MB_OK | MB_ICONEXCLAMATION);
  }
}

int CExFileControl::OpenDataFileOverWrite(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  m_bSaveFailed = false;
  if (!name || !ext) return 0;
  CString path = platform::JoinPath(FolderOrCurrent(folder), BaseName(name) + "." + ext);
  if (!PathFits(path)) return 0;
  return OpenForSaving(file, path, CFile::modeWrite | CFile::modeCreate);
}

int CExFileControl::OpenDataFileAppendWrite(const char* name, const char* folder, const char* ext, CStdioFile& file) {
  m_bSaveFailed = false;
  if (!name || !ext) return 0;
  CString path = platform::JoinPath(FolderOrCurrent(folder), BaseName(name) + "." + ext);
  if (!PathFits(path)) return 0;
  return OpenForSaving(file, path, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate);
}

CString CExFileControl::GetFullPass(const char* kind, const char* startFolder, const char* ext) {
  const CString previous = platform::GetCurrentFolder();
  const bool inStartFolder = startFolder && platform::SetCurrentFolder(startFolder);
  CString filter;
  filter.Format("%s Files (*.%s)|*.%s|Text Files (*.txt)|*.txt||", Text(kind).GetString(),
                Text(ext).GetString(), Text(ext).GetString());
  FileDialogRequest request;
  request.defExt = Text(ext);
  // The dialog starts in the start folder itself: it does not follow the current folder.
  request.initialName = inStartFolder ? platform::JoinPath(startFolder, Text(kind)) : Text(kind);
  request.filter = filter;
  request.flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
  FileDialogResult r = ports::RunFileDialog(request);
  if (!previous.IsEmpty()) platform::SetCurrentFolder(previous);
  return Chosen(r) ? r.path : Text(kind);
}
