// SPDX-License-Identifier: MIT
// zolvex-calc run as a user runs it, in a process of its own: its output,
// messages and exit status for each command and format.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/calc_run.h"

namespace {

using zolvex::testing::Output;
using zolvex::testing::RunProgram;
using zolvex::testing::Slurp;
using zolvex::testing::TRun;

// Starts the built program with given arguments, locale, output and input, and compares its exit
// status, standard output and standard error. Most tests fill a table of RunCase rows and pass it
// to ExpectRuns; those that need another input or only part of the output call RunProgram
// themselves. Input comes from the example files of the source tree or from files written to the
// temporary directory just before the run. Status 0 stands for success, 1 for bad input or output
// that cannot be written, and 2 for a mistake in the command line.
const std::string kExample = ZOLVEX_SOURCE_DIR "/examples/plans.toml";

// A file whose first plan cannot be priced; the second plan's name is wide.
std::string WriteFileWithBrokenPlan() {
  const std::string path = testing::TempDir() + "zolvex-calc-broken.toml";
  std::ofstream(path) << "rate = 1\n[usage]\nminutes = 10\n[usage.shares]\nout_own = 100\nout_other = 0\n"
                         "out_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n"
                         "[[plan]]\nname = \"Дорогой\\u001b[31m\"\nfee = 1e15\n[plan.prices]\nout_own = 0\n"
                         "out_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n"
                         "[[plan]]\nname = \"一二\"\nfee = 1\n[plan.prices]\nout_own = 0.1\nout_other = 0\n"
                         "out_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n";
  return path;
}

// One run of the program and everything it must leave behind.
struct RunCase {
  const char* name;
  std::vector<std::string> arguments;
  // Decides the decimal separator of the output for people: a comma under ru_RU.UTF-8, a point
  // under C.UTF-8.
  std::string locale;
  int status;
  std::string out;
  std::string err;
};

// Compares both streams whole, so a row with an empty err also says that nothing was reported.
void ExpectRuns(const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = RunProgram(c.arguments, c.locale);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// Amounts follow the locale in cost and in the table, while CSV and JSON keep the point even under
// ru_RU.UTF-8, where a comma would break the CSV columns.
TEST(ZolvexCalc, PricesTheExampleInEachFormat) {
  // The roubles are the dollars at a rate of 28.6: 6.018 × 28.6 = 172.1148. The difference is
  // counted from the cheapest plan: 15.9536 − 6.018 = 9.9356.
  ExpectRuns({
      {"cost with the user's separator",
       {"cost", kExample},
       "ru_RU.UTF-8",
       0,
       "Простой\n6,018 $.\n172,1148 р.\n\nБезлимит\n15,9536 $.\n456,273 р.\n",
       ""},
      {"cost of one plan under '.'",
       {"cost", kExample, "--plan", "Безлимит"},
       "C.UTF-8",
       0,
       "Безлимит\n15.9536 $.\n456.273 р.\n",
       ""},
      {"compare as a table, Cyrillic aligned",
       {"compare", kExample},
       "ru_RU.UTF-8",
       0,
       "Rank  Plan      Amount, $   Roubles  Difference, $\n"
       "   1  Простой       6,018  172,1148              0\n"
       "   2  Безлимит    15,9536   456,273         9,9356\n",
       ""},
      {"compare as CSV with '.' under ru_RU",
       {"compare", kExample, "--format", "csv"},
       "ru_RU.UTF-8",
       0,
       "rank,name,amount,roubles,difference,error\n1,Простой,6.018,172.1148,0,\n2,Безлимит,15.9536,456.273,9.9356,\n",
       ""},
      {"compare as JSON",
       {"compare", kExample, "--format", "json"},
       "ru_RU.UTF-8",
       0,
       "[\n  {\n    \"rank\": 1,\n    \"name\": \"Простой\",\n    \"amount\": \"6.018\",\n    \"roubles\": "
       "\"172.1148\",\n"
       "    \"difference\": \"0\",\n    \"error\": null\n  },\n  {\n    \"rank\": 2,\n    \"name\": \"Безлимит\",\n"
       "    \"amount\": \"15.9536\",\n    \"roubles\": \"456.273\",\n    \"difference\": \"9.9356\",\n"
       "    \"error\": null\n  }\n]\n",
       ""},
      // 0.06018 a minute against 14.7264 + 0.012272 a minute: equal at 307.4.
      {"cheapest up to 1000",
       {"cheapest", kExample},
       "C.UTF-8",
       0,
       "0\u2013307: Простой\n308\u20131000: Безлимит\n",
       ""},
      {"cheapest as CSV",
       {"cheapest", kExample, "--up-to", "400", "--format", "csv"},
       "C.UTF-8",
       0,
       "from,to,name\n0,307,Простой\n308,400,Безлимит\n",
       ""},
      {"cheapest as JSON",
       {"cheapest", kExample, "--up-to", "5", "--format", "json"},
       "C.UTF-8",
       0,
       "[\n  {\n    \"from\": 0,\n    \"to\": 5,\n    \"name\": \"Простой\"\n  }\n]\n",
       ""},
  });
}

// One plan without a price does not stop the others: they are ranked and printed, the message goes
// to standard error, and the status is 1 all the same.
TEST(ZolvexCalc, ReportsAPlanThatCannotBePricedAndRanksTheOthers) {
  const std::string file = WriteFileWithBrokenPlan();
  // The same line is expected from every command and format below. The escape character of the
  // name must show as \x1B here, as the message may reach a terminal.
  const std::string message =
      "zolvex-calc: " + file + ":13:7: plan \"Дорогой\\x1B[31m\": \"fee\" 1e15 lies outside the range of amounts\n";
  ExpectRuns({
      {"cost", {"cost", file}, "C.UTF-8", 1, "一二\n2.36 $.\n2.36 р.\n", message},
      {"compare as a table, escapes and wide characters",
       {"compare", file},
       "C.UTF-8",
       1,
       "Rank  Plan             Amount, $  Roubles  Difference, $\n"
       "   1  一二                  2.36     2.36              0\n"
       "   -  Дорогой\\x1B[31m  cannot be priced: \"fee\" 1e15 lies outside the range of amounts\n",
       message},
      {"compare as CSV",
       {"compare", file, "--format", "csv"},
       "C.UTF-8",
       1,
       "rank,name,amount,roubles,difference,error\n1,一二,2.36,2.36,0,\n"
       ",Дорогой\x1B[31m,,,,\"\"\"fee\"\" 1e15 lies outside the range of amounts\"\n",
       message},
      {"compare as JSON",
       {"compare", file, "--format", "json"},
       "C.UTF-8",
       1,
       "[\n  {\n    \"rank\": 1,\n    \"name\": \"一二\",\n    \"amount\": \"2.36\",\n    \"roubles\": \"2.36\",\n"
       "    \"difference\": \"0\",\n    \"error\": null\n  },\n  {\n    \"rank\": null,\n"
       "    \"name\": \"Дорогой\\u001b[31m\",\n    \"amount\": null,\n    \"roubles\": null,\n"
       "    \"difference\": null,\n    \"error\": \"\\\"fee\\\" 1e15 lies outside the range of amounts\"\n  }\n]\n",
       message},
      {"cheapest leaves it out", {"cheapest", file, "--up-to", "3"}, "C.UTF-8", 1, "0\u20133: 一二\n", message},
  });
}

// Nothing goes to standard output when the input cannot be used, so a script never takes half a
// result for a whole one.
TEST(ZolvexCalc, AnswersBadInputWithStatusOne) {
  const std::string bad = testing::TempDir() + "zolvex-calc-bad.toml";
  // "fee = 1." has eight characters, so the missing digit is reported at column 9, where the line
  // feed stands.
  std::ofstream(bad) << "rate = 1\nfee = 1.\n";
  ExpectRuns({
      {"missing file",
       {"compare", "/nonexistent.toml"},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: /nonexistent.toml: cannot open the file: No such file or directory\n"},
      {"syntax error",
       {"compare", bad},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + bad + ":2:9: Error while parsing floating-point: expected decimal digit, saw '\\n'\n"},
      {"no such plan",
       {"cost", kExample, "--plan", "Нет"},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + kExample + ": no plan is named \"Нет\"\n"},
  });
}

TEST(ZolvexCalc, ReadsStandardInputForADash) {
  // A name other than that of the test above, since both may run at the same time and write to the
  // same directory.
  const std::string bad = testing::TempDir() + "zolvex-calc-bad-stdin.toml";
  std::ofstream(bad) << "rate = 1\nfee = 1.\n";
  // The last argument is the file the program gets as its standard input. The output must match
  // that of the same file given by name.
  const TRun compared = RunProgram({"compare", "-", "--format", "csv"}, "C.UTF-8", Output::kCaptured, kExample);
  EXPECT_EQ(compared.status, 0);
  EXPECT_EQ(
      compared.out,
      "rank,name,amount,roubles,difference,error\n1,Простой,6.018,172.1148,0,\n2,Безлимит,15.9536,456.273,9.9356,\n");
  EXPECT_EQ(compared.err, "");
  // In messages the input is called <stdin>, with line and column as for a file.
  const TRun broken = RunProgram({"cost", "-"}, "C.UTF-8", Output::kCaptured, bad);
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err,
            "zolvex-calc: <stdin>:2:9: Error while parsing floating-point: expected decimal digit, saw '\\n'\n");
  // A stream without an end stops at the limit of a file.
  const TRun endless = RunProgram({"cheapest", "-"}, "C.UTF-8", Output::kCaptured, "/dev/zero");
  // Without the limit this run would not come to an end, as /dev/zero always has more to give.
  EXPECT_EQ(endless.status, 1);
  EXPECT_EQ(endless.err, "zolvex-calc: <stdin>: the file is larger than 64 MiB\n");
}

// The example with a billed plan after its two plans, from line 40; a file
// of the test's own, since ctest runs the tests of this program in parallel.
std::string WriteExampleWithBilledPlan(int packages, const std::string& covers) {
  const std::string path = testing::TempDir() + "zolvex-calc-billed-" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".toml";
  std::ifstream example(kExample);
  std::ofstream file(path);
  // Copies the example byte for byte, so the lines of the added plan depend on its length. A
  // longer example moves the positions expected further down.
  file << example.rdbuf()
       << "\n[[plan]]\nname = \"Пакет\"\nfee = 510\n[plan.billing]\nfirst = 60\nnext = 1\n[plan.prices]\n"
          "out_own = 0\nout_other = 1.8\nout_landline = 3\nin_own = 0\nin_other = 0\nin_landline = 0\n";
  // Each package takes three lines, with "covers" on the third. The text of covers goes in
  // unchecked, which lets a test pass a word that is no direction.
  for (int i = 0; i < packages; ++i) file << "[[plan.package]]\nminutes = 600\ncovers = [" << covers << "]\n";
  // The file is closed as this function returns, before the caller can start a run that reads it.
  return path;
}

// "Пакет" at 100 minutes: its 600 minutes cover out_own's 40; out_other's
// 15 minutes cost 1.8 р. each, out_landline's 5 minutes 3 р.: 510 + 27 +
// 15 = 552 р., 552 ÷ 28.6 = 19.30070 → 19.3007 $, 13.2827 $ above
// "Простой". At m minutes it costs 510 + 0.42 m р., always more than
// "Безлимит" (14.16 $ = 404.976 р. and 0.01 × 1.04 × 1.18 × 28.6 = 0.35098 р.
// a minute), so the cheapest are those of the old plans.
TEST(ZolvexCalc, PricesABilledPlanBesideTheOldOnes) {
  const std::string file = WriteExampleWithBilledPlan(1, "\"out_own\"");
  // The billed plan gets a row in cost and compare but no range in cheapest, where the output must
  // stay the same as without it.
  ExpectRuns({
      {"cost",
       {"cost", file},
       "C.UTF-8",
       0,
       "Простой\n6.018 $.\n172.1148 р.\n\nБезлимит\n15.9536 $.\n456.273 р.\n\nПакет\n19.3007 $.\n552 р.\n",
       ""},
      {"compare",
       {"compare", file},
       "ru_RU.UTF-8",
       0,
       "Rank  Plan      Amount, $   Roubles  Difference, $\n"
       "   1  Простой       6,018  172,1148              0\n"
       "   2  Безлимит    15,9536   456,273         9,9356\n"
       "   3  Пакет       19,3007       552        13,2827\n",
       ""},
      {"compare as CSV",
       {"compare", file, "--format", "csv"},
       "C.UTF-8",
       0,
       "rank,name,amount,roubles,difference,error\n1,Простой,6.018,172.1148,0,\n2,Безлимит,15.9536,456.273,9.9356,\n"
       "3,Пакет,19.3007,552,13.2827,\n",
       ""},
      {"cheapest", {"cheapest", file}, "C.UTF-8", 0, "0\u2013307: Простой\n308\u20131000: Безлимит\n", ""},
  });
}

// examples/plans-today.toml, worked out by hand in
// tests/plans/billed_ranking_test.cpp: "Посуточный" 552.15 р. (19.3059 $),
// "Пакет 600" 561.3 р. (19.6259 $), "Посекундный" 565 р. (19.7552 $),
// "Простой" 704.0376 р. (24.6167 $).
TEST(ZolvexCalc, PricesTheExampleOfPlansAsSoldToday) {
  const std::string today = ZOLVEX_SOURCE_DIR "/examples/plans-today.toml";
  // The difference is taken between the rounded amounts: 19.6259 − 19.3059 = 0.32, where the exact
  // one, 9.15 ÷ 28.6, would round to 0.3199. The order of cost is not that of the ranks: "Простой"
  // comes first there and fourth in compare.
  ExpectRuns({
      {"cost",
       {"cost", today},
       "ru_RU.UTF-8",
       0,
       "Простой\n24,6167 $.\n704,0376 р.\n\nПакет 600\n19,6259 $.\n561,3 р.\n\nПосуточный\n19,3059 $.\n552,15 р."
       "\n\nПосекундный\n19,7552 $.\n565 р.\n",
       ""},
      {"compare",
       {"compare", today},
       "ru_RU.UTF-8",
       0,
       "Rank  Plan         Amount, $   Roubles  Difference, $\n"
       "   1  Посуточный     19,3059    552,15              0\n"
       "   2  Пакет 600      19,6259     561,3           0,32\n"
       "   3  Посекундный    19,7552       565         0,4493\n"
       "   4  Простой        24,6167  704,0376         5,3108\n",
       ""},
      {"compare as CSV",
       {"compare", today, "--format", "csv"},
       "ru_RU.UTF-8",
       0,
       "rank,name,amount,roubles,difference,error\n1,Посуточный,19.3059,552.15,0,\n2,Пакет 600,19.6259,561.3,0.32,\n"
       "3,Посекундный,19.7552,565,0.4493,\n4,Простой,24.6167,704.0376,5.3108,\n",
       ""},
      {"compare as JSON",
       {"compare", today, "--format", "json"},
       "C.UTF-8",
       0,
       "[\n  {\n    \"rank\": 1,\n    \"name\": \"Посуточный\",\n    \"amount\": \"19.3059\",\n    \"roubles\": "
       "\"552.15\",\n"
       "    \"difference\": \"0\",\n    \"error\": null\n  },\n  {\n    \"rank\": 2,\n    \"name\": \"Пакет 600\",\n"
       "    \"amount\": \"19.6259\",\n    \"roubles\": \"561.3\",\n    \"difference\": \"0.32\",\n    \"error\": null\n"
       "  },\n  {\n    \"rank\": 3,\n    \"name\": \"Посекундный\",\n    \"amount\": \"19.7552\",\n"
       "    \"roubles\": \"565\",\n    \"difference\": \"0.4493\",\n    \"error\": null\n"
       "  },\n  {\n    \"rank\": 4,\n    \"name\": \"Простой\",\n    \"amount\": \"24.6167\",\n    \"roubles\": "
       "\"704.0376\",\n"
       "    \"difference\": \"5.3108\",\n    \"error\": null\n  }\n]\n",
       ""},
      {"cheapest",
       {"cheapest", today},
       "C.UTF-8",
       0,
       "0\u2013191: Простой\n192\u2013311: Посуточный\n312\u20131000: Пакет 600\n",
       ""},
      {"cheapest as CSV",
       {"cheapest", today, "--format", "csv", "--up-to", "400"},
       "C.UTF-8",
       0,
       "from,to,name\n0,191,Простой\n192,311,Посуточный\n312,400,Пакет 600\n",
       ""},
  });
}

// The example call list exercises every plan of the example and every
// direction, over three months used of five. "Посекундный" by hand: 400
// a month and its outgoing calls of 3 seconds or more to the second, own
// 0.5, other 1.2, landline 2 р. a minute; the calls of 1 and 2 seconds
// (February 2 s other, March 1 s landline and 2 s other, April 2 s
// landline) are free.
//   2026-02: own 1 271 s, other 2 668 s, landline 628 s:
//            400 + 10.591667 + 53.36 + 20.933333 = 484.885
//   2026-03: own 1 446 s, other 1 449 s, landline 237 s:
//            400 + 12.05 + 28.98 + 7.9 = 448.93
//   2026-04: own 3 035 s, other 952 s (a call of exactly 3 s among them),
//            landline 39 s: 400 + 25.291667 + 19.04 + 1.3 = 445.631667
//            → 445.6317
// 1 379.446667 ÷ 3 = 459.815556 → 459.8156 р., ÷ 28.6 = 16.07747 → 16.0775 $.
TEST(ZolvexCalc, PricesTheExamplePlansOverTheExampleCalls) {
  // The output is searched for lines and not compared whole, so the figures of the other plans are
  // left open.
  const TRun run = RunProgram({"compare", ZOLVEX_SOURCE_DIR "/examples/plans-today.toml", "--calls",
                               ZOLVEX_SOURCE_DIR "/examples/calls.csv", "--by-month", "--format", "csv"});
  // On a failure the program's own messages are added, as the status alone would not tell what
  // went wrong.
  EXPECT_EQ(run.status, 0) << run.err;
  // The note on the period goes to standard error even in a good run, which keeps the CSV on
  // standard output free of it.
  EXPECT_NE(run.err.find("usage from 2026-02 to 2026-04, 3 months; the first and last months of the log left out"),
            std::string::npos)
      << run.err;
  for (const char* plan : {"Простой", "Пакет 600", "Посуточный", "Посекундный"}) {
    for (const char* month : {"2026-02", "2026-03", "2026-04"}) {
      // The line feed in front ties the name to the start of a line, so a row of the ranking,
      // where the rank comes first, does not count as a row of a month.
      EXPECT_NE(run.out.find("\n" + std::string(plan) + "," + month + ","), std::string::npos) << plan << " " << month;
    }
  }
  // The first text begins with a comma and leaves out the rank, since only the amounts were worked
  // out by hand. The other three are whole lines, one for each month used.
  for (const char* line : {",Посекундный,16.0775,459.8156,", "\nПосекундный,2026-02,484.885\n",
                           "\nПосекундный,2026-03,448.93\n", "\nПосекундный,2026-04,445.6317\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
  // Checks the example itself: a direction without calls would leave its prices untested above.
  const TRun usage = RunProgram({"usage", ZOLVEX_SOURCE_DIR "/examples/calls.csv"});
  for (const char* direction : {"out_own", "out_other", "out_landline", "in_own", "in_other", "in_landline"}) {
    // The line feed is part of the search, so that a share such as 0.5 is not taken for zero.
    EXPECT_EQ(usage.out.find(std::string(direction) + " = 0\n"), std::string::npos) << direction;
  }
}

// The lines of a program's standard error.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // The line feed after the last line does not yield an empty extra line, so the size is the
  // number of messages. An empty text gives no lines.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(ZolvexCalc, ShowsAHundredErrorsOfPackagesAndCountsTheRest) {
  // Each of the 150 packages misspells its direction and so gives one error of its own.
  const std::string file = WriteExampleWithBilledPlan(150, "\"out_owm\"");
  const TRun run = RunProgram({"compare", file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> lines = Lines(run.err);
  // A hundred errors and the line that counts the rest. It must be an ASSERT, as the lines are
  // read by index below; the message is cut to keep a failure readable.
  ASSERT_EQ(lines.size(), 101u) << run.err.substr(0, 2000);
  EXPECT_EQ(lines[0], "zolvex-calc: " + file +
                          ":55:11: plan \"Пакет\", package 1: \"covers\" holds \"out_owm\", which is no direction");
  EXPECT_EQ(lines[99], "zolvex-calc: " + file +
                           ":352:11: plan \"Пакет\", package 100: \"covers\" holds \"out_owm\", which is no direction");
  // 150 errors less the 100 shown.
  EXPECT_EQ(lines[100], "zolvex-calc: " + file + ": 50 more errors not shown");
}

// The limit has to hold for a file with far more errors than anyone would read, and the rest must
// still be counted exactly.
TEST(ZolvexCalc, ShowsAHundredErrorsAndCountsTheRest) {
  const std::string path = testing::TempDir() + "zolvex-calc-many-keys.toml";
  {
    // The stream lives in a block of its own, so that the file is closed and complete before the
    // program reads it.
    std::ofstream file(path);
    // Key number i stands on line i + 1, which gives the positions expected below.
    for (int i = 0; i < 200000; ++i) file << 'k' << i << " = 1\n";
  }
  const TRun run = RunProgram({"compare", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 101u) << run.err.substr(0, 2000);
  // k0 and the three missing keys are at 1:1.
  EXPECT_EQ(lines[0], "zolvex-calc: " + path + ":1:1: unknown key \"k0\" at the top level");
  EXPECT_EQ(lines[1], "zolvex-calc: " + path + ":1:1: missing key \"rate\" at the top level");
  EXPECT_EQ(lines[99], "zolvex-calc: " + path + ":97:1: unknown key \"k96\" at the top level");
  // 200000 unknown and 3 missing keys make 200003 errors, of which 100 are shown.
  EXPECT_EQ(lines[100], "zolvex-calc: " + path + ": 199903 more errors not shown");
}

// Holds for names from a file and for names from the command line alike: both are cut to the same
// 200 characters.
TEST(ZolvexCalc, CutsLongNamesInMessages) {
  const std::string path = testing::TempDir() + "zolvex-calc-long-key.toml";
  // The example follows the long key and supplies everything a plan file needs, so the key is the
  // only error. It has to come first: after a table header it would belong to that table and no
  // longer to the top level.
  std::ofstream(path) << std::string(5000000, 'k') << " = 1\n" << Slurp(kExample);
  const std::string cut = std::string(200, 'k') + "\u2026";
  ExpectRuns({
      {"a key of five million characters",
       {"compare", path},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + path + ":1:1: unknown key \"" + cut + "\" at the top level\n"},
      {"a plan name of 300 characters",
       {"cost", kExample, "--plan", std::string(300, 'k')},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + kExample + ": no plan is named \"" + cut + "\"\n"},
  });
}

// The rules themselves are tested on the parser; these rows check that its text reaches standard
// error and its status becomes that of the process, with standard output left empty.
TEST(ZolvexCalc, AnswersBadUsageWithStatusTwo) {
  const std::string hint = "Try 'zolvex-calc --help' for more information.\n";
  // The files named here are good ones, so it is the command line alone that leads to status 2.
  ExpectRuns({
      {"no command", {}, "C.UTF-8", 2, "", "zolvex-calc: no command given (cost, compare, cheapest or usage)\n" + hint},
      {"unknown command",
       {"price", kExample},
       "C.UTF-8",
       2,
       "",
       "zolvex-calc: unknown command 'price' (cost, compare, cheapest or usage)\n" + hint},
      {"no file", {"compare"}, "C.UTF-8", 2, "", "zolvex-calc: compare needs a plan file\n" + hint},
      {"--format twice",
       {"compare", kExample, "--format", "csv", "--format", "json"},
       "C.UTF-8",
       2,
       "",
       "zolvex-calc: --format may be given once\n" + hint},
      {"hexadecimal minutes",
       {"cheapest", kExample, "--up-to", "0x10"},
       "C.UTF-8",
       2,
       "",
       "zolvex-calc: --up-to must be a whole number of minutes from 0 to 1000000, not '0x10'\n" + hint},
  });
}

TEST(ZolvexCalc, AnswersHelpAndVersionForEachCommand) {
  // The empty list stands for the program's own help and version, without a command.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"cost"}, {"compare"}, {"cheapest"}}) {
    std::vector<std::string> help = arguments;
    help.push_back("--help");
    const TRun helped = RunProgram(help);
    EXPECT_EQ(helped.status, 0);
    EXPECT_NE(helped.out.find("Usage: zolvex-calc"), std::string::npos) << helped.out;
    EXPECT_EQ(helped.err, "");
    std::vector<std::string> version = arguments;
    version.push_back("--version");
    const TRun versioned = RunProgram(version);
    EXPECT_EQ(versioned.status, 0);
    // The version is compared whole, as every command must print the same line.
    EXPECT_EQ(versioned.out, "zolvex-calc " ZOLVEX_VERSION "\n");
  }
  EXPECT_NE(RunProgram({"cheapest", "--help"}).out.find("--up-to N"), std::string::npos);
}

// A run whose output is lost must not look like a success: status 1 and a message, even though the
// command itself had nothing to complain about.
TEST(ZolvexCalc, ReportsOutputThatCannotBeWritten) {
  // The texts after the last colon are the system's own for a full device and for a descriptor
  // that is not open.
  const struct {
    Output output;
    std::string message;
  } outputs[] = {
      {Output::kFull, "zolvex-calc: cannot write the output: No space left on device\n"},
      {Output::kClosed, "zolvex-calc: cannot write the output: Bad file descriptor\n"},
  };
  for (const auto& [output, message] : outputs) {
    // Help and version are included because they are output as well and must fail in the same way.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"compare", kExample},
                                               {"cheapest", kExample, "--format", "json"},
                                               {"--help"},
                                               {"--version"},
                                               {"cost", "--help"},
                                               {"cheapest", "--version"}}) {
      // Names both the arguments and the kind of output, as each command line runs once with each
      // kind.
      SCOPED_TRACE(arguments.front() + " " + arguments.back() +
                   (output == Output::kFull ? " to a full disk" : " to a closed output"));
      const TRun run = RunProgram(arguments, "C.UTF-8", output);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, message);
    }
  }
}

// toml++ would recurse once for each table a key lies in, and overflow the
// stack.
TEST(ZolvexCalc, ReportsAKeyNestedTooDeep) {
  std::string key = "a";
  // The loop starts at 1 because the key already holds its first part; it ends with 250000 parts
  // joined by points.
  for (int i = 1; i < 250000; ++i) key += ".a";
  const std::string header = testing::TempDir() + "zolvex-calc-deep-header.toml";
  // In "[a.a.a…" part n stands at column 2n, so the expected column 66 is part 33, the first
  // beyond the limit of 32.
  std::ofstream(header) << "rate = 1\n[" << key << "]\n";
  const std::string inlineTable = testing::TempDir() + "zolvex-calc-deep-key.toml";
  // Cuts the key to 10000 letters and 9999 points, so that it ends on a letter and stays valid.
  // After "usage = {" part n stands at column 8 + 2n, so column 72 is part 32; with usage itself
  // that is the 33rd name, as in the header.
  std::ofstream(inlineTable) << "rate = 1\nusage = {" << key.substr(0, 2 * 10000 - 1) << " = 1}\n";
  // Both files must be refused with an ordinary message and status 1; a crash would show as
  // another status and an empty standard error.
  ExpectRuns({
      {"a header 250 000 deep",
       {"compare", header},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + header + ":2:66: table header nested deeper than 32 tables\n"},
      {"a key 10 000 deep in an inline table",
       {"cost", inlineTable},
       "C.UTF-8",
       1,
       "",
       "zolvex-calc: " + inlineTable + ":2:72: key nested deeper than 32 tables\n"},
  });
}

}  // namespace
