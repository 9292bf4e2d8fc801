#include "SendMail.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CFile.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "Ports.h"
#include "ReplacingSave.h"
#include "WxText.h"

namespace gui {

const char kNoMailTool[] =
    "メールを送れません。\nxdg-email が見つかりません。xdg-utils をインストールしてください。";
const char kNoMailProgram[] =
    "メールを送れません。\nメールプログラムが設定されていません。デスクトップの設定で既定のメールプログラムを選んでください。";

namespace {

// xdg-email ends at once when it finds no mail program; a mail program that it starts may stay
// in front of it for as long as the message is being written.
constexpr int kMailWaitMs = 5000;

constexpr char kCopyFolderPrefix[] = "send-mail-";

bool IsLetterOrDigit(wxUniChar c) {
  const unsigned u = c.GetValue();
  if (u < 0x80) return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  return (u >= 0xC0 && u <= 0x24F && u != 0xD7 && u != 0xF7) ||  // accented Latin letters
         (u >= 0x3041 && u <= 0x30FF && u != 0x30A0 && u != 0x30FB) ||  // kana and the long vowel mark
         (u >= 0x3400 && u <= 0x9FFF) ||  // kanji
         (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) ||
         (u >= 0xFF66 && u <= 0xFF9F);  // half-width kana
}

}  // namespace

CString MailAttachmentName(const CString& fileName) {
  wxString plain;
  for (const wxUniChar c : gui::ToWx(fileName))
    plain += IsLetterOrDigit(c) || c == '-' || c == '_' || (c == '.' && !plain.empty()) ? c : wxUniChar('_');
  return plain.empty() ? CString("_") : gui::FromWx(plain);
}

// A mail program may take the attachment inside a quoted, comma-separated list on its command
// line, where quotes and commas of the file's name would be read as its own: what goes out is a
// copy under a plain name in a folder only the user can enter. The mail program may read it after
// the command has ended, so a copy stays a day; older ones go when the next is made.
CString CopyForMail(const CString& path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = runtime && *runtime ? runtime : tmp && *tmp ? tmp : "/tmp";
  RemoveOldMailCopies(base, std::time(nullptr));
  CFile in;
  CFileException error;
  if (!in.Open(path, CFile::modeRead | CFile::typeBinary, &error)) throw error;
  std::string bytes(static_cast<size_t>(in.GetLength()), '\0');
  bytes.resize(in.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  in.Close();
  std::string folder = base + "/" + kCopyFolderPrefix + "XXXXXX";
  if (!mkdtemp(folder.data())) throw CFileException(CFileException::CauseOf(errno), errno, path, "cannot make a folder for the copy");
  const CString copy = platform::JoinPath(platform::FromNativePath(folder), MailAttachmentName(platform::FileNameOf(path)));
  try {
    platform::SaveReplacing(copy, [&](CFile& out) { out.Write(bytes.data(), static_cast<UINT>(bytes.size())); });
  } catch (...) {
    rmdir(folder.c_str());
    throw;
  }
  return copy;
}

void RemoveOldMailCopies(const std::string& base, std::time_t now) {
  DIR* dir = opendir(base.c_str());
  if (!dir) return;
  const int baseFd = dirfd(dir);
  const size_t prefix = std::strlen(kCopyFolderPrefix);
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strncmp(name, kCopyFolderPrefix, prefix) != 0 || std::strlen(name) != prefix + 6) continue;
    struct stat st {};
    // Only a folder of the user's own, never through a link: /tmp holds other users' names too.
    if (fstatat(baseFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        now - st.st_mtime < kCopyLifeSeconds)
      continue;
    const int fd = openat(baseFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (DIR* copies = fdopendir(fd)) {
      while (const dirent* file = readdir(copies))
        if (std::strcmp(file->d_name, ".") != 0 && std::strcmp(file->d_name, "..") != 0) unlinkat(fd, file->d_name, 0);
      closedir(copies);
    } else {
      close(fd);
    }
    unlinkat(baseFd, name, AT_REMOVEDIR);  // stays when something other than a file was put in it
  }
  closedir(dir);
}

BOOL SendDocumentByMail(CDocument& doc) {
  if (doc.IsModified() || doc.GetPathName().IsEmpty()) {
    if (!doc.DoFileSave()) return FALSE;
  }
  const CString path = doc.GetPathName();
  if (path.IsEmpty()) return FALSE;
  CString copy;
  try {
    copy = CopyForMail(path);
  } catch (const CFileException& e) {
    platform::ReportFileFailure(e);
    return FALSE;
  }
  int result = IProgramStartPort::kNotStarted;
  {
    wxBusyCursor wait;
    result = ports::ProgramStart().Run("xdg-email", {"--attach", copy}, kMailWaitMs);
  }
  if (result == 0 || result == IProgramStartPort::kStillRunning) return TRUE;
  AfxMessageBox(result == IProgramStartPort::kNotStarted ? kNoMailTool : kNoMailProgram, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

}  // namespace gui
