#pragma once
// Collects what GTK, GDK and GObject report as warnings and failed checks (on stderr they read
// "Gtk-CRITICAL **: ..." and the like) while the object lives, each with the calls that raised it.
// They still reach stderr as well. The first object makes the program's log writer pass every
// message by here; one object at a time. Only for programs built with windows.
#include <string>
#include <vector>

class ToolkitMessages {
public:
  ToolkitMessages();
  ~ToolkitMessages();
  ToolkitMessages(const ToolkitMessages&) = delete;
  ToolkitMessages& operator=(const ToolkitMessages&) = delete;

  // "Gtk-CRITICAL: <message>"; the same followed by the calls that raised it.
  const std::vector<std::string>& Messages() const { return m_messages; }
  const std::vector<std::string>& WithCalls() const { return m_withCalls; }

  // Fails the running test with each message noted since the last call, named by step.
  void ExpectNoneSinceLastStep(const char* step);

  // Notes a message of domain at level (a GLib log level).
  void Note(const char* domain, int level, const char* message);

private:
  std::vector<std::string> m_messages;
  std::vector<std::string> m_withCalls;
  size_t m_checked = 0;
};
