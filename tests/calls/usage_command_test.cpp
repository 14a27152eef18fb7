// SPDX-License-Identifier: MIT
// zolvex-calc usage, and --calls on the other commands, run as a user runs
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/calls/call_generator.h"
#include "tests/calls/temp_files.h"
#include "tests/cli/calc_run.h"

namespace calls {
namespace {

using zolvex::testing::RunProgram;
using zolvex::testing::Slurp;
using zolvex::testing::TRun;

// Runs the calculator as a separate program on files written for each test and checks its exit
// status, standard output and standard error, wording included. Results go to standard output,
// while counts and errors go to standard error. Status 1 stands for input that cannot be used and
// 2 for wrong arguments, and both leave standard output empty. The commands that price plans are
// compared with a run on a plan file whose [usage] holds the imported figures. This example file
// supplies the plans, and RewrittenExample swaps its usage.
const std::string kExample = ZOLVEX_SOURCE_DIR "/examples/plans.toml";

// 100 s out to another mobile, 100 s in from an own one, 30 s in from a
// landline and a hidden number: of 230 s, 100/230 = 43.47826...% twice and
// 30/230 = 13.04347...%. Cut, they add up to 99.9998; the remainders are
// 140, 140 and 180 of 230, so in_landline and then out_other get one more.
// The two calls of 100 s are long: 200 / 2 = 100 s.
constexpr const char* kCalls =
    "start,direction,number,seconds,class\n"
    "2024-05-01 10:00:00,out,+7 916 000-00-01,100,\n"
    "2024-05-02 10:00:00,in,9160000002,100,own\n"
    "2024-05-03 10:00:00,in,84950000003,30,\n"
    "2024-05-03 11:00:00,in,-1,30,\n";
// Read calls are the counted ones plus the skipped ones: 4 = 3 + 1. Two are classed by the number
// alone, the first and the third, because the second has its class in the log and no registry is
// given.
constexpr const char* kCounts =
    "zolvex-calc: 4 calls read, 3 counted; skipped: 0 not talk time, 0 zero length, 1 unknown number, 0 other "
    "SIM, 0 skip class, 0 outside the months used; 2 counted classed by the number alone\n"
    "zolvex-calc: usage of 2024-05, 1 month\n";
// 230 s in one month are 3.8333 minutes. The shares add up to exactly 100, as 43.4783 + 43.4782 +
// 13.0435, which is why two directions of 100 s each differ in the last digit: on equal remainders
// the one printed first gets the extra unit.
constexpr const char* kUsageBlock =
    "[usage]\nminutes = 3.8333\nshort_share = 13.0435\nshort_seconds = 30\nlong_seconds = 100\n\n"
    "[usage.shares]\nout_own = 0\nout_other = 43.4783\nout_landline = 0\nin_own = 43.4782\nin_other = 0\n"
    "in_landline = 13.0435\n";

TEST(UsageCommandTest, PrintsABlockForAPlanFile) {
  const testing::TempFiles files;
  // The block on standard output is free of notes, so it can be redirected into a plan file as it
  // is; the counts still reach the user through standard error.
  const TRun run = RunProgram({"usage", files.Write("calls.csv", kCalls)});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kUsageBlock);
  EXPECT_EQ(run.err, kCounts);
}

TEST(UsageCommandTest, ReadsStandardInputForADash) {
  const testing::TempFiles files;
  const TRun run =
      RunProgram({"usage", "-"}, "C.UTF-8", zolvex::testing::Output::kCaptured, files.Write("calls.csv", kCalls));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kUsageBlock);
  const TRun bad = RunProgram({"usage", "-"}, "C.UTF-8", zolvex::testing::Output::kCaptured,
                              files.Write("bad.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,up,1,5\n"));
  EXPECT_EQ(bad.status, 1);
  // <stdin> takes the place of a path. Column 21 is where the direction starts: the date and time
  // take 19 characters and the comma one more.
  EXPECT_EQ(bad.err, "zolvex-calc: <stdin>:2:21: the direction must be \"in\" or \"out\", not \"up\"\n");
}

// The figures are strings with the same digits as in the TOML block, so reading them as floating
// point cannot alter them, while counts are plain JSON numbers. The skipped reasons are listed
// even when they are zero.
TEST(UsageCommandTest, PrintsFiguresAsStringsAndCountsInJson) {
  const testing::TempFiles files;
  const TRun run = RunProgram({"usage", files.Write("calls.csv", kCalls), "--format=json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\n  \"usage\": {\n    \"minutes\": \"3.8333\",\n    \"short_share\": \"13.0435\",\n"
            "    \"short_seconds\": \"30\",\n    \"long_seconds\": \"100\",\n    \"shares\": {\n"
            "      \"out_own\": \"0\",\n"
            "      \"out_other\": \"43.4783\",\n      \"out_landline\": \"0\",\n      \"in_own\": \"43.4782\",\n"
            "      \"in_other\": \"0\",\n      \"in_landline\": \"13.0435\"\n    }\n  },\n"
            "  \"calls\": {\n    \"read\": 4,\n    \"counted\": 3,\n    \"skipped\": {\n      \"not_talk_time\": 0,\n"
            "      \"zero_length\": 0,\n      \"unknown_number\": 1,\n      \"other_sim\": 0,\n"
            "      \"skip_class\": 0,\n      \"outside_months\": 0\n    },\n"
            "    \"by_number_alone\": 2\n  },\n"
            "  \"months_used\": {\n    \"from\": \"2024-05\",\n    \"to\": \"2024-05\",\n    \"count\": 1,\n"
            "    \"ends_left_out\": false\n  },\n"
            "  \"months\": [\n    {\n      \"month\": \"2024-05\",\n      \"calls\": 3,\n      \"short_calls\": 1,\n"
            "      \"minutes\": \"3.8333\"\n    }\n  ]\n}\n");
  EXPECT_EQ(run.err, kCounts);
}

TEST(UsageCommandTest, PrintsAMonthALineForAPerson) {
  const testing::TempFiles files;
  const TRun run = RunProgram({"usage",
                               files.Write("calls.csv",
                                           "start,direction,number,seconds\n"
                                           "2024-01-15 10:00:00,out,9160000001,150\n"
                                           "2024-03-15 10:00:00,out,9160000001,30\n"),
                               "--format", "table"},
                              "ru_RU.UTF-8");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Month    Calls  Short calls  Minutes\n"
            "2024-01      1            0      2,5\n"
            "2024-02      0            0        0\n"
            "2024-03      1            1      0,5\n"
            "\n"
            "Minutes a month: 1\n"
            "Short calls: 16,6667 % of the talk time, 30 s each on average\n"
            "Calls of a minute and longer: 150 s each on average\n"
            "\n"
            "Direction     Share, %\n"
            "out_own              0\n"
            "out_other          100\n"
            "out_landline         0\n"
            "in_own               0\n"
            "in_other             0\n"
            "in_landline          0\n");
}

TEST(UsageCommandTest, PrintsNoNumberUnlessAsked) {
  const testing::TempFiles files;
  const std::string log = files.Write("calls.csv", kCalls);
  for (const char* format : {"toml", "json", "table"}) {
    SCOPED_TRACE(format);
    const TRun run = RunProgram({"usage", log, "--format", format});
    // Searching without a prefix finds a number whether it is written with +7, with 8 or bare;
    // 0000001 would also catch one that is cut or split after the code.
    for (const char* digits : {"9160000001", "0000001", "9160000002", "4950000003"}) {
      EXPECT_EQ(run.out.find(digits), std::string::npos) << digits;
      EXPECT_EQ(run.err.find(digits), std::string::npos) << digits;
    }
  }
  const TRun listed = RunProgram({"usage", log, "--unclassified"});
  // --unclassified adds the numbers classed by the number alone, in one international form with
  // their count of calls. 9160000002 is missing because its class is in the log, and the hidden
  // number because there is nothing to show.
  EXPECT_EQ(listed.out, std::string(kUsageBlock) + "\n[unclassified]\n\"+74950000003\" = 1\n\"+79160000001\" = 1\n");
}

TEST(UsageCommandTest, AnswersBadInputWithStatusOneAndNoOutput) {
  const testing::TempFiles files;
  const std::string bad = files.Write("bad.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,up,1,5\n");
  const std::string empty = files.Write("empty.csv", "start,direction,number,seconds\n");
  const std::string registry = files.Write("DEF-9xx.csv", "Код;От\n");
  // An error at a place in a file starts with path, line and column, one about a whole file with
  // the path, and one about the calls as a whole with neither. The last case adds a suffix to the
  // path of a file just written, which gives a path in an existing folder where no file is.
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"usage", bad}, "zolvex-calc: " + bad + ":2:21: the direction must be \"in\" or \"out\", not \"up\"\n"},
      {{"usage", empty},
       "zolvex-calc: no call counts: none is incoming or outgoing, longer than 0 seconds, to a known number and not "
       "skipped\n"},
      {{"usage", files.Write("calls.csv", kCalls), "--numbering", registry},
       "zolvex-calc: " + registry +
           ":1:1: not a numbering-plan registry file: the header must be \"АВС/ DEF;От;До;Емкость;Оператор;Регион\", "
           "followed by \";ИНН\" or \";Территория ГАР;ИНН\"\n"},
      {{"compare", kExample, "--calls", bad},
       "zolvex-calc: " + bad + ":2:21: the direction must be \"in\" or \"out\", not \"up\"\n"},
      {{"usage", files.Write("missing.csv", "") + ".not-there"},
       "zolvex-calc: " + files.Write("missing.csv", "") +
           ".not-there: cannot open the file: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    // The last argument tells the cases apart in a failure message.
    SCOPED_TRACE(c.arguments.back());
    const TRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(UsageCommandTest, RefusesAnOwnOperatorTheRegistryDoesNotName) {
  const testing::TempFiles files;
  const std::string registry = files.Write("DEF-9xx.csv",
                                           "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                                           "916;0000000;0999999;1000000;ООО \"Мтс Тест\";Край;7700000001\n");
  // МТС is part of the name in other letters, so it is suggested but not taken. The status is 1
  // and not 2, since the arguments are well formed and only the registry shows that the value
  // names nobody.
  const TRun run = RunProgram({"usage", files.Write("calls.csv", kCalls), "--numbering", registry, "--own", "МТС"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "zolvex-calc: --own \"МТС\" names no mobile operator of the registry; operators whose name contains it: "
            "ООО \"Мтс Тест\" (ИНН 7700000001)\n");
}

TEST(UsageCommandTest, CountsTheErrorsAfterAHundred) {
  const testing::TempFiles files;
  std::string log = "start,direction,number,seconds\n";
  for (int i = 0; i < 250; ++i) log += "2024-05-01 10:00:00,up,1,5\n";
  const std::string bad = files.Write("bad.csv", log);
  const TRun run = RunProgram({"usage", bad});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 101);
  EXPECT_TRUE(run.err.ends_with("zolvex-calc: " + bad +
                                ":101:21: the direction must be \"in\" or \"out\", not \"up\"\n"
                                "zolvex-calc: " +
                                bad + ": 150 more errors not shown\n"))
      << run.err;
}

TEST(UsageCommandTest, AnswersBadUsageWithStatusTwo) {
  // Follows each message of status 2, but not those of status 1, where the help would not explain
  // what is wrong with the input.
  const std::string hint = "Try 'zolvex-calc --help' for more information.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"usage"}, "zolvex-calc: usage needs a call log\n"},
      {{"usage", "calls.xml", "--own", "7700000001"}, "zolvex-calc: --own needs a --numbering file\n"},
      {{"usage", "calls.xml", "--month", "2024-13"},
       "zolvex-calc: --month must be a month as YYYY-MM, not '2024-13'\n"},
      {{"usage", "calls.xml", "--unclassified=yes"}, "zolvex-calc: '--unclassified' takes no value\n"},
      {{"usage", "calls.xml", "--format", "csv"}, "zolvex-calc: --format must be toml, json or table, not 'csv'\n"},
      {{"compare", kExample, "--numbering", "DEF-9xx.csv"},
       "zolvex-calc: --numbering, --own, --rules, --month and --sim need --calls\n"},
      {{"cost", kExample, "--unclassified"}, "zolvex-calc: unknown option '--unclassified' for cost\n"},
      {{"cheapest", kExample, "--sim", "1"},
       "zolvex-calc: --numbering, --own, --rules, --month and --sim need --calls\n"},
      {{"compare", "-", "--calls", "-"}, "zolvex-calc: standard input (-) may be read only once\n"},
      {{"usage", "-", "-"}, "zolvex-calc: standard input (-) may be read only once\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const TRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + hint);
  }
}

// examples/calls.xml: eight calls count, 1437 s over May and June (each
// call at 10:00 UTC from the 1st to the 6th, so in those months in every
// zone from UTC-10 to UTC+13), 11.975 minutes; 117 s in three short calls, 8.14196...% and 39 s;
// the other 1320 s in five calls, 264 s; 785 s out to the own network, 54.62769...%.
TEST(UsageCommandTest, GivesTheExampleTheFiguresOfTheManual) {
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): each path joins the source folder to a file
  const TRun run = RunProgram({"usage", ZOLVEX_SOURCE_DIR "/examples/calls.xml", "--numbering",
                               ZOLVEX_SOURCE_DIR "/examples/numbering.csv", "--own", "7700000001"});
  EXPECT_EQ(run.status, 0);
  // 1437 s over two months are 718.5 s a month, or 11.975 minutes. Zeros at the end are dropped,
  // so 8.14196... is rounded to 8.1420 and printed as 8.142. The six shares add up to 100.
  EXPECT_EQ(run.out,
            "[usage]\nminutes = 11.975\nshort_share = 8.142\nshort_seconds = 39\nlong_seconds = 264\n\n"
            "[usage.shares]\n"
            "out_own = 54.6277\nout_other = 21.5727\nout_landline = 3.4795\nin_own = 2.9227\nin_other = 10.7864\n"
            "in_landline = 6.611\n");
  // 8 counted, 2 not talk time, 1 of zero length and 1 unknown number make the 12 calls read.
  EXPECT_EQ(run.err,
            "zolvex-calc: 12 calls read, 8 counted; skipped: 2 not talk time, 1 zero length, 1 unknown number, 0 other "
            "SIM, 0 skip class, 0 outside the months used; 1 counted classed by the number alone\n"
            "zolvex-calc: usage from 2024-05 to 2024-06, 2 months\n");
}

// The example's plans after `usage` in place of its own [usage].
std::string RewrittenExample(const std::string& usage) {
  const std::string example = Slurp(kExample);
  const std::size_t plans = example.find("[[plan]]");
  // Keeps the example from its first [[plan]] on and writes a new head. The rate has to come
  // before the usage block, because in TOML a key after a table header belongs to that table.
  // Without a [[plan]] in the example, find would give npos and substr would throw.
  return "rate = 28.6\n\n" + usage + "\n" + example.substr(plans);
}

// Call logs given twice are read as one and never de-duplicated: every
// sum doubles, 460 s in May is 7.6666... minutes, the shares stay.
TEST(UsageCommandTest, AddsTheCallsOfALogGivenTwice) {
  const testing::TempFiles files;
  const std::string log = files.Write("calls.csv", kCalls);
  const std::string block =
      "[usage]\nminutes = 7.6667\nshort_share = 13.0435\nshort_seconds = 30\nlong_seconds = 100\n\n"
      "[usage.shares]\nout_own = 0\nout_other = 43.4783\nout_landline = 0\nin_own = 43.4782\nin_other = 0\n"
      "in_landline = 13.0435\n";
  // The same path twice gives 8 calls read instead of 4. Averages and shares are quotients in
  // which both parts double, so only the minutes and the counts change.
  const TRun usage = RunProgram({"usage", log, log});
  EXPECT_EQ(usage.status, 0);
  EXPECT_EQ(usage.out, block);
  EXPECT_EQ(usage.err,
            "zolvex-calc: 8 calls read, 6 counted; skipped: 0 not talk time, 0 zero length, 2 unknown number, 0 other "
            "SIM, 0 skip class, 0 outside the months used; 4 counted classed by the number alone\n"
            "zolvex-calc: usage of 2024-05, 1 month\n");
  const std::string rewritten = files.Write("rewritten.toml", RewrittenExample(block));
  for (const char* command : {"cost", "compare", "cheapest"}) {
    SCOPED_TRACE(command);
    // The two --calls options add up just as the two file arguments of usage do. The output must
    // be that of the rewritten plan file, and the counts on standard error those of usage itself.
    const TRun twice = RunProgram({command, kExample, "--calls", log, "--calls", log});
    EXPECT_EQ(twice.status, 0) << twice.err;
    EXPECT_EQ(twice.out, RunProgram({command, rewritten}).out);
    EXPECT_EQ(twice.err, usage.err);
  }
}

// Two SIM cards: "1" in May and June, "2" in May; a call without a SIM and
// one to a hidden number.
constexpr const char* kTwoSims =
    "start,direction,number,seconds,sim\n"
    "2024-05-01 10:00:00,out,9160000001,100,1\n"
    "2024-05-02 10:00:00,in,9160000002,50,2\n"
    "2024-06-03 10:00:00,in,9160000002,30,\n"
    "2024-06-04 10:00:00,in,-1,30,3\n"
    "2024-06-05 10:00:00,out,9160000001,40,1\n";

TEST(UsageCommandTest, RefusesALogOfTwoSimCardsUntilOneIsChosen) {
  const testing::TempFiles files;
  const std::string log = files.Write("calls.csv", kTwoSims);
  // The cards are listed with the calls that could be counted. The call without a SIM is no card
  // of its own, and card 3 is missing because its one call is to a hidden number.
  const std::string refused =
      "zolvex-calc: the calls are of 2 SIM cards: \"1\" (2 calls, 2024-05 to 2024-06), \"2\" (1 call, 2024-05); "
      "choose one with --sim ID\n";
  // --month does not get round the refusal: in June only card 1 has a call that counts, yet both
  // cards are named with their months in the whole log.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"usage", log}, {"usage", log, "--month", "2024-06"}, {"compare", kExample, "--calls", log}}) {
    SCOPED_TRACE(arguments.front() + " " + arguments.back());
    const TRun run = RunProgram(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, refused);
  }

  // SIM 1: 100 s and 40 s over two months, 140 / 120 = 1.1666... minutes;
  // 40 of 140 s short, 28.5714...%.
  const TRun first = RunProgram({"usage", log, "--sim", "1"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out,
            "[usage]\nminutes = 1.1667\nshort_share = 28.5714\nshort_seconds = 40\nlong_seconds = 100\n\n"
            "[usage.shares]\nout_own = 0\nout_other = 100\nout_landline = 0\nin_own = 0\nin_other = 0\n"
            "in_landline = 0\n");
  // The hidden number of card 3 is skipped as unknown and not as another SIM, so the reason of the
  // number comes first. The two of another SIM are the call of card 2 and the one without a card:
  // 2 + 1 + 2 = 5.
  EXPECT_EQ(first.err,
            "zolvex-calc: 5 calls read, 2 counted; skipped: 0 not talk time, 0 zero length, 1 unknown number, 2 other "
            "SIM, 0 skip class, 0 outside the months used; 2 counted classed by the number alone\n"
            "zolvex-calc: usage from 2024-05 to 2024-06, 2 months\n");
  // SIM 2 and the calls without one: 50 s and 30 s in, all short, no long
  // call.
  const TRun second = RunProgram({"usage", log, "--sim", "2", "--sim="});
  EXPECT_EQ(second.status, 0);
  // 80 s over May and June are 40 s a month, 0.6667 minutes. With no long call the average length
  // of long calls is written as 0 instead of being divided by zero.
  EXPECT_EQ(second.out,
            "[usage]\nminutes = 0.6667\nshort_share = 100\nshort_seconds = 40\nlong_seconds = 0\n\n"
            "[usage.shares]\nout_own = 0\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 100\n"
            "in_landline = 0\n");
  const TRun json = RunProgram({"usage", log, "--sim", "1", "--format", "json"});
  EXPECT_NE(json.out.find("\"other_sim\": 2,"), std::string::npos) << json.out;
}

// January to April, a call in each: February and March are used.
constexpr const char* kFourMonths =
    "start,direction,number,seconds\n"
    "2024-01-31 10:00:00,out,9160000001,60\n"
    "2024-02-10 10:00:00,out,9160000001,60\n"
    "2024-03-10 10:00:00,out,9160000001,120\n"
    "2024-04-01 10:00:00,out,9160000001,60\n";

TEST(UsageCommandTest, NamesTheMonthsUsed) {
  const testing::TempFiles files;
  const std::string four = files.Write("four.csv", kFourMonths);
  // The calls of 31 January and 1 March stand for months the log covers in part; with both ends
  // left out, one month remains.
  const std::string three =
      files.Write("three.csv",
                  "start,direction,number,seconds\n2024-01-31 10:00:00,out,9160000001,60\n"
                  "2024-02-10 10:00:00,out,9160000001,60\n2024-03-01 10:00:00,out,9160000001,60\n");
  const struct {
    std::vector<std::string> arguments;
    std::string months;
  } cases[] = {
      {{"usage", four}, "usage from 2024-02 to 2024-03, 2 months; the first and last months of the log left out"},
      {{"cost", kExample, "--calls", four},
       "usage from 2024-02 to 2024-03, 2 months; the first and last months of the log left out"},
      {{"usage", three}, "usage of 2024-02, 1 month; the first and last months of the log left out"},
      {{"usage", four, "--month", "2024-04"}, "usage of 2024-04, 1 month, as --month asks"},
      {{"cheapest", kExample, "--calls", four, "--month=2024-01"}, "usage of 2024-01, 1 month, as --month asks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months);
    const TRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, 0);
    // The leading line break makes sure that the note is a line of its own after the counts, and
    // not the end of a longer one.
    EXPECT_TRUE(run.err.ends_with("\nzolvex-calc: " + c.months + "\n")) << run.err;
  }
  // 180 s over February and March: 1.5 minutes; the two calls outside.
  const TRun fourJson = RunProgram({"usage", four, "--format", "json"});
  // February has 60 s and March 120 s, so 180 s over two months are 1.5 minutes a month. The calls
  // of January and April are the two outside.
  EXPECT_NE(fourJson.out.find("\"minutes\": \"1.5\""), std::string::npos) << fourJson.out;
  EXPECT_NE(fourJson.out.find("\"outside_months\": 2\n"), std::string::npos) << fourJson.out;
  EXPECT_NE(fourJson.out.find("\"months_used\": {\n    \"from\": \"2024-02\",\n    \"to\": \"2024-03\",\n"
                              "    \"count\": 2,\n    \"ends_left_out\": true\n  }"),
            std::string::npos)
      << fourJson.out;
}

// Every command that reads calls checks TZ first; the C library would take
// an unknown zone as UTC without a word.
TEST(UsageCommandTest, RefusesATimeZoneThatIsNone) {
  const testing::TempFiles files;
  const std::string log = files.Write("calls.csv", kCalls);
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"usage", log}, {"compare", kExample, "--calls", log}}) {
    SCOPED_TRACE(arguments.front());
    // The last argument of RunProgram sets variables for the program it starts, so the time zone
    // of the test itself does not change.
    const TRun bad = RunProgram(arguments, "C.UTF-8", zolvex::testing::Output::kCaptured, "", {"TZ=Europe/Moskow"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "zolvex-calc: the time zone TZ=\"Europe/Moskow\" is neither a zone of the system's database (such as "
              "Europe/Moscow) nor a POSIX rule (such as MSK-3)\n");
    // A POSIX rule, a name after a colon and an empty value are all accepted, the empty one being
    // different from an unknown name.
    for (const char* zone : {"TZ=MSK-3", "TZ=:Europe/Moscow", "TZ="}) {
      SCOPED_TRACE(zone);
      EXPECT_EQ(RunProgram(arguments, "C.UTF-8", zolvex::testing::Output::kCaptured, "", {zone}).status, 0);
    }
  }
  // Without calls no local time is needed.
  EXPECT_EQ(
      RunProgram({"compare", kExample}, "C.UTF-8", zolvex::testing::Output::kCaptured, "", {"TZ=Europe/Moskow"}).status,
      0);
}

// The last minute of the ranges of cheapest --calls: twice the minutes of
// the calls, rounded up, when that is beyond the default 1000.
TEST(UsageCommandTest, CheapestGoesToTwiceTheMinutesOfTheCalls) {
  const testing::TempFiles files;
  const struct {
    const char* seconds;  // of one call, in one month
    std::vector<std::string> options;
    std::string last;
  } cases[] = {
      {"42030", {}, "1401"},  // 700.5 minutes
      {"42040", {}, "1402"},  // 700.6667, twice 1401.3334
      {"42010", {}, "1401"},  // 700.1667, twice 1400.3334
      {"600", {}, "1000"},    // 10 minutes: the default stays
      {"42030", {"--up-to", "500"}, "500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const std::string log =
        files.Write("calls.csv", std::string("start,direction,number,seconds\n2024-05-01 10:00:00,out,9160000001,") +
                                     c.seconds + "\n");
    std::vector<std::string> arguments = {"cheapest", kExample, "--calls", log};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const TRun run = RunProgram(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // Starts the search before the line break that ends the output, so it finds the one in front
    // of the last line. If there is none, the output is a single line and is taken from its start.
    const std::size_t lastLine = run.out.rfind('\n', run.out.size() - 2);
    const std::string line = run.out.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    // The en dash stands before the last minute of a range and the colon after it, so 1401 cannot
    // match a part of a longer number or an amount.
    EXPECT_NE(line.find("\u2013" + c.last + ": "), std::string::npos) << run.out;
  }
}

// Pricing with --calls must give the same output as importing the calls, putting the block into
// the plan file and pricing that. This holds only if the commands use the figures as usage prints
// them, rounded, and not more exact ones.
TEST(UsageCommandTest, PricesCallsAsTheFileTheyRewrite) {
  const testing::TempFiles files;
  for (const std::uint32_t seed : {7U, 2024U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::cout << "seed " << seed << '\n';
    const testing::GeneratedCalls generated =
        testing::GenerateCalls({2024, 11, 3, 180, 15, 25, {35, 20, 5, 20, 15, 5}, {"1"}}, seed);
    const std::string log = files.Write("calls.csv", generated.csv);
    const std::string registry = files.Write("DEF-9xx.csv", generated.registry);
    // The same options go to usage and to the pricing commands, since another classing would give
    // other shares and so other prices.
    const std::vector<std::string> classing = {"--numbering", registry, "--own", testing::kOwnTaxNumber};

    std::vector<std::string> usage = {"usage", log};
    usage.insert(usage.end(), classing.begin(), classing.end());
    const TRun imported = RunProgram(usage);
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string rewritten = files.Write("rewritten.toml", RewrittenExample(imported.out));

    const std::vector<std::vector<std::string>> commands = {{"cost"},
                                                            {"compare"},
                                                            {"compare", "--format", "csv"},
                                                            {"compare", "--format", "json"},
                                                            {"cheapest", "--up-to", "400"}};
    // The first word is the command and the others are its options. They go after the file in both
    // runs, so that the runs differ only in where the usage comes from. --up-to gives cheapest the
    // same last minute in both.
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command.front() + " " + std::to_string(command.size()));
      std::vector<std::string> withCalls = {command.front(), kExample, "--calls", log};
      withCalls.insert(withCalls.end(), classing.begin(), classing.end());
      withCalls.insert(withCalls.end(), command.begin() + 1, command.end());
      std::vector<std::string> onFile = {command.front(), rewritten};
      onFile.insert(onFile.end(), command.begin() + 1, command.end());
      const TRun a = RunProgram(withCalls, "ru_RU.UTF-8");
      const TRun b = RunProgram(onFile, "ru_RU.UTF-8");
      EXPECT_EQ(a.status, 0) << a.err;
      EXPECT_EQ(b.status, 0) << b.err;
      // Two empty outputs would be equal as well, so this has to be ruled out before they are
      // compared.
      EXPECT_FALSE(a.out.empty());
      EXPECT_EQ(a.out, b.out);
      // The file's own usage gives other amounts.
      onFile[1] = kExample;
      // Shows that the equality above means something: if --calls were ignored, the example would
      // be priced by its own usage and these two outputs would be the same.
      EXPECT_NE(RunProgram(onFile, "ru_RU.UTF-8").out, a.out);
      // The counts and the months used are reported by the pricing commands in the same words as
      // by usage.
      EXPECT_EQ(a.err, imported.err);
    }
  }
}

}  // namespace
}  // namespace calls
