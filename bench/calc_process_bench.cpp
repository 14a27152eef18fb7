// SPDX-License-Identifier: MIT
// zolvex-calc compare on a 10-plan file as a whole process, start to exit,
// next to a C++ program that only prints one line. The two run alternately,
// so that drift in the machine's load touches both alike; each is timed from
// fork to its reaping, its output going to /dev/null.
//
// Counters: median wall time (ms) of each and the ratio zolvex-calc / line;
// the label says whether it meets the aim of 2. The benchmark only reports.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/plan_files.h"
#include "bench/process_run.h"

namespace {

constexpr double kTimeAim = 2.0;
constexpr int kPairs = 200;

// Seconds from fork to reaping; negative when the program fails.
double Seconds(const std::vector<const char*>& argv) {
  const ProcessRun run = RunProcess(argv);
  return run.ok ? run.seconds : -1;
}

void BM_CompareProcess(benchmark::State& state) {
  const TTemporaryPlanFile plans(PlanFileText(10));
  if (plans.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string& file = plans.path();
  const std::vector<const char*> calc = {ZOLVEX_CALC, "compare", file.c_str(), nullptr};
  const std::vector<const char*> line = {PRINT_LINE, nullptr};

  std::vector<double> calcMs, lineMs;
  bool calcFirst = true;
  if (Seconds(calc) < 0 || Seconds(line) < 0) state.SkipWithError("a program did not exit with 0");
  for (auto _ : state) {
    const double first = Seconds(calcFirst ? calc : line);
    const double second = Seconds(calcFirst ? line : calc);
    const double calcSeconds = calcFirst ? first : second;
    const double lineSeconds = calcFirst ? second : first;
    calcFirst = !calcFirst;
    if (calcSeconds < 0 || lineSeconds < 0) {
      state.SkipWithError("a program did not exit with 0");
      break;
    }
    state.SetIterationTime(calcSeconds);
    calcMs.push_back(calcSeconds * 1000);
    lineMs.push_back(lineSeconds * 1000);
  }
  if (calcMs.empty()) return;
  const double c = Median(calcMs), l = Median(lineMs);
  state.counters["calc_ms"] = c;
  state.counters["line_ms"] = l;
  state.counters["time_ratio"] = c / l;
  char label[96];
  std::snprintf(label, sizeof label, "time %.2fx (aim <= %.1fx%s)", c / l, kTimeAim,
                c / l <= kTimeAim ? "" : ", MISSED");
  state.SetLabel(label);
}
BENCHMARK(BM_CompareProcess)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
