#include "ReplacingSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "CFile.h"
#include "Exceptions.h"
#include "FileFaults.h"
#include "Folders.h"

namespace platform {

namespace {

// Temporary files are ".<name>.<eight random characters><eight check digits>.savetmp" beside the
// file they replace. The check digits are a hash of the name and the random part, so that a file
// that only looks like one of ours (a user's ".notes.backup.savetmp") is never taken for a leftover.
const char kTempSuffix[] = ".savetmp";
constexpr size_t kSuffixLength = sizeof kTempSuffix - 1;
constexpr size_t kRandomLength = 8;
constexpr size_t kCheckLength = 8;
constexpr size_t kTagLength = kRandomLength + kCheckLength;
constexpr size_t kMaxNameInTemp = 200;  // keeps the temporary name within the file system's limit
constexpr int kMaxLinks = 40;

[[noreturn]] void Fail(const CString& path, int osError, const char* what, int cause = -1) {
  throw CFileException(cause >= 0 ? cause : CFileException::CauseOf(osError), osError, path,
                       std::string(what) + ": " + NativePath(path) + ": " + std::strerror(osError));
}

std::string FolderPart(const std::string& native) {
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

std::string NamePart(const std::string& native) {
  const size_t slash = native.rfind('/');
  return slash == std::string::npos ? native : native.substr(slash + 1);
}

// A link is followed only when the user or the system made it: another user's link may name any
// file the user can write, and the save would replace that file.
bool TrustedLink(const struct stat& link) { return link.st_uid == geteuid() || link.st_uid == 0; }

// The file that native names, following symbolic links (the last one may name a missing file).
// Throws for a link that is not to be trusted.
std::string FollowLinks(const CString& path, std::string native) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat st {};
    if (lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return native;
    if (!TrustedLink(st)) Fail(path, EACCES, "link owned by another user", CFileException::untrustedLink);
    std::vector<char> buf(static_cast<size_t>(PATH_MAX) + 1);
    const ssize_t n = readlink(native.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) Fail(path, n < 0 ? errno : ENOENT, "cannot follow link");
    const std::string link(buf.data(), static_cast<size_t>(n));
    native = link[0] == '/' ? link : FolderPart(native) + "/" + link;
  }
  Fail(path, ELOOP, "cannot follow link");
}

// The process's file-creation mask, read without changing it (umask() would change it for every
// thread for a moment).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "Umask:") == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
  return 022;  // without /proc: the usual mask rather than a racy look
}

mode_t NewFileMode() { return 0666 & ~CurrentUmask(); }

uint32_t TagCheck(const char* name, size_t nameLength, const char* random) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  const auto mix = [&](const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
  };
  mix(name, nameLength);
  mix("/", 1);
  mix(random, kRandomLength);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

std::string CheckDigits(uint32_t check) {
  char digits[kCheckLength + 1];
  std::snprintf(digits, sizeof digits, "%08x", check);
  return digits;
}

bool IsOurTempName(const char* name) {
  const size_t n = std::strlen(name);
  if (name[0] != '.' || n < 1 + 1 + 1 + kTagLength + kSuffixLength) return false;
  if (std::strcmp(name + n - kSuffixLength, kTempSuffix) != 0) return false;
  const char* tag = name + n - kSuffixLength - kTagLength;
  if (tag[-1] != '.') return false;
  const size_t nameLength = static_cast<size_t>(tag - 1 - (name + 1));
  return nameLength > 0 && CheckDigits(TagCheck(name + 1, nameLength, tag)) == std::string(tag + kRandomLength, kCheckLength);
}

// Creates ".<name>.<tag>.savetmp" in folder exclusively, never through a link, readable by the user only.
int CreateTemp(const std::string& folder, const std::string& name, std::string& temp) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 random{std::random_device{}()};
  static std::mutex randomLock;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char part[kRandomLength];
    {
      std::lock_guard<std::mutex> hold(randomLock);
      for (char& c : part) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
    }
    temp = folder + "/." + name + "." + std::string(part, kRandomLength) +
           CheckDigits(TagCheck(name.data(), name.size(), part)) + kTempSuffix;
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool CopyContents(const std::string& from, int to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return errno == ENOENT;
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    errno = ENODEV;
    return false;
  }
  char buf[65536];
  ssize_t n;
  bool ok = true;
  while (ok && (n = ::read(in, buf, sizeof buf)) != 0) {
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = ::write(to, buf + done, static_cast<size_t>(n - done));
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
  }
  ::close(in);
  return ok && lseek(to, 0, SEEK_SET) == 0;
}

// The target as it is, refusing what cannot be replaced; false when there is no target yet.
bool ExistingFile(const CString& path, const std::string& target, struct stat& st) {
  if (lstat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) Fail(path, errno, "cannot look at");
    return false;
  }
  if (S_ISDIR(st.st_mode)) Fail(path, EISDIR, "is a folder");
  // A device, pipe or socket (or a link put there since it was followed) is never replaced.
  if (!S_ISREG(st.st_mode)) Fail(path, ENODEV, "not a regular file", CFileException::notRegular);
  // Root may write anything; a file without any write permission is still the user's "read-only".
  if ((st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) Fail(path, EACCES, "read-only");
  return true;
}

// Gives the temporary file the former file's owner (as far as the user may) and mode; a replaced
// file never keeps a set-user-ID or set-group-ID bit.
bool TakeOwnerAndMode(int fd, const struct stat* former, mode_t mode) {
  if (former) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return false;
    const bool root = geteuid() == 0;
    if (root && (now.st_uid != former->st_uid || now.st_gid != former->st_gid)) {
      if (fchown(fd, former->st_uid, former->st_gid) != 0) return false;
    } else if (!root && now.st_gid != former->st_gid) {
      (void)fchown(fd, static_cast<uid_t>(-1), former->st_gid);  // only a group the user belongs to
    }
  }
  return fchmod(fd, mode & ~static_cast<mode_t>(S_ISUID | S_ISGID)) == 0;
}

void RemoveTemp(PendingSave& pending) {
  if (!pending.temp.empty()) ::unlink(pending.temp.c_str());
  if (pending.lockFd >= 0) ::close(pending.lockFd);
  pending.temp.clear();
  pending.lockFd = -1;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a folder that cannot be synced has nothing more to lose
  ::close(fd);
}

// Runs a step unless the test seam fails it; false with errno set on failure.
template <class Step>
bool Run(FileStep step, Step run) {
  if (const int injected = TakeFileFault(step)) {
    errno = injected;
    return false;
  }
  return run();
}

}  // namespace

std::FILE* BeginSave(const CString& path, bool keepContents, PendingSave& pending) {
  const std::string native = NativePath(path);
  if (native.empty() || native.size() > static_cast<size_t>(kMaxPath)) Fail(path, ENAMETOOLONG, "bad path");
  pending.target = FollowLinks(path, native);
  struct stat former {};
  const bool exists = ExistingFile(path, pending.target, former);
  const mode_t mode = exists ? (former.st_mode & 07777) : NewFileMode();
  const std::string folder = FolderPart(pending.target);
  RemoveLeftoverSaves(FromNativePath(folder));

  std::string temp;
  const int fd = CreateTemp(folder, NamePart(pending.target).substr(0, kMaxNameInTemp), temp);
  if (fd < 0) Fail(path, errno, "cannot create a temporary file beside");
  pending.temp = temp;
  pending.lockFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  errno = 0;
  const bool ready = pending.lockFd >= 0 && flock(pending.lockFd, LOCK_EX | LOCK_NB) == 0 &&
                     TakeOwnerAndMode(fd, exists ? &former : nullptr, mode) &&
                     (!exists || !keepContents || CopyContents(pending.target, fd));
  std::FILE* fp = ready ? fdopen(fd, "r+b") : nullptr;
  if (!fp) {
    const int err = errno ? errno : EIO;
    ::close(fd);
    AbandonSave(nullptr, pending);
    Fail(path, err, "cannot prepare the temporary file for");
  }
  return fp;
}

void FinishSave(const CString& path, std::FILE* fp, PendingSave& pending) {
  const auto fail = [&](int err, const char* what) {
    AbandonSave(fp, pending);
    Fail(path, err, what);
  };
  if (!Run(FileStep::Flush, [&] { return std::fflush(fp) == 0; })) fail(errno, "cannot write");
  if (!Run(FileStep::Sync, [&] { return ::fsync(fileno(fp)) == 0; })) fail(errno, "cannot sync");
  // fclose releases the stream even when it fails; an injected failure closes it for real too.
  const int injected = TakeFileFault(FileStep::Close);
  const bool closed = std::fclose(fp) == 0 && injected == 0;
  const int closeError = injected ? injected : errno;
  fp = nullptr;
  if (!closed) fail(closeError, "cannot close");
  if (!Run(FileStep::Rename, [&] { return std::rename(pending.temp.c_str(), pending.target.c_str()) == 0; }))
    fail(errno, "cannot replace");
  pending.temp.clear();
  RemoveTemp(pending);
  SyncFolder(FolderPart(pending.target));
}

void AbandonSave(std::FILE* fp, PendingSave& pending) {
  if (fp) std::fclose(fp);
  RemoveTemp(pending);
}

void RemoveLeftoverSaves(const CString& folder) {
  const std::string native = folder.IsEmpty() ? std::string(".") : NativePath(folder);
  DIR* dir = opendir(native.c_str());
  if (!dir) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsOurTempName(entry->d_name)) continue;
    const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A running save holds its file's lock; only a killed one's file can be locked here.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  closedir(dir);
}

void SaveReplacing(const CString& path, const std::function<void(CFile&)>& write) {
  CFile file;
  CFileException error;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error)) throw error;
  write(file);
  file.Close();
}

}  // namespace platform
