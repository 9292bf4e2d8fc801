#include "DesktopEditor.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Folders.h"

extern char** environ;

namespace {

// The first line a program writes (at most 4 KB), without a shell; empty when it fails.
std::string FirstLineOf(const char* program, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[512];
  ssize_t n = 0;
  while (!failed && out.size() < 4096 && (n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return out.substr(0, out.find('\n'));
}

// The data folders in the order the desktop searches them: the user's first.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders{platform::NativePath(platform::ApplicationDataFolder())};
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::istringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  for (std::string folder; std::getline(list, folder, ':');)
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

}  // namespace

namespace platform {

std::vector<CString> TextEditorCommand(const CString& file) {
  const CString entry = DefaultTextEditorEntry();
  if (entry.IsEmpty()) return {};
  if (file.IsEmpty()) return {"gio", "launch", entry};
  return {"gio", "launch", entry, file[0] == '/' ? file : JoinPath(GetCurrentFolder(), file)};
}

CString DefaultTextEditorEntry() {
  const std::string id = FirstLineOf("xdg-mime", {"query", "default", "text/plain"});
  // A desktop id is a file name; anything else names no entry.
  if (id.empty() || id.find('/') != std::string::npos || id.rfind(".desktop") != id.size() - 8) return CString();
  for (const std::string& folder : DataFolders()) {
    const CString path = FromNativePath(folder + "/applications/" + id);
    if (FileExists(path)) return path;
  }
  return CString();
}

}  // namespace platform
