#pragma once
// What the user is told when a file cannot be saved or read: the file's name and the cause.
#include <functional>

#include "CString.h"
#include "Exceptions.h"

class CFile;

namespace platform {

// The cause (CFileException::m_cause) in words, one sentence.
CString FileCauseText(int cause);
// "「name」を保存できませんでした。" with the cause; the former file is said to be kept.
CString SaveFailureText(const CFileException& e);
// The same for an error whose operation is unknown (a read or a write).
CString FileFailureText(const CFileException& e);
// Shows SaveFailureText with an exclamation icon.
void ReportSaveFailure(const CFileException& e);
// Shows FileFailureText with an exclamation icon.
void ReportFileFailure(const CFileException& e);

// The question before a save replaces the existing file path: "「path」は既にあります。…置き換えますか？"
CString ReplaceQuestionText(const CString& path);

// Runs write on a file opened for saving, then closes it. A file error drops the save (the former
// file stays), is reported, and gives false.
bool WriteAndClose(CFile& file, const std::function<void()>& write);

// Runs a command or dialog handler; a file error that escapes it is shown (FileFailureText) and
// the program goes on, as the class library's frame did.
void RunHandler(const std::function<void()>& handler);

}  // namespace platform
