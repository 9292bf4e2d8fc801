#pragma once
// The one way the programs write a file: into a new temporary file beside it, synced in full and
// then renamed over it, so that a failed or interrupted save leaves the former file whole.
// CFile::Open uses it for every file opened to be created (modeCreate with modeWrite).
#include <cstdio>
#include <functional>
#include <string>

#include "CString.h"

class CFile;

namespace platform {

// A save in progress: the file to replace and its temporary file.
struct PendingSave {
  std::string target;  // the file itself, symbolic links followed
  std::string temp;    // beside target; empty when nothing is pending
  int lockFd = -1;     // holds the temporary file's lock until it is renamed or removed
  int folderFd = -1;   // target's folder as it was opened: the temporary file and the rename stay in it
};

// Creates the temporary file for path exclusively (never through a link) with the mode of the file
// it replaces; with keepContents it starts as a copy of that file. Returns it open for reading and
// writing at its start. Throws CFileException (naming path) when the file is read-only,
// is a folder, or its folder cannot take the temporary file, and for a link on the way that
// another user owns (untrustedLink, naming that link).
std::FILE* BeginSave(const CString& path, bool keepContents, PendingSave& pending);
// Flushes and syncs fp, closes it and renames the temporary file over the target. fp is closed and
// the temporary file gone whatever happens; throws CFileException (naming path) on any failure, the
// target then being untouched.
void FinishSave(const CString& path, std::FILE* fp, PendingSave& pending);
// Removes the temporary file (fp, when given, is closed first).
void AbandonSave(std::FILE* fp, PendingSave& pending);

// Removes the temporary files that killed saves left in folder; a save still running keeps its own.
void RemoveLeftoverSaves(const CString& folder);

// Writes path with write(file), then puts it in place. write may throw: the temporary file is then
// removed and the exception passed on.
void SaveReplacing(const CString& path, const std::function<void(CFile&)>& write);

}  // namespace platform
