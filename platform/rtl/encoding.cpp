/*
 * Converts between Windows-1252 and UTF-8 by passing each character through a code point, and
 * repairs malformed UTF-8. Cp1252ToUtf8 maps bytes through kHighBlock and Utf8ToCp1252 searches
 * the same table backwards, so the two directions cannot drift apart. Utf8ToCp1252 and ValidUtf8
 * both walk their input with DecodeUtf8, which leaves the index alone on failure; the caller must
 * then step one byte itself, or its loop would never end.
 */
#include "platform/rtl/encoding.h"

#include <array>
#include <cstdint>

namespace korv::rtl {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// undefined keep their own value (C1 control code points).
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr char kUnmappable = '?';

// Three bytes are the longest form written, enough for the table's values and for U+FFFD, the
// largest code point passed in. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t Cp1252ToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHighBlock[b - 0x80];
  return b;
}

// The Windows-1252 byte of a code point, or kUnmappable.
char CodePointToCp1252(char32_t cp) {
  // 0x80..0x9F must go through the table: 0x81 is found there and keeps its value, while 0x80 is
  // absent and becomes '?'.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == cp) return static_cast<char>(0x80 + i);
  }
  return kUnmappable;
}

// Decodes one UTF-8 sequence at s[i]; on success advances i past it. Rejects
// overlong forms, surrogates and values above U+10FFFF.
bool DecodeUtf8(const std::string& s, std::size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int length = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return false;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // fails instead of running past it.
  if (i + length > s.size()) return false;
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  // min catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence must reach.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += length;
  return true;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    if (DecodeUtf8(utf8, i, cp)) {
      out += CodePointToCp1252(cp);
    } else {
      out += kUnmappable;  // one '?' per malformed byte
      ++i;
    }
  }
  return out;
}

std::string ValidUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto start = i;
    char32_t cp = 0;
    if (DecodeUtf8(s, i, cp)) {
      // Copying the source bytes returns valid text unchanged, which AsUtf8 relies on when it
      // compares result and input to detect UTF-8.
      out.append(s, start, i - start);
    } else {
      AppendUtf8(out, 0xFFFD);
      ++i;
    }
  }
  return out;
}

}  // namespace korv::rtl
