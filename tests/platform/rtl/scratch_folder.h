// A fresh folder per test under the system's temporary one, removed with what
// it holds afterwards, and in it on request the kinds of file that are not
// plain files and that the text files refuse.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace korv::rtl::testing {

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korv_rtl_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (socket_ >= 0) ::close(socket_);
    std::error_code ec;
    namespace fs = std::filesystem;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // "pipe.txt", a named pipe; "to_pipe.txt", a symbolic link to it; and
  // "socket.txt", a Unix socket bound for the rest of the test.
  void MakeSpecialFiles() {
    ASSERT_EQ(::mkfifo((dir_ / "pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir_ / "pipe.txt", dir_ / "to_pipe.txt");
    const std::string socketPath = (dir_ / "socket.txt").string();
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  std::vector<std::filesystem::path> SpecialFiles() const {
    return {dir_ / "pipe.txt", dir_ / "to_pipe.txt", dir_ / "socket.txt"};
  }

  std::filesystem::path dir_;

 private:
  int socket_ = -1;
};

}  // namespace korv::rtl::testing
