// Start-up of the whole program next to a bare Qt window, as processes: each
// probe is started on the offscreen platform, shows its main window, ends
// after the first paint, and is timed from fork to its reaping. The two probes
// run alternately, so that drift in the machine's load touches both alike.
//
// Counters: median wall time (ms) and median peak resident set (MiB, from
// wait4's ru_maxrss) of each, and the ratios zolvex / bare. The targets are a
// time ratio of at most 1.5 and a resident-set ratio of at most 1.25.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kTimeTarget = 1.5;
constexpr double kRssTarget = 1.25;
constexpr int kPairs = 40;

struct ProcessRun {
  double milliseconds;
  double peakRssMiB;
};

// Runs `path` with QT_QPA_PLATFORM=offscreen to its end. A probe that fails
// to start or exits other than with 0 aborts the benchmark: its figures
// would measure something else.
ProcessRun RunProbe(const char* path) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's start-up warnings (no XDG_RUNTIME_DIR and the like) would break up
    // the report; the exit status says whether the probe worked.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, STDERR_FILENO) < 0) _exit(126);
    execl(path, path, static_cast<char*>(nullptr));
    std::perror(path);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    std::perror("wait4");
    std::exit(2);
  }
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not exit with 0 (status %d)\n", path, status);
    std::exit(2);
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  std::vector<double> zolvexMs, bareMs, zolvexMiB, bareMiB;
  // One run of each before measuring: the libraries into the page cache.
  RunProbe(ZOLVEX_PROBE);
  RunProbe(BARE_PROBE);
  bool zolvexFirst = true;
  for (auto _ : state) {
    for (int pair = 0; pair < kPairs; ++pair, zolvexFirst = !zolvexFirst) {
      const ProcessRun first = RunProbe(zolvexFirst ? ZOLVEX_PROBE : BARE_PROBE);
      const ProcessRun second = RunProbe(zolvexFirst ? BARE_PROBE : ZOLVEX_PROBE);
      const ProcessRun& zolvex = zolvexFirst ? first : second;
      const ProcessRun& bare = zolvexFirst ? second : first;
      zolvexMs.push_back(zolvex.milliseconds);
      bareMs.push_back(bare.milliseconds);
      zolvexMiB.push_back(zolvex.peakRssMiB);
      bareMiB.push_back(bare.peakRssMiB);
    }
  }
  const double zMs = Median(zolvexMs), bMs = Median(bareMs);
  const double zMiB = Median(zolvexMiB), bMiB = Median(bareMiB);
  state.counters["zolvex_ms"] = zMs;
  state.counters["bare_ms"] = bMs;
  state.counters["time_ratio"] = zMs / bMs;
  state.counters["zolvex_MiB"] = zMiB;
  state.counters["bare_MiB"] = bMiB;
  state.counters["rss_ratio"] = zMiB / bMiB;
  char label[160];
  std::snprintf(label, sizeof label, "time %.2fx (target <= %.2fx%s), peak RSS %.2fx (target <= %.2fx%s)",
                zMs / bMs, kTimeTarget, zMs / bMs <= kTimeTarget ? "" : ", MISSED", zMiB / bMiB, kRssTarget,
                zMiB / bMiB <= kRssTarget ? "" : ", MISSED");
  state.SetLabel(label);
}

BENCHMARK(BM_StartupToFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
