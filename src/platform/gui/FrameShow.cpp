#include "FrameShow.h"

#include <wx/toplevel.h>

namespace gui {

void ShowFrame(wxTopLevelWindow* frame) {
  if (!frame) return;
  // A size set as the inside's size lets wxWidgets show the window at once, at its own size.
  if (!frame->IsShown()) frame->SetClientSize(frame->GetClientSize());
  frame->Show();
}

}  // namespace gui
