#include "platform/rtl/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/convert.h"
#include "platform/rtl/errors.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::rtl {
namespace {

using testing::FormatGuard;
using testing::kDecimalComma;
using testing::kDecimalPoint;

// One value, its P and D, and the text in both locales.
struct PDCase {
  double value;
  int P;
  int D;
  const char* point;  // decimal point, "," thousands
  const char* comma;  // decimal comma, "." thousands
};

const PDCase kPDCases[] = {
    {0, 8, 6, "0.000000", "0,000000"},
    {1, 8, 6, "1.000000", "1,000000"},
    {0.5, 8, 6, "0.500000", "0,500000"},
    {-0.25, 8, 6, "-0.250000", "-0,250000"},
    {1e-5, 8, 6, "0.000010", "0,000010"},
    // exactly D decimals, rounding halves away from zero
    {0.0000005, 8, 6, "0.000001", "0,000001"},
    {0.00000049, 8, 6, "0.000000", "0,000000"},
    {2.675, 8, 2, "2.68", "2,68"},
    {-2.5, 8, 0, "-3", "-3"},
    {0.9999999, 8, 6, "1.000000", "1,000000"},
    {0.999999, 8, 6, "0.999999", "0,999999"},
    // a value that rounds to zero has no sign
    {-0.0000001, 8, 6, "0.000000", "0,000000"},
    {-0.0, 8, 6, "0.000000", "0,000000"},
    // thousands separators, carries across a group
    {1000, 8, 6, "1,000.000000", "1.000,000000"},
    {999.9999999, 8, 6, "1,000.000000", "1.000,000000"},
    {12345.5, 8, 6, "12,345.500000", "12.345,500000"},
    {-1234567.891, 8, 6, "-1,234,567.900000", "-1.234.567,900000"},
    // P limits the digits: the decimals beyond it are zeros
    {1234.5678912, 8, 6, "1,234.567900", "1.234,567900"},
    {123.456, 3, 2, "123.00", "123,00"},
    {12345678.9, 8, 6, "12,345,679.000000", "12.345.679,000000"},
    // more than P integer digits: scientific form with P significant digits
    {123456789, 8, 6, "1.2345679E+8", "1,2345679E+8"},
    {99999999.7, 8, 6, "1E+8", "1E+8"},
    {-123456789, 8, 6, "-1.2345679E+8", "-1,2345679E+8"},
    // P below 2 counts as 2, above 18 as 18
    {123.456, 1, 2, "1.2E+2", "1,2E+2"},
    {123.456, 0, 2, "1.2E+2", "1,2E+2"},
    {12.3456, 1, 2, "12.00", "12,00"},
    {1e17, 20, 2, "100,000,000,000,000,000.00", "100.000.000.000.000.000,00"},
    {1e19, 20, 2, "1E+19", "1E+19"},
    // not finite
    {std::numeric_limits<double>::quiet_NaN(), 8, 6, "NAN", "NAN"},
    {-std::numeric_limits<double>::infinity(), 8, 6, "-INF", "-INF"},
};

TEST(FormatFloatPD, FollowsTheLocaleNumberForm) {
  for (const auto& c : kPDCases) {
    SCOPED_TRACE(::testing::Message() << c.value << " P=" << c.P << " D=" << c.D);
    {
      FormatGuard guard(kDecimalPoint);
      EXPECT_EQ(FormatFloatPD(c.value, c.P, c.D), c.point);
    }
    {
      FormatGuard guard(kDecimalComma);
      EXPECT_EQ(FormatFloatPD(c.value, c.P, c.D), c.comma);
    }
  }
}

TEST(FormatFloatPD, UsesMultiByteSeparatorsWhole) {
  FormatGuard guard({",", "\xC2\xA0"});  // no-break space
  EXPECT_EQ(FormatFloatPD(1234567.5, 8, 1),
            "1\xC2\xA0"
            "234\xC2\xA0"
            "567,5");
}

struct NCase {
  const char* fmt;
  double value;
  const char* point;
  const char* comma;
};

const NCase kNCases[] = {
    {"%-10.6n", 0.8, "0.800000  ", "0,800000  "},
    {"%-10.6n", 1, "1.000000  ", "1,000000  "},
    {"%-10.6n", 1234.5, "1,234.500000", "1.234,500000"},  // wider: no padding
    {"%8.6n", 1, "1.000000", "1,000000"},
    {"%8.6n", 0.9999999, "1.000000", "1,000000"},
    {"%10.6n", 0.5, "  0.500000", "  0,500000"},
    {"%8.6n", -0.5, "-0.500000", "-0,500000"},
    {"%.2n", 1234567.891, "1,234,567.89", "1.234.567,89"},
    {"%n", 3.14159, "3.14", "3,14"},  // two decimals by default
    {"%.0n", 2.5, "3", "3"},
    {"(%8.6n)", 1, "(1.000000)", "(1,000000)"},
    {"100%%: %.1n", 2.5, "100%: 2.5", "100%: 2,5"},
};

TEST(FormatN, FormatsTheNumberItem) {
  for (const auto& c : kNCases) {
    SCOPED_TRACE(::testing::Message() << c.fmt << " " << c.value);
    {
      FormatGuard guard(kDecimalPoint);
      EXPECT_EQ(FormatN(c.fmt, c.value), c.point);
    }
    {
      FormatGuard guard(kDecimalComma);
      EXPECT_EQ(FormatN(c.fmt, c.value), c.comma);
    }
  }
}

TEST(FormatN, WidthCountsCharactersNotBytes) {
  FormatGuard guard({",", "\xC2\xA0"});
  EXPECT_EQ(FormatN("%10.2n", 1234.5),
            "  1\xC2\xA0"
            "234,50");
}

TEST(FormatN, RejectsOtherItems) {
  for (const char* fmt : {"%d", "%8.6", "%.n", "%n %n", "%8.6f", "%"}) {
    SCOPED_TRACE(fmt);
    try {
      FormatN(fmt, 1);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(),
                std::string("Format '") + fmt + "' invalid or incompatible with argument");
    }
  }
}

// The benchmark rule: formatted by "%8.6n" and read back, the value is 1
// exactly when it rounds to 1 at six decimals.
TEST(FormatN, ReadsBackThroughTheLocaleConversion) {
  for (const auto& fs : {kDecimalPoint, kDecimalComma}) {
    FormatGuard guard(fs);
    SCOPED_TRACE(fs.DecimalSeparator);
    EXPECT_EQ(StrToFloat(FormatN("%8.6n", 0.9999999)), 1.0);
    EXPECT_EQ(StrToFloat(FormatN("%8.6n", 1.0000004)), 1.0);
    EXPECT_NE(StrToFloat(FormatN("%8.6n", 0.999999)), 1.0);
  }
}

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

const FixedCase kFixedCases[] = {
    {2.5, 10, 6, "  2.500000"},
    {-2.5, 10, 6, " -2.500000"},
    {0, 10, 6, "  0.000000"},
    {12345.5, 10, 6, "12345.500000"},  // wider than the field: written whole
    {1234567.25, 10, 6, "1234567.250000"},
    {0.0000005, 10, 6, "  0.000001"},
    {-0.0000001, 10, 6, "  0.000000"},
    {1e20, 10, 6, "100000000000000000000.000000"},
    {1.23456789, 0, 3, "1.235"},
    {7, 4, 0, "   7"},
};

TEST(FixedPoint, UsesAPointAndNoSeparatorsInEveryLocale) {
  for (const auto& fs : {kDecimalPoint, kDecimalComma}) {
    FormatGuard guard(fs);
    for (const auto& c : kFixedCases) {
      SCOPED_TRACE(::testing::Message() << fs.DecimalSeparator << " " << c.value);
      EXPECT_EQ(FixedPoint(c.value, c.width, c.decimals), c.text);
    }
  }
}

}  // namespace
}  // namespace korv::rtl
