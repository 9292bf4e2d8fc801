#include "ScriptedPorts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "Cp932.h"
#include "Folders.h"

std::string Printable(const CString& s) { return cp932::ToUtf8(s.str()); }

ScriptedMessageBox::ScriptedMessageBox() : m_previous(ports::SetMessageBox(this)) {}

ScriptedMessageBox::~ScriptedMessageBox() {
  ports::SetMessageBox(m_previous);
  for (const auto& s : m_script) ADD_FAILURE() << "message not shown: " << Printable(s.text);
}

ScriptedMessageBox& ScriptedMessageBox::Expect(const CString& text, int answer, UINT type) {
  m_script.push_back({text, answer, type});
  return *this;
}

int ScriptedMessageBox::Show(const CString& text, const CString&, UINT type) {
  if (m_script.empty()) {
    ADD_FAILURE() << "unexpected message: " << Printable(text);
    return IDCANCEL;
  }
  Step s = m_script.front();
  m_script.pop_front();
  EXPECT_EQ(Printable(s.text), Printable(text)) << "message out of order";
  if (s.type != ~0u) {
    EXPECT_EQ(s.type, type) << "message type for: " << Printable(text);
  }
  return s.answer;
}

int ScriptedMessageBox::ShowWithHelp(const CString& text, const CString& caption, UINT type,
                                     const CString& helpPath) {
  m_helpPaths.push_back(helpPath);
  return Show(text, caption, type);
}

ScriptedFileDialog::ScriptedFileDialog() : m_previous(ports::SetFileDialog(this)) {}

ScriptedFileDialog::~ScriptedFileDialog() {
  ports::SetFileDialog(m_previous);
  if (!m_script.empty()) ADD_FAILURE() << m_script.size() << " scripted file dialog(s) not shown";
}

ScriptedFileDialog& ScriptedFileDialog::Answer(int answer, const CString& path) {
  m_script.push_back({answer, path});
  return *this;
}

FileDialogResult ScriptedFileDialog::Show(const FileDialogRequest& request) {
  m_requests.push_back(request);
  if (m_script.empty()) {
    ADD_FAILURE() << "unexpected file dialog, initial name: " << Printable(request.initialName);
    return FileDialogResult{};
  }
  FileDialogResult r = m_script.front();
  m_script.pop_front();
  return r;
}

FixedClock::FixedClock(LocalTime t) : m_time(t), m_previous(ports::SetClock(this)) {}
FixedClock::~FixedClock() { ports::SetClock(m_previous); }

TempFolder::TempFolder() : m_previous(platform::GetCurrentFolder()) {
  static std::atomic<int> counter{0};
  std::string base = std::filesystem::temp_directory_path().string() + "/cltest-" +
                     std::to_string(::getpid()) + "-" + std::to_string(counter++);
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  m_path = platform::FromNativePath(base);
  platform::SetCurrentFolder(m_path);
}

TempFolder::~TempFolder() {
  platform::SetCurrentFolder(m_previous);
  std::error_code ec;
  std::filesystem::remove_all(platform::NativePath(m_path), ec);
}

CString TempFolder::File(const char* name) const { return platform::JoinPath(m_path, name); }

ScriptedProgramStart::ScriptedProgramStart() : m_previous(ports::SetProgramStart(this)) {}
ScriptedProgramStart::~ScriptedProgramStart() { ports::SetProgramStart(m_previous); }

ScriptedProgramStart& ScriptedProgramStart::Answer(int result) {
  m_script.push_back(result);
  return *this;
}

int ScriptedProgramStart::Next(int otherwise) {
  if (m_script.empty()) return otherwise;
  const int r = m_script.front();
  m_script.pop_front();
  return r;
}

bool ScriptedProgramStart::Start(const CString& program, const std::vector<CString>& args) {
  m_calls.push_back({program, args, false});
  return Next(1) != 0;
}

int ScriptedProgramStart::Run(const CString& program, const std::vector<CString>& args, int) {
  m_calls.push_back({program, args, true});
  return Next(kStillRunning);
}

ScriptedTextEditor::ScriptedTextEditor() : m_previous(ports::SetTextEditor(this)) {}
ScriptedTextEditor::~ScriptedTextEditor() { ports::SetTextEditor(m_previous); }

bool ScriptedTextEditor::Open(const CString& path) {
  opened.push_back(path);
  return true;
}

bool ScriptedTextEditor::OpenEmpty() {
  ++emptyOpened;
  return true;
}

ScopedEnv::ScopedEnv(const char* name, const CString& folder) : m_name(name) {
  const char* old = std::getenv(name);
  m_had = old != nullptr;
  m_old = old ? old : "";
  setenv(name, platform::NativePath(folder).c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (m_had) setenv(m_name.c_str(), m_old.c_str(), 1);
  else unsetenv(m_name.c_str());
}
