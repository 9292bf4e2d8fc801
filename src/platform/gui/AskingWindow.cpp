#include "AskingWindow.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace gui {

wxWindow* AskingWindow() {
  if (!wxTheApp) return nullptr;
  // While modal dialogs run, the newest has the keys (the focus may not have reached it yet).
  wxWindow* modal = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShown()) modal = d;
  if (modal) return modal;
  wxWindow* focus = wxWindow::FindFocus();
  wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
  if (top && top->IsShown()) return top;
  return wxTheApp->GetTopWindow();
}

}  // namespace gui
