// Text <-> number conversion with the locale's decimal separator.
#pragma once

#include <string>

namespace korv::rtl {

// Removes leading and trailing blanks and control characters (bytes <= ' ').
std::string Trim(const std::string& s);

// Accepted: optional blanks, optional sign, digits with at most one decimal
// separator (the locale's; at least one digit), optional exponent ("e" or "E",
// optional sign, digits), optional blanks. No thousands separators, no
// infinities or NaNs; a value beyond the range of a double is refused.
// Throws EConvertError "'<s>' is not a valid floating point value".
double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, double& out);
// The same grammar with an explicit decimal separator (the data file uses ".").
bool TryTextToFloat(const std::string& s, const std::string& decimalSeparator, double& out);

// Decimal digits with an optional sign, optional blanks around them; a value
// outside the range of int fails. Throws EConvertError
// "'<s>' is not a valid integer value".
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& out);

std::string IntToStr(long long v);

}  // namespace korv::rtl
