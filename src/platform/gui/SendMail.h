#pragma once
// The send-mail command of a document: the saved file goes as an attachment to a new message of
// the desktop's mail program (xdg-email), started without a shell.
#include <ctime>
#include <string>

#include "DocView.h"

namespace gui {

extern const char kNoMailTool[];     // xdg-email is not there
extern const char kNoMailProgram[];  // xdg-email found no mail program to use

// fileName with every character but letters, digits, '-', '_' and '.' (not leading) as '_'.
CString MailAttachmentName(const CString& fileName);
// A copy of path under MailAttachmentName in a new folder of the user's own; throws CFileException.
CString CopyForMail(const CString& path);
// How long a copy stays for the mail program to read it.
constexpr long kCopyLifeSeconds = 24 * 60 * 60;
// Removes the copies' folders in base that the user made more than a day before now.
void RemoveOldMailCopies(const std::string& base, std::time_t now);

// Saves the document first when it has changes or no file yet (a cancelled save sends nothing),
// then starts the mail program with a copy of the file attached (CopyForMail). TRUE when the mail program came up.
BOOL SendDocumentByMail(CDocument& doc);

}  // namespace gui
