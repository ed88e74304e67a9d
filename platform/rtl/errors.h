// Error classes of the run-time library. Their texts are the ones the
// application's default handler shows (with a full stop added), so each class
// carries its message exactly.
#pragma once

#include <stdexcept>
#include <string>

namespace korv::rtl {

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
};
class EInvalidOp : public EMathError {
 public:
  using EMathError::EMathError;
};
class EOverflow : public EMathError {
 public:
  using EMathError::EMathError;
};

// A window or control that cannot take the focus:
// "Cannot focus a disabled or invisible window".
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace korv::rtl
