// SPDX-License-Identifier: MIT
// Billed plans in plan files: read with their ranges, written back
// canonically, and read in pieces.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "plans/work_sharing.h"
#include "tests/plans/plan_text.h"

namespace plans {
namespace {

using testing::kOnePlan;
using testing::PlanTable;
using testing::Replaced;

// Comes after kOnePlan (23 lines), its lines numbered so.
constexpr std::string_view kBilledPlan =
    "[[plan]]\n"                // 24
    "name = \"Пакет 600\"\n"    // 25
    "fee = 510\n"               // 26
    "fee_period = \"month\"\n"  // 27
    "[plan.billing]\n"          // 28
    "first = 60\n"              // 29
    "next = 60\n"               // 30
    "free_under = 3\n"          // 31
    "[plan.prices]\n"           // 32
    "out_own = 0\n"             // 33
    "out_other = 1.8\n"         // 34
    "out_landline = 3\n"        // 35
    "in_own = 0\n"              // 36
    "in_other = 0\n"            // 37
    "in_landline = 0\n";        // 38
// Must directly follow kBilledPlan: a [[plan.package]] header belongs to the last [[plan]] before
// it. The second package leaves out carry_over, so the reader has to supply false.
constexpr std::string_view kPackages =
    "[[plan.package]]\n"                       // 39
    "minutes = 600\n"                          // 40
    "covers = [\"out_own\", \"out_other\"]\n"  // 41
    "carry_over = true\n"                      // 42
    "[[plan.package]]\n"                       // 43
    "minutes = 120\n"                          // 44
    "covers = [\"in_landline\"]\n";            // 45

// The order fixes the line numbers the tests expect: 23 lines of kOnePlan, 15 of the billed plan
// and 7 of its packages, 45 in all. A line added to one of them moves the positions after it.
std::string BilledFile() { return std::string(kOnePlan) + std::string(kBilledPlan) + std::string(kPackages); }

// The usage of kOnePlan without its plan.
std::string UsageOnly() { return std::string(kOnePlan.substr(0, kOnePlan.find("[[plan]]"))); }

TEST(BilledPlanReading, ReadsEveryKeyAndItsDefaults) {
  const ReadResult read = ReadPlanText(BilledFile());
  // The message is evaluated only when the assertion fails, so front() is reached only after a
  // failed read. The ASSERT forms stop the test before later lines index or dereference what is
  // not there.
  ASSERT_TRUE(read.ok()) << ::testing::PrintToString(read.errors.front());
  ASSERT_EQ(read.file.plans.size(), 2U);
  // The plan of kOnePlan comes first and has no [plan.billing] table, which is what makes a plan
  // billed.
  EXPECT_FALSE(read.file.plans[0].billed());
  const Plan& plan = read.file.plans[1];
  ASSERT_TRUE(plan.billed());
  EXPECT_EQ(plan.fee.text, "510");
  EXPECT_EQ(plan.feePeriod, FeePeriod::kMonth);
  EXPECT_EQ(plan.billing->first.text, "60");
  EXPECT_EQ(plan.billing->next.text, "60");
  EXPECT_EQ(plan.billing->freeUnder.text, "3");
  EXPECT_EQ(plan.billing->position, (SourcePosition{28, 1}));
  // Index 1 is out_other in the order of the price table: out_own, out_other, out_landline,
  // in_own, in_other, in_landline. The flags in covers follow it too, so in_landline alone sets
  // only the last of the six.
  EXPECT_EQ(plan.prices[1].text, "1.8");
  ASSERT_EQ(plan.packages.size(), 2U);
  EXPECT_EQ(plan.packages[0].minutes.text, "600");
  EXPECT_EQ(plan.packages[0].covers, (std::array{true, true, false, false, false, false}));
  EXPECT_TRUE(plan.packages[0].carryOver);
  EXPECT_EQ(plan.packages[1].position, (SourcePosition{43, 1}));
  EXPECT_EQ(plan.packages[1].covers, (std::array{false, false, false, false, false, true}));
  EXPECT_FALSE(plan.packages[1].carryOver);

  // Leaves out fee, fee_period, free_under and the packages; first is given because a billing
  // table without it is an error. Default amounts arrive as text like those read, so an absent fee
  // is "0" and not an empty string.
  const std::string minimal =
      UsageOnly() +
      "[[plan]]\nname = \"x\"\n[plan.billing]\nfirst = 1\nnext = 1\n[plan.prices]\n"
      "out_own = 1\nout_other = 1\nout_landline = 1\nin_own = 1\nin_other = 1\nin_landline = 1\n";
  const ReadResult defaults = ReadPlanText(minimal);
  ASSERT_TRUE(defaults.ok()) << ::testing::PrintToString(defaults.errors.front());
  const Plan& bare = defaults.file.plans.at(0);
  EXPECT_EQ(bare.fee.text, "0");
  EXPECT_EQ(bare.feePeriod, FeePeriod::kMonth);
  EXPECT_EQ(bare.billing->freeUnder.text, "0");
  EXPECT_TRUE(bare.packages.empty());
}

// An edited plan file and the complete list of errors it must give. The lists are compared whole,
// so an extra, missing or reordered error fails too. The number pair in a message is line and
// column.
struct ErrorCase {
  const char* name;
  std::string text;
  std::vector<Message> want;
};

// Ranges are tried one step outside their ends: 0 and 3601 for billing steps of 1 to 3600, -1 and
// 61 for free_under, 0 and 100001 for package minutes.
TEST(BilledPlanReading, ReportsEveryErrorAtItsPlaceNamingTheKey) {
  const std::string file = BilledFile();
  // A package = 1 key cannot stand beside [[plan.package]] tables, which would define the same key
  // again, so that case starts from a file without them.
  const std::string noPackages = std::string(kOnePlan) + std::string(kBilledPlan);
  const ErrorCase cases[] = {
      {"per_second in a billed plan",
       Replaced(file, "fee = 510\n", "fee = 510\nper_second = false\n"),
       {{{27, 1}, "\"per_second\" may not stand in a billed plan: its [plan.billing] says how calls are billed"}}},
      {"fee_period in an old plan",
       Replaced(file, "fee = 0\n", "fee = 0\nfee_period = \"day\"\n"),
       {{{17, 1}, "\"fee_period\" belongs to a billed plan, which needs a [plan.billing] table"}}},
      {"a package in an old plan",
       std::string(kOnePlan) + "[[plan.package]]\nminutes = 1\ncovers = [\"in_own\"]\n",
       {{{24, 8}, "\"package\" belongs to a billed plan, which needs a [plan.billing] table"}}},
      {"a fee period of neither word",
       Replaced(file, "\"month\"", "\"week\""),
       {{{27, 14}, "\"fee_period\" must be \"month\" or \"day\", not \"week\""}}},
      {"a fee period of another type",
       Replaced(file, "\"month\"", "1"),
       {{{27, 14}, "\"fee_period\" must be a string, not an integer"}}},
      {"first below 1",
       Replaced(file, "first = 60", "first = 0"),
       {{{29, 9}, "\"first\" must be from 1 to 3600, not 0"}}},
      {"next above 3600",
       Replaced(file, "next = 60", "next = 3601"),
       {{{30, 8}, "\"next\" must be from 1 to 3600, not 3601"}}},
      {"next as a float",
       Replaced(file, "next = 60", "next = 60.0"),
       {{{30, 8}, "\"next\" must be an integer, not a float"}}},
      {"free_under above 60",
       Replaced(file, "free_under = 3", "free_under = 61"),
       {{{31, 14}, "\"free_under\" must be from 0 to 60, not 61"}}},
      {"free_under negative",
       Replaced(file, "free_under = 3", "free_under = -1"),
       {{{31, 14}, "\"free_under\" must be from 0 to 60, not -1"}}},
      {"first missing", Replaced(file, "first = 60\n", ""), {{{28, 1}, "missing key \"first\" in [plan.billing]"}}},
      {"an unknown key in the billing",
       Replaced(file, "free_under = 3\n", "free_under = 3\nfree_over = 1\n"),
       {{{32, 1}, "unknown key \"free_over\" in [plan.billing]"}}},
      {"billing not a table",
       Replaced(file, "[plan.billing]\nfirst = 60\nnext = 60\nfree_under = 3\n", "billing = 60\n"),
       {{{28, 11}, "\"billing\" must be a table, not an integer"}}},
      {"package minutes below 1",
       Replaced(file, "minutes = 600", "minutes = 0"),
       {{{40, 11}, "plan \"Пакет 600\", package 1: \"minutes\" must be from 1 to 100000, not 0"}}},
      {"package minutes above 100000",
       Replaced(file, "minutes = 120", "minutes = 100001"),
       {{{44, 11}, "plan \"Пакет 600\", package 2: \"minutes\" must be from 1 to 100000, not 100001"}}},
      {"package minutes as a float",
       Replaced(file, "minutes = 600", "minutes = 600.5"),
       {{{40, 11}, "plan \"Пакет 600\", package 1: \"minutes\" must be an integer, not a float"}}},
      {"package minutes missing",
       Replaced(file, "minutes = 120\n", ""),
       {{{43, 1}, "plan \"Пакет 600\", package 2: missing key \"minutes\" in [[plan.package]]"}}},
      {"a misspelt direction",
       Replaced(file, "\"in_landline\"]", "\"out_owm\"]"),
       {{{45, 11}, "plan \"Пакет 600\", package 2: \"covers\" holds \"out_owm\", which is no direction"}}},
      {"a direction twice",
       Replaced(file, "\"out_own\", \"out_other\"", "\"out_own\", \"out_own\""),
       {{{41, 22}, "plan \"Пакет 600\", package 1: \"covers\" holds \"out_own\" twice"}}},
      {"no direction",
       Replaced(file, "[\"in_landline\"]", "[]"),
       {{{45, 10}, "plan \"Пакет 600\", package 2: \"covers\" must hold one or more direction keys"}}},
      {"covers a string",
       Replaced(file, "[\"in_landline\"]", "\"in_landline\""),
       {{{45, 10}, "plan \"Пакет 600\", package 2: \"covers\" must be an array of strings, not a string"}}},
      {"covers holding a number",
       Replaced(file, "[\"in_landline\"]", "[\"in_landline\", 3]"),
       {{{45, 26}, "plan \"Пакет 600\", package 2: \"covers\" must be an array of strings, not an integer"}}},
      {"covers missing",
       Replaced(file, "covers = [\"in_landline\"]\n", ""),
       {{{43, 1}, "plan \"Пакет 600\", package 2: missing key \"covers\" in [[plan.package]]"}}},
      {"carry_over a string",
       Replaced(file, "carry_over = true", "carry_over = \"yes\""),
       {{{42, 14}, "plan \"Пакет 600\", package 1: \"carry_over\" must be a boolean, not a string"}}},
      {"an unknown key in a package",
       Replaced(file, "carry_over = true\n", "carry_over = true\ncarry = 1\n"),
       {{{43, 1}, "plan \"Пакет 600\", package 1: unknown key \"carry\" in [[plan.package]]"}}},
      {"packages not tables",
       Replaced(noPackages, "fee = 510\n", "fee = 510\npackage = 1\n"),
       {{{27, 11}, "\"package\" must be an array of tables ([[plan.package]]), not an integer"}}},
      {"a package of a plan without a name",
       Replaced(Replaced(file, "name = \"Пакет 600\"\n", ""), "minutes = 600", "minutes = 0"),
       {{{24, 1}, "missing key \"name\" in [[plan]]"},
        {{39, 11}, "package 1: \"minutes\" must be from 1 to 100000, not 0"}}},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Messages(ReadPlanText(c.text).errors), c.want);
  }
}

// The expected text starts at the first [[plan]], since the usage in front is cut off before
// comparing.
struct CanonicalCase {
  const char* name;
  std::string plan;  // after the usage
  std::string want;  // the plans as written back
};

// Serves both as input and as expected output, so its keys stand in the order, and its numbers in
// the form, in which the writer puts them.
constexpr std::string_view kPrices =
    "[plan.prices]\nout_own = 0\nout_other = 1.8\nout_landline = 3\nin_own = 0\nin_other = 0\nin_landline = 0\n";

// A canonical file reads and writes back byte for byte; a billed plan
// written in any order or form is written in the one canonical form.
TEST(BilledPlanWriting, WritesOneCanonicalFormThatReadsBackToItself) {
  // A std::string, as a string_view cannot be joined with + to the literals around it.
  const std::string prices(kPrices);
  // The cases show what the writer settles. Defaults are written out: fee, fee_period, free_under
  // and carry_over. Integers become plain decimal, 0x3C as 60 and 1_000 as 1000. Billing becomes a
  // table before the prices, packages come after them in their given order, and covers is sorted
  // into the order of the price keys. A plan without billing has per_second and gets no
  // fee_period, and a blank line stands between plans.
  const CanonicalCase cases[] = {
      {"as canonical", std::string(kBilledPlan) + std::string(kPackages),
       "[[plan]]\nname = \"Пакет 600\"\nfee = 510\nfee_period = \"month\"\n[plan.billing]\nfirst = 60\nnext = 60\n"
       "free_under = 3\n" +
           prices +
           "[[plan.package]]\nminutes = 600\ncovers = [\"out_own\", \"out_other\"]\ncarry_over = true\n"
           "[[plan.package]]\nminutes = 120\ncovers = [\"in_landline\"]\ncarry_over = false\n"},
      {"defaults left out, an inline billing, directions out of order, other forms of integers",
       "[[plan]] # billed\nname = 'x'\nbilling = { next = 1, first = 0x3C }\n" + prices +
           "[[plan.package]]\ncovers = [ \"in_own\",\"out_landline\" ]\nminutes = 1_000\n",
       "[[plan]]\nname = \"x\"\nfee = 0\nfee_period = \"month\"\n[plan.billing]\nfirst = 60\nnext = 1\nfree_under = "
       "0\n" +
           prices + "[[plan.package]]\nminutes = 1000\ncovers = [\"out_landline\", \"in_own\"]\ncarry_over = false\n"},
      {"packages as an array of inline tables",
       "[[plan]]\nname = \"x\"\npackage = [{ minutes = 5, covers = [\"in_landline\", \"in_other\", \"in_own\", "
       "\"out_landline\", \"out_other\", \"out_own\"], carry_over = true }, { minutes = 6, covers = [\"in_own\"] }]\n"
       "[plan.billing]\nfirst = 1\nnext = 1\n" +
           prices,
       "[[plan]]\nname = \"x\"\nfee = 0\nfee_period = \"month\"\n[plan.billing]\nfirst = 1\nnext = 1\nfree_under = "
       "0\n" +
           prices +
           "[[plan.package]]\nminutes = 5\ncovers = [\"out_own\", \"out_other\", \"out_landline\", \"in_own\", "
           "\"in_other\", \"in_landline\"]\ncarry_over = true\n"
           "[[plan.package]]\nminutes = 6\ncovers = [\"in_own\"]\ncarry_over = false\n"},
      {"a daily fee without packages",
       "[[plan]]\nname = \"day\"\nfee = 9.5\nfee_period = \"day\"\n[plan.billing]\nfirst = 1\nnext = 1\n" + prices,
       "[[plan]]\nname = \"day\"\nfee = 9.5\nfee_period = \"day\"\n[plan.billing]\nfirst = 1\nnext = 1\nfree_under = "
       "0\n" +
           prices},
      {"an old plan between billed ones",
       std::string(kBilledPlan) + PlanTable("old", "1", "0.5", true) + Replaced(kBilledPlan, "Пакет 600", "Пакет 601"),
       "[[plan]]\nname = \"Пакет 600\"\nfee = 510\nfee_period = \"month\"\n[plan.billing]\nfirst = 60\nnext = 60\n"
       "free_under = 3\n" +
           prices +
           "\n[[plan]]\nname = \"old\"\nfee = 1\nper_second = true\n[plan.prices]\nout_own = 0.5\nout_other = 0.5\n"
           "out_landline = 0.5\nin_own = 0.5\nin_other = 0.5\nin_landline = 0.5\n"
           "\n[[plan]]\nname = \"Пакет 601\"\nfee = 510\nfee_period = \"month\"\n[plan.billing]\nfirst = 60\n"
           "next = 60\nfree_under = 3\n" +
           prices},
  };
  for (const CanonicalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ReadPlanText(UsageOnly() + c.plan);
    ASSERT_TRUE(read.ok()) << ::testing::PrintToString(read.errors.front());
    const std::string written = WritePlanText(read.file);
    // If no plan was written, find gives npos and substr throws, which fails the test.
    EXPECT_EQ(written.substr(written.find("[[plan]]")), c.want);
    // On the second pass the written text must give itself again. Texts are compared and not the
    // plans read, because those also hold source positions, which change once an inline billing
    // has become a table.
    const ReadResult again = ReadPlanText(written);
    ASSERT_TRUE(again.ok()) << ::testing::PrintToString(again.errors.front());
    EXPECT_EQ(WritePlanText(again.file), written);
  }
}

TEST(BilledPlanReading, ReadsALongFileInPiecesAsItReadsItWhole) {
  std::string plans = BilledFile();
  // Adds 39 pairs of a billed and an old plan to the two plans of BilledFile, 80 in all. The
  // numbered names let a case pick out one of them.
  for (int i = 2; i <= 40; ++i) {
    plans +=
        "\n" + Replaced(std::string(kBilledPlan) + std::string(kPackages), "Пакет 600", "plan " + std::to_string(i));
    plans += PlanTable("old " + std::to_string(i), std::to_string(i), "0.5");
  }
  // Ties the edits to one plan far into the file: first = 60 stands in each billed plan, so the
  // text to replace has to begin with this name, which occurs once.
  const std::string later = "name = \"plan 33\"";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"billed plans", plans},
      {"a billing step out of range in a later piece",
       Replaced(plans, later + "\nfee = 510\nfee_period = \"month\"\n[plan.billing]\nfirst = 60",
                later + "\nfee = 510\nfee_period = \"month\"\n[plan.billing]\nfirst = 0")},
      {"per_second in a later piece", Replaced(plans, later, later + "\nper_second = true")},
      {"an unknown key in a package of a later piece",
       Replaced(plans, later, later + "\n[[plan.package]]\nminutes = 1\ncovers = [\"in_own\"]\nsize = 2")},
  };
  const ScopedThreadCount threads(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a piece size of the full text the file is read in one go; 1 asks for the smallest
    // pieces.
    const ReadResult whole = ReadPlanText(c.text, c.text.size());
    const ReadResult pieces = ReadPlanText(c.text, 1);
    // Messages carry line and column, so an error found in a later piece must be placed by
    // counting from the start of the file, not of the piece.
    EXPECT_EQ(Messages(pieces.errors), Messages(whole.errors));
    if (whole.ok()) {
      // The written text also shows the order of the plans, so pieces joined in another order than
      // the file's would fail here.
      EXPECT_EQ(WritePlanText(pieces.file), WritePlanText(whole.file));
      EXPECT_EQ(pieces.file.plans.size(), 80U);
    } else {
      // Two empty lists would also be equal, so a failed read must name at least one error.
      EXPECT_FALSE(whole.errors.empty());
    }
  }
}

}  // namespace
}  // namespace plans
