#pragma once
// What F1 hands to the help program of the tool set (one viewer process for every program):
// the book, the page and where the asking window stands on the screen, as the viewer's arguments;
// and the place where the running viewer takes the next request.
#include <string>
#include <vector>

#include "CString.h"

namespace gui {

// The help program's file name, beside the other programs.
inline constexpr const char kHelpProgram[] = "vostrelhelp";

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

struct HelpRequest {
  CString book;               // the book's project or archive file
  CString page;               // the page in it; empty for the book's default page
  ScreenRect asker;           // the asking window's frame on the screen; empty when none
  unsigned long window = 0;   // the asking window's X window, 0 when none
};

// The help program's arguments for request, in this order: book, page, the asker's x, y, width
// and height, and its X window, in decimal.
std::vector<CString> HelpRequestArgs(const HelpRequest& request);

// The running viewer takes the same arguments from a later start over a connection on its
// socket: an execute of kHelpShowCommand, then the arguments, each ended by a NUL byte. It answers
// a request for kHelpShownItem with the shown page's file, title, frame and widths (x y width
// height, the page's laid-out width, the page area's width) and text, one to a line (the text
// last); an execute of kHelpCloseCommand closes it.
inline constexpr const char kHelpTopic[] = "help";
inline constexpr const char kHelpShowCommand[] = "show";
inline constexpr const char kHelpCloseCommand[] = "close";
inline constexpr const char kHelpShownItem[] = "shown";

// The one running viewer of this user on this display: its lock file's folder and name, and the
// local socket it takes requests on. In the user's runtime folder, else the temporary folder.
std::string HelpViewerFolder();
std::string HelpViewerName();
std::string HelpViewerSocket();

}  // namespace gui
