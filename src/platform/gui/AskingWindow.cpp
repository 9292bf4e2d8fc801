#include "AskingWindow.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace gui {

wxWindow* AskingWindow() {
  if (!wxTheApp) return nullptr;
  wxWindow* focus = wxWindow::FindFocus();
  wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
  if (top && top->IsShown()) return top;
  wxWindow* modal = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShown()) modal = d;
  if (modal) return modal;
  return wxTheApp->GetTopWindow();
}

}  // namespace gui
