// An operation that could hang (opening a named pipe, reading a device) run in
// a child process that SIGALRM ends after a time limit, so a test whose
// operation hangs fails instead of waiting for ever. The checks stay in the
// test's own process, on the text the child sends back.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace korv::rtl::testing {

// The text `operation` returns in the child, or the what() of what it throws;
// nullopt when the child did not end by itself within `seconds`.
inline std::optional<std::string> RunWithTimeLimit(unsigned seconds,
                                                   const std::function<std::string()>& operation) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(seconds);
    std::string text;
    try {
      text = operation();
    } catch (const std::exception& e) {
      text = e.what();
    }
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(channel[1], text.data() + done, text.size() - done);
      if (n <= 0) ::_exit(2);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(channel[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  int status = 0;
  pid_t ended;
  do {
    ended = ::waitpid(child, &status, 0);
  } while (ended < 0 && errno == EINTR);
  if (ended != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace korv::rtl::testing
