#pragma once
// A standard window manager (openbox) on the test's own display, as on a user's desktop: it frames
// the top-level windows, and wxWidgets then holds a window's first show until the manager has told
// it the sizes of the frame. Start it before the window system: GDK asks once which hints the
// manager supports and keeps the answer for a while. Only for programs built with windows.
#include <sys/types.h>

#include <string>

class OwnWindowManager {
public:
  OwnWindowManager();   // starts it and waits until it manages the screen
  ~OwnWindowManager();  // ends it
  OwnWindowManager(const OwnWindowManager&) = delete;
  OwnWindowManager& operator=(const OwnWindowManager&) = delete;

  bool Running() const { return m_ready; }
  // True when the toolkit knows the manager, so that a first show waits for the frame's sizes.
  static bool SeenByToolkit();
  const std::string& Error() const { return m_error; }

private:
  pid_t m_pid = -1;
  bool m_ready = false;
  std::string m_error;
  std::string m_home;  // the manager's own settings folder
};
