#include "ReplacingSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
// file or folder the user can write, and the save would write there.
bool TrustedLink(const struct stat& link) { return link.st_uid == geteuid() || link.st_uid == 0; }

[[noreturn]] void FailLink(const CString& path, const std::string& link) {
  CFileException e(CFileException::untrustedLink, EACCES, path,
                   "link owned by another user: " + link + " (saving " + NativePath(path) + ")");
  e.m_strLink = FromNativePath(link);
  throw e;
}

std::vector<std::string> Components(const std::string& native) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= native.size()) {
    const size_t slash = std::min(native.find('/', start), native.size());
    if (slash > start) parts.push_back(native.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// The file that native names, every symbolic link on the way followed (the file itself may be
// missing, and so may be a link's last target). A folder on the way is checked as the file is:
// another user's link there would lead the save into a folder of that user's choosing. The
// result holds no link; throws for a link that is not to be trusted.
std::string FollowLinks(const CString& path, const std::string& native) {
  std::vector<std::string> todo = Components(native);
  std::reverse(todo.begin(), todo.end());
  std::string done = native[0] == '/' ? "" : ".";
  int hops = 0;
  while (!todo.empty()) {
    const std::string part = todo.back();
    todo.pop_back();
    if (part == ".") continue;
    const std::string next = done + "/" + part;
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      done = next;  // a missing folder fails where the save creates its temporary file
      continue;
    }
    if (!TrustedLink(st)) FailLink(path, next);
    if (++hops > kMaxLinks) Fail(path, ELOOP, "cannot follow link");
    std::vector<char> buf(static_cast<size_t>(PATH_MAX) + 1);
    const ssize_t n = readlink(next.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) Fail(path, n < 0 ? errno : ENOENT, "cannot follow link");
    const std::string link(buf.data(), static_cast<size_t>(n));
    if (link[0] == '/') done.clear();
    std::vector<std::string> more = Components(link);
    todo.insert(todo.end(), more.rbegin(), more.rend());
  }
  return done.empty() ? "/" : done;
}

// Opens folder (which holds no link) one step at a time without following any: a link put on the
// way since it was looked at ends the save instead of leading it elsewhere.
int OpenFolder(const CString& path, const std::string& folder) {
  int fd = ::open(folder[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::string opened = folder[0] == '/' ? "" : ".";  // the link refused is named, not the folder below it
  for (const std::string& part : Components(folder)) {
    if (fd < 0) break;
    opened += "/" + part;
    // With O_PATH a link is not refused by O_NOFOLLOW but fails O_DIRECTORY: look at what it was.
    const int next = openat(fd, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    const int err = next < 0 && errno == ENOTDIR && fstatat(fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISLNK(st.st_mode) ? ELOOP : errno;
    ::close(fd);
    fd = next;
    errno = err;
  }
  if (fd >= 0) return fd;
  if (errno == ELOOP) FailLink(path, opened);
  Fail(path, errno, "cannot open the folder of");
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
int CreateTemp(int folderFd, const std::string& folder, const std::string& name, std::string& temp) {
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
    const int fd = openat(folderFd, NamePart(temp).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool CopyContents(int folderFd, const std::string& from, int to) {
  const int in = openat(folderFd, NamePart(from).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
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
bool ExistingFile(const CString& path, int folderFd, const std::string& target, struct stat& st) {
  const std::string name = NamePart(target);
  if (fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) Fail(path, errno, "cannot look at");
    return false;
  }
  if (S_ISDIR(st.st_mode)) Fail(path, EISDIR, "is a folder");
  // A device, pipe or socket (or a link put there since it was followed) is never replaced.
  if (!S_ISREG(st.st_mode)) Fail(path, ENODEV, "not a regular file", CFileException::notRegular);
  // Root may write anything; a file without any write permission is still the user's "read-only".
  if ((st.st_mode & 0222) == 0 || faccessat(folderFd, name.c_str(), W_OK, 0) != 0) Fail(path, EACCES, "read-only");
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
  if (!pending.temp.empty()) unlinkat(pending.folderFd, NamePart(pending.temp).c_str(), 0);
  if (pending.lockFd >= 0) ::close(pending.lockFd);
  if (pending.folderFd >= 0) ::close(pending.folderFd);
  pending.temp.clear();
  pending.lockFd = -1;
  pending.folderFd = -1;
}

void SyncFolder(int folderFd) {
  const int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a folder that cannot be synced has nothing more to lose
  ::close(fd);
}

// Whether name in folder is the very file open as fd (same device and inode), not one put there since.
bool NamesFileOf(int folderFd, const std::string& name, int fd) {
  struct stat named {}, open {};
  return fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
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
  const std::string folder = FolderPart(pending.target);
  pending.folderFd = OpenFolder(path, folder);
  struct stat former {};
  bool exists = false;
  std::string temp;
  int fd = -1;
  try {
    exists = ExistingFile(path, pending.folderFd, pending.target, former);
    RemoveLeftoverSaves(FromNativePath(folder));
    fd = CreateTemp(pending.folderFd, folder, NamePart(pending.target).substr(0, kMaxNameInTemp), temp);
  } catch (...) {
    AbandonSave(nullptr, pending);
    throw;
  }
  if (fd < 0) {
    const int err = errno;
    AbandonSave(nullptr, pending);
    Fail(path, err, "cannot create a temporary file beside");
  }
  const mode_t mode = exists ? (former.st_mode & 07777) : NewFileMode();
  pending.temp = temp;
  pending.lockFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  errno = 0;
  const bool ready = pending.lockFd >= 0 && flock(pending.lockFd, LOCK_EX | LOCK_NB) == 0 &&
                     TakeOwnerAndMode(fd, exists ? &former : nullptr, mode) &&
                     (!exists || !keepContents || CopyContents(pending.folderFd, pending.target, fd));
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
  const auto fail = [&](int err, const char* what, int cause = -1) {
    AbandonSave(fp, pending);
    Fail(path, err, what, cause);
  };
  if (!Run(FileStep::Flush, [&] { return std::fflush(fp) == 0; })) fail(errno, "cannot write");
  if (!Run(FileStep::Sync, [&] { return ::fsync(fileno(fp)) == 0; })) fail(errno, "cannot sync");
  // fclose releases the stream even when it fails; an injected failure closes it for real too.
  const int injected = TakeFileFault(FileStep::Close);
  const bool closed = std::fclose(fp) == 0 && injected == 0;
  const int closeError = injected ? injected : errno;
  fp = nullptr;
  if (!closed) fail(closeError, "cannot close");
  // In a folder others may write without the sticky bit, the temporary file's name may stand for
  // another user's file by now: only the file written, known by its open descriptor, is put in place.
  if (!NamesFileOf(pending.folderFd, NamePart(pending.temp), pending.lockFd))
    fail(EEXIST, "temporary file replaced by another file", CFileException::tempReplaced);
  if (!Run(FileStep::Rename, [&] {
        return renameat(pending.folderFd, NamePart(pending.temp).c_str(), pending.folderFd,
                        NamePart(pending.target).c_str()) == 0;
      }))
    fail(errno, "cannot replace");
  pending.temp.clear();
  const bool ours = NamesFileOf(pending.folderFd, NamePart(pending.target), pending.lockFd);
  SyncFolder(pending.folderFd);
  RemoveTemp(pending);
  if (!ours) Fail(path, EEXIST, "replaced by another file while renamed", CFileException::savedReplaced);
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
