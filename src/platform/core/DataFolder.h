#pragma once
// The data folder that every program shares, and the defaults shipped beside the programs.
#include "CString.h"

namespace platform {

// "Vostrel Lab/Orvanet" below the user's application-data folder.
CString DataFolder();

// "data" beside the running program, or the folder a test named.
CString ShippedDataFolder();
// Names another shipped folder (tests); an empty name restores the program's own.
void SetShippedDataFolder(const CString& folder);

// Does what an installer would: every file of shippedFolder that dataFolder lacks is copied
// there, the folder made first when missing. A file already there is never touched, so the
// user's own edits and downloads stay. Returns how many files were copied.
int InstallShippedData(const CString& dataFolder, const CString& shippedFolder);

// The program's start: installs the missing defaults into the data folder and returns it.
CString InstallShippedData();

// Makes the data folder current, where data files are looked up by name. When it cannot be (it
// could not be made: the home folder is a file, a folder without access), the user is told so and
// the current folder becomes an empty folder that no longer exists, so that no data file is ever
// read from the folder the program was started in. False then.
bool EnterDataFolder(const CString& folder);

}  // namespace platform
