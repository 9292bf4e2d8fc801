#pragma once
// Scripted ports for tests: each expects the given calls in order, answers as scripted, and
// fails the running test on any other call. Installed for the lifetime of the object.
#include <deque>
#include <vector>
#include <string>

#include "Ports.h"

class ScriptedMessageBox : public IMessageBoxPort {
public:
  ScriptedMessageBox();
  ~ScriptedMessageBox() override;  // fails the test when expected messages were not shown
  // Expects text (byte for byte) and answers with answer; type is checked when not ~0u.
  ScriptedMessageBox& Expect(const CString& text, int answer = IDOK, UINT type = ~0u);
  int Show(const CString& text, const CString& caption, UINT type) override;
  // Kept, then answered as Show answers: the help path of every message shown with one.
  int ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString& helpPath) override;
  const std::deque<CString>& HelpPaths() const { return m_helpPaths; }
  int Remaining() const { return static_cast<int>(m_script.size()); }

private:
  struct Step { CString text; int answer; UINT type; };
  std::deque<Step> m_script;
  std::deque<CString> m_helpPaths;
  IMessageBoxPort* m_previous;
};

class ScriptedFileDialog : public IFileDialogPort {
public:
  ScriptedFileDialog();
  ~ScriptedFileDialog() override;
  // The next dialog ends with answer and path; the request it was shown with is kept.
  ScriptedFileDialog& Answer(int answer, const CString& path = CString());
  FileDialogResult Show(const FileDialogRequest& request) override;
  const std::deque<FileDialogRequest>& Requests() const { return m_requests; }
  int Remaining() const { return static_cast<int>(m_script.size()); }

private:
  std::deque<FileDialogResult> m_script;
  std::deque<FileDialogRequest> m_requests;
  IFileDialogPort* m_previous;
};

// Records every program started; each answers with the next scripted result (Start: started or
// not; Run: the exit status), or as started and still running when none is left.
class ScriptedProgramStart : public IProgramStartPort {
public:
  struct Call { CString program; std::vector<CString> args; bool waited; };
  ScriptedProgramStart();
  ~ScriptedProgramStart() override;
  ScriptedProgramStart& Answer(int result);
  bool Start(const CString& program, const std::vector<CString>& args) override;
  int Run(const CString& program, const std::vector<CString>& args, int waitMs) override;
  const std::vector<Call>& Calls() const { return m_calls; }

private:
  int Next(int otherwise);
  std::deque<int> m_script;
  std::vector<Call> m_calls;
  IProgramStartPort* m_previous;
};

// The text editor port, keeping the files it was asked to open and how often it was asked for
// an empty text.
class ScriptedTextEditor : public ITextEditorPort {
public:
  ScriptedTextEditor();
  ~ScriptedTextEditor() override;
  bool Open(const CString& path) override;
  bool OpenEmpty() override;
  std::vector<CString> opened;
  int emptyOpened = 0;

private:
  ITextEditorPort* m_previous;
};

// A clock fixed at the given time.
class FixedClock : public IClockPort {
public:
  explicit FixedClock(LocalTime t);
  ~FixedClock() override;
  LocalTime Now() override { return m_time; }

private:
  LocalTime m_time;
  IClockPort* m_previous;
};

// Makes a fresh empty folder under the test temp folder, current for the lifetime of the object.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const CString& Path() const { return m_path; }
  CString File(const char* name) const;

private:
  CString m_path;
  CString m_previous;
};

// Sets an environment variable (a folder path) for the lifetime of the object; the former value,
// or its absence, comes back afterwards.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const CString& folder);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string m_name;
  std::string m_old;
  bool m_had;
};

// Printable form of CP932 bytes for failure messages.
std::string Printable(const CString& s);
