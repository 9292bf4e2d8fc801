#pragma once
// What the programs ask of the desktop, as small ports: one real implementation (set by the
// window layer at start-up) and scripted ones for tests. Until a port is set, using it throws
// std::logic_error, so nothing passes silently.
#include <functional>
#include <vector>

#include "CString.h"

// Message box buttons, icons and answers, with the class library's values.
enum : UINT {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
  MB_ICONASTERISK = 0x40, MB_ICONERROR = MB_ICONHAND, MB_ICONSTOP = MB_ICONHAND,
  MB_ICONWARNING = MB_ICONEXCLAMATION, MB_ICONINFORMATION = MB_ICONASTERISK,
  MB_DEFBUTTON2 = 0x100, MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// File dialog flags that the programs pass; the window layer maps them to its own.
enum : DWORD {
  OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
  OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000, OFN_CREATEPROMPT = 0x2000
};

class IMessageBoxPort {
public:
  virtual ~IMessageBoxPort() = default;
  // Shows text with caption (empty: the program's name); returns IDOK, IDYES, ...
  virtual int Show(const CString& text, const CString& caption, UINT type) = 0;
  // The same message, whose F1 opens helpPath ("Orvanet.chm::/page.htm"); a port without help
  // shows the plain message.
  virtual int ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString& helpPath) {
    (void)helpPath;
    return Show(text, caption, type);
  }
};

struct FileDialogRequest {
  bool open = true;      // open dialog, else save dialog
  CString defExt;        // without the point
  CString initialName;   // a name or a path
  CString filter;        // "Text (*.txt)|*.txt||"
  DWORD flags = 0;
};

struct FileDialogResult {
  int answer = IDCANCEL;  // IDOK, IDCANCEL, or another end of the dialog
  CString path;           // the chosen full path (empty after Cancel)
};

class IFileDialogPort {
public:
  virtual ~IFileDialogPort() = default;
  virtual FileDialogResult Show(const FileDialogRequest& request) = 0;
};

struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class IClockPort {
public:
  virtual ~IClockPort() = default;
  virtual LocalTime Now() = 0;
};

class IProgramStartPort {
public:
  enum : int { kNotStarted = -1, kStillRunning = -2 };
  virtual ~IProgramStartPort() = default;
  // Starts program (a path, or a name looked up in PATH) with its arguments, without a shell and
  // without waiting.
  virtual bool Start(const CString& program, const std::vector<CString>& args) = 0;
  // Starts program as Start does and waits at most waitMs for its end: its exit status, or
  // kNotStarted, or kStillRunning when it goes on (it is left running).
  virtual int Run(const CString& program, const std::vector<CString>& args, int waitMs) = 0;
};

class ITextEditorPort {
public:
  virtual ~ITextEditorPort() = default;
  // Opens path in the desktop's text editor.
  virtual bool Open(const CString& path) = 0;
  // Opens the desktop's text editor on a new, empty text.
  virtual bool OpenEmpty() = 0;
};

namespace ports {

// Sets a port (null: back to the one that throws); returns the one it replaces.
IMessageBoxPort* SetMessageBox(IMessageBoxPort* p);
IFileDialogPort* SetFileDialog(IFileDialogPort* p);
IClockPort* SetClock(IClockPort* p);
IProgramStartPort* SetProgramStart(IProgramStartPort* p);
ITextEditorPort* SetTextEditor(ITextEditorPort* p);

IMessageBoxPort& MessageBox();
IFileDialogPort& FileDialog();
IClockPort& Clock();
IProgramStartPort& ProgramStart();
ITextEditorPort& TextEditor();

// Runs a file dialog through the port. The current folder is left as it is: data files looked up
// by name come from the data folder, never from a folder the user last looked at.
FileDialogResult RunFileDialog(const FileDialogRequest& request);

// The clock and program-start ports that need no window; set by every program at start-up.
IClockPort& SystemClock();
IProgramStartPort& SystemProgramStart();
ITextEditorPort& SystemTextEditor();

// Starts program as the program-start port does; ended gets its exit status (128 + the signal's
// number when a signal ended it) on a thread of its own once it ends, so nobody waits for it.
// ended must not wait for the thread of the windows.
bool StartWatched(const CString& program, const std::vector<CString>& args, std::function<void(int status)> ended);
// Called as the program closes: once it returns no ended of StartWatched runs or is running, so
// none reaches an application already gone. The programs started go on.
void StopWatching();

}  // namespace ports

// The class library's message box call, through the port.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);
// A message box whose F1 opens a help page ("Orvanet.chm::/page.htm").
int AfxMessageBoxWithHelp(const char* text, UINT type, const char* helpPath);
