// SPDX-License-Identifier: MIT
#include "tests/file_size_limit.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace {

constexpr std::chrono::seconds kChildTime{60};

// The child's answer, up to its end or the deadline; false at the deadline.
bool ReadAll(int from, std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kChildTime;
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{from, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) < 0) return false;
    if (ready.revents == 0) continue;
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

void WriteAll(int to, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(to, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

std::optional<std::string> InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const rlimit limit{bytes, bytes};
    std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(1);
    WriteAll(ends[1], body());
    // Nothing of this process's: no exit handlers, no test report.
    _exit(0);
  }
  close(ends[1]);
  std::string answer;
  const bool ended = child > 0 && ReadAll(ends[0], answer);
  close(ends[0]);
  if (child < 0) return std::nullopt;
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}
