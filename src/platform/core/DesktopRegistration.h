#pragma once
// What an installer registers with the desktop, done by each program at start for its user: a
// desktop entry, the file types it opens (shared-mime-info) and their icons, below the user's
// XDG data folder. Nothing here may stop a program from starting.
#include <vector>

#include "CString.h"

namespace platform {

struct DesktopFileType {
  CString mimeType;  // "application/x-orvanet-project"
  CString pattern;   // "*.air"
  CString comment;   // CP932, written in UTF-8
  CString icon;      // icon file (SVG) of the type, a full path; empty: none
};

struct DesktopProgram {
  CString id;          // file name of the entry without ".desktop", and the program's icon name
  CString name;        // shown name
  CString comment;     // CP932, written in UTF-8
  CString executable;  // full path
  CString icon;        // icon file (SVG) of the program, a full path; empty: none
  std::vector<DesktopFileType> types;  // opened with "-- %f" when not empty
};

// The files to write for program: (path below dataHome, content in UTF-8).
struct DesktopFile {
  CString path;
  std::string content;
};
std::vector<DesktopFile> DesktopFilesOf(const DesktopProgram& program);

// Writes the entry, the types and the icons below dataHome (the user's XDG data folder) where
// they differ from what is there, and when anything changed, starts the desktop's database
// tools through the program-start port (when they are missing nothing happens). An entry of
// another copy of the program that is still installed is left as it is (true). Returns false
// when a file could not be written, or the program's path cannot stand in an entry.
bool RegisterWithDesktop(const DesktopProgram& program, const CString& dataHome);
// The same below $XDG_DATA_HOME (or ~/.local/share); never throws.
bool RegisterWithDesktop(const DesktopProgram& program);

// The icon name.svg shipped in "icons" beside the running program.
CString ShippedIcon(const CString& name);

// A program of this installation: the executable id beside the running program, with its
// shipped icon of the same name.
DesktopProgram ShippedProgram(const CString& id, const CString& name, const CString& comment);

// The desktop entry's quoting of one argument of its Exec line; empty when the argument holds a
// character the line cannot carry (a control character or '%').
std::string DesktopExecArgument(const std::string& utf8);

}  // namespace platform
