#include "platform/rtl/encoding.h"

#include <gtest/gtest.h>

namespace korv::rtl {
namespace {

TEST(Cp1252ToUtf8, DecodesAccentsAndTheHighBlock) {
  EXPECT_EQ(Cp1252ToUtf8("Jos\xE9 Produ\xE7\xE3o"), "Jos\xC3\xA9 Produ\xC3\xA7\xC3\xA3o");
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");                    // euro sign
  EXPECT_EQ(Cp1252ToUtf8("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");  // curly quotes
  EXPECT_EQ(Cp1252ToUtf8("\x9F"), "\xC5\xB8");                        // Y with diaeresis
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");  // undefined: its C1 code point
  EXPECT_EQ(Cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8ToCp1252, EncodesWhatFitsAndMarksTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"Jos\xC3\xA9", "Jos\xE9"},
      {"\xE2\x82\xAC", "\x80"},
      {"\xC3\xBF", "\xFF"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // two CJK characters
      {"\xF0\x9F\x98\x80", "?"},           // an emoji: one character, one '?'
      {"\xC2\x80", "?"},                   // C1 control with no Windows-1252 byte
      {"\xC2\x8D", "\x8D"},                // undefined byte: back to itself
      {"\xC3", "?"},                       // truncated sequence
      {"\xE2\x82", "??"},
      {"\xC0\xAF", "??"},       // overlong form
      {"\xED\xA0\x80", "???"},  // surrogate
      {"\xFF"
       "a",
       "?a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Utf8ToCp1252(in), out);
}

TEST(Utf8ToCp1252, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(ValidUtf8, ReplacesMalformedBytes) {
  EXPECT_EQ(ValidUtf8("a\xC3\xA9"), "a\xC3\xA9");
  EXPECT_EQ(ValidUtf8("a\xE9z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace korv::rtl
