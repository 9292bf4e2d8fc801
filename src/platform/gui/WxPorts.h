#pragma once
// The real message box and file dialog ports, on wxWidgets dialogs.
#include "Ports.h"

namespace gui {

class WxMessageBox : public IMessageBoxPort {
public:
  int Show(const CString& text, const CString& caption, UINT type) override;
  int ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString& helpPath) override;
};

class WxFileDialog : public IFileDialogPort {
public:
  FileDialogResult Show(const FileDialogRequest& request) override;
};

// The file dialog's wildcard from the class library's filter ("A (*.a)|*.a||").
CString WildcardOf(const CString& filter);
// The chosen path with the default extension added: to a name to open only when it has none, to
// a name to save whenever it does not end in it (a title such as "東京 (Ref-0.70)" holds a point).
CString WithDefaultExtension(const CString& path, const CString& defExt, bool save);

// Sets every port that needs no test double to its real implementation.
void InstallRealPorts();

}  // namespace gui
