// Replays a harness's corpus (inputs that once broke a reader, and the seeds) as a normal test, so
// a mended reader stays mended without a fuzzing run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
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

#ifndef FUZZ_HARNESS_WITHOUT_SCRATCH
// Names of the folders made in folder since watch began (an inotify descriptor on it).
std::vector<std::string> FoldersMade(int watch) {
  std::vector<std::string> made;
  alignas(inotify_event) char buf[8192];
  for (ssize_t n; (n = read(watch, buf, sizeof buf)) > 0;) {
    for (char* p = buf; p < buf + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      if ((event->mask & IN_ISDIR) && event->len > 0) made.emplace_back(event->name);
      p += sizeof(inotify_event) + event->len;
    }
  }
  return made;
}

// A harness run leaves nothing in the temporary folder: the replay itself, run again in a process
// of its own with a temporary folder of the test's, makes its folder there and removes it again.
TEST(FuzzScratch, TheScratchFolderGoesWithTheProcess) {
  std::string tmp = (std::filesystem::temp_directory_path() / "fuzz-scratch-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmp.data()), nullptr);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, tmp.c_str(), IN_CREATE), 0);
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
  const std::vector<std::string> made = FoldersMade(watch);
  close(watch);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(tmp)) left.push_back(entry.path().filename().string());
  std::filesystem::remove_all(tmp);
  ASSERT_EQ(made.size(), 1u) << "the replay made no scratch folder in TMPDIR";
  EXPECT_EQ(made[0].rfind("reader-fuzz-", 0), 0u) << made[0];
  EXPECT_TRUE(left.empty()) << left.front();
}
#endif
