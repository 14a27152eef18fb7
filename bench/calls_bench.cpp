// SPDX-License-Identifier: MIT
// Usage from call logs at the size of real ones: 100 000 calls against the
// registry's 300 000 ranges, the files read included (target: 0.3 s on one
// core), next to only reading the same files; and zolvex-calc usage on them
// as a whole process, for its peak resident memory (target: under 100 MB);
// the registry's mobile operators listed, as the import dialog does; and the
// same calls read and classed into the counted calls alone, the registry
// read beforehand: the ground that pricing every call of 100 billed plans
// stands on (target for that: 0.3 s).
// The files are generated here, with made-up numbers, into a temporary
// folder removed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "bench/process_run.h"
#include "calls/call_log_reader.h"
#include "calls/diagnostic_text.h"
#include "calls/mobile_operators.h"
#include "calls/numbering_registry.h"
#include "calls/usage_import.h"
#include "calls/usage_tally.h"

namespace {

constexpr int kCalls = 100'000;
constexpr int kRangesPerCode = 1000;  // of 10 000 numbers each
constexpr int kFixedCodes = 200;      // 301..500
constexpr int kMobileCodes = 100;     // 900..999

const char* const kOperators[] = {"ООО \"\"Тест Мобайл\"\"", "ПАО \"\"Пример Связь\"\"", "АО \"\"Проводная\"\"",
                                  "ООО \"\"Сеть Один\"\"", "ПАО \"\"Городская Сеть\"\""};

class CallFiles {
 public:
  CallFiles() {
    folder_ = std::filesystem::temp_directory_path() / ("zolvex-calls-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    WriteRegistry();
    WriteCalls();
  }
  ~CallFiles() { std::filesystem::remove_all(folder_); }

  std::string registry() const { return (folder_ / "DEF-ABC.csv").string(); }
  std::string xml() const { return (folder_ / "calls.xml").string(); }
  std::string csv() const { return (folder_ / "calls.csv").string(); }

 private:
  static int Code(int index) { return index < kFixedCodes ? 301 + index : 900 + (index - kFixedCodes); }

  // The ranges of every code, in the files' own way: sorted by code, a long
  // address territory, the operator quoted.
  void WriteRegistry() {
    std::ofstream out(registry(), std::ios::binary);
    out << "\xEF\xBB\xBF"
           "АВС/ DEF;От;До;Емкость;Оператор;Регион;Территория ГАР;ИНН\r\n";
    char line[512];
    for (int c = 0; c < kFixedCodes + kMobileCodes; ++c) {
      for (int r = 0; r < kRangesPerCode; ++r) {
        const int op = (c + r) % 5;
        std::snprintf(line, sizeof line,
                      "%03d;%07d;%07d;10000;\"%s\";Тестовая область;\"г.о. Тестовый, р-н Примерный, п. Номер %d\";"
                      "770000000%d\r\n",
                      Code(c), r * 10000, r * 10000 + 9999, kOperators[op], r % 97, op);
        out << line;
      }
    }
  }

  void WriteCalls() {
    std::mt19937 random(20240501);
    std::ofstream xml(this->xml(), std::ios::binary);
    std::ofstream csv(this->csv(), std::ios::binary);
    xml << "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<calls count=\"" << kCalls
        << "\" backup_set=\"bench\">\n";
    csv << "start,direction,number,seconds\n";
    const long long first = 1704067200;  // 2024-01-01 00:00 UTC
    char number[32];
    char start[32];
    for (int i = 0; i < kCalls; ++i) {
      const int code = Code(static_cast<int>(random() % (kFixedCodes + kMobileCodes)));
      std::snprintf(number, sizeof number, "+7%03d%07u", code, static_cast<unsigned>(random() % 10'000'000));
      const long long when = first + static_cast<long long>(random() % (366LL * 86400));
      const int seconds = static_cast<int>(random() % 600);
      const int type = 1 + static_cast<int>(random() % 3);
      xml << "  <call number=\"" << number << "\" duration=\"" << seconds << "\" date=\"" << when * 1000 + 417
          << "\" type=\"" << type << "\" presentation=\"1\" subscription_id=\"1\" readable_date=\"-\""
          << " contact_name=\"(Unknown)\" />\n";
      const time_t t = static_cast<time_t>(when);
      tm utc{};
      gmtime_r(&t, &utc);
      std::strftime(start, sizeof start, "%Y-%m-%d %H:%M:%S", &utc);
      csv << start << ',' << (type == 2 ? "out" : "in") << ',' << number << ',' << seconds << '\n';
    }
    xml << "</calls>\n";
  }

  std::filesystem::path folder_;
};

const CallFiles& Files() {
  static const CallFiles files;
  return files;
}

calls::UsageRequest Request(const std::string& log) {
  calls::UsageRequest request;
  request.callLogs = {log};
  request.numbering = {Files().registry()};
  request.own = {"7700000001"};
  return request;
}

std::int64_t FileBytes(const std::string& path) { return static_cast<std::int64_t>(std::filesystem::file_size(path)); }

// Target: 0.3 s for either format.
void BM_UsageOfCalls(benchmark::State& state, bool xml) {
  const std::string log = xml ? Files().xml() : Files().csv();
  const calls::UsageRequest request = Request(log);
  for (auto _ : state) {
    const calls::UsageImport import = calls::ImportUsage(request);
    if (!import.ok()) state.SkipWithError(calls::FileDiagnosticText(import.errors.front()).c_str());
    benchmark::DoNotOptimize(import.summary);
  }
  state.SetBytesProcessed(state.iterations() * (FileBytes(log) + FileBytes(Files().registry())));
}
BENCHMARK_CAPTURE(BM_UsageOfCalls, Xml, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_UsageOfCalls, Csv, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only reading the same files into memory, for comparison.
void BM_ReadCallFilesOnly(benchmark::State& state, bool xml) {
  const std::string log = xml ? Files().xml() : Files().csv();
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::ReadFileBytes(log));
    benchmark::DoNotOptimize(base::ReadFileBytes(Files().registry()));
  }
  state.SetBytesProcessed(state.iterations() * (FileBytes(log) + FileBytes(Files().registry())));
}
BENCHMARK_CAPTURE(BM_ReadCallFilesOnly, Xml, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadCallFilesOnly, Csv, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// The registry read for the import dialog's list of mobile operators, as
// its reading thread does: what the dialog waits for before OK.
void BM_MobileOperators(benchmark::State& state) {
  for (auto _ : state) {
    const base::FileBytes bytes = base::ReadFileBytes(Files().registry());
    calls::FileDiagnostics errors;
    calls::NumberingRegistry registry;
    registry.AddFile(Files().registry(), bytes.text, errors);
    const std::vector<calls::MobileOperator> operators = calls::MobileOperators(registry);
    if (!errors.empty() || operators.empty()) state.SkipWithError("the registry is not read");
    benchmark::DoNotOptimize(operators);
  }
  state.SetBytesProcessed(state.iterations() * FileBytes(Files().registry()));
}
BENCHMARK(BM_MobileOperators)->Unit(benchmark::kMillisecond)->UseRealTime();

// The calls of a log in memory read, classed and kept as counted calls in
// the order they are priced in. Counters: the calls kept and the bytes
// their list takes.
void BM_CountedCalls(benchmark::State& state, bool xml) {
  const base::FileBytes log = base::ReadFileBytes(xml ? Files().xml() : Files().csv());
  const base::FileBytes registryFile = base::ReadFileBytes(Files().registry());
  calls::FileDiagnostics errors;
  calls::NumberingRegistry registry;
  registry.AddFile(Files().registry(), registryFile.text, errors);
  registry.Finish(errors);
  const calls::PrefixRules rules;
  const calls::Classifier classifier(rules, registry, {"7700000001"});
  double kept = 0;
  double bytes = 0;
  for (auto _ : state) {
    calls::UsageTally tally(classifier, {});
    const calls::CallLog read = calls::ReadCallLogText(log.text);
    for (const calls::Call& call : read.calls) tally.Add(call, 0);
    const std::optional<calls::CountedCalls> counted = tally.TakeCounted();
    if (!counted) {
      state.SkipWithError("no call counts");
      return;
    }
    kept = static_cast<double>(counted->calls.size());
    bytes = static_cast<double>(counted->calls.capacity() * sizeof(calls::CountedCall));
    benchmark::DoNotOptimize(counted->calls.data());
  }
  state.counters["calls"] = kept;
  state.counters["list_bytes"] = bytes;
  state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK_CAPTURE(BM_CountedCalls, Xml, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CountedCalls, Csv, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// zolvex-calc usage on the XML as a process; counters: its peak resident
// memory in MiB (target: under 100) and its wall time.
void BM_UsageProcessMemory(benchmark::State& state) {
  const std::string xml = Files().xml();
  const std::string registry = Files().registry();
  const std::vector<const char*> argv = {ZOLVEX_CALC,      "usage", xml.c_str(),  "--numbering",
                                         registry.c_str(), "--own", "7700000001", nullptr};
  double peakMiB = 0;
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv);
    if (!run.ok) {
      state.SkipWithError("zolvex-calc usage did not exit with 0");
      return;
    }
    peakMiB = std::max(peakMiB, run.peakRssMiB);
  }
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_UsageProcessMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
