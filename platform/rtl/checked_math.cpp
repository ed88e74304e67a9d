/*
 * Computes with compiler built-ins that report integer overflow, and passes quotients through
 * CheckFloat(), so that a bad result ends in an exception.
 */
#include "platform/rtl/checked_math.h"

#include <cmath>

namespace korv::rtl {

int CheckedAdd(int a, int b) {
  int r = 0;
  // Signed overflow in a plain a + b is undefined, so it could not be tested for afterwards.
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

int CheckedSub(int a, int b) {
  int r = 0;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

int CheckedMul(int a, int b) {
  int r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

double CheckedDivide(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) throw EInvalidOp();
  if (b == 0) {
    if (a == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return CheckFloat(a / b);
}

double CheckFloat(double v) {
  if (std::isnan(v)) throw EInvalidOp();
  // An infinite operand ends here too: infinity / 2 raises EOverflow, while 1 / infinity gives 0
  // and passes.
  if (std::isinf(v)) throw EOverflow();
  return v;
}

}  // namespace korv::rtl
