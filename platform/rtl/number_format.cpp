#include "platform/rtl/number_format.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rtl/decimal.h"
#include "platform/rtl/errors.h"

namespace korv::rtl {

namespace {

using detail::Decimal;

constexpr int kMinPrecision = 2;
constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
constexpr int kMaxWidth = 1024;  // a sane bound on a format's width

// Scientific form of a value already rounded to its significant digits.
std::string ScientificText(const Decimal& d, const std::string& point) {
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) out += point + d.digits.substr(1);
  const int exponent = d.exponent - 1;
  out += exponent < 0 ? "E-" : "E+";
  out += std::to_string(std::abs(exponent));
  return out;
}

std::string Pad(const std::string& s, int width, bool left) {
  // Width counts characters, so UTF-8 continuation bytes of a separator do not count.
  const auto chars = std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  if (chars >= width) return s;
  const std::string blanks(static_cast<std::size_t>(width - chars), ' ');
  return left ? s + blanks : blanks + s;
}

struct NumberItem {
  bool left = false;
  int width = 0;
  int decimals = 2;
};

[[noreturn]] void ThrowInvalidFormat(const std::string& fmt) {
  throw EConvertError(FormatMessage(msg::kInvalidFormat, fmt));
}

// Reads a run of digits at `i` into `value`; false when there is none.
bool ReadCount(const std::string& fmt, std::size_t& i, int& value) {
  const auto start = i;
  value = 0;
  while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
    value = std::min(value * 10 + (fmt[i] - '0'), kMaxWidth);
    ++i;
  }
  return i > start;
}

// Parses "[-][width][.decimals]n" after the '%' at fmt[i-1].
NumberItem ParseItem(const std::string& fmt, std::size_t& i) {
  NumberItem item;
  if (i < fmt.size() && fmt[i] == '-') {
    item.left = true;
    ++i;
  }
  ReadCount(fmt, i, item.width);
  if (i < fmt.size() && fmt[i] == '.') {
    ++i;
    if (!ReadCount(fmt, i, item.decimals)) ThrowInvalidFormat(fmt);
  }
  if (i >= fmt.size() || (fmt[i] != 'n' && fmt[i] != 'N')) ThrowInvalidFormat(fmt);
  ++i;
  return item;
}

}  // namespace

std::string FormatFloatPD(double v, int P, int D, const FormatSettings& fs) {
  if (!std::isfinite(v)) return detail::NonFiniteText(v);
  P = std::clamp(P, kMinPrecision, kMaxPrecision);
  D = std::clamp(D, 0, kMaxDecimals);
  const Decimal d = detail::ShortestDecimal(v);
  Decimal atPrecision = d;
  detail::RoundToDigits(atPrecision, P);
  if (atPrecision.exponent > P) return ScientificText(atPrecision, fs.DecimalSeparator);
  // Round once, to whichever limit is tighter: P digits or D decimals.
  Decimal rounded = d;
  detail::RoundToDigits(rounded, std::min(P, d.exponent + D));
  return detail::FixedText(rounded, D, fs.DecimalSeparator, fs.ThousandSeparator);
}

std::string FormatFloatPD(double v, int P, int D) {
  return FormatFloatPD(v, P, D, CurrentFormat());
}

std::string FormatN(const std::string& fmt, double v) {
  std::string out;
  bool used = false;
  for (std::size_t i = 0; i < fmt.size();) {
    const char c = fmt[i++];
    if (c != '%') {
      out += c;
    } else if (i < fmt.size() && fmt[i] == '%') {
      out += '%';
      ++i;
    } else {
      if (used) ThrowInvalidFormat(fmt);  // only one value to format
      const NumberItem item = ParseItem(fmt, i);
      out += Pad(FormatFloatPD(v, kMaxPrecision, item.decimals), item.width, item.left);
      used = true;
    }
  }
  return out;
}

std::string FixedPoint(double v, int width, int decimals) {
  width = std::clamp(width, 0, kMaxWidth);
  if (!std::isfinite(v)) return Pad(detail::NonFiniteText(v), width, false);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  return Pad(detail::FixedText(detail::ShortestDecimal(v), decimals, ".", ""), width, false);
}

}  // namespace korv::rtl
