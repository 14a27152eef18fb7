// SPDX-License-Identifier: MIT
// Start-up of the whole program next to a bare Qt window, as processes: each
// probe is started on the offscreen platform, shows its main window, ends
// after the first paint, and is timed from fork to its reaping. The two probes
// run alternately, so that drift in the machine's load touches both alike.
// The same for zolvex-compare opening a 10-plan file.
//
// Counters: median wall time (ms) and median peak resident set (MiB, from
// wait4's ru_maxrss) of each, and the ratios program / bare; the label says
// whether each ratio meets its target (zolvex: time at most 1.5, peak resident
// set at most 1.25; zolvex-compare: time at most 2). The benchmark only
// reports: a missed target does not fail it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/plan_files.h"
#include "bench/process_run.h"

namespace {

constexpr double kTimeTarget = 1.5;
constexpr double kRssTarget = 1.25;
// zolvex-compare is a bigger program: its aim is twice the bare window.
constexpr double kCompareTimeTarget = 2.0;
constexpr int kPairs = 40;

// Runs `path` (with `argument`, if any); see RunProcess.
ProcessRun RunProbe(const char* path, const char* argument = nullptr) {
  return argument ? RunProcess({path, argument, nullptr}) : RunProcess({path, nullptr});
}

// One iteration starts both probes, in turn first; the iteration's time is
// the program's, so the time column is its mean start-up. `name` heads the
// program's counters; a target of 0 is none.
void StartupBesideBare(benchmark::State& state, const char* probe, const char* argument, const std::string& name,
                       double timeTarget, double rssTarget) {
  std::vector<double> programMs, bareMs, programMiB, bareMiB;
  // One run of each before measuring: the libraries into the page cache.
  if (!RunProbe(probe, argument).ok || !RunProbe(BARE_PROBE).ok) {
    state.SkipWithError("a probe did not start, or did not exit with 0");
    return;
  }
  bool programFirst = true;
  for (auto _ : state) {
    const ProcessRun first = programFirst ? RunProbe(probe, argument) : RunProbe(BARE_PROBE);
    const ProcessRun second = programFirst ? RunProbe(BARE_PROBE) : RunProbe(probe, argument);
    const ProcessRun& program = programFirst ? first : second;
    const ProcessRun& bare = programFirst ? second : first;
    programFirst = !programFirst;
    if (!program.ok || !bare.ok) {
      state.SkipWithError("a probe did not exit with 0");
      break;
    }
    state.SetIterationTime(program.seconds);
    programMs.push_back(program.seconds * 1000);
    bareMs.push_back(bare.seconds * 1000);
    programMiB.push_back(program.peakRssMiB);
    bareMiB.push_back(bare.peakRssMiB);
  }
  if (programMs.empty()) return;
  const double pMs = Median(programMs), bMs = Median(bareMs);
  const double pMiB = Median(programMiB), bMiB = Median(bareMiB);
  state.counters[name + "_ms"] = pMs;
  state.counters["bare_ms"] = bMs;
  state.counters["time_ratio"] = pMs / bMs;
  state.counters[name + "_MiB"] = pMiB;
  state.counters["bare_MiB"] = bMiB;
  state.counters["rss_ratio"] = pMiB / bMiB;
  const auto ratio = [](const char* what, double value, double target) {
    char text[80];
    if (target > 0) {
      std::snprintf(text, sizeof text, "%s %.2fx (target <= %.2fx%s)", what, value, target,
                    value <= target ? "" : ", MISSED");
    } else {
      std::snprintf(text, sizeof text, "%s %.2fx", what, value);
    }
    return std::string(text);
  };
  state.SetLabel(ratio("time", pMs / bMs, timeTarget) + ", " + ratio("peak RSS", pMiB / bMiB, rssTarget));
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  StartupBesideBare(state, ZOLVEX_PROBE, nullptr, "zolvex", kTimeTarget, kRssTarget);
}

// zolvex-compare opening a 10-plan file, ranking it and drawing its chart.
void BM_CompareStartupToFirstPaint(benchmark::State& state) {
  const TTemporaryPlanFile plans(PlanFileText(10));
  if (plans.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  StartupBesideBare(state, COMPARE_PROBE, plans.path().c_str(), "compare", kCompareTimeTarget, 0);
}

BENCHMARK(BM_StartupToFirstPaint)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareStartupToFirstPaint)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
