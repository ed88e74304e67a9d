// Writing a text file: the text is collected in memory and written in one go
// on Commit(), which replaces the target as a whole (replace_file.h).
#include <string>

#include "platform/rtl/encoding.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/replace_file.h"
#include "platform/rtl/text_file.h"

namespace korv::rtl {

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {}

void TextFileWriter::Write(const std::string& s) { text_ += s; }

void TextFileWriter::WriteInt(long long v, int width) {
  std::string digits = std::to_string(v);
  if (width > static_cast<int>(digits.size())) digits.insert(0, width - digits.size(), ' ');
  text_ += digits;
}

void TextFileWriter::WriteReal(double v, int width, int decimals) {
  text_ += FixedPoint(v, width, decimals);
}

void TextFileWriter::WriteLn(const std::string& s) {
  text_ += s;
  text_ += "\r\n";
}

void TextFileWriter::Commit() { detail::ReplaceFile(path_, Utf8ToCp1252(text_)); }

}  // namespace korv::rtl
