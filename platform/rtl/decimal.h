// Internal to the library: a finite double as its shortest decimal digits, and
// the rounding and layout steps that the number formats share.
#pragma once

#include <string>

namespace korv::rtl::detail {

// value = (negative ? -1 : 1) * 0.digits * 10^exponent. `digits` has no
// leading or trailing zeros; an empty `digits` is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

// The shortest decimal that reads back as `v` (v finite).
Decimal ShortestDecimal(double v);

// Keeps at most `keep` significant digits, rounding halves away from zero;
// `keep` of 0 or less rounds to the first digit's power of ten or to zero.
void RoundToDigits(Decimal& d, int keep);

// Rounds to `decimals` decimals and lays the value out in fixed point with
// exactly that many decimals: `point` before them, `thousands` between groups
// of three integer digits (none when empty), "-" when it does not round to zero.
std::string FixedText(Decimal d, int decimals, const std::string& point,
                      const std::string& thousands);

// The text of a NaN or an infinity: "NAN", "INF", "-INF".
std::string NonFiniteText(double v);

}  // namespace korv::rtl::detail
