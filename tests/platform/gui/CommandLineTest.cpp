#include <gtest/gtest.h>

#include <vector>

#include "CommandLine.h"
#include "Cp932.h"
#include "Folders.h"

namespace {

std::vector<CString> Files(std::vector<const char*> args) {
  args.insert(args.begin(), "orvanet");
  return gui::FilesOfCommandLine(static_cast<int>(args.size()), args.data());
}

// A desktop entry starts "orvanet -- %F": what follows "--" is files, whatever it looks like.
TEST(CommandLine, FilesAreWhatFollowsTheMarkAndNoOption) {
  // A name is taken relative to the folder the program was started in.
  const auto here = [](const char* name) { return platform::JoinPath(platform::GetCurrentFolder(), name); };
  const struct {
    std::vector<const char*> args;
    std::vector<CString> files;
  } cases[] = {
      {{}, {}},
      {{"plan.air"}, {here("plan.air")}},
      {{"--"}, {}},
      {{"--", "--"}, {here("--")}},
      {{"--gtk-module=pwn", "plan.air"}, {here("plan.air")}},
      {{"--", "--gtk-module=pwn", "-x.air"}, {here("--gtk-module=pwn"), here("-x.air")}},
      {{"--display", "a.air", "--", "b.air"}, {here("a.air"), here("b.air")}},
      {{"/work/x.air", "work/y.air"}, {"/work/x.air", here("work/y.air")}},
  };
  for (const auto& c : cases) EXPECT_EQ(Files(c.args), c.files) << c.args.size();
  // The command line is in the file system's encoding; the programs hold the Japanese code page.
  const std::string native = cp932::ToUtf8("/データ/計画.air");
  EXPECT_EQ(Files({native.c_str()}), std::vector<CString>{"/データ/計画.air"});
  // A name CP932 cannot hold is the file the system names, never a look-alike such as "caf?.air".
  for (const char* name : {u8"/w/caf\u00e9.air", u8"/w/plan\u301cA.air"}) {
    const std::vector<CString> files = Files({"--", name});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(platform::NativePath(files[0]), name);
  }
}

}  // namespace
