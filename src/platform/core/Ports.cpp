#include "Ports.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "DesktopEditor.h"
#include "Folders.h"

extern char** environ;

namespace {

class UnsetMessageBox : public IMessageBoxPort {
public:
  int Show(const CString& text, const CString&, UINT) override {
    throw std::logic_error("message box port not set; message: " + text.str());
  }
};

class UnsetFileDialog : public IFileDialogPort {
public:
  FileDialogResult Show(const FileDialogRequest& r) override {
    throw std::logic_error("file dialog port not set; initial name: " + r.initialName.str());
  }
};

class UnsetTextEditor : public ITextEditorPort {
public:
  bool Open(const CString& path) override {
    throw std::logic_error("text editor port not set; path: " + path.str());
  }
  bool OpenEmpty() override { throw std::logic_error("text editor port not set; no file"); }
};

class UnsetProgramStart : public IProgramStartPort {
public:
  bool Start(const CString& program, const std::vector<CString>&) override {
    throw std::logic_error("program start port not set; program: " + program.str());
  }
  int Run(const CString& program, const std::vector<CString>& args, int) override {
    return Start(program, args) ? kStillRunning : kNotStarted;
  }
};

class UnsetClock : public IClockPort {
public:
  LocalTime Now() override { throw std::logic_error("clock port not set"); }
};

class LocalClock : public IClockPort {
public:
  LocalTime Now() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
};

// Starts a program with posix_spawnp: the arguments go as they are, never through a shell.
// Returns its process id, or 0 when it could not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

// Reaps the child when it ends, without waiting for it here.
void ReapLater(pid_t pid) {
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

std::vector<std::string> NativeArgs(const std::vector<CString>& args) {
  std::vector<std::string> a;
  for (const auto& s : args) a.push_back(platform::NativePath(s));
  return a;
}

class SpawnProgramStart : public IProgramStartPort {
public:
  bool Start(const CString& program, const std::vector<CString>& args) override {
    const pid_t pid = Spawn(platform::NativePath(program), NativeArgs(args));
    if (pid == 0) return false;
    ReapLater(pid);
    return true;
  }
  int Run(const CString& program, const std::vector<CString>& args, int waitMs) override {
    const pid_t pid = Spawn(platform::NativePath(program), NativeArgs(args));
    if (pid == 0) return kNotStarted;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      int status = 0;
      const pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      if (done < 0) return kNotStarted;
      if (std::chrono::steady_clock::now() >= end) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ReapLater(pid);
    return kStillRunning;
  }
};

// The desktop's default editor for text/plain, started from its desktop entry. A file is never
// handed to whatever its content looks like (xdg-open would give a record file holding HTML to the
// browser); it goes by an absolute path, so no name is taken for an option or an address.
class XdgTextEditor : public ITextEditorPort {
public:
  bool Open(const CString& path) override { return !path.IsEmpty() && Start(platform::TextEditorCommand(path)); }
  bool OpenEmpty() override { return Start(platform::TextEditorCommand(CString())); }

private:
  bool Start(const std::vector<CString>& command) {
    return !command.empty() && m_start.Start(command[0], {command.begin() + 1, command.end()});
  }
  SpawnProgramStart m_start;
};

UnsetMessageBox g_unsetMessageBox;
UnsetFileDialog g_unsetFileDialog;
UnsetClock g_unsetClock;
UnsetProgramStart g_unsetProgramStart;
UnsetTextEditor g_unsetTextEditor;

IMessageBoxPort* g_messageBox = &g_unsetMessageBox;
IFileDialogPort* g_fileDialog = &g_unsetFileDialog;
IClockPort* g_clock = &g_unsetClock;
IProgramStartPort* g_programStart = &g_unsetProgramStart;
ITextEditorPort* g_textEditor = &g_unsetTextEditor;

// What the waiting threads of StartWatched share with the closing program. Never destroyed: a
// thread may still wait when the program's statics go.
struct WatchState {
  std::mutex lock;
  bool closing = false;
};
WatchState& Watch() {
  static WatchState* const state = new WatchState;
  return *state;
}

template <class P>
P* Swap(P*& slot, P* p, P* fallback) {
  P* old = slot;
  slot = p ? p : fallback;
  return old;
}

}  // namespace

namespace ports {

IMessageBoxPort* SetMessageBox(IMessageBoxPort* p) { return Swap(g_messageBox, p, static_cast<IMessageBoxPort*>(&g_unsetMessageBox)); }
IFileDialogPort* SetFileDialog(IFileDialogPort* p) { return Swap(g_fileDialog, p, static_cast<IFileDialogPort*>(&g_unsetFileDialog)); }
IClockPort* SetClock(IClockPort* p) { return Swap(g_clock, p, static_cast<IClockPort*>(&g_unsetClock)); }
IProgramStartPort* SetProgramStart(IProgramStartPort* p) { return Swap(g_programStart, p, static_cast<IProgramStartPort*>(&g_unsetProgramStart)); }
ITextEditorPort* SetTextEditor(ITextEditorPort* p) { return Swap(g_textEditor, p, static_cast<ITextEditorPort*>(&g_unsetTextEditor)); }

IMessageBoxPort& MessageBox() { return *g_messageBox; }
IFileDialogPort& FileDialog() { return *g_fileDialog; }
IClockPort& Clock() { return *g_clock; }
IProgramStartPort& ProgramStart() { return *g_programStart; }
ITextEditorPort& TextEditor() { return *g_textEditor; }

// The chosen path is whole; the current folder stays where the program put it (its data folder), so
// data files read by name never come from a folder a dialog last showed.
FileDialogResult RunFileDialog(const FileDialogRequest& request) { return FileDialog().Show(request); }

IClockPort& SystemClock() {
  static LocalClock clock;
  return clock;
}
IProgramStartPort& SystemProgramStart() {
  static SpawnProgramStart start;
  return start;
}
ITextEditorPort& SystemTextEditor() {
  static XdgTextEditor editor;
  return editor;
}

bool StartWatched(const CString& program, const std::vector<CString>& args, std::function<void(int status)> ended) {
  const pid_t pid = Spawn(platform::NativePath(program), NativeArgs(args));
  if (pid == 0) return false;
  std::thread([pid, ended = std::move(ended)] {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return;
    WatchState& watch = Watch();
    const std::lock_guard<std::mutex> hold(watch.lock);
    if (watch.closing) return;
    ended(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }).detach();
  return true;
}

void StopWatching() {
  WatchState& watch = Watch();
  const std::lock_guard<std::mutex> hold(watch.lock);
  watch.closing = true;
}

}  // namespace ports

int AfxMessageBox(const char* text, UINT type, UINT) { return ports::MessageBox().Show(CString(text), CString(), type); }

int AfxMessageBoxWithHelp(const char* text, UINT type, const char* helpPath) {
  return ports::MessageBox().ShowWithHelp(CString(text), CString(), type, CString(helpPath));
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(stringId);
  return AfxMessageBox(text, type, helpId);
}
