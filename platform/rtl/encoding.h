// Windows-1252 <-> UTF-8. Files are Windows-1252; the program's texts are UTF-8.
//
// Windows-1252 leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined; they map to
// the C1 code points of the same value and back, so every byte survives a
// round trip. A code point Windows-1252 cannot hold, and every byte of
// malformed UTF-8, is written as '?'.
#pragma once

#include <string>

namespace korv::rtl {

std::string Cp1252ToUtf8(const std::string& bytes);
std::string Utf8ToCp1252(const std::string& utf8);

// `s` with every byte of malformed UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& s);

}  // namespace korv::rtl
