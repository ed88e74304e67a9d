// Reading a text file: the whole file is decoded once, then scanned in memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/convert.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_error.h"
#include "platform/rtl/text_file.h"

namespace korv::rtl {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool IsControlOrBlank(char c) {
  // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count as
  // blanks.
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' || u == 0x7F;
}

// Closes the descriptor it holds when it goes.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  ~FdGuard() { ::close(fd_); }

 private:
  int fd_;
};

[[noreturn]] void ThrowAccessDenied() {
  throw EInOutError(msg::kFileAccessDenied, io_code::kAccessDenied);
}

// Only a plain file is read. It is opened without blocking, as opening a named
// pipe waits for a writer otherwise, and read up to the bound, so a file that
// grows for ever is refused too.
std::string ReadAllBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw detail::IoErrorFromErrno(errno);
  const FdGuard guard(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw detail::IoErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) ThrowAccessDenied();
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw detail::IoErrorFromErrno(errno);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw detail::IoErrorFromErrno(errno);
    }
    if (static_cast<std::size_t>(n) > TextFileReader::kMaxFileBytes - bytes.size()) {
      ThrowAccessDenied();
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  return bytes;
}

// Files are Windows-1252; one that starts with a UTF-8 byte-order mark was
// saved as UTF-8 on purpose and is read as such.
std::string DecodeFileBytes(const std::string& bytes) {
  // rfind from position 0 tests the start only. Either branch yields valid UTF-8, so text_ holds
  // no malformed sequences.
  if (bytes.rfind(kUtf8Bom, 0) == 0) return ValidUtf8(bytes.substr(3));
  return Cp1252ToUtf8(bytes);
}

[[noreturn]] void ThrowInvalidNumericInput() {
  throw EInOutError(msg::kInvalidNumericInput, io_code::kInvalidNumericInput);
}

}  // namespace

// The unused int tells this constructor apart from the public one, which also takes a std::string
// but treats it as a path.
TextFileReader::TextFileReader(std::string utf8Text, int) : text_(std::move(utf8Text)) {}

TextFileReader::TextFileReader(const std::string& path)
    : TextFileReader(DecodeFileBytes(ReadAllBytes(path)), 0) {}

TextFileReader TextFileReader::FromBytes(std::string bytes) {
  return TextFileReader(DecodeFileBytes(bytes), 0);
}

// Stops in front of the character that ends the token, so a line end stays unread: after
// ReadInteger takes 12 from "12\r\nabc", ReadLine returns the empty rest and only the next
// ReadLine gives abc.
std::string TextFileReader::NextToken() {
  while (pos_ < text_.size() && IsControlOrBlank(text_[pos_])) ++pos_;
  const auto start = pos_;
  while (pos_ < text_.size() && !IsControlOrBlank(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

int TextFileReader::ReadInteger() {
  const std::string token = NextToken();
  if (token.empty()) return 0;  // end of the file
  int value = 0;
  // The token is already consumed when this throws, so a caller that catches the error continues
  // behind it.
  if (!TryStrToInt(token, value)) ThrowInvalidNumericInput();
  return value;
}

double TextFileReader::ReadReal() {
  const std::string token = NextToken();
  if (token.empty()) return 0;  // end of the file
  double value = 0;
  if (!TryTextToFloat(token, ".", value)) ThrowInvalidNumericInput();
  return value;
}

bool TextFileReader::ReadChar(char& c) {
  if (pos_ >= text_.size()) return false;
  c = text_[pos_++];
  return true;
}

std::string TextFileReader::ReadName(bool skipBlanks) {
  // Reads text_[pos_] unchecked, so each use tests pos_ against the size first.
  auto isSeparator = [this] { return text_[pos_] == ' ' || text_[pos_] == '\t'; };
  if (skipBlanks) {
    while (pos_ < text_.size() && isSeparator()) ++pos_;
  }
  const auto start = pos_;
  while (pos_ < text_.size() && !isSeparator() && !AtLineEnd()) ++pos_;
  std::string name = text_.substr(start, pos_ - start);
  // Just one separator goes: without skipBlanks, two blanks between names make the next call
  // return an empty name.
  if (pos_ < text_.size() && isSeparator()) ++pos_;  // the separator is consumed
  return name;
}

// Returns an empty string both for a blank line and at the end of the text; Eof before the call
// tells them apart.
std::string TextFileReader::ReadLine() {
  const auto start = pos_;
  while (pos_ < text_.size() && !AtLineEnd()) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  SkipLineEnd();
  return line;
}

void TextFileReader::ReadLn() { ReadLine(); }

bool TextFileReader::Eof() const { return pos_ >= text_.size(); }

bool TextFileReader::Eoln() const { return Eof() || AtLineEnd(); }

bool TextFileReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void TextFileReader::SkipLineEnd() {
  // Testing CR, then LF takes CR LF as one line end, while LF CR counts as two; at the end of the
  // text nothing moves.
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

}  // namespace korv::rtl
