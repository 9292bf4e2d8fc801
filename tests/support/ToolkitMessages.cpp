#include "ToolkitMessages.h"

#include <execinfo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

std::atomic<ToolkitMessages*> g_collector{nullptr};
std::mutex g_noting;  // a message may come from any thread

std::string Calls() {
  void* frames[100];
  const int count = backtrace(frames, 100);
  char** names = backtrace_symbols(frames, count);
  std::string calls;
  for (int i = 0; names && i < count; ++i) calls += std::string("\n    ") + names[i];
  std::free(names);
  return calls;
}

bool Watched(const char* domain) {
  for (const char* d : {"Gtk", "Gdk", "GLib-GObject"})
    if (domain && std::strcmp(domain, d) == 0) return true;
  return false;
}

// GTK logs both through the classic calls and the structured ones; every message ends here.
GLogWriterOutput Writer(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  ToolkitMessages* collector = g_collector.load();
  if (collector && (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL))) {
    const char* domain = nullptr;
    const char* message = nullptr;
    for (gsize i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(fields[i].value);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = static_cast<const char*>(fields[i].value);
    }
    if (Watched(domain)) {
      const std::lock_guard<std::mutex> lock(g_noting);
      collector->Note(domain, level, message);
    }
  }
  return g_log_writer_default(level, fields, count, nullptr);
}

}  // namespace

ToolkitMessages::ToolkitMessages() {
  static std::once_flag installed;
  std::call_once(installed, [] { g_log_set_writer_func(Writer, nullptr, nullptr); });
  g_collector.store(this);
}

ToolkitMessages::~ToolkitMessages() { g_collector.store(nullptr); }

void ToolkitMessages::Note(const char* domain, int level, const char* message) {
  const std::string text = std::string(domain) + ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") +
                           (message ? message : "");
  m_messages.push_back(text);
  m_withCalls.push_back(text + Calls());
}

void ToolkitMessages::ExpectNoneSinceLastStep(const char* step) {
  const std::lock_guard<std::mutex> lock(g_noting);
  for (; m_checked < m_withCalls.size(); ++m_checked) ADD_FAILURE() << step << ": " << m_withCalls[m_checked];
}
