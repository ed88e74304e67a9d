/*
 * Runs the conversions between text and numbers, and the trimming of text, over tables of inputs
 * and expected results. A FormatGuard in scope selects the decimal separator, and each float text
 * is tried under both. Refusal is checked in both its forms: the Try functions return false and
 * leave the output untouched, while the others throw EConvertError with a message that quotes the
 * text.
 */
#include "platform/rtl/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "platform/rtl/errors.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::rtl {
namespace {

using testing::FormatGuard;
using testing::kDecimalComma;
using testing::kDecimalPoint;

// A text and its value in both locales; nullopt where the text is refused.
struct FloatCase {
  const char* text;
  // Both values are set for accepted texts without a separator, such as "1e3"; a text with one,
  // such as "1,5", has a value on one side at most.
  std::optional<double> point;
  std::optional<double> comma;
};

// Spaces around a number are skipped, but a leading tab is refused. The two ends of the range
// differ as well: underflow gives zero, overflow is an error.
const FloatCase kFloatCases[] = {
    {"1.5", 1.5, std::nullopt},
    {"1,5", std::nullopt, 1.5},
    {"-2", -2.0, -2.0},
    {"+3", 3.0, 3.0},
    {"-0.25", -0.25, std::nullopt},
    {"-0,25", std::nullopt, -0.25},
    {".5", 0.5, std::nullopt},
    {",5", std::nullopt, 0.5},
    {"5.", 5.0, std::nullopt},
    {"1e3", 1000.0, 1000.0},
    {"1.5E-2", 0.015, std::nullopt},
    {"1,5e2", std::nullopt, 150.0},
    {"2E+02", 200.0, 200.0},
    {"  7  ", 7.0, 7.0},
    {"007", 7.0, 7.0},
    {"1e-400", 0.0, 0.0},  // below the range of a double: zero
    // thousands separators are not accepted
    {"1,000.5", std::nullopt, std::nullopt},
    {"1.000,5", std::nullopt, std::nullopt},
    // malformed
    {"", std::nullopt, std::nullopt},
    {" ", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {",", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"1e+", std::nullopt, std::nullopt},
    {"e5", std::nullopt, std::nullopt},
    {"1.2.3", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt},
    {"12a", std::nullopt, std::nullopt},
    {"\t1", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"1e400", std::nullopt, std::nullopt},  // beyond the range of a double
    {"-1e400", std::nullopt, std::nullopt},
};

void ExpectFloat(const std::string& text, std::optional<double> expected) {
  // No row expects -99, so finding it afterwards shows that nothing was written.
  double value = -99;
  const bool ok = TryStrToFloat(text, value);
  // This leaves the helper alone, so the caller goes on to the next row. It also keeps the code
  // below from reading an empty optional.
  ASSERT_EQ(ok, expected.has_value());
  if (ok) {
    EXPECT_DOUBLE_EQ(value, *expected);
    EXPECT_DOUBLE_EQ(StrToFloat(text), *expected);
  } else {
    EXPECT_EQ(value, -99) << "a failed conversion leaves the output alone";
    try {
      StrToFloat(text);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      // The text is quoted as it was given, with its blanks: " " is reported as ' '.
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, AcceptsTheLocaleDecimalSeparatorOnly) {
  for (const auto& c : kFloatCases) {
    // All rows fail on the same lines of the helper, so the trace is what tells which text it was.
    SCOPED_TRACE(std::string("'") + c.text + "'");
    {
      // The guards sit in separate blocks so that the first has ended before the second sets the
      // comma.
      FormatGuard guard(kDecimalPoint);
      ExpectFloat(c.text, c.point);
    }
    {
      FormatGuard guard(kDecimalComma);
      ExpectFloat(c.text, c.comma);
    }
  }
}

TEST(StrToFloat, KeepsTheSignOfTinyAndZeroValues) {
  FormatGuard guard(kDecimalPoint);
  // Minus zero compares equal to zero, so only the sign bit can tell them apart.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
  EXPECT_DOUBLE_EQ(StrToFloat("1.7976931348623157e308"), 1.7976931348623157e308);
}

TEST(TryTextToFloat, TakesAnExplicitSeparator) {
  // The locale's separator is the comma here, which shows that the argument decides: "2.5" is read
  // and "2,5" refused.
  FormatGuard guard(kDecimalComma);
  double v = 0;
  EXPECT_TRUE(TryTextToFloat("2.5", ".", v));
  EXPECT_EQ(v, 2.5);
  EXPECT_FALSE(TryTextToFloat("2,5", ".", v));
}

struct IntCase {
  const char* text;
  std::optional<int> value;
};

// Both ends of int are accepted and the next number beyond each is refused. Leading zeros do not
// mean octal: "000123" is 123.
const IntCase kIntCases[] = {
    {"42", 42},
    {"-7", -7},
    {"+7", 7},
    {" 7 ", 7},
    {"0", 0},
    {"000123", 123},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"2147483648", std::nullopt},  // overflow
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"1.0", std::nullopt},
    {"1,0", std::nullopt},
    {"1 2", std::nullopt},
    {"1e3", std::nullopt},
    {"0x10", std::nullopt},
    {"$10", std::nullopt},
    {"abc", std::nullopt},
};

TEST(StrToInt, AcceptsDecimalDigitsWithAnOptionalSign) {
  for (const auto& c : kIntCases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    int value = -99;
    const bool ok = TryStrToInt(c.text, value);
    // Unlike in ExpectFloat, a mismatch here ends the whole test, because the assertion is in its
    // body.
    ASSERT_EQ(ok, c.value.has_value());
    if (ok) {
      EXPECT_EQ(value, *c.value);
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      EXPECT_EQ(value, -99);
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid integer value");
      }
    }
  }
}

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
  // The last row gives its length because a string built from the bare literal would stop at the
  // first null character and be empty. The UTF-8 rows matter where char is signed: the byte 0xA9
  // is then negative, and a plain comparison with the blank would cut it off.
  const std::pair<std::string, std::string> cases[] = {
      {"  a b \t\r\n", "a b"},
      {"\x01x\x1f", "x"},
      {"", ""},
      {" \t ", ""},
      {"Jos\xC3\xA9 ", "Jos\xC3\xA9"},             // UTF-8 bytes are not blanks
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // nor is a no-break space
      {std::string("\0a\0", 3), "a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Trim(in), out) << "'" << in << "'";
}

TEST(IntToStr, WritesDecimalWithoutPadding) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(150), "150");
  // The magnitude of LLONG_MIN does not fit in a long long, so code that negates first and then
  // writes the digits would overflow.
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace korv::rtl
