// Replacing a text file: the new content goes to a temporary file in the
// target's folder, which is synced and then renamed over the target. On Linux
// the temporary file has no name until the commit, so a save that is killed
// leaves nothing behind; with a named temporary file (where the file system
// has no unnamed ones) the next save of the same target removes what a killed
// save left.
#include "platform/rtl/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>

#include "platform/rtl/io_error.h"

namespace korv::rtl::detail {

namespace {

constexpr std::size_t kMaxTempStem = 200;     // keeps the temporary name below NAME_MAX
constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's "XXXXXX"
constexpr int kNameAttempts = 100;

[[noreturn]] void ThrowErrno(int err) { throw IoErrorFromErrno(err); }

// The file the name stands for: a symbolic link is followed, so the link stays.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary files of a target are named this followed by six letters or
// digits.
std::string TempPrefix(const std::string& target) {
  return "." + BaseNameOf(target).substr(0, kMaxTempStem) + ".";
}

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsTempName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kTempSuffixLength && name.starts_with(prefix) &&
         std::all_of(name.begin() + prefix.size(), name.end(), IsAsciiAlnum);
}

std::string RandomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
  std::string suffix(kTempSuffixLength, ' ');
  for (char& c : suffix) c = kChars[pick(random)];
  return suffix;
}

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

// Removes the entry `name` of the open folder when it is a temporary file that
// a killed save left: a plain file with one link, owned by this user or by the
// target's owner (a save keeps the owner), that no running save holds locked.
// It is opened without following a link and without blocking, and checked to
// be the file examined.
void RemoveIfStale(int folderFd, const char* name, uid_t targetOwner) {
  struct stat st {};
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return;
  if (st.st_uid != ::geteuid() && st.st_uid != targetOwner) return;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::openat(folderFd, name, O_RDONLY | kFlags);
  if (fd < 0) fd = ::openat(folderFd, name, O_WRONLY | kFlags);
  if (fd < 0) return;
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlinkat(folderFd, name, 0);
  }
  ::close(fd);
}

// Best effort: a folder that cannot be read keeps what it holds.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix,
                            uid_t targetOwner) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* dir = ::fdopendir(folderFd);
  if (dir == nullptr) {
    ::close(folderFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTempName(entry->d_name, prefix)) RemoveIfStale(folderFd, entry->d_name, targetOwner);
  }
  ::closedir(dir);
}

// The temporary file of one save. It holds an exclusive lock while it lives,
// so another save of the same target does not take it for a stale one. Unless
// it was installed, it goes with the object: an unnamed one with its
// descriptor, a named one is unlinked.
class TempFile {
 public:
  TempFile(const std::string& target, [[maybe_unused]] TempFileKind kind)
      : folder_(DirectoryOf(target)), prefix_(TempPrefix(target)) {
#ifdef O_TMPFILE
    if (kind == TempFileKind::Unnamed) {
      fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        unnamed_ = true;
        ::flock(fd_, LOCK_EX);
        return;
      }
      // Not on this file system, or not in this kernel: a named file instead.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) ThrowErrno(errno);
    }
#endif
    std::string name = folder_ + "/" + prefix_ + "XXXXXX";
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) ThrowErrno(errno);
    name_ = name;
    ::flock(fd_, LOCK_EX);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!installed_ && !name_.empty()) ::unlink(name_.c_str());
    ::close(fd_);  // the content is synced before the file is installed
  }

  int Fd() const { return fd_; }

  // Renames the file over `target`. An unnamed file is first linked: straight
  // to the target when there is none, else to a temporary name. False, with
  // nothing done, when an unnamed file cannot be linked here.
  bool Install(const std::string& target, bool targetExists) {
    if (unnamed_) {
      if (!targetExists) {
        const int err = LinkTo(target);
        if (err == 0) return installed_ = true;
        if (err != EEXIST) return false;
      }
      if (!LinkToTempName()) return false;
    }
    if (::rename(name_.c_str(), target.c_str()) != 0) ThrowErrno(errno);
    return installed_ = true;
  }

 private:
  // 0 or the errno of the failure. Through /proc, which any process may do,
  // then by descriptor, which needs a privilege in older kernels.
  int LinkTo(const std::string& name) const {
#ifdef O_TMPFILE
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return errno;
#else
    (void)name;
    return ENOSYS;
#endif
  }

  bool LinkToTempName() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string name = folder_ + "/" + prefix_ + RandomSuffix();
      const int err = LinkTo(name);
      if (err == EEXIST) continue;
      if (err != 0) return false;
      name_ = name;
      return true;
    }
    return false;
  }

  std::string folder_;
  std::string prefix_;
  std::string name_;  // empty while the file has no name
  int fd_ = -1;
  bool unnamed_ = false;
  bool installed_ = false;
};

// False when an unnamed temporary file could not be installed; the target is
// then untouched.
bool WriteAndInstall(const std::string& target, const std::string& bytes, const struct stat* old,
                     TempFileKind kind) {
  TempFile temp(target, kind);
  if (old != nullptr) {
    // Root saving over another user's file, say; a process that may not set
    // them leaves its own.
    if (::fchown(temp.Fd(), old->st_uid, old->st_gid) != 0 && errno != EPERM && errno != EINVAL)
      ThrowErrno(errno);
  }
  // After fchown, which clears the set-user-ID and set-group-ID bits.
  if (::fchmod(temp.Fd(), old != nullptr ? old->st_mode & 07777 : DefaultFileMode()) != 0)
    ThrowErrno(errno);
  WriteAll(temp.Fd(), bytes);
  if (::fsync(temp.Fd()) != 0) ThrowErrno(errno);  // a full disk may only show here
  return temp.Install(target, old != nullptr);
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& bytes, TempFileKind kind) {
  if (path.empty()) ThrowErrno(ENOENT);
  const std::string target = ResolveTarget(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) ThrowErrno(errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR);
    // A pipe would block the save, and renaming over a device would put a
    // plain file in its place.
    if (!S_ISREG(st.st_mode)) ThrowErrno(EACCES);
    // A read-only file is not replaced, even for a user who could.
    if ((st.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) ThrowErrno(EACCES);
  }
  const struct stat* old = exists ? &st : nullptr;
  RemoveStaleTemporaries(DirectoryOf(target), TempPrefix(target), exists ? st.st_uid : ::geteuid());
  if (!WriteAndInstall(target, bytes, old, kind)) {
    WriteAndInstall(target, bytes, old, TempFileKind::Named);
  }
}

}  // namespace korv::rtl::detail
