#include "FileErrorMessage.h"

#include "CFile.h"
#include "Ports.h"

namespace platform {

namespace {

const char* CauseText(int cause) {
  switch (cause) {
    case CFileException::diskFull: return "ディスクの空き容量が足りません。";
    case CFileException::hardIO: return "ディスクの読み書きでエラーが発生しました。";
    case CFileException::accessDenied: return "読み取り専用のファイルか、書き込みが許可されていない場所です。";
    case CFileException::fileNotFound: return "ファイルまたはフォルダーが見つかりません。";
    case CFileException::badPath: return "ファイルの名前または場所が正しくありません。";
    case CFileException::notRegular: return "通常のファイルではありません（装置や名前付きパイプなど）。";
    case CFileException::untrustedLink: return "他のユーザーが置いたリンクです。リンク先には書き込みません。";
    case CFileException::tempReplaced:
    case CFileException::savedReplaced: return "保存中の一時ファイルが他のユーザーのファイルに置き換えられました。";
    default: return "ファイルの読み書きでエラーが発生しました。";
  }
}

CString NameOf(const CFileException& e) {
  return e.m_strFileName.IsEmpty() ? CString("(名前なし)") : e.m_strFileName;
}

// A link on the way to the file is named: the user sees which folder is not what it seems.
CString CauseOf(const CFileException& e) {
  if (e.m_cause != CFileException::untrustedLink || e.m_strLink.IsEmpty() || e.m_strLink == e.m_strFileName)
    return CauseText(e.m_cause);
  CString text;
  text.Format("「%s」は他のユーザーが置いたリンクです。リンク先には書き込みません。", e.m_strLink.GetString());
  return text;
}

}  // namespace

CString FileCauseText(int cause) { return CauseText(cause); }

CString SaveFailureText(const CFileException& e) {
  // Only a swap at the very rename leaves the file changed: then it holds what another user wrote.
  const char* after = e.m_cause == CFileException::savedReplaced
                          ? "ファイルには他のユーザーが書いた内容が入っています。他のユーザーが書き込めないフォルダーに保存し直してください。"
                          : "元のファイルは変更されていません。";
  CString text;
  text.Format("「%s」を保存できませんでした。\n%s\n%s", NameOf(e).GetString(), CauseOf(e).GetString(), after);
  return text;
}

CString FileFailureText(const CFileException& e) {
  CString text;
  text.Format("「%s」の読み書きができませんでした。\n%s", NameOf(e).GetString(), CauseOf(e).GetString());
  return text;
}

void ReportSaveFailure(const CFileException& e) { AfxMessageBox(SaveFailureText(e), MB_OK | MB_ICONEXCLAMATION); }

void ReportFileFailure(const CFileException& e) { AfxMessageBox(FileFailureText(e), MB_OK | MB_ICONEXCLAMATION); }

bool WriteAndClose(CFile& file, const std::function<void()>& write) {
  try {
    write();
    file.Close();
    return true;
  } catch (const CFileException& e) {
    file.Abort();
    ReportSaveFailure(e);
    return false;
  }
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CFileException& e) {
    ReportFileFailure(e);
  }
}

CString ReplaceQuestionText(const CString& path) {
  CString question;
  question.Format("「%s」は既にあります。\nこのファイルを置き換えますか？", path.GetString());
  return question;
}

}  // namespace platform
