// The real program started as a desktop or a shell starts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Folders.h"
#include "ProgramRun.h"
#include "ScriptedPorts.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A module named by the environment is the toolkit's to load; one named on the command line,
// before or after "--", is not: the probe module notes every load and ends the program.
TEST(ProgramStart, ToolkitOptionsOnTheCommandLineReachNoToolkit) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  TempFolder folder;
  const std::string tmp = platform::NativePath(folder.Path());
  const std::string probe = platform::NativePath(platform::ProgramFolder()) + "/probe/libgtk_probe_module.so";
  ASSERT_TRUE(std::filesystem::exists(probe));
  const std::string named = tmp + "/libnamed_probe.so";
  std::filesystem::copy_file(probe, named);
  ProgramStart start;
  start.program = "orvanet";
  start.environment = DisplayEnvironment();
  start.environment["HOME"] = tmp;
  start.environment["GTK_MODULES"] = probe;
  start.environment["PROBE_OUT"] = tmp + "/loaded.txt";
  start.folder = tmp;
  start.args = {"--gtk-module=" + named, "--", "--gtk-module=" + named, "--"};
  const ProgramRun run = RunProgram(start);
  ASSERT_TRUE(run.exited) << run.errors;
  EXPECT_EQ(Contents(tmp + "/loaded.txt"), probe + "\n") << run.errors;
}

// Damaged settings (and, for the downloader, damaged button images) are read as far as they are
// sound; no program shows wxWidgets' own dialog for them or stops (RunProgram fails the test on a
// wxWidgets check the program reports). The shipped data in the data folder shows that the
// program got past reading its settings.
TEST(ProgramStart, DamagedSettingsReachNoUser) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string random;
  for (int i = 0; i < 4096; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const std::string damage = "[Settings]\n=x\n" + random;
  for (const char* program : {"orvanet", "metgather", "brisanet"}) {
    {
      SCOPED_TRACE(program);
      TempFolder folder;
      const std::string tmp = platform::NativePath(folder.Path());
      std::filesystem::create_directories(tmp + "/config/Vostrel Lab");
      for (const char* name : {"Orvanet", "Metgather", "brisanet"})
        std::ofstream(tmp + "/config/Vostrel Lab/" + name + ".conf", std::ios::binary) << damage;
      std::filesystem::create_directories(tmp + "/data/Vostrel Lab/Orvanet");
      std::ofstream(tmp + "/data/Vostrel Lab/Orvanet/UserImages.bmp", std::ios::binary)
          << std::string("BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\0\0\0\0\x10\0\0\0\1\0\x18\0", 30)
          << std::string(32, '\0');
      ProgramStart start;
      start.program = program;
      start.environment = DisplayEnvironment();
      start.environment["HOME"] = tmp;
      start.environment["XDG_CONFIG_HOME"] = tmp + "/config";
      start.environment["XDG_DATA_HOME"] = tmp + "/data";
      start.environment["GTK_MODULES"] = platform::NativePath(platform::ProgramFolder()) + "/probe/libgtk_probe_module.so";
      start.environment["PROBE_EXIT_MS"] = "3000";
      start.folder = tmp;
      start.args = {"--"};
      const ProgramRun run = RunProgram(start);
      ASSERT_TRUE(run.exited) << run.errors;
      EXPECT_EQ(run.code, 0) << run.errors;
      EXPECT_TRUE(std::filesystem::exists(tmp + "/data/Vostrel Lab/Orvanet/countrydata.cty")) << run.errors;
    }
  }
}

TEST(ProgramStart, WithoutAHomeFolderItRefusesToStart) { ExpectRefusedWithoutHome("orvanet"); }

}  // namespace
