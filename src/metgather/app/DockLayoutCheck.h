#pragma once
// The saved docking layout is a settings value like any other: a damaged or edited one (a layer
// of 2147483647 makes the docking manager walk every layer up to it) must not reach the manager.
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace dock_layout {

// True when layout is one the docking manager wrote (layout2) with every pane's and dock's
// direction, layer, row, position, proportion and sizes within what a screen can hold, floating
// sizes within screen, and pane states of the bits the docking library defines for a saved
// layout (not its internal ones, nor a maximized pane, which hides every other).
bool IsSane(const wxString& layout, const wxSize& screen);

}  // namespace dock_layout
