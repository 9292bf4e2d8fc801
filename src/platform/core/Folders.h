#pragma once
// Folders and paths. Paths are CString in the Japanese code page inside the programs and UTF-8
// in the file system; NativePath converts at that edge.
#include <string>

#include "CString.h"

namespace platform {

// The limit of a composed path, in bytes of the file system's name.
constexpr int kMaxPath = 4095;

// CP932 -> file system (UTF-8) and back. Every name the system gives comes back exactly as it was,
// whatever characters it holds (cp932::PathFromUtf8).
std::string NativePath(const CString& path);
CString FromNativePath(const std::string& p);

CString GetCurrentFolder();
bool SetCurrentFolder(const CString& folder);
CString FolderOf(const CString& path);    // the folder part, without the trailing '/'
CString FileNameOf(const CString& path);  // the name after the last '/'
bool FileExists(const CString& path);
bool FolderExists(const CString& path);
bool CreateFolders(const CString& path);  // creates every missing folder of path

// The user's home folder: $HOME, else the password database's entry of the user; empty when
// there is none (the programs then refuse to start rather than use a shared folder).
CString HomeFolder();
// $XDG_DATA_HOME when it is absolute, else ~/.local/share.
CString ApplicationDataFolder();
// The XDG documents folder (user-dirs.dirs), else ~/Documents.
CString DocumentsFolder();
// Where a file the user makes from a document is proposed: beside the document, or in the
// documents folder (made when missing, as the desktop would) for one never saved. Never the
// current folder, which is the programs' hidden data folder.
CString UserFileFolder(const CString& documentPath);
// The folder of the running program.
CString ProgramFolder();

// Joins a folder and a name with '/'.
CString JoinPath(const CString& folder, const CString& name);

}  // namespace platform
