#pragma once
// Saves under injected faults: every step of the file layer (write, flush, close, sync, rename)
// failed with a full disk and with an I/O error, one after the other. After each, the file must be
// byte for byte what it was, the user told in Japanese with the file's name, and no temporary file
// left in its folder.
#include <functional>
#include <string>

#include "CString.h"
#include "FileFaults.h"

// The bytes of a file ("" when it is missing).
std::string FileBytes(const CString& path);
void WriteFileBytes(const CString& path, const std::string& bytes);
// A save of path killed between creating its temporary file and putting it in place: the leftover
// the next save or open in that folder must remove.
void KilledSave(const CString& path);
// Names of the files in folder, sorted.
std::string FolderListing(const CString& folder);

// Runs save once per step and error, each time with that step's nth call failing; save runs with a
// scripted message box that expects exactly the save-failure message for path. The file at path
// (which may be missing) must be unchanged afterwards and the folder hold the same files.
void ExpectEveryFaultKeepsTheFile(const CString& path, const std::function<void()>& save, int nth = 1);

// Mounts a file system of the given size over folder (needs root); false when the machine does not
// allow it. Unmounted when the object goes.
class TinyFileSystem {
public:
  TinyFileSystem(const CString& folder, const char* size);
  ~TinyFileSystem();
  bool Mounted() const { return m_mounted; }
  // Fills the rest of the file system with one file.
  void Fill();

private:
  std::string m_folder;
  bool m_mounted = false;
};
