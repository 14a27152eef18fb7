// SPDX-License-Identifier: MIT
// zolvex-compare with a file of 50 000 plans (about 9 MB, made here), as
// whole processes, each beside Python's tomllib reading the same file
// (Debian's /usr/bin/python3), the two run alternately:
//   - the window shown with the file, to its first paint (aim: 2 s); the
//     same for a file of 50 000 billed plans (about 15 MB), a few old ones
//     among them,
//   - --export-csv,
//   - --export-chart into a PNG picture (aim: 5 s).
// Each should need no more memory than the Python read of the file.
//
// Counters: median wall time (ms) and peak resident set (MiB, wait4's
// ru_maxrss) of each and of the Python read; the label says whether the aims
// are met. The benchmark only reports: a missed aim does not fail it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/plan_files.h"
#include "bench/process_run.h"

namespace {

constexpr int kPlans = 50'000;
constexpr int kPairs = 3;
constexpr const char* kTomllibRead = "import sys, tomllib; tomllib.load(open(sys.argv[1], 'rb'))";

// `program` (its first argument the plan file) beside the Python read of
// `planFile`; `aimMs` 0 is no aim for the time.
void BesideTomllib(benchmark::State& state, const std::string& planFile, const std::vector<std::string>& program,
                   double aimMs) {
  if (planFile.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<const char*> ours;
  for (const std::string& argument : program) ours.push_back(argument.c_str());
  ours.push_back(nullptr);
  const std::vector<const char*> python = {PYTHON3, "-c", kTomllibRead, planFile.c_str(), nullptr};

  std::vector<double> oursMs, pythonMs, oursMiB, pythonMiB;
  bool oursFirst = true;
  for (auto _ : state) {
    const ProcessRun first = RunProcess(oursFirst ? ours : python);
    const ProcessRun second = RunProcess(oursFirst ? python : ours);
    const ProcessRun& our = oursFirst ? first : second;
    const ProcessRun& their = oursFirst ? second : first;
    oursFirst = !oursFirst;
    if (!our.ok || !their.ok) {
      state.SkipWithError("a program did not exit with 0");
      return;
    }
    state.SetIterationTime(our.seconds);
    oursMs.push_back(our.seconds * 1000);
    pythonMs.push_back(their.seconds * 1000);
    oursMiB.push_back(our.peakRssMiB);
    pythonMiB.push_back(their.peakRssMiB);
  }
  const double ms = Median(oursMs), mib = Median(oursMiB), pyMiB = Median(pythonMiB);
  state.counters["compare_ms"] = ms;
  state.counters["tomllib_ms"] = Median(pythonMs);
  state.counters["compare_MiB"] = mib;
  state.counters["tomllib_MiB"] = pyMiB;
  char label[128];
  std::snprintf(label, sizeof label, "time %s, peak RSS %.2fx tomllib's (aim <= 1%s)",
                aimMs <= 0 ? "-" : (ms <= aimMs ? "within its aim" : "MISSED its aim"), mib / pyMiB,
                mib <= pyMiB ? "" : ", MISSED");
  state.SetLabel(label);
}

void BM_WindowOf50000Plans(benchmark::State& state) {
  const TTemporaryPlanFile plans(PlanFileText(kPlans));
  BesideTomllib(state, plans.path(), {COMPARE_PROBE, plans.path()}, 2000);
}
void BM_WindowOf50000BilledPlans(benchmark::State& state) {
  const TTemporaryPlanFile plans(BilledPlanFileText(kPlans, kOldPlanEvery));
  BesideTomllib(state, plans.path(), {COMPARE_PROBE, plans.path()}, 2000);
}

// The exports beside the plan file, removed after.
void Export(benchmark::State& state, const char* option, const char* name, double aimMs) {
  const TTemporaryPlanFile plans(PlanFileText(kPlans));
  const std::string out = plans.path() + name;
  BesideTomllib(state, plans.path(), {ZOLVEX_COMPARE, plans.path(), option, out}, aimMs);
  std::remove(out.c_str());
}
void BM_CsvOf50000Plans(benchmark::State& state) { Export(state, "--export-csv", ".csv", 0); }
void BM_ChartOf50000Plans(benchmark::State& state) { Export(state, "--export-chart", ".png", 5000); }

BENCHMARK(BM_WindowOf50000Plans)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOf50000BilledPlans)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvOf50000Plans)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartOf50000Plans)->Iterations(kPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
