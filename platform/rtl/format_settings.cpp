#include "platform/rtl/format_settings.h"

#include <langinfo.h>
#include <locale.h>

#include "platform/rtl/encoding.h"

namespace korv::rtl {

namespace {

struct State {
  FormatSettings settings;
  bool initialised = false;
};

State& Global() {
  static State state;
  return state;
}

// Locale texts in a non-UTF-8 locale (a Latin-1 no-break space as the
// thousands separator, say) become UTF-8 like every other text.
std::string AsUtf8(const std::string& text) {
  return ValidUtf8(text) == text ? text : Cp1252ToUtf8(text);
}

}  // namespace

FormatSettings FormatFromSeparators(const std::string& radix, const std::string& thousands) {
  FormatSettings fs;
  fs.DecimalSeparator = radix.empty() ? "." : AsUtf8(radix);
  fs.ThousandSeparator = AsUtf8(thousands);
  if (fs.ThousandSeparator.empty() || fs.ThousandSeparator == fs.DecimalSeparator) {
    // One character assigned, not a literal: g++ 12 warns falsely (-Wrestrict)
    // about a short literal assigned to a string.
    fs.ThousandSeparator.assign(1, fs.DecimalSeparator == "," ? '.' : ',');
  }
  return fs;
}

void InitFormatFromLocale() {
  State& state = Global();
  // "" takes LC_ALL, LC_NUMERIC or LANG from the environment; a locale that is
  // not installed leaves the defaults of the "C" locale.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) {
    state.settings = FormatFromSeparators(".", "");
  } else {
    state.settings =
        FormatFromSeparators(nl_langinfo_l(RADIXCHAR, loc), nl_langinfo_l(THOUSEP, loc));
    freelocale(loc);
  }
  state.initialised = true;
}

FormatSettings& CurrentFormat() {
  if (!Global().initialised) InitFormatFromLocale();
  return Global().settings;
}

void SetFormat(const FormatSettings& fs) {
  Global().settings = fs;
  Global().initialised = true;
}

}  // namespace korv::rtl
