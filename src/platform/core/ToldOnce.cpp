#include "ToldOnce.h"

#include <sys/stat.h>

#include <mutex>
#include <set>
#include <string>

#include "Folders.h"
#include "Ports.h"

namespace platform {

namespace {

std::mutex g_lock;
std::set<std::string>& Told() {
  static std::set<std::string> told;
  return told;
}

std::string KeyOf(const CString& path, const CString& text) {
  struct stat st {};
  std::string key = platform::NativePath(path) + '\0' + text.str();
  if (stat(platform::NativePath(path).c_str(), &st) == 0)
    key += '\0' + std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
           std::to_string(st.st_mtim.tv_nsec);
  return key;
}

}  // namespace

bool TellOncePerFile(const CString& path, const CString& text) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (!Told().insert(KeyOf(path, text)).second) return false;
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  return true;
}

void ForgetToldFiles() {
  std::lock_guard<std::mutex> hold(g_lock);
  Told().clear();
}

}  // namespace platform
