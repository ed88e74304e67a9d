#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/errors.h"
#include "platform/rtl/replace_file.h"
#include "platform/rtl/text_file.h"
#include "tests/platform/rtl/scratch_folder.h"
#include "tests/platform/rtl/time_limit.h"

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
class TextFileWriterTest : public testing::ScratchFolderTest {
 protected:
  // The names in the folder: a commit leaves no temporary file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // A character device of the memory driver (1, minor), as /dev/<name> is:
  // made in the test's folder where the test may (as root), so that a save
  // that replaced the device instead of refusing it would not replace the
  // system's own; elsewhere the system's, which such a user cannot replace.
  fs::path Device(const char* name, unsigned minor) const {
    const fs::path node = dir_ / name;
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) == 0) return node;
    return fs::path("/dev") / name;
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
      {Device("full", 7).string(), "File access denied", 5},  // only a plain file is replaced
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

using detail::TempFileKind;

// What committing `text` to `path` gives: "saved", or the error's text and code.
std::string CommitResult(const std::string& path, const std::string& text) {
  TextFileWriter w(path);
  w.Write(text);
  try {
    w.Commit();
    return "saved";
  } catch (const EInOutError& e) {
    return e.Message() + " " + std::to_string(e.ErrorCode);
  }
}

// A named pipe would block the save until some reader comes: each save runs
// under a time limit.
TEST_F(TextFileWriterTest, RefusesToSaveOverWhatIsNotAPlainFileWithoutWaiting) {
  ASSERT_NO_FATAL_FAILURE(MakeSpecialFiles());
  const fs::path devices[] = {Device("zero", 5), Device("null", 3)};
  std::vector<fs::path> targets = SpecialFiles();
  targets.insert(targets.end(), std::begin(devices), std::end(devices));
  const auto before = Entries();

  for (const fs::path& path : targets) {
    SCOPED_TRACE(path);
    const auto got =
        testing::RunWithTimeLimit(10, [&] { return CommitResult(path.string(), "x"); });
    ASSERT_TRUE(got.has_value()) << "the save did not return";
    EXPECT_EQ(*got, "File access denied 5");
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.txt"));
  for (const fs::path& device : devices) EXPECT_TRUE(fs::is_character_file(device)) << device;
  EXPECT_EQ(Entries(), before);
}

bool HasUnnamedTemporaries(const fs::path& dir) {
#ifdef O_TMPFILE
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
#else
  (void)dir;
  return false;
#endif
}

// Saves 1000 bytes to `path` in a child process whose file size limit stops
// the write after 100: the child stops itself there, half-way through the
// save, and is killed with SIGKILL.
void SaveKilledHalfWay(const fs::path& path, TempFileKind kind) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(30);
    ::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      detail::ReplaceFile(path.string(), std::string(1000, 'x'), kind);
    } catch (...) {
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << "the save did not stop half-way";
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(TextFileWriterTest, ASaveKilledHalfWayLeavesNoFileBehind) {
  if (!HasUnnamedTemporaries(dir_)) GTEST_SKIP() << "no O_TMPFILE on this file system";
  const auto old = dir_ / "old.txt";
  Spit(old, "previous");
  SaveKilledHalfWay(old, TempFileKind::Unnamed);
  SaveKilledHalfWay(dir_ / "new.txt", TempFileKind::Unnamed);
  EXPECT_EQ(Entries(), std::vector<std::string>{"old.txt"});
  EXPECT_EQ(Slurp(old), "previous");
}

// Where the file system has no unnamed files, a killed save leaves its named
// temporary file; the next save of the same target removes it.
TEST_F(TextFileWriterTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const auto path = dir_ / "data.txt";
  Spit(path, "previous");
  SaveKilledHalfWay(path, TempFileKind::Named);
  const auto left = Entries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_TRUE(left[0].starts_with(".data.txt.")) << left[0];
  EXPECT_EQ(Slurp(dir_ / left[0]), std::string(100, 'x'));
  EXPECT_EQ(Slurp(path), "previous");

  EXPECT_EQ(CommitResult(path.string(), "new"), "saved");
  EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
  EXPECT_EQ(Slurp(path), "new");
}

// Only what a killed save of this very target can have left goes: a plain
// file named ".data.txt." and six letters or digits, with one link, that no
// running save holds locked.
TEST_F(TextFileWriterTest, RemovesOnlyStaleTemporaryFilesOfTheTarget) {
  Spit(dir_ / "data.txt", "previous");
  for (const char* name : {".data.txt.Ab12Cd", ".data.txt.Zz0099", ".data.txt.Ab12C",
                           ".data.txt.Ab12Cde", ".data.txt.Ab-2Cd", ".other.txt.Ab12Cd",
                           "data.txt.Ab12Cd", ".data.txt.Hard12", "other.txt"}) {
    Spit(dir_ / name, "x");
  }
  fs::create_hard_link(dir_ / ".data.txt.Hard12", dir_ / "hard_link.txt");
  fs::create_symlink(dir_ / "other.txt", dir_ / ".data.txt.Link12");
  fs::create_directory(dir_ / ".data.txt.Fold12");
  ASSERT_EQ(::mkfifo((dir_ / ".data.txt.Pipe12").c_str(), 0600), 0);
  // The temporary file of a save still running: it holds its lock.
  const int running = ::open((dir_ / ".data.txt.Zz0099").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  std::vector<std::string> kept = {".data.txt.Zz0099", ".data.txt.Ab12C",   ".data.txt.Ab12Cde",
                                   ".data.txt.Ab-2Cd", ".other.txt.Ab12Cd", "data.txt.Ab12Cd",
                                   ".data.txt.Hard12", "hard_link.txt",     "other.txt",
                                   ".data.txt.Link12", ".data.txt.Fold12",  ".data.txt.Pipe12",
                                   "data.txt"};
  if (::geteuid() == 0) {  // another user's file, who does not own the target
    Spit(dir_ / ".data.txt.Them12", "x");
    ASSERT_EQ(::chown((dir_ / ".data.txt.Them12").c_str(), 4242, 4242), 0);
    kept.push_back(".data.txt.Them12");
  }
  std::sort(kept.begin(), kept.end());

  EXPECT_EQ(CommitResult((dir_ / "data.txt").string(), "new"), "saved");
  ::close(running);
  EXPECT_EQ(Entries(), kept);
  EXPECT_EQ(Slurp(dir_ / "data.txt"), "new");
}

// Both kinds of temporary file give the same results; Unnamed is the
// writer's, Named what it falls back to.
TEST_F(TextFileWriterTest, BothKindsOfTemporaryFileReplaceCreateAndFailAlike) {
  for (const TempFileKind kind : {TempFileKind::Unnamed, TempFileKind::Named}) {
    SCOPED_TRACE(kind == TempFileKind::Unnamed ? "unnamed" : "named");
    const auto old = dir_ / "old.txt";
    Spit(old, "previous content");
    fs::permissions(old, static_cast<fs::perms>(0640));
    detail::ReplaceFile(old.string(), "new", kind);
    EXPECT_EQ(Slurp(old), "new");
    EXPECT_EQ(fs::status(old).permissions(), static_cast<fs::perms>(0640));

    const mode_t mask = ::umask(022);
    detail::ReplaceFile((dir_ / "new.txt").string(), "created", kind);
    ::umask(mask);
    EXPECT_EQ(Slurp(dir_ / "new.txt"), "created");
    EXPECT_EQ(fs::status(dir_ / "new.txt").permissions(), static_cast<fs::perms>(0644));

    try {
      detail::ReplaceFile((dir_ / "missing" / "x.txt").string(), "x", kind);
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "File not found");
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"new.txt", "old.txt"}));
    fs::remove(old);
    fs::remove(dir_ / "new.txt");
  }
}

TEST_F(TextFileWriterTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the file to another user";
  for (const TempFileKind kind : {TempFileKind::Unnamed, TempFileKind::Named}) {
    SCOPED_TRACE(kind == TempFileKind::Unnamed ? "unnamed" : "named");
    const auto path = dir_ / "theirs.txt";
    Spit(path, "previous");
    ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    detail::ReplaceFile(path.string(), "new", kind);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Slurp(path), "new");
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"theirs.txt"});
}

}  // namespace
}  // namespace korv::rtl
