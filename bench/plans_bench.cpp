// SPDX-License-Identifier: MIT
// The plan comparison in one process: ranking a file already read, reading
// and pricing a file, and the scan for keys nested too deep.
#include <benchmark/benchmark.h>

#include "bench/plan_files.h"
#include "plans/comparison.h"
#include "plans/key_depth.h"
#include "plans/plan_reader.h"

namespace {

plans::PlanFile ReadOrSkip(const std::string& text, benchmark::State& state) {
  plans::ReadResult read = plans::ReadPlanText(text);
  if (!read.ok()) state.SkipWithError("the plan file does not read");
  return std::move(read.file);
}

// Target: 1 ms for 1000 plans.
void BM_ComparePlans(benchmark::State& state) {
  const plans::PlanFile file = ReadOrSkip(PlanFileText(static_cast<int>(state.range(0))), state);
  for (auto _ : state) benchmark::DoNotOptimize(plans::ComparePlans(file));
}
BENCHMARK(BM_ComparePlans)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: 5 ms for 1000 plans.
void BM_ReadAndPricePlans(benchmark::State& state) {
  const std::string text = PlanFileText(static_cast<int>(state.range(0)));
  state.SetBytesProcessed(0);
  for (auto _ : state) {
    const plans::ReadResult read = plans::ReadPlanText(text);
    benchmark::DoNotOptimize(plans::ComparePlans(read.file));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndPricePlans)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan for keys nested too deep, part of each read above: a small share
// of BM_ReadAndPricePlans at the same size.
void BM_FindTooDeepKey(benchmark::State& state) {
  const std::string text = PlanFileText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(plans::FindTooDeepKey(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindTooDeepKey)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
