#pragma once
// The saved docking layout is a settings value like any other: a damaged or edited one (a layer
// of 2147483647 makes the docking manager walk every layer up to it) must not reach the manager.
#include <wx/string.h>

namespace dock_layout {

// True when layout is one the docking manager wrote (layout2) with every pane's and dock's
// direction, layer, row, position, proportion and sizes within what a screen can hold.
bool IsSane(const wxString& layout);

}  // namespace dock_layout
