// SPDX-License-Identifier: MIT
// zolvex-calc cheapest's work in one process: every plan at every minute,
// on one core (threads 1) or on the cores the process may use (threads 0);
// and, in the same run, the same sums as a plain Python loop on
// decimal.Decimal (decimal_cheapest.py), beside the C++ figure.
//
// Aims on one core: 10 plans × 10 000 minutes in 10 ms or less, about 1/15
// of the Python loop; 50 000 plans × 1 000 minutes in 3 s or less.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/plan_files.h"
#include "costs/cheapest.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"

namespace {

// One thread, and the process pinned to the core it runs on, for the
// benchmark's lifetime; threads 0 leaves both as they are.
class ScopedCores {
 public:
  explicit ScopedCores(long threads) {
    if (threads != 1) return;
    count_.emplace(1);
    if (sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~ScopedCores() {
    if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
  }
  ScopedCores(const ScopedCores&) = delete;
  ScopedCores& operator=(const ScopedCores&) = delete;

 private:
  std::optional<plans::ScopedThreadCount> count_;
  cpu_set_t saved_{};
  bool pinned_ = false;
};

plans::PlanFile ReadOrSkip(int plans, benchmark::State& state) {
  plans::ReadResult read = plans::ReadPlanText(PlanFileText(plans));
  if (!read.ok()) state.SkipWithError("the plan file does not read");
  return std::move(read.file);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Arguments: plans, minutes, threads.
void BM_CheapestByMinutes(benchmark::State& state) {
  const plans::PlanFile file = ReadOrSkip(static_cast<int>(state.range(0)), state);
  const ScopedCores cores(state.range(2));
  for (auto _ : state) benchmark::DoNotOptimize(costs::CheapestByMinutes(file, static_cast<int>(state.range(1))));
  state.counters["ns_per_plan_minute"] = benchmark::Counter(
      static_cast<double>(state.range(0) * (state.range(1) + 1)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_CheapestByMinutes)
    ->ArgNames({"plans", "minutes", "threads"})
    ->Args({10, 10000, 1})
    ->Args({50000, 1000, 1})
    ->Args({50000, 1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Billed plans priced by the typed rule at every minute, on one core.
// Target: 10 plans × 10 000 minutes in 10 ms.
void BM_CheapestBilledByMinutes(benchmark::State& state) {
  plans::ReadResult read = plans::ReadPlanText(BilledPlanFileText(static_cast<int>(state.range(0))));
  if (!read.ok()) state.SkipWithError("the plan file does not read");
  const ScopedCores cores(1);
  for (auto _ : state) benchmark::DoNotOptimize(costs::CheapestByMinutes(read.file, static_cast<int>(state.range(1))));
  state.counters["ns_per_plan_minute"] = benchmark::Counter(
      static_cast<double>(state.range(0) * (state.range(1) + 1)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_CheapestBilledByMinutes)
    ->ArgNames({"plans", "minutes"})
    ->Args({10, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Python loop's own time in seconds, or nothing when it fails.
std::optional<double> PythonSeconds(const std::string& planFile, int upTo) {
  const std::string command = std::string(PYTHON3 " '" DECIMAL_CHEAPEST "' '") + planFile + "' " + std::to_string(upTo);
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  if (!output) return std::nullopt;
  char line[64] = {};
  if (!std::fgets(line, sizeof line, output.get())) return std::nullopt;
  try {
    return std::stod(line);
  } catch (...) {
    return std::nullopt;
  }
}

// Arguments: plans, minutes. Each iteration one Python run and, pinned to
// one core, the C++ work as often as it takes to fill a tenth of a second;
// the counters are the medians in milliseconds and their ratio.
void BM_CheapestBesidePython(benchmark::State& state) {
  const auto plans = static_cast<int>(state.range(0));
  const auto upTo = static_cast<int>(state.range(1));
  const TTemporaryPlanFile planFile(PlanFileText(plans));
  const plans::PlanFile file = ReadOrSkip(plans, state);
  std::vector<double> pythonMs, cppMs;
  for (auto _ : state) {
    const std::optional<double> python = PythonSeconds(planFile.path(), upTo);
    if (!python) {
      state.SkipWithError("python3 " DECIMAL_CHEAPEST " failed");
      return;
    }
    pythonMs.push_back(*python * 1000);
    const ScopedCores cores(1);
    const auto start = std::chrono::steady_clock::now();
    int runs = 0;
    do {
      benchmark::DoNotOptimize(costs::CheapestByMinutes(file, upTo));
      ++runs;
    } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(100));
    cppMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs);
    state.SetIterationTime(*python);
  }
  const double python = Median(pythonMs), cpp = Median(cppMs);
  state.counters["python_ms"] = python;
  state.counters["cpp_ms"] = cpp;
  state.counters["python_over_cpp"] = python / cpp;
  state.SetLabel(cpp <= 10 && python / cpp >= 15 ? "aim met: <= 10 ms, >= 15x" : "aim missed: <= 10 ms, >= 15x");
}
BENCHMARK(BM_CheapestBesidePython)
    ->ArgNames({"plans", "minutes"})
    ->Args({10, 10000})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
