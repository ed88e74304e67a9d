// Sets the number format a test assumes and puts the previous one back.
#pragma once

#include "platform/rtl/format_settings.h"

namespace korv::rtl::testing {

inline const FormatSettings kDecimalPoint{".", ","};
inline const FormatSettings kDecimalComma{",", "."};

class FormatGuard {
 public:
  explicit FormatGuard(const FormatSettings& fs) : saved_(CurrentFormat()) { SetFormat(fs); }
  FormatGuard(const FormatGuard&) = delete;
  FormatGuard& operator=(const FormatGuard&) = delete;
  ~FormatGuard() { SetFormat(saved_); }

 private:
  FormatSettings saved_;
};

}  // namespace korv::rtl::testing
