/*
 * Checks how number separators are derived from a locale, read from the environment and set for
 * the whole process. Tests that change the format or LC_ALL do so through guards whose destructors
 * put the old state back, so later tests do not inherit it.
 */
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/platform/rtl/format_guard.h"

namespace korv::rtl {
namespace {

TEST(FormatFromSeparators, AlwaysGivesTwoDistinctSeparators) {
  struct Case {
    const char* radix;
    const char* thousands;
    const char* decimal;
    const char* grouping;
  };
  // A thousands separator that is empty or equals the radix gives way to the other of point and
  // comma: "," with "," yields ",", ".".
  const Case cases[] = {
      {".", ",", ".", ","},
      {",", ".", ",", "."},
      {".", "", ".", ","},  // the "C" locale groups nothing
      {",", "", ",", "."},
      {"", "", ".", ","},
      {",", ",", ",", "."},
      {",", "\xA0", ",", "\xC2\xA0"},              // Latin-1 no-break space becomes UTF-8
      {",", "\xE2\x80\xAF", ",", "\xE2\x80\xAF"},  // UTF-8 narrow no-break space kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "'" << c.radix << "' '" << c.thousands << "'");
    const FormatSettings fs = FormatFromSeparators(c.radix, c.thousands);
    EXPECT_EQ(fs.DecimalSeparator, c.decimal);
    EXPECT_EQ(fs.ThousandSeparator, c.grouping);
  }
}

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the string getenv returned; an unset variable
    // leaves saved_ without a value, so the destructor unsets it again.
    if (const char* old = std::getenv(name)) saved_ = old;
    ::setenv(name, value, 1);
  }
  ~EnvGuard() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Not copied: the name must outlive the guard.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(InitFormatFromLocale, ReadsTheEnvironmentAndFallsBackToPointAndComma) {
  testing::FormatGuard restore(testing::kDecimalComma);
  for (const char* locale : {"C", "POSIX", "xx_NOWHERE.UTF-8"}) {
    SCOPED_TRACE(locale);
    EnvGuard env("LC_ALL", locale);
    // Starts each pass from the opposite format, so the expected separators cannot be left over
    // from the previous pass.
    SetFormat(testing::kDecimalComma);
    InitFormatFromLocale();
    EXPECT_EQ(CurrentFormat().DecimalSeparator, ".");
    EXPECT_EQ(CurrentFormat().ThousandSeparator, ",");
  }
}

TEST(SetFormat, ReplacesTheProcessWideSettings) {
  testing::FormatGuard guard({";", "'"});
  EXPECT_EQ(CurrentFormat().DecimalSeparator, ";");
  EXPECT_EQ(CurrentFormat().ThousandSeparator, "'");
}

}  // namespace
}  // namespace korv::rtl
