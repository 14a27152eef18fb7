// Start-up of the whole program next to a bare Qt window, as processes: each
// probe is started on the offscreen platform, shows its main window, ends
// after the first paint, and is timed from fork to its reaping. The two probes
// run alternately, so that drift in the machine's load touches both alike.
//
// Counters: median wall time (ms) and median peak resident set (MiB, from
// wait4's ru_maxrss) of each, and the ratios zolvex / bare; the label says
// whether each ratio meets its target (time at most 1.5, peak resident set at
// most 1.25). The benchmark only reports: a missed target does not fail it.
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
  bool ok = false;
  double seconds = 0;
  double peakRssMiB = 0;
};

// Runs `path` with QT_QPA_PLATFORM=offscreen to its end. A probe that cannot
// be started or exits other than with 0 gives no figures (ok is false).
ProcessRun RunProbe(const char* path) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's start-up warnings (no XDG_RUNTIME_DIR and the like) would break up
    // the report; the exit status says whether the probe worked.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, STDERR_FILENO) < 0) _exit(126);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return {true, std::chrono::duration<double>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One iteration starts both probes, in turn first; the iteration's time is
// the program's, so the time column is its mean start-up.
void BM_StartupToFirstPaint(benchmark::State& state) {
  std::vector<double> zolvexMs, bareMs, zolvexMiB, bareMiB;
  // One run of each before measuring: the libraries into the page cache.
  if (!RunProbe(ZOLVEX_PROBE).ok || !RunProbe(BARE_PROBE).ok) {
    state.SkipWithError("a probe did not start, or did not exit with 0");
    return;
  }
  bool zolvexFirst = true;
  for (auto _ : state) {
    const ProcessRun first = RunProbe(zolvexFirst ? ZOLVEX_PROBE : BARE_PROBE);
    const ProcessRun second = RunProbe(zolvexFirst ? BARE_PROBE : ZOLVEX_PROBE);
    const ProcessRun& zolvex = zolvexFirst ? first : second;
    const ProcessRun& bare = zolvexFirst ? second : first;
    zolvexFirst = !zolvexFirst;
    if (!zolvex.ok || !bare.ok) {
      state.SkipWithError("a probe did not exit with 0");
      break;
    }
    state.SetIterationTime(zolvex.seconds);
    zolvexMs.push_back(zolvex.seconds * 1000);
    bareMs.push_back(bare.seconds * 1000);
    zolvexMiB.push_back(zolvex.peakRssMiB);
    bareMiB.push_back(bare.peakRssMiB);
  }
  if (zolvexMs.empty()) return;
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

BENCHMARK(BM_StartupToFirstPaint)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
