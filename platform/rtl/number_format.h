// Number formatting: the locale's number form with P significant digits and D
// decimals, the "%n" format forms, and the fixed-point form of the data file.
//
// Rounding works on the shortest decimal text that reads back as the same
// double (2.675 is "2.675"), rounding halves away from zero, so a value shows
// as the decimal it was typed as.
#pragma once

#include <string>

#include "platform/rtl/format_settings.h"

namespace korv::rtl {

// The value with P significant digits and D decimals in the current locale:
// P below 2 counts as 2, above 18 as 18; rounded to at most P significant
// digits and at most D decimals, shown with exactly D decimals, thousands
// separators between groups of three integer digits, a leading "-" when
// negative (never on a value that rounds to zero). A value with more than P
// digits before the decimal point is shown in scientific form instead:
// P significant digits, trailing zeros dropped, "E", sign, exponent
// (1.2345679E+10). D counts from 0 to 18. NaN and infinities give "NAN",
// "INF", "-INF".
std::string FormatFloatPD(double v, int P, int D);
std::string FormatFloatPD(double v, int P, int D, const FormatSettings& fs);

// One "%[-][width][.decimals]n" item (decimals default to 2), with literal text
// around it and "%%" for a percent sign: thousands separators, the decimals,
// padded with blanks to the width, "-" left-justifies. "%-10.6n", "%8.6n".
// Any other item throws EConvertError "Format '<fmt>' invalid or incompatible
// with argument".
std::string FormatN(const std::string& fmt, double v);

// The data-file form: fixed point with `decimals` decimals, "." and no
// separators, a leading "-" when negative, right-aligned with blanks in
// `width` characters; a longer number is written whole.
std::string FixedPoint(double v, int width, int decimals);

}  // namespace korv::rtl
