// SPDX-License-Identifier: MIT
// 100 billed plans priced call by call over 100 000 calls, on one core, the
// files read included (target: 0.3 s): zolvex-calc compare --calls as a
// whole process and the same steps as functions, next to only reading and
// classing the calls. The calls carry their class, so no registry is read.
// The files are generated here, with made-up numbers, into a temporary
// folder removed at the end.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/process_run.h"
#include "calls/diagnostic_text.h"
#include "calls/usage_import.h"
#include "costs/counted_call_log.h"
#include "costs/plan_pricing.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"

namespace {

constexpr int kCalls = 100'000;
constexpr int kPlans = 100;

class BilledFiles {
 public:
  BilledFiles() {
    folder_ = std::filesystem::temp_directory_path() / ("zolvex-billed-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    WriteCalls();
    WritePlans();
  }
  ~BilledFiles() { std::filesystem::remove_all(folder_); }

  std::string calls() const { return (folder_ / "calls.csv").string(); }
  std::string plans() const { return (folder_ / "plans.toml").string(); }

 private:
  // A year of calls at random times, of every direction and length.
  void WriteCalls() const {
    std::mt19937 random(20260301);
    std::ofstream csv(calls(), std::ios::binary);
    csv << "start,direction,number,seconds,class\n";
    const long long first = 1735689600;  // 2025-01-01 00:00 UTC
    const char* const classes[] = {"own", "other", "landline"};
    char start[32];
    for (int i = 0; i < kCalls; ++i) {
      const auto when = static_cast<time_t>(first + static_cast<long long>(random() % (365LL * 86400)));
      tm utc{};
      gmtime_r(&when, &utc);
      std::strftime(start, sizeof start, "%Y-%m-%d %H:%M:%S", &utc);
      csv << start << ',' << (random() % 2 == 0 ? "out" : "in") << ",916" << 1'000'000 + random() % 9'000'000 << ','
          << 1 + random() % 900 << ',' << classes[random() % 3] << '\n';
    }
  }

  // Plans of every billing, some with a carried package, one by the day.
  void WritePlans() const {
    std::ofstream toml(plans(), std::ios::binary);
    toml << "rate = 28.6\n[usage]\nminutes = 0\n[usage.shares]\nout_own = 100\nout_other = 0\nout_landline = 0\n"
            "in_own = 0\nin_other = 0\nin_landline = 0\n";
    const int firsts[] = {1, 60, 60};
    const int nexts[] = {1, 60, 1};
    for (int i = 0; i < kPlans; ++i) {
      toml << "[[plan]]\nname = \"Тариф " << i << "\"\nfee = " << 100 + i << "\nfee_period = \""
           << (i % 10 == 0 ? "day" : "month") << "\"\n[plan.billing]\nfirst = " << firsts[i % 3]
           << "\nnext = " << nexts[i % 3] << "\nfree_under = 3\n[plan.prices]\nout_own = 0.5\nout_other = 1." << i % 10
           << "\nout_landline = 3\nin_own = 0\nin_other = 0\nin_landline = 0.5\n"
           << "[[plan.package]]\nminutes = " << 100 + 10 * i
           << "\ncovers = [\"out_own\", \"out_other\"]\ncarry_over = " << (i % 2 == 0 ? "true" : "false") << '\n';
      if (i % 4 == 0) toml << "[[plan.package]]\nminutes = 50\ncovers = [\"out_landline\"]\n";
    }
  }

  std::filesystem::path folder_;
};

const BilledFiles& Files() {
  static const BilledFiles files;
  return files;
}

calls::UsageRequest Request() {
  calls::UsageRequest request;
  request.callLogs = {Files().calls()};
  return request;
}

// Only reading and classing the calls into the usage and the counted calls.
void BM_ImportCallsOnly(benchmark::State& state) {
  const calls::UsageRequest request = Request();
  for (auto _ : state) {
    const calls::UsageImport import = calls::ImportUsage(request);
    if (!import.ok()) state.SkipWithError(calls::FileDiagnosticText(import.errors.front()).c_str());
    benchmark::DoNotOptimize(import.counted);
  }
}
BENCHMARK(BM_ImportCallsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plan file and the calls read, every billed plan priced over them on
// one thread. Target: 0.3 s.
void BM_PriceBilledPlansOverCalls(benchmark::State& state) {
  const calls::UsageRequest request = Request();
  const base::ScopedThreadCount oneThread(1);
  for (auto _ : state) {
    plans::ReadResult read = plans::ReadPlanFile(Files().plans());
    calls::UsageImport import = calls::ImportUsage(request);
    if (!read.ok() || !import.ok()) {
      state.SkipWithError("the generated files do not read");
      return;
    }
    plans::PlanFile file = std::move(read.file);
    file.usage = import.summary->usage;
    const costs::CallLog log = costs::CallLogOf(*import.counted);
    benchmark::DoNotOptimize(costs::PricePlans(file, &log));
  }
  state.counters["calls_priced"] = benchmark::Counter(static_cast<double>(kCalls) * kPlans);
}
BENCHMARK(BM_PriceBilledPlansOverCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

// zolvex-calc compare --calls as a process, kept to one core (the child
// inherits the affinity, and so takes one thread). Target: 0.3 s.
void BM_CompareProcessOnOneCore(benchmark::State& state) {
  cpu_set_t saved;
  if (sched_getaffinity(0, sizeof saved, &saved) != 0) {
    state.SkipWithError("no affinity mask");
    return;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &saved)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  const std::string plans = Files().plans();
  const std::string calls = Files().calls();
  const std::vector<const char*> argv = {ZOLVEX_CALC, "compare", plans.c_str(), "--calls", calls.c_str(), nullptr};
  sched_setaffinity(0, sizeof one, &one);
  std::vector<double> seconds;
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv);
    if (!run.ok) {
      state.SkipWithError("zolvex-calc compare did not exit with 0");
      break;
    }
    seconds.push_back(run.seconds);
  }
  sched_setaffinity(0, sizeof saved, &saved);
  if (!seconds.empty()) state.counters["median_ms"] = Median(seconds) * 1000;
}
BENCHMARK(BM_CompareProcessOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
