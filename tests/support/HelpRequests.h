#pragma once
// For table tests of help pages: what F1 asks the tool set's help program for, recorded by the
// program-start port without starting it, and the page the viewer opens for that request (the
// page's file, else a name of the book's index or contents), resolved as it resolves it.
#include <filesystem>
#include <string>

#include "Folders.h"
#include "HelpBooks.h"
#include "HelpRequest.h"
#include "ScriptedPorts.h"

class RecordedHelp : public ScriptedProgramStart {
public:
  // The page file the last help request opens; empty when none was made or it names no page.
  std::string LastPage() const {
    for (auto call = Calls().rbegin(); call != Calls().rend(); ++call) {
      if (platform::FileNameOf(call->program) != gui::kHelpProgram || call->args.size() < 2) continue;
      const std::filesystem::path book(platform::NativePath(call->args[0]));
      return help_books::PageFile(book.parent_path(), platform::NativePath(call->args[1]));
    }
    return std::string();
  }
};

// For tests of a whole program: the programs it would start are kept from starting (and recorded),
// but the help program starts, so that F1 brings up the real viewer.
class StartsOnlyHelp : public ScriptedProgramStart {
public:
  bool Start(const CString& program, const std::vector<CString>& args) override {
    if (platform::FileNameOf(program) == gui::kHelpProgram) return ports::SystemProgramStart().Start(program, args);
    return ScriptedProgramStart::Start(program, args);
  }
};
