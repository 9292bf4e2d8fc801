#include "TextEditorPort.h"

#include <wx/app.h>

#include "DesktopEditor.h"

namespace gui {

namespace {

class WatchedTextEditor : public ITextEditorPort {
public:
  bool Open(const CString& path) override { return !path.IsEmpty() && Start(path); }
  bool OpenEmpty() override { return Start(CString()); }

private:
  static bool Start(const CString& file) {
    const std::vector<CString> command = platform::TextEditorCommand(file);
    if (command.empty()) return false;
    return ports::StartWatched(command[0], {command.begin() + 1, command.end()}, [file](int status) {
      if (status == 0) return;
      // Told on the thread of the windows, as every message is.
      if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->CallAfter([file] { AfxMessageBox(EditorNotStartedMessage(file), MB_OK | MB_ICONEXCLAMATION); });
    });
  }
};

}  // namespace

ITextEditorPort& DesktopTextEditor() {
  static WatchedTextEditor editor;
  return editor;
}

CString EditorNotStartedMessage(const CString& file) {
  CString text = "テキストエディタを起動できませんでした。\n";
  if (!file.IsEmpty()) text += file + "\n";
  return text + "端末の中で動くエディタは、ここからは起動できません。デスクトップの設定で既定のテキストエディタを選んでください。";
}

}  // namespace gui
