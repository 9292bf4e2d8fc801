#include "SaveFaults.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "CFile.h"
#include "Exceptions.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "ScriptedPorts.h"

namespace {

const char* StepName(platform::FileStep step) {
  switch (step) {
    case platform::FileStep::Write: return "write";
    case platform::FileStep::Flush: return "flush";
    case platform::FileStep::Close: return "close";
    case platform::FileStep::Sync: return "sync";
    case platform::FileStep::Rename: return "rename";
  }
  return "?";
}

}  // namespace

std::string FileBytes(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const CString& path, const std::string& bytes) {
  std::ofstream(platform::NativePath(path), std::ios::binary) << bytes;
}

std::string FolderListing(const CString& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(platform::NativePath(folder)))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += n + "\n";
  return out;
}

void ExpectEveryFaultKeepsTheFile(const CString& path, const std::function<void()>& save, int nth) {
  const std::string before = FileBytes(path);
  const std::string listing = FolderListing(platform::FolderOf(path));
  for (auto step : {platform::FileStep::Write, platform::FileStep::Flush, platform::FileStep::Close,
                    platform::FileStep::Sync, platform::FileStep::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(StepName(step)) + (error == ENOSPC ? " ENOSPC" : " EIO"));
      {
        ScriptedMessageBox box;
        box.Expect(platform::SaveFailureText(
            CFileException(CFileException::CauseOf(error), error, path, "")));
        platform::InjectFileFault(step, nth, error);
        save();
        platform::ClearFileFaults();
      }
      EXPECT_EQ(FileBytes(path), before);
      EXPECT_EQ(FolderListing(platform::FolderOf(path)), listing);
    }
  }
}

TinyFileSystem::TinyFileSystem(const CString& folder, const char* size) : m_folder(platform::NativePath(folder)) {
  const std::string options = std::string("size=") + size;
  m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

TinyFileSystem::~TinyFileSystem() {
  if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
}

void TinyFileSystem::Fill() {
  std::ofstream out(m_folder + "/filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
  }
}

void KilledSave(const CString& path) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CFile f;
    if (f.Open(path, CFile::modeCreate | CFile::modeWrite)) f.Write("half", 4);
    _exit(0);  // no destructor runs, as after a kill
  }
  int status = 0;
  waitpid(child, &status, 0);
}
