// SPDX-License-Identifier: MIT
// Call logs and registry files that are wrong on every line, at the largest
// size read (64 MiB): zolvex-calc usage reports them as a whole process,
// counters its wall time (target: 2 s) and peak resident memory (target:
// 300 MB). And 40 000 calls on one line, read in one process (target:
// 0.1 s), where a position found from each line's start would walk the line
// once a call. The files are made up here, in a temporary folder removed at
// the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/process_run.h"
#include "calls/call_log_reader.h"

namespace {

constexpr std::size_t kLargestFile = 64 * 1024 * 1024;
constexpr int kOneLineCalls = 40'000;
constexpr const char* kXmlCall = "<call number=\"+79160000001\" duration=\"61\" date=\"1714550400000\" type=\"2\"/>";

// `head`, then `line` as often as the file stays within the largest size.
std::string Filled(const std::string& head, const std::string& line, const std::string& tail = {}) {
  std::string text = head;
  while (text.size() + line.size() + tail.size() <= kLargestFile) text += line;
  return text + tail;
}

class BadFiles {
 public:
  BadFiles() {
    folder_ = std::filesystem::temp_directory_path() / ("zolvex-bad-input-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    Write("calls.csv", Filled("start,direction,number,seconds\n", "2024-05-01 10:00:00,up,+79160000001,61\n"));
    Write("calls.xml",
          Filled("<calls>\n", "<call number=\"+79160000001\" duration=\"x\" date=\"1714550400000\" type=\"2\"/>\n",
                 "</calls>\n"));
    // The smallest elements, and calls of 51 bytes, each with a bad duration.
    Write("short.xml", Filled("<calls>", "<a/>", "</calls>"));
    Write("short-calls.xml",
          Filled("<calls>", "<call number=\"123\" duration=\"x\" date=\"1\" type=\"1\"/>", "</calls>"));
    // One call that holds all the elements.
    Write("full-call.xml", Filled("<calls><call>", "<a/>", "</call></calls>"));
    Write("DEF-9xx.csv", Filled("АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n",
                                "91;0000000;0999999;1000000;ООО \"Тест Мобайл\";Тестовый край;7700000001\n"));
    // A field count error every two bytes.
    Write("short.csv", Filled("start,direction,number,seconds\n", "1\n"));
    Write("short-DEF.csv", Filled("АВС/ DEF;От;До;Емкость;Оператор;Регион\n", "1\n"));
    // One line of separators, a field each.
    Write("wide.csv", Filled("start,direction,number,seconds\n2024-05-01 10:00:00,in,1,5\n", ",", "\n"));
    Write("wide-DEF.csv", Filled("АВС/ DEF;От;До;Емкость;Оператор;Регион\n", ";", "\n"));
    Write("good.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,out,+79160000001,61\n");
  }
  ~BadFiles() { std::filesystem::remove_all(folder_); }

  std::string path(const char* name) const { return (folder_ / name).string(); }

 private:
  void Write(const char* name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }

  std::filesystem::path folder_;
};

const BadFiles& Files() {
  static const BadFiles files;
  return files;
}

// zolvex-calc usage on `arguments`, which must fail with status 1.
void RunBadInput(benchmark::State& state, const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {ZOLVEX_CALC, "usage"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  double peakMiB = 0;
  std::vector<double> seconds;
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv, 1);
    if (!run.ok) {
      state.SkipWithError("zolvex-calc usage did not exit with 1");
      return;
    }
    peakMiB = std::max(peakMiB, run.peakRssMiB);
    seconds.push_back(run.seconds);
  }
  state.counters["peak_MiB"] = peakMiB;
  state.counters["median_s"] = Median(seconds);
}

void BM_BadCsvCallLog(benchmark::State& state) { RunBadInput(state, {Files().path("calls.csv")}); }
BENCHMARK(BM_BadCsvCallLog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadXmlCallLog(benchmark::State& state) { RunBadInput(state, {Files().path("calls.xml")}); }
BENCHMARK(BM_BadXmlCallLog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadXmlCallLogOfShortElements(benchmark::State& state) { RunBadInput(state, {Files().path("short.xml")}); }
BENCHMARK(BM_BadXmlCallLogOfShortElements)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadXmlCallLogOfShortCalls(benchmark::State& state) { RunBadInput(state, {Files().path("short-calls.xml")}); }
BENCHMARK(BM_BadXmlCallLogOfShortCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadXmlCallLogOfOneFullCall(benchmark::State& state) { RunBadInput(state, {Files().path("full-call.xml")}); }
BENCHMARK(BM_BadXmlCallLogOfOneFullCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadRegistry(benchmark::State& state) {
  RunBadInput(state, {Files().path("good.csv"), "--numbering", Files().path("DEF-9xx.csv")});
}
BENCHMARK(BM_BadRegistry)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadCsvCallLogOfShortLines(benchmark::State& state) { RunBadInput(state, {Files().path("short.csv")}); }
BENCHMARK(BM_BadCsvCallLogOfShortLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadRegistryOfShortLines(benchmark::State& state) {
  RunBadInput(state, {Files().path("good.csv"), "--numbering", Files().path("short-DEF.csv")});
}
BENCHMARK(BM_BadRegistryOfShortLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadCsvCallLogOfOneLongLine(benchmark::State& state) { RunBadInput(state, {Files().path("wide.csv")}); }
BENCHMARK(BM_BadCsvCallLogOfOneLongLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BadRegistryOfOneLongLine(benchmark::State& state) {
  RunBadInput(state, {Files().path("good.csv"), "--numbering", Files().path("wide-DEF.csv")});
}
BENCHMARK(BM_BadRegistryOfOneLongLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Target: 0.1 s.
void BM_CallsOnOneLine(benchmark::State& state) {
  std::string xml = "<calls>";
  for (int i = 0; i < kOneLineCalls; ++i) xml += kXmlCall;
  xml += "</calls>";
  for (auto _ : state) {
    const calls::CallLog log = calls::ReadCallLogText(xml);
    if (log.calls.size() != kOneLineCalls) state.SkipWithError("the calls were not all read");
    benchmark::DoNotOptimize(log);
  }
}
BENCHMARK(BM_CallsOnOneLine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
