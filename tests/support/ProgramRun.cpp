#include "ProgramRun.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Cp932.h"
#include "Folders.h"

namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

[[noreturn]] void StartChild(const ProgramStart& start, const std::string& path, int errorFd) {
  dup2(errorFd, 2);
  const int none = open("/dev/null", O_RDWR);
  dup2(none, 0);
  dup2(none, 1);
  if (!start.folder.empty() && chdir(start.folder.c_str()) != 0) _exit(126);
  if (start.uid != 0 && (setgid(start.uid) != 0 || setuid(start.uid) != 0)) _exit(126);
  std::vector<std::string> env;
  for (const auto& [name, value] : start.environment) env.push_back(name + "=" + value);
  // The sanitizer build's settings are the test run's, not part of what the program is given.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* v = std::getenv(name); v && !start.environment.count(name)) env.push_back(std::string(name) + "=" + v);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const auto& a : start.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  execve(path.c_str(), argv.data(), envp.data());
  _exit(127);
}

}  // namespace

ProgramRun RunProgram(const ProgramStart& start) {
  const std::string path = platform::NativePath(platform::ProgramFolder()) + "/" + start.program;
  int pipeFds[2];
  ProgramRun run;
  if (pipe(pipeFds) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) StartChild(start, path, pipeFds[1]);
  close(pipeFds[1]);
  fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(start.limitSeconds);
  int status = 0;
  for (;;) {
    run.errors += ReadAll(pipeFds[0]);
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.exited = true;
      run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.errors += ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  // The programs report a failed wxWidgets check on stderr and go on; a test fails on it.
  if (run.errors.find("wxWidgets check failed") != std::string::npos)
    ADD_FAILURE() << start.program << " failed a wxWidgets check:\n" << run.errors;
  return run;
}

std::map<std::string, std::string> DisplayEnvironment() {
  std::map<std::string, std::string> env{{"PATH", "/usr/bin:/bin"}, {"LANG", "C.UTF-8"}};
  for (const char* name : {"DISPLAY", "XAUTHORITY"})
    if (const char* v = std::getenv(name)) env[name] = v;
  return env;
}

unsigned UserWithoutEntry() {
  for (unsigned uid = 54321; uid < 54400; ++uid)
    if (!getpwuid(uid)) return uid;
  return 0;
}

#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedPorts.h"

void ExpectRefusedWithoutHome(const char* program) {
  const unsigned uid = UserWithoutEntry();
  if (geteuid() != 0 || uid == 0) GTEST_SKIP() << "needs root to start a program as a user without an entry";
  TempFolder folder;
  const std::string where = platform::NativePath(folder.Path());
  std::filesystem::permissions(where, std::filesystem::perms::all);
  ProgramStart start;
  start.program = program;
  start.environment = {{"PATH", "/usr/bin:/bin"}, {"LANG", "C.UTF-8"}};
  start.folder = where;
  start.uid = uid;
  const ProgramRun run = RunProgram(start);
  ASSERT_TRUE(run.exited) << program;
  EXPECT_EQ(run.code, 1) << program << "\n" << run.errors;
  EXPECT_NE(run.errors.find(cp932::ToUtf8("ホームフォルダが見つかりません")), std::string::npos) << run.errors;
  EXPECT_TRUE(std::filesystem::is_empty(where)) << program << " left files in its current folder";
}
