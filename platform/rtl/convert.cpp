#include "platform/rtl/convert.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/rtl/errors.h"
#include "platform/rtl/format_settings.h"

namespace korv::rtl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A scanner over one text: the grammar of the conversions, step by step.
struct Scanner {
  // A view only: the scanned string must outlive the scanner.
  std::string_view s;
  std::size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  void SkipBlanks() {
    while (!AtEnd() && s[i] == ' ') ++i;
  }
  bool Take(char c) {
    if (AtEnd() || s[i] != c) return false;
    ++i;
    return true;
  }
  bool Take(std::string_view text) {
    // An empty text never matches, so an empty decimal separator simply means that no fraction is
    // read.
    if (text.empty() || s.substr(i, text.size()) != text) return false;
    i += text.size();
    return true;
  }
  // Appends the digits at the position to `out`; returns how many there were.
  std::size_t Digits(std::string& out) {
    const auto start = i;
    while (!AtEnd() && IsDigit(s[i])) out += s[i++];
    return i - start;
  }
  // A missing sign counts as plus, and at most one sign is taken, so "--5" fails at the second
  // one.
  char Sign() {
    if (Take('-')) return '-';
    Take('+');
    return '+';
  }
};

// A text of zeros only becomes empty, which callers take as the value zero.
std::string WithoutLeadingZeros(const std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "" : digits.substr(first);
}

// The power of ten of the first significant digit, roughly: above 0 for a
// value of 1 or more. Tells an overflow from an underflow.
long long Magnitude(const std::string& integer, const std::string& fraction, long long exponent) {
  // "123" with exponent 2 gives 3 + 2 = 5. For "0.001" the integer part is empty and two zeros
  // lead the fraction, so the result is -2.
  const auto significant = WithoutLeadingZeros(integer);
  if (!significant.empty()) return static_cast<long long>(significant.size()) + exponent;
  const auto zeros = fraction.find_first_not_of('0');
  return exponent - static_cast<long long>(zeros == std::string::npos ? fraction.size() : zeros);
}

// Converts the C-form text "[-]digits.digits[e[-]digits]"; a value beyond a
// double's range fails, one below it reads as zero.
bool ParseCForm(const std::string& text, long long magnitude, double& out) {
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return false;      // overflow
    value = text[0] == '-' ? -0.0 : 0.0;  // underflow
  } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

std::string Trim(const std::string& s) {
  // The cast keeps bytes of 0x80 and above, such as parts of UTF-8 characters, from counting as
  // negative and being trimmed.
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0, end = s.size();
  while (begin < end && isSpace(s[begin])) ++begin;
  while (end > begin && isSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool TryTextToFloat(const std::string& s, const std::string& decimalSeparator, double& out) {
  Scanner sc{s};
  sc.SkipBlanks();
  std::string text;
  if (sc.Sign() == '-') text += '-';
  std::string integer, fraction;
  sc.Digits(integer);
  if (sc.Take(decimalSeparator)) sc.Digits(fraction);
  // Digits on one side of the separator are enough, but a lone separator or sign is not a number.
  if (integer.empty() && fraction.empty()) return false;
  // The added zeros put a digit on both sides of the point: with a comma as separator, ",5"
  // becomes "0.50" and "7" becomes "7.0".
  text += (integer.empty() ? "0" : integer) + "." + fraction + "0";
  long long exponent = 0;
  if (sc.Take('e') || sc.Take('E')) {
    std::string expDigits;
    const char sign = sc.Sign();
    if (sc.Digits(expDigits) == 0) return false;
    // Clip absurd exponents: any beyond this is out of range whatever the digits.
    expDigits = WithoutLeadingZeros(expDigits);
    // At most six digits reach stoll(), so it cannot overflow.
    exponent = expDigits.empty() ? 0 : expDigits.size() > 6 ? 999999 : std::stoll(expDigits);
    if (sign == '-') exponent = -exponent;
    text += "e" + std::to_string(exponent);
  }
  sc.SkipBlanks();
  // Anything left over, such as a second separator or a letter, makes the whole text invalid.
  if (!sc.AtEnd()) return false;
  return ParseCForm(text, Magnitude(integer, fraction, exponent), out);
}

bool TryStrToFloat(const std::string& s, double& out) {
  return TryTextToFloat(s, CurrentFormat().DecimalSeparator, out);
}

double StrToFloat(const std::string& s) {
  double value = 0;
  if (!TryStrToFloat(s, value)) throw EConvertError(FormatMessage(msg::kInvalidFloat, s));
  return value;
}

bool TryStrToInt(const std::string& s, int& out) {
  Scanner sc{s};
  sc.SkipBlanks();
  const bool negative = sc.Sign() == '-';
  std::string digits;
  if (sc.Digits(digits) == 0) return false;
  sc.SkipBlanks();
  if (!sc.AtEnd()) return false;
  long long value = 0;
  // The negative range reaches one further: "-2147483648" is accepted and "2147483648" is refused.
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Tested after each digit, so a text of any length stops long before the long long itself
    // could overflow.
    if (value > limit) return false;
  }
  out = static_cast<int>(negative ? -value : value);
  return true;
}

int StrToInt(const std::string& s) {
  int value = 0;
  if (!TryStrToInt(s, value)) throw EConvertError(FormatMessage(msg::kInvalidInteger, s));
  return value;
}

std::string IntToStr(long long v) { return std::to_string(v); }

}  // namespace korv::rtl
