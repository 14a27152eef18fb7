// SPDX-License-Identifier: MIT
#include "tests/file_size_limit.h"

#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>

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

// The process's data (heap and private mappings written to) now, in bytes.
rlim_t DataSize() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmData:", 0) != 0) continue;
    const std::size_t digits = line.find_first_of("0123456789");
    rlim_t kilobytes = 0;
    if (digits != std::string::npos) std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
    return kilobytes * 1024;
  }
  return 0;
}

// Runs `body` in a child under `limit`; what it returned, if it ended
// normally within a minute.
std::optional<std::string> InChild(const std::function<bool()>& limit, const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (!limit()) _exit(1);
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

}  // namespace

std::optional<std::string> InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& body) {
  return InChild(
      [bytes] {
        const rlimit limit{bytes, bytes};
        std::signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      },
      body);
}

std::optional<std::string> InChildWithMemoryLimit(rlim_t bytes, const std::function<std::string()>& body) {
  return InChild(
      [bytes] {
        // What the heap holds free would serve an allocation past the
        // limit: it is taken first, and kept until the child ends.
        constexpr std::size_t kPiece = 4096;
        for (std::size_t taken = 0, free = mallinfo2().fordblks; taken < free; taken += kPiece) {
          if (std::malloc(kPiece) == nullptr) return false;
        }
        // The data limit, not the address space's: a thread's arena has
        // address space reserved that it grows into without asking more.
        const rlim_t most = DataSize() + bytes;
        const rlimit limit{most, most};
        return setrlimit(RLIMIT_DATA, &limit) == 0;
      },
      body);
}
