/*
 * Turns a finite double into its shortest decimal digits, rounds those digits as text and lays
 * them out in fixed point. ShortestDecimal builds the value; RoundToDigits and FixedText then work
 * on its characters, so rounding adds no binary error. Zero is an empty digit string with exponent
 * 0.
 */
#include "platform/rtl/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korv::rtl::detail {

namespace {

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Adds one unit in the last digit, carrying to the left.
void IncrementLastDigit(Decimal& d) {
  for (auto i = d.digits.size(); i-- > 0;) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  d.digits.insert(d.digits.begin(), '1');  // 999 -> 1000: one digit more
  ++d.exponent;
}

std::string GroupThousands(const std::string& integer, const std::string& thousands) {
  if (thousands.empty() || integer.size() <= 3) return integer;
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // Counts the digits still to come: 1234567 gets a separator at i = 1 (6 left) and i = 4 (3
    // left).
    if (i != 0 && (integer.size() - i) % 3 == 0) out += thousands;
    out += integer[i];
  }
  return out;
}

}  // namespace

Decimal ShortestDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0) return d;
  char buf[64];
  // Scientific form "d.ddde+XX": the shortest digits that read back as v.
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  const std::string text(buf, res.ptr);
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  // The digits read as 0.ddd, not d.dd, hence the one added: 1234.5 arrives as 1.2345e+03 and gets
  // exponent 4.
  d.exponent = std::atoi(text.c_str() + e + 1) + 1;
  StripTrailingZeros(d);
  return d;
}

void RoundToDigits(Decimal& d, int keep) {
  if (static_cast<int>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d.digits.clear();
  } else if (keep == 0) {
    const bool up = d.digits[0] >= '5';
    d.digits = up ? "1" : "";
    // 0.7 with keep 0 becomes "1" with exponent 1, that is 1; after rounding down, the strip below
    // resets the exponent.
    ++d.exponent;
  } else {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) IncrementLastDigit(d);
  }
  StripTrailingZeros(d);
}

std::string FixedText(Decimal d, int decimals, const std::string& point,
                      const std::string& thousands) {
  RoundToDigits(d, d.exponent + decimals);
  auto digitAt = [&d](int i) {
    // Positions outside the digits are zeros: 0.05 is "5" with exponent -1, so its decimals read i
    // = -1 and 0.
    return (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[i] : '0';
  };
  std::string integer;
  for (int i = 0; i < d.exponent; ++i) integer += digitAt(i);
  if (integer.empty()) integer = "0";
  // Tested after rounding, so -0.004 with 2 decimals gives "0.00" without a sign.
  std::string out = d.IsZero() || !d.negative ? "" : "-";
  out += GroupThousands(integer, thousands);
  if (decimals > 0) {
    out += point;
    for (int i = 0; i < decimals; ++i) out += digitAt(d.exponent + i);
  }
  return out;
}

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

}  // namespace korv::rtl::detail
