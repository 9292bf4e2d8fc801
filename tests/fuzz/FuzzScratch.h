#pragma once
// A harness hands the reader its input as a file, as the programs do: one scratch file per process
// in a private folder, rewritten for every input, and removed when the process ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

// The folder goes when the process ends (a forked child leaves it to the process that made it).
class Scratch {
public:
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    m_folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/reader-fuzz-XXXXXX";
    if (!mkdtemp(m_folder.data())) std::abort();
  }
  ~Scratch() {
    if (getpid() != m_owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  const std::string& Folder() const { return m_folder; }

private:
  std::string m_folder;
  pid_t m_owner = getpid();
};

inline const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.Folder();
}

// Writes the input to `name` in the scratch folder and returns its path ("" when it cannot).
inline std::string WriteScratch(const char* name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFolder() + "/" + name;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return "";
  const bool whole = size == 0 || std::fwrite(data, 1, size, out) == size;
  if (std::fclose(out) != 0 || !whole) return "";
  return path;
}

// A property of the reader that the input broke: libFuzzer keeps the input as a crash.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "reader property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
