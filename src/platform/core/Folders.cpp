#include "Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "Cp932.h"

namespace fs = std::filesystem;

namespace platform {

std::string NativePath(const CString& path) { return cp932::PathToUtf8(path.str()); }
CString FromNativePath(const std::string& p) { return CString(cp932::PathFromUtf8(p)); }

CString GetCurrentFolder() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? CString() : FromNativePath(p.string());
}

bool SetCurrentFolder(const CString& folder) {
  std::error_code ec;
  fs::current_path(NativePath(folder), ec);
  return !ec;
}

CString FolderOf(const CString& path) {
  int slash = path.ReverseFind('/');
  if (slash < 0) return CString();
  if (slash == 0) return CString("/");
  return path.Left(slash);
}

CString FileNameOf(const CString& path) {
  int slash = path.ReverseFind('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

bool FileExists(const CString& path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

bool FolderExists(const CString& path) {
  std::error_code ec;
  return fs::is_directory(NativePath(path), ec);
}

bool CreateFolders(const CString& path) {
  std::error_code ec;
  fs::create_directories(NativePath(path), ec);
  return FolderExists(path);
}

CString HomeFolder() {
  const char* h = std::getenv("HOME");
  if (h && *h) return FromNativePath(h);
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return CString();
  if (!found->pw_dir || found->pw_dir[0] != '/') return CString();
  return FromNativePath(found->pw_dir);
}

namespace {

std::string Home() { return NativePath(HomeFolder()); }

// An XDG base folder from the environment; a relative one is ignored, as the XDG rules ask.
std::string XdgFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

// Reads XDG_DOCUMENTS_DIR from the user's user-dirs.dirs, expanding $HOME.
std::string XdgDocumentsDir() {
  const std::string cfg = XdgFolder("XDG_CONFIG_HOME");
  std::string file = (cfg.empty() ? Home() + "/.config" : cfg) + "/user-dirs.dirs";
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.compare(0, 5, "$HOME") == 0) v = Home() + v.substr(5);
    return v;
  }
  return std::string();
}

}  // namespace

CString ApplicationDataFolder() {
  const std::string d = XdgFolder("XDG_DATA_HOME");
  return FromNativePath(d.empty() ? Home() + "/.local/share" : d);
}

CString DocumentsFolder() {
  std::string d = XdgDocumentsDir();
  return FromNativePath(d.empty() ? Home() + "/Documents" : d);
}

CString UserFileFolder(const CString& documentPath) {
  const CString folder = FolderOf(documentPath);
  if (!folder.IsEmpty()) return folder;
  const CString documents = DocumentsFolder();
  CreateFolders(documents);
  return documents;
}

CString ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? GetCurrentFolder() : FromNativePath(exe.parent_path().string());
}

CString JoinPath(const CString& folder, const CString& name) {
  if (folder.IsEmpty()) return name;
  if (folder.Right(1) == "/") return folder + name;
  return folder + "/" + name;
}

}  // namespace platform
