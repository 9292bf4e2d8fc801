#include "Ports.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <string>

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
};

class UnsetProgramStart : public IProgramStartPort {
public:
  bool Start(const CString& program, const std::vector<CString>&) override {
    throw std::logic_error("program start port not set; program: " + program.str());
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
bool Spawn(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Reap the child when it ends, without waiting for it here.
  std::signal(SIGCHLD, SIG_IGN);
  return true;
}

class SpawnProgramStart : public IProgramStartPort {
public:
  bool Start(const CString& program, const std::vector<CString>& args) override {
    std::vector<std::string> a;
    for (const auto& s : args) a.push_back(platform::NativePath(s));
    return Spawn(platform::NativePath(program), a);
  }
};

class XdgTextEditor : public ITextEditorPort {
public:
  bool Open(const CString& path) override { return Spawn("xdg-open", {platform::NativePath(path)}); }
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

FileDialogResult RunFileDialog(const FileDialogRequest& request) {
  FileDialogResult r = FileDialog().Show(request);
  if (r.answer == IDOK && !r.path.IsEmpty() && !(request.flags & OFN_NOCHANGEDIR)) {
    CString folder = platform::FolderOf(r.path);
    if (!folder.IsEmpty()) platform::SetCurrentFolder(folder);
  }
  return r;
}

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

}  // namespace ports

int AfxMessageBox(const char* text, UINT type, UINT) { return ports::MessageBox().Show(CString(text), CString(), type); }

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(stringId);
  return AfxMessageBox(text, type, helpId);
}
