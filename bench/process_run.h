// SPDX-License-Identifier: MIT
#ifndef BENCH_PROCESS_RUN_H
#define BENCH_PROCESS_RUN_H

// A program run as a whole process for the benchmarks that time processes:
// from fork to its reaping, with its peak resident set.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

struct ProcessRun {
  bool ok = false;
  double seconds = 0;
  double peakRssMiB = 0;
};

// Runs argv (ended by nullptr) to its end with QT_QPA_PLATFORM=offscreen, its
// output and Qt's start-up warnings (no XDG_RUNTIME_DIR and the like) going
// to /dev/null. A program that cannot be started or exits other than with
// `wantedStatus` gives no figures (ok is false).
inline ProcessRun RunProcess(const std::vector<const char*>& argv, int wantedStatus = 0) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0) _exit(126);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != wantedStatus) return {};
  return {true, std::chrono::duration<double>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

#endif  // BENCH_PROCESS_RUN_H
