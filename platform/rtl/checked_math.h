// Checked arithmetic: integer overflow and floating-point faults raise the
// run-time library's errors instead of going on with a wrong value.
#pragma once

#include "platform/rtl/errors.h"

namespace korv::rtl {

// Throw EIntOverflow "Integer overflow" when the result does not fit an int.
int CheckedAdd(int a, int b);
int CheckedSub(int a, int b);
int CheckedMul(int a, int b);

// a / b: EZeroDivide for x/0 (x not 0), EInvalidOp for 0/0 or a NaN operand,
// EOverflow when the quotient is beyond the range of a double.
double CheckedDivide(double a, double b);
// Raises EInvalidOp for a NaN and EOverflow for an infinity; returns v otherwise.
double CheckFloat(double v);

}  // namespace korv::rtl
