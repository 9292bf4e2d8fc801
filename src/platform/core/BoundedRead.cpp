#include "BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "Folders.h"

namespace platform {

std::string ReadRegularFile(const CString& path, size_t limit) {
  const int fd = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "";
  std::string text;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::vector<char> buffer(64 * 1024);
    for (ssize_t n; text.size() < limit && (n = read(fd, buffer.data(), buffer.size())) > 0;)
      text.append(buffer.data(), static_cast<size_t>(n));
  }
  close(fd);
  if (text.size() > limit) text.resize(limit);
  return text;
}

bool ReadFileUpTo(CFile& file, long long limit, std::string& bytes) {
  bytes.clear();
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const UINT got = file.Read(chunk.data(), static_cast<UINT>(chunk.size()));
    if (got == 0) return true;
    if (static_cast<long long>(bytes.size() + got) > limit) return false;
    bytes.append(chunk.data(), got);
  }
}

}  // namespace platform
