#pragma once
// For the harnesses of readers that hand their input to wxWidgets: a failed wxWidgets check, or a
// complaint wxWidgets would show the user in its own words, breaks the reader's property.
#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

class ComplaintsBreak : public wxLog {
protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level > wxLOG_Warning) return;
    std::fprintf(stderr, "wxWidgets complained: %s\n", static_cast<const char*>(msg.utf8_str()));
    std::abort();
  }
};

inline void CheckFailed(const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
  std::fprintf(stderr, "wxWidgets check failed: %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
               static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
               static_cast<const char*>(msg.utf8_str()));
  std::abort();
}

// Installs both once; `complaints`: also wxWidgets' errors and warnings.
inline void BreakOnWxChecks(bool complaints) {
  static const bool installed = [complaints] {
    wxSetAssertHandler(CheckFailed);
    if (complaints) delete wxLog::SetActiveTarget(new ComplaintsBreak);
    return true;
  }();
  (void)installed;
}

}  // namespace fuzz
