// SPDX-License-Identifier: MIT
// The plan comparison in one process: ranking a file already read, reading
// and pricing a file, and the scan for keys nested too deep.
#include <benchmark/benchmark.h>

#include "bench/plan_files.h"
#include "costs/comparison.h"
#include "plans/key_depth.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"

namespace {

plans::PlanFile ReadOrSkip(const std::string& text, benchmark::State& state) {
  plans::ReadResult read = plans::ReadPlanText(text);
  if (!read.ok()) state.SkipWithError("the plan file does not read");
  return std::move(read.file);
}

// Target: 1 ms for 1000 plans.
void BM_ComparePlans(benchmark::State& state) {
  const plans::PlanFile file = ReadOrSkip(PlanFileText(static_cast<int>(state.range(0))), state);
  for (auto _ : state) benchmark::DoNotOptimize(costs::ComparePlans(file));
}
BENCHMARK(BM_ComparePlans)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: 5 ms for 1000 plans.
void BM_ReadAndPricePlans(benchmark::State& state) {
  const std::string text = PlanFileText(static_cast<int>(state.range(0)));
  state.SetBytesProcessed(0);
  for (auto _ : state) {
    const plans::ReadResult read = plans::ReadPlanText(text);
    benchmark::DoNotOptimize(costs::ComparePlans(read.file));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndPricePlans)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ranking a file already read, on one core: old plans, then the same
// count of billed plans. Target: billed plans at most twice the old.
void BM_ComparePlansOnOneCore(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const plans::PlanFile file = ReadOrSkip(state.range(1) == 0 ? PlanFileText(count) : BilledPlanFileText(count), state);
  const plans::ScopedThreadCount oneThread(1);
  for (auto _ : state) benchmark::DoNotOptimize(costs::ComparePlans(file));
  state.SetLabel(state.range(1) == 0 ? "old plans" : "billed plans");
}
BENCHMARK(BM_ComparePlansOnOneCore)
    ->ArgNames({"plans", "billed"})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The scan for keys nested too deep, part of each read above: a small share
// of BM_ReadAndPricePlans at the same size.
void BM_FindTooDeepKey(benchmark::State& state) {
  const std::string text = PlanFileText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(plans::FindTooDeepKey(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindTooDeepKey)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
