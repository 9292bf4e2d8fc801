// Replays a harness's corpus (inputs that once broke a reader, and the seeds) as a normal test, so
// a mended reader stays mended without a fuzzing run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzCorpus, EveryKeptInputIsReadWithoutFault) {
  const std::filesystem::path folder = FUZZ_CORPUS_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

// A harness run leaves nothing in the temporary folder: the replay itself, run again in a process
// of its own with a temporary folder of the test's, must leave that folder empty.
TEST(FuzzScratch, TheScratchFolderGoesWithTheProcess) {
  std::string tmp = (std::filesystem::temp_directory_path() / "fuzz-scratch-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmp.data()), nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TMPDIR", tmp.c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl("/proc/self/exe", "replay", "--gtest_filter=FuzzCorpus.*", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(tmp)) left.push_back(entry.path().filename().string());
  EXPECT_TRUE(left.empty()) << left.front();
  std::filesystem::remove_all(tmp);
}
