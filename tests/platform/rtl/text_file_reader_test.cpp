#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/text_file.h"
#include "tests/platform/rtl/scratch_folder.h"
#include "tests/platform/rtl/time_limit.h"

namespace korv::rtl {
namespace {

const std::string kFixtures = KORV_RTL_FIXTURES;

// A data file read the way the program reads one: three counts, the rest of
// line 1 skipped; the corner title, then each variable name after blanks and
// TABs; per DMU its name from the start of the line and its values.
struct DataFile {
  int dmus = 0, inputs = 0, outputs = 0;
  std::string title;
  std::vector<std::string> variables;
  std::vector<std::string> names;
  std::vector<std::vector<double>> values;
};

// Lets a reader error pass to the caller, so a bad number anywhere yields no DataFile at all.
DataFile ReadDataFile(TextFileReader r) {
  DataFile f;
  f.dmus = r.ReadInteger();
  f.inputs = r.ReadInteger();
  f.outputs = r.ReadInteger();
  r.ReadLn();
  f.title = r.ReadName();
  // A name missing at the line end comes back empty, so variables gets inputs + outputs entries
  // even from a short header line.
  for (int j = 0; j < f.inputs + f.outputs; ++j) f.variables.push_back(r.ReadName(true));
  r.ReadLn();
  for (int i = 0; i < f.dmus; ++i) {
    f.names.push_back(r.ReadName());
    f.values.emplace_back();
    // ReadReal crosses line ends in search of a number. In the fixture with A's second value on
    // the next line, the ReadLn below therefore drops the rest of that later line, not of the line
    // with A's name.
    for (int j = 0; j < f.inputs + f.outputs; ++j) f.values.back().push_back(r.ReadReal());
    r.ReadLn();
  }
  return f;
}

DataFile ReadFixture(const std::string& name) {
  return ReadDataFile(TextFileReader(kFixtures + "/" + name));
}

using Values = std::vector<std::vector<double>>;
using Names = std::vector<std::string>;

TEST(DataFileFixtures, ReadsAFileAsTheWriterWritesIt) {
  const DataFile f = ReadFixture("written_by_writer.txt");
  EXPECT_EQ(f.dmus, 3);
  EXPECT_EQ(f.inputs, 2);
  EXPECT_EQ(f.outputs, 1);
  EXPECT_EQ(f.title, "DMU");
  EXPECT_EQ(f.variables, (Names{"In1", "In2", "Out"}));
  EXPECT_EQ(f.names, (Names{"A", "B", "C"}));
  EXPECT_EQ(f.values, (Values{{2.5, 1, 10}, {12345.5, 3, 4}, {0, -1, 1}}));
}

TEST(DataFileFixtures, SkipsBlanksTabsAndLineEndsBeforeNumbersAndIgnoresExtraFields) {
  const DataFile f = ReadFixture("blanks_tabs_lf.txt");
  EXPECT_EQ(f.dmus, 2);
  EXPECT_EQ(f.title, "T");
  EXPECT_EQ(f.variables, (Names{"X", "Y"}));
  EXPECT_EQ(f.names, (Names{"A", "B"}));
  // A's second value stands on the next line; B's second value is missing.
  EXPECT_EQ(f.values, (Values{{1.5, 20}, {3, 0}}));
}

TEST(DataFileFixtures, AValueMissingAtTheEndOfTheFileReadsAsZero) {
  const DataFile f = ReadFixture("missing_at_end.txt");
  EXPECT_EQ(f.values, (Values{{1, 2}, {3, 0}}));
}

TEST(DataFileFixtures, ADecimalCommaIsInvalidNumericInput) {
  try {
    ReadFixture("decimal_comma.txt");
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Invalid numeric input");
    EXPECT_EQ(e.ErrorCode, 106);
  }
}

TEST(DataFileFixtures, DecodesWindows1252NamesToUtf8) {
  const DataFile f = ReadFixture("accented_cp1252.txt");
  EXPECT_EQ(f.title, "Regi\xC3\xA3o");
  EXPECT_EQ(f.variables, (Names{"Custo", "Produ\xC3\xA7\xC3\xA3o"}));
  EXPECT_EQ(f.names, (Names{"S\xC3\xA3o_Jos\xC3\xA9"}));
}

// One text, the numbers ReadInteger gives in turn, or nullopt where it fails.
struct NumberCase {
  const char* bytes;
  // A double holds each 32-bit integer exactly, so one type serves both kinds of read. A nullopt
  // has to be the last entry, since checking stops there.
  std::vector<std::optional<double>> numbers;
};

// Makes all the reads on one reader, so the list also shows where each token ended.
void ExpectNumbers(const NumberCase& c, bool integer) {
  SCOPED_TRACE(::testing::Message() << "'" << c.bytes << "'");
  TextFileReader r = TextFileReader::FromBytes(c.bytes);
  for (const auto& expected : c.numbers) {
    if (expected) {
      EXPECT_EQ(integer ? r.ReadInteger() : r.ReadReal(), *expected);
    } else {
      try {
        integer ? r.ReadInteger() : r.ReadReal();
        ADD_FAILURE() << "no error";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Invalid numeric input");
      }
      // Nothing is expected of the reader's position after a failed read.
      return;
    }
  }
}

TEST(TextFileReader, ReadsIntegers) {
  const NumberCase cases[] = {
      {"42", {42, 0, 0}},  // the end of the file reads as 0, again and again
      {"  \t\r\n -7\r\n+3", {-7, 3, 0}},
      {"", {0}},
      {"  \r\n\t", {0}},
      {"5\x01"
       "6\x7f"
       "7",
       {5, 6, 7}},  // control characters end a token
      {"2147483647 -2147483648", {2147483647, -2147483648.0}},
      {"12abc", {std::nullopt}},
      {"1.5", {std::nullopt}},
      {"99999999999", {std::nullopt}},
      {"- 1", {std::nullopt}},
  };
  for (const auto& c : cases) ExpectNumbers(c, true);
}

TEST(TextFileReader, ReadsReals) {
  const NumberCase cases[] = {
      {"2.5 -1e-3\t.5\r\n7.", {2.5, -0.001, 0.5, 7, 0}},
      {"  12345.500000\t", {12345.5, 0}},
      {"3.5\x1a"
       "1",
       {3.5, 1}},
      {"1,5", {std::nullopt}},
      {"1.5.2", {std::nullopt}},
      {"1e", {std::nullopt}},
      {"abc", {std::nullopt}},
      {"1e999", {std::nullopt}},
      {"\xE9", {std::nullopt}},  // an accented letter is part of the token
  };
  for (const auto& c : cases) ExpectNumbers(c, false);
}

TEST(TextFileReader, ANameNeverRunsPastItsLine) {
  // A blank ends a name just as a TAB does, so "A B" is two names. The two TABs before C are
  // skipped as one gap.
  TextFileReader r = TextFileReader::FromBytes("Title\tA B\t\tC\r\nnext");
  EXPECT_EQ(r.ReadName(), "Title");
  EXPECT_EQ(r.ReadName(true), "A");
  EXPECT_EQ(r.ReadName(true), "B");
  EXPECT_EQ(r.ReadName(true), "C");
  EXPECT_TRUE(r.Eoln());
  EXPECT_EQ(r.ReadName(true), "");  // a name still missing at the line end is empty
  EXPECT_EQ(r.ReadName(true), "");
  r.ReadLn();
  EXPECT_EQ(r.ReadName(), "next");  // ends at the end of the file
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.ReadName(true), "");
}

TEST(TextFileReader, ANameWithoutSkippingStartsAtTheFirstCharacter) {
  TextFileReader r = TextFileReader::FromBytes(" A\t1\r\n\tB");
  // An ending blank or TAB is consumed with the name, even an empty one, which is why the next
  // call starts right at "A". A line end is not consumed and needs ReadLn.
  EXPECT_EQ(r.ReadName(), "");  // the leading blank ends an empty name
  EXPECT_EQ(r.ReadName(), "A");
  EXPECT_EQ(r.ReadReal(), 1);
  r.ReadLn();
  EXPECT_EQ(r.ReadName(), "");
  EXPECT_EQ(r.ReadName(), "B");
}

TEST(TextFileReader, ReadsCharactersAsUtf8Bytes) {
  TextFileReader r = TextFileReader::FromBytes("a\xE9\r\n");
  // The single byte \xE9 arrives as two chars from two ReadChar calls. ReadChar also hands out CR
  // and LF one by one, so a loop over one line has to ask Eoln first.
  std::string got;
  char c = 0;
  EXPECT_FALSE(r.Eoln());
  while (!r.Eoln() && r.ReadChar(c)) got += c;
  EXPECT_EQ(got, "a\xC3\xA9");
  EXPECT_TRUE(r.ReadChar(c));
  EXPECT_EQ(c, '\r');
  EXPECT_TRUE(r.ReadChar(c));
  EXPECT_EQ(c, '\n');
  EXPECT_TRUE(r.Eof());
  EXPECT_FALSE(r.ReadChar(c));
}

TEST(TextFileReader, TakesCrLfLfAndALoneCrAsOneLineEnd) {
  TextFileReader r = TextFileReader::FromBytes("a\r\nb\nc\rd\r\n\r\ne");
  // Counting the CR and LF of a pair separately would put an extra empty line after "a". The last
  // line, "e", counts although no line end follows it.
  for (const char* line : {"a", "b", "c", "d", "", "e"}) EXPECT_EQ(r.ReadLine(), line);
  EXPECT_TRUE(r.Eof());
  r.ReadLn();  // at the end of the file: nothing happens
  EXPECT_TRUE(r.Eof());
}

TEST(TextFileReader, ReadLnSkipsTheRestOfTheLine) {
  TextFileReader r = TextFileReader::FromBytes("1 2 3 extra\r\n4");
  EXPECT_EQ(r.ReadInteger(), 1);
  r.ReadLn();
  EXPECT_EQ(r.ReadInteger(), 4);
}

TEST(TextFileReader, ReadsUtf8AfterAByteOrderMark) {
  TextFileReader r = TextFileReader::FromBytes(
      "\xEF\xBB\xBF"
      "3 Jos\xC3\xA9\t");
  EXPECT_EQ(r.ReadInteger(), 3);
  EXPECT_EQ(r.ReadName(true), "Jos\xC3\xA9");
}

TEST(TextFileReader, MapsFileErrorsToThePlatformTexts) {
  struct Case {
    std::string path;
    const char* text;
    int code;
  };
  // A missing file and a missing folder share code 2, while a path that goes through a plain file
  // gives 3.
  const Case cases[] = {
      {kFixtures + "/no_such_file.txt", "File not found", 2},
      {"/no_such_folder/x.txt", "File not found", 2},
      {"", "File not found", 2},
      {kFixtures, "File access denied", 5},  // a folder
      {kFixtures + "/written_by_writer.txt/x", "Invalid filename", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      // The error comes from the constructor, before any read.
      TextFileReader r(c.path);
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), c.text);
      EXPECT_EQ(e.ErrorCode, c.code);
    }
  }
}

namespace fs = std::filesystem;

// What reading `path` gives: "read", or the error's text and code.
std::string ReadResult(const std::string& path) {
  try {
    TextFileReader r(path);
    return "read";
  } catch (const EInOutError& e) {
    return e.Message() + " " + std::to_string(e.ErrorCode);
  }
}

using TextFileReaderFilesTest = testing::ScratchFolderTest;

// A named pipe would block the open until some writer comes, /dev/zero would
// be read until memory runs out: each read runs under a time limit.
TEST_F(TextFileReaderFilesTest, RefusesWhatIsNotAPlainFileWithoutWaiting) {
  ASSERT_NO_FATAL_FAILURE(MakeSpecialFiles());
  std::vector<fs::path> sources = SpecialFiles();
  sources.push_back("/dev/zero");
  for (const fs::path& path : sources) {
    SCOPED_TRACE(path);
    const auto got = testing::RunWithTimeLimit(10, [&] { return ReadResult(path.string()); });
    ASSERT_TRUE(got.has_value()) << "the read did not return";
    EXPECT_EQ(*got, "File access denied 5");
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.txt"));
}

TEST_F(TextFileReaderFilesTest, ReadsAPlainFileThroughASymbolicLink) {
  std::ofstream(dir_ / "real.txt", std::ios::binary) << "7 8";
  fs::create_symlink(dir_ / "real.txt", dir_ / "link.txt");
  TextFileReader r((dir_ / "link.txt").string());
  EXPECT_EQ(r.ReadInteger(), 7);
  EXPECT_EQ(r.ReadInteger(), 8);
}

// The bound is checked as the file is read, so a file that keeps growing
// stops there too. The files are sparse: they take no room on the disk.
TEST_F(TextFileReaderFilesTest, RefusesAFileAboveTheBound) {
  struct Case {
    std::size_t size;
    const char* result;
  };
  const Case cases[] = {
      {TextFileReader::kMaxFileBytes, "read"},
      {TextFileReader::kMaxFileBytes + 1, "File access denied 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const auto path = dir_ / "big.txt";
    std::ofstream(path, std::ios::binary) << "1 2 3\r\n";
    fs::resize_file(path, c.size);
    EXPECT_EQ(ReadResult(path.string()), c.result);
  }
}

}  // namespace
}  // namespace korv::rtl
