/*
 * Checks that integer and floating point faults surface as typed exceptions with fixed message
 * texts, instead of wrapped integers, infinities or NaNs. ExpectError runs one faulty call and
 * compares both the exception's type and its text, so a change in either fails a test. The last
 * two tests cover the messages themselves: how a value is put into a text, and how a closing full
 * stop is added.
 */
#include "platform/rtl/checked_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace korv::rtl {
namespace {

// Only an E, or a type derived from it, is caught here. Another exception leaves the function and
// fails the test through the framework.
template <typename E>
void ExpectError(const std::function<void()>& f, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "no error, expected " << text;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), text);
  }
}

TEST(CheckedInt, RaisesIntegerOverflow) {
  EXPECT_EQ(CheckedAdd(2, 3), 5);
  EXPECT_EQ(CheckedMul(-4, 5), -20);
  ExpectError<EIntOverflow>([] { CheckedAdd(INT_MAX, 1); }, "Integer overflow");
  ExpectError<EIntOverflow>([] { CheckedSub(INT_MIN, 1); }, "Integer overflow");
  // 65536 times 65536 is 2 to the power 32, whose low 32 bits are all zero, so an unchecked
  // product could pass for a plain 0.
  ExpectError<EIntOverflow>([] { CheckedMul(65536, 65536); }, "Integer overflow");
}

// The kind of fault depends on both operands: a nonzero number over zero is a division by zero,
// but 0 over 0 and any NaN operand are invalid operations. 1e308 over 1e-10 would be 1e318, beyond
// the largest double of about 1.8e308.
TEST(CheckedFloat, RaisesTheFloatingPointFaults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CheckedDivide(1, 4), 0.25);
  ExpectError<EZeroDivide>([] { CheckedDivide(1, 0); }, "Floating point division by zero");
  ExpectError<EZeroDivide>([] { CheckedDivide(-1, 0); }, "Floating point division by zero");
  ExpectError<EInvalidOp>([] { CheckedDivide(0, 0); }, "Invalid floating point operation");
  ExpectError<EInvalidOp>([nan] { CheckedDivide(nan, 1); }, "Invalid floating point operation");
  ExpectError<EOverflow>([] { CheckedDivide(1e308, 1e-10); }, "Floating point overflow");
  ExpectError<EInvalidOp>([nan] { CheckFloat(nan); }, "Invalid floating point operation");
  ExpectError<EOverflow>([] { CheckFloat(-HUGE_VAL); }, "Floating point overflow");
  EXPECT_EQ(CheckFloat(2.5), 2.5);
}

TEST(Errors, CarryThePlatformTexts) {
  EXPECT_STREQ(EInvalidOperation().what(), "Cannot focus a disabled or invisible window");
  EXPECT_EQ(FormatMessage(msg::kInvalidFloat, "1,5"), "'1,5' is not a valid floating point value");
  EXPECT_EQ(FormatMessage(msg::kInvalidInteger, ""), "'' is not a valid integer value");
  // every error is caught as the common base
  EXPECT_THROW(CheckedDivide(1, 0), Exception);
}

// A stop is added only where the text does not already end in one.
TEST(Errors, TheDefaultHandlerAddsOneFullStop) {
  EXPECT_EQ(WithFullStop("Invalid numeric input"), "Invalid numeric input.");
  EXPECT_EQ(WithFullStop("Disk full."), "Disk full.");
  EXPECT_EQ(WithFullStop("'' is not a valid floating point value"),
            "'' is not a valid floating point value.");
}

}  // namespace
}  // namespace korv::rtl
