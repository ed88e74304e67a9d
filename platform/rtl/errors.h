// Error classes of the run-time library. Their texts are the ones the
// application's default handler shows (with a full stop added), so each class
// carries its message exactly.
#pragma once

#include <stdexcept>
#include <string>

namespace korv::rtl {

// The texts the library raises, in one place so callers and tests agree.
namespace msg {
inline constexpr const char* kInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr const char* kInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* kInvalidNumericInput = "Invalid numeric input";
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kInvalidFilename = "Invalid filename";
inline constexpr const char* kTooManyOpenFiles = "Too many open files";
inline constexpr const char* kFileAccessDenied = "File access denied";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";
inline constexpr const char* kIntOverflow = "Integer overflow";
inline constexpr const char* kZeroDivide = "Floating point division by zero";
inline constexpr const char* kInvalidOp = "Invalid floating point operation";
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kInvalidFormat = "Format '%s' invalid or incompatible with argument";
}  // namespace msg

// Input/output error codes carried by EInOutError (the classic run-time codes).
namespace io_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
}  // namespace io_code

// Replaces the one "%s" of a message template by `text`.
inline std::string FormatMessage(const std::string& pattern, const std::string& text) {
  std::string out = pattern;
  const auto at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, text);
  return out;
}

// The text the default handler shows: the message with a full stop added when
// it does not already end in one.
inline std::string WithFullStop(const std::string& message) {
  if (!message.empty() && message.back() == '.') return message;
  return message + ".";
}

// Base of every error the program raises and the default handler reports.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that is not a number: "'%s' is not a valid floating point value",
// "'%s' is not a valid integer value".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A malformed number read from a text file: "Invalid numeric input".
// File errors: "File not found", "File access denied", "Disk full", ...
class EInOutError : public Exception {
 public:
  EInOutError(const std::string& message, int code) : Exception(message), ErrorCode(code) {}
  int ErrorCode;
};

// "Integer overflow".
class EIntOverflow : public Exception {
 public:
  using Exception::Exception;
  EIntOverflow() : Exception(msg::kIntOverflow) {}
};

// Floating-point faults: "Floating point division by zero",
// "Invalid floating point operation", "Floating point overflow".
class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EZeroDivide : public EMathError {
 public:
  using EMathError::EMathError;
  EZeroDivide() : EMathError(msg::kZeroDivide) {}
};
class EInvalidOp : public EMathError {
 public:
  using EMathError::EMathError;
  EInvalidOp() : EMathError(msg::kInvalidOp) {}
};
class EOverflow : public EMathError {
 public:
  using EMathError::EMathError;
  EOverflow() : EMathError(msg::kFloatOverflow) {}
};

// A window or control that cannot take the focus:
// "Cannot focus a disabled or invisible window".
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  EInvalidOperation() : Exception(msg::kCannotFocus) {}
};

}  // namespace korv::rtl
