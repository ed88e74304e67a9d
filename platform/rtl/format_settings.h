// The number format of the user's locale: decimal and thousands separator.
// Read once from LC_NUMERIC; tests set the separators they assume.
#pragma once

#include <string>

namespace korv::rtl {

struct FormatSettings {
  std::string DecimalSeparator = ".";
  std::string ThousandSeparator = ",";
};

// Process-wide settings; initialised from LC_NUMERIC at first use.
FormatSettings& CurrentFormat();
// Replaces the process-wide settings (tests fix the separators they assume).
void SetFormat(const FormatSettings&);
// Reads LC_NUMERIC of the user's environment (LC_ALL, LC_NUMERIC, LANG) into
// the process-wide settings.
void InitFormatFromLocale();

// The settings for a locale's radix and thousands texts (as nl_langinfo gives
// them, in the locale's own encoding). An empty or unusable radix gives ".",
// and an empty thousands separator becomes "," (or "." after a decimal comma),
// so numbers are always grouped.
FormatSettings FormatFromSeparators(const std::string& radix, const std::string& thousands);

}  // namespace korv::rtl
