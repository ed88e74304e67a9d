/*
 * Checks that TextFileWriter touches its target only on Commit, and that a failed Commit leaves
 * the old content and no stray files. The fixture gives each test its own folder, so Entries can
 * compare the whole listing. Slurp and Spit use plain streams, which keeps the byte checks
 * independent of the library's own reader. Bad paths show up at Commit, not at construction or
 * while writing, so failures are tested through ExpectCommitFails.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/errors.h"
#include "platform/rtl/text_file.h"

namespace korv::rtl {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF visible. A file that cannot be opened also gives "", so an empty result
// does not prove that the file exists.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const fs::path& p, const std::string& bytes) {
  // The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and the
  // file closed before the test goes on.
  std::ofstream(p, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards.
class TextFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "korv_rtl_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and tmpl then
    // holds the real name.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // Entries cannot be removed from a folder without write permission, so it is added first. The
    // error_code forms keep a cleanup problem from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // The names in the folder: a commit leaves no temporary file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // directory_iterator gives no particular order.
    std::sort(names.begin(), names.end());
    return names;
  }

  void ExpectCommitFails(TextFileWriter& w, const std::string& text, int code) {
    try {
      w.Commit();
      ADD_FAILURE() << "no error, expected " << text;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), text);
      EXPECT_EQ(e.ErrorCode, code);
    }
  }

  fs::path dir_;
};

TEST_F(TextFileWriterTest, WritesCrLfIntegersAndRealsAsTheDataFileNeeds) {
  const auto path = dir_ / "data.txt";
  TextFileWriter w(path.string());
  w.Write("3\t2\t1");
  w.WriteLn();
  w.Write("A\t");
  // 2.5 with six decimals has 8 characters and gets two blanks to fill 10, while 12345.5 has 12
  // and is written whole.
  w.WriteReal(2.5, 10, 6);
  w.Write("\t");
  w.WriteReal(12345.5, 10, 6);
  w.Write("\t");
  w.WriteInt(42, 5);
  // Without a width there is no padding, so -7 follows 42 directly.
  w.WriteInt(-7);
  w.WriteLn("\t");
  w.Commit();
  EXPECT_EQ(Slurp(path), "3\t2\t1\r\nA\t  2.500000\t12345.500000\t   42-7\t\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

TEST_F(TextFileWriterTest, WritesWindows1252AndReadsItBack) {
  const auto path = dir_ / "nomes.txt";
  TextFileWriter w(path.string());
  w.WriteLn("Produ\xC3\xA7\xC3\xA3o \xE2\x82\xAC\t\xE6\x97\xA5");  // "Produção €", a CJK character
  w.Commit();
  EXPECT_EQ(Slurp(path), "Produ\xE7\xE3o \x80\t?\r\n");
  // Opened after Commit, since until then there is no file at the path. The CJK character has no
  // Windows-1252 byte, so it comes back as "?" and not as itself.
  TextFileReader r(path.string());
  EXPECT_EQ(r.ReadName(), "Produ\xC3\xA7\xC3\xA3o");
  EXPECT_EQ(r.ReadName(), "\xE2\x82\xAC");
  EXPECT_EQ(r.ReadName(), "?");
}

TEST_F(TextFileWriterTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
  const auto path = dir_ / "res.txt";
  // Longer than the new text, so that any leftover tail would show.
  Spit(path, "old content that is longer than the new one");
  // This is 0640, unlike the 0644 a new file gets under umask 022, so the check below can tell
  // kept permissions from default ones.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  TextFileWriter w(path.string());
  w.WriteLn("new");
  w.Commit();
  EXPECT_EQ(Slurp(path), "new\r\n");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::vector<std::string>{"res.txt"});
}

TEST_F(TextFileWriterTest, ANewFileGetsTheUsualPermissions) {
  // The umask belongs to the process, so it is fixed for this test and put back: 0666 without 022
  // gives 0644.
  const mode_t mask = ::umask(022);
  const auto path = dir_ / "new.txt";
  TextFileWriter w(path.string());
  w.Commit();
  ::umask(mask);
  EXPECT_EQ(Slurp(path), "");
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0644));
}

TEST_F(TextFileWriterTest, WritesThroughASymbolicLink) {
  const auto target = dir_ / "real.txt";
  const auto link = dir_ / "link.txt";
  Spit(target, "old");
  fs::create_symlink(target, link);
  TextFileWriter w(link.string());
  w.Write("new");
  w.Commit();
  // Renaming a new file over the link's own path would turn the link into a plain file and leave
  // the target old.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(target), "new");
}

TEST_F(TextFileWriterTest, AnAbandonedWriterWritesNothing) {
  // The inner scope runs the destructor before the check.
  const auto path = dir_ / "never.txt";
  {
    TextFileWriter w(path.string());
    w.WriteLn("text");
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(TextFileWriterTest, AReadOnlyFileIsNotReplaced) {
  const auto path = dir_ / "locked.txt";
  Spit(path, "keep me");
  // Renaming over a file needs write permission on the folder only, so the file's own mode would
  // not stop a replacement by itself.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  TextFileWriter w(path.string());
  w.WriteLn("new");
  ExpectCommitFails(w, "File access denied", 5);
  EXPECT_EQ(Slurp(path), "keep me");
  EXPECT_EQ(Entries(), std::vector<std::string>{"locked.txt"});
}

TEST_F(TextFileWriterTest, MapsOtherFailuresToThePlatformTexts) {
  fs::create_directory(dir_ / "folder");
  Spit(dir_ / "plain", "x");
  struct Case {
    std::string path;
    const char* text;
    int code;
  };
  const Case cases[] = {
      {(dir_ / "folder").string(), "File access denied", 5},
      {(dir_ / "missing" / "x.txt").string(), "File not found", 2},
      {"", "File not found", 2},
      {(dir_ / "plain" / "x.txt").string(), "Invalid filename", 3},
      {"/dev/full", "Disk full", 101},  // a device is written in place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TextFileWriter w(c.path);
    w.WriteLn("text");
    ExpectCommitFails(w, c.text, c.code);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
  EXPECT_EQ(Slurp(dir_ / "plain"), "x");
}

// A disk that fills up half-way: in a child process whose file size limit
// stops the write, the target must keep its old content and no temporary file
// may stay.
TEST_F(TextFileWriterTest, AFullDiskKeepsThePreviousFile) {
  const auto path = dir_ / "big.txt";
  Spit(path, "previous");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on both expected paths, so it never reaches TearDown, which
  // would delete the folder the parent still checks.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit is in bytes, so the 1000 characters cannot fit. With SIGXFSZ ignored, the write
    // fails with an error instead of killing the child.
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TextFileWriter w(path.string());
    w.Write(std::string(1000, 'x'));
    try {
      w.Commit();
      ::_exit(1);
    } catch (const EInOutError& e) {
      ::_exit(e.Message() == "Disk full" ? 0 : 2);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child exited by itself and was not ended by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: another text";
  EXPECT_EQ(Slurp(path), "previous");
  EXPECT_EQ(Entries(), std::vector<std::string>{"big.txt"});
}

}  // namespace
}  // namespace korv::rtl
