// Checked text files. A reader takes the whole file into memory (Windows-1252
// decoded to UTF-8) and parses it; a writer collects UTF-8 text and writes it
// in one go on Commit(), so a failure never leaves half a file behind. Both
// take plain files only: a folder, a pipe or a device is refused with "File
// access denied", and never waited for.
//
// Line ends: CR LF is written; CR LF, LF and a lone CR are read as one line end.
#pragma once

#include <cstddef>
#include <string>

#include "platform/rtl/encoding.h"

namespace korv::rtl {

class TextFileReader {
 public:
  // Far above any file the program reads: 150 DMUs of 20 values, each written
  // whole, need about 1 MiB.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

  // Throws EInOutError "File not found", "File access denied" (also for a
  // file above kMaxFileBytes, checked as it is read), ...
  explicit TextFileReader(const std::string& path);
  // The bytes of a file (Windows-1252, or UTF-8 after a UTF-8 byte-order mark).
  static TextFileReader FromBytes(std::string bytes);

  // Skips blanks, TABs, line ends and other control characters, then reads a
  // token up to the next blank, TAB, line end or control character. A token
  // that is not a number fails with EInOutError "Invalid numeric input"; at the
  // end of the file the number reads as 0.
  int ReadInteger();  // decimal, optional sign, range of int
  double ReadReal();  // optional sign, digits, "." as the point, optional exponent

  // One byte of the UTF-8 text: a character outside ASCII arrives as two or
  // three bytes in successive calls, so collecting them rebuilds the text. A
  // line end gives its characters ('\r', '\n') like any other. False at the end.
  bool ReadChar(char& c);

  // A name: with `skipBlanks`, blanks and TABs before it are skipped first. It
  // runs to the next blank or TAB, which is consumed; it also ends at a line
  // end (left in place, so the name never reaches the next line) and at the end
  // of the file.
  std::string ReadName(bool skipBlanks = false);

  // The rest of the line, without its line end, which is consumed.
  std::string ReadLine();
  // Skips the rest of the line and its line end.
  void ReadLn();

  bool Eof() const;
  bool Eoln() const;  // at a line end or at the end of the file

 private:
  explicit TextFileReader(std::string utf8Text, int /*tag*/);
  std::string NextToken();
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string text_;
  std::size_t pos_ = 0;
};

class TextFileWriter {
 public:
  explicit TextFileWriter(const std::string& path);

  void Write(const std::string& s);
  void WriteInt(long long v, int width = 0);  // right-aligned in `width`
  // Fixed point, "." and no separators, right-aligned in `width` (FixedPoint).
  void WriteReal(double v, int width, int decimals);
  void WriteLn(const std::string& s = "");  // s, then CR LF

  // Writes the text (as Windows-1252) to a temporary file in the target's
  // folder and renames it into place; on failure the target keeps its previous
  // content, and a crash leaves no file behind (replace_file.h).
  // Throws EInOutError "File access denied", "Disk full", "File not found", ...
  void Commit();

  const std::string& Text() const { return text_; }  // the UTF-8 text so far

 private:
  std::string path_;
  std::string text_;
};

}  // namespace korv::rtl
