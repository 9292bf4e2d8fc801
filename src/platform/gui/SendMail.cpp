#include "SendMail.h"

#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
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
// copy under a plain name in a folder only the user can enter (removed with the user's session
// when there is a runtime folder).
CString CopyForMail(const CString& path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(runtime && *runtime ? runtime : tmp && *tmp ? tmp : "/tmp") + "/send-mail-XXXXXX";
  if (!mkdtemp(pattern.data())) throw CFileException(CFileException::CauseOf(errno), errno, path, "cannot make a folder for the copy");
  CFile in;
  CFileException error;
  if (!in.Open(path, CFile::modeRead | CFile::typeBinary, &error)) throw error;
  std::string bytes(static_cast<size_t>(in.GetLength()), '\0');
  bytes.resize(in.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  in.Close();
  const CString copy = platform::JoinPath(platform::FromNativePath(pattern), MailAttachmentName(platform::FileNameOf(path)));
  platform::SaveReplacing(copy, [&](CFile& out) { out.Write(bytes.data(), static_cast<UINT>(bytes.size())); });
  return copy;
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
