// Writing a text file: the text is collected in memory and written in one go
// to a temporary file beside the target, which is then renamed into place. A
// failure removes the temporary file and leaves the target as it was.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_error.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/text_file.h"

namespace korv::rtl {

namespace {

constexpr std::size_t kMaxTempStem = 200;  // keeps the temporary name below NAME_MAX

[[noreturn]] void ThrowErrno(int err) { throw detail::IoErrorFromErrno(err); }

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

// Devices and pipes (/dev/null, say) are written in place: renaming over them
// would replace the device by a plain file.
void WriteInPlace(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno);
  try {
    WriteAll(fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowErrno(errno);
}

// A temporary file in the target's folder, removed again unless Keep() is called.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    name_ = DirectoryOf(target) + "/." + BaseNameOf(target).substr(0, kMaxTempStem) + ".XXXXXX";
    fd_ = ::mkstemp(name_.data());
    if (fd_ < 0) ThrowErrno(errno);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(name_.c_str());
  }

  int Fd() const { return fd_; }
  const std::string& Name() const { return name_; }
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ThrowErrno(errno);
  }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool kept_ = false;
};

void WriteReplacing(const std::string& target, const std::string& bytes, mode_t mode) {
  TempFile temp(target);
  if (::fchmod(temp.Fd(), mode) != 0) ThrowErrno(errno);
  WriteAll(temp.Fd(), bytes);
  if (::fsync(temp.Fd()) != 0) ThrowErrno(errno);  // a full disk may only show here
  temp.Close();
  if (::rename(temp.Name().c_str(), target.c_str()) != 0) ThrowErrno(errno);
  temp.Keep();
}

}  // namespace

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {}

void TextFileWriter::Write(const std::string& s) { text_ += s; }

void TextFileWriter::WriteInt(long long v, int width) {
  std::string digits = std::to_string(v);
  if (width > static_cast<int>(digits.size())) digits.insert(0, width - digits.size(), ' ');
  text_ += digits;
}

void TextFileWriter::WriteReal(double v, int width, int decimals) {
  text_ += FixedPoint(v, width, decimals);
}

void TextFileWriter::WriteLn(const std::string& s) {
  text_ += s;
  text_ += "\r\n";
}

void TextFileWriter::Commit() {
  if (path_.empty()) ThrowErrno(ENOENT);
  const std::string target = ResolveTarget(path_);
  const std::string bytes = Utf8ToCp1252(text_);
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) ThrowErrno(errno);
    WriteReplacing(target, bytes, DefaultFileMode());
    return;
  }
  if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR);
  if (!S_ISREG(st.st_mode)) return WriteInPlace(target, bytes);
  // A read-only file is not replaced, even for a user who could.
  if ((st.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) ThrowErrno(EACCES);
  WriteReplacing(target, bytes, st.st_mode & 07777);
}

}  // namespace korv::rtl
