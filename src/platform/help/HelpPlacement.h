#pragma once
// Where the help viewer stands: beside the window that asked, never over it when the screen has
// room, and never off the screen.
#include <wx/gdicmn.h>

namespace help {

// The narrowest viewer that still reads (a page's text column and its table of units).
inline constexpr int kNarrowest = 480;

// The viewer's frame of wanted size beside asker on screen (the display's work area): on the side
// where it fits whole (the right first), else on the side with more room, narrowed to that room
// but not below kNarrowest (then it covers some of the asker); its top level with the asker's.
// Always within screen. An empty asker leaves the viewer centred on screen.
wxRect BesideAsker(const wxRect& asker, const wxRect& screen, const wxSize& wanted);

}  // namespace help
