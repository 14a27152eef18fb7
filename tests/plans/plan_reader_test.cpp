// SPDX-License-Identifier: MIT
// Reading plan files: every error with its place, exact figure texts, and
// hostile input.
#include "plans/plan_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "plans/figure_text.h"
#include "plans/plan_writer.h"
#include "plans/work_sharing.h"
#include "tests/plans/plan_text.h"

namespace plans {
namespace {

using testing::DottedKey;
using testing::kOnePlan;
using testing::PlanTable;
using testing::Replaced;

// Feeds plan texts to the reader and compares the errors, their places and the figures it gives
// back. Most texts are kOnePlan with one piece replaced, so the expected line numbers rest on the
// layout of that sample. The tests go from single mistakes and exact figure texts to hostile and
// very large input, and end with a file read in pieces against the same file read whole. Where a
// text should be good, ok() is checked before the plans are looked at.
struct ErrorCase {
  const char* name;
  std::string text;
  std::vector<Message> want;
};

// A missing key is reported at the header of its table, an unknown key at the key itself, and a
// wrong type or value at the value: in "fee = 0" that is column 7. Where a text has two errors,
// they are expected in file order.
TEST(ReadPlanText, ReportsEveryErrorAtItsPlace) {
  // The sample up to its first plan, for texts that have no plan or give the plans in another
  // form.
  const std::string noPlans(kOnePlan.substr(0, kOnePlan.find("[[plan]]")));
  // A plan key must come before the first table header.
  const auto withPlanKey = [&noPlans](std::string_view plan) {
    return Replaced(noPlans, "rate = 28.6\n", "rate = 28.6\nplan = " + std::string(plan) + "\n");
  };
  // Each mistake must give its own error and no others that follow from it. A missing share is not
  // also reported as a wrong sum, and writing "fees" for "fee" gives one error only, because a
  // plan may leave its fee out.
  const ErrorCase cases[] = {
      {"unknown key in a plan",
       Replaced(kOnePlan, "fee = 0", "fees = 0"),
       {{{16, 1}, "unknown key \"fees\" in [[plan]]"}}},
      {"unknown key at the top level",
       Replaced(kOnePlan, "rate = 28.6\n", "rate = 28.6\ncolour = 1"),
       {{{2, 1}, "unknown key \"colour\" at the top level"}}},
      {"misspelt direction: unknown and missing",
       Replaced(kOnePlan, "in_other = 10", "in_othr = 10"),
       {{{6, 1}, "missing key \"in_other\" in [usage.shares]"},
        {{11, 1}, "unknown key \"in_othr\" in [usage.shares]"}}},
      {"missing price",
       Replaced(kOnePlan, "in_landline = 0.14\n", ""),
       {{{17, 1}, "missing key \"in_landline\" in [plan.prices]"}}},
      {"missing minutes", Replaced(kOnePlan, "minutes = 100", ""), {{{3, 1}, "missing key \"minutes\" in [usage]"}}},
      {"missing rate", Replaced(kOnePlan, "rate = 28.6", ""), {{{1, 1}, "missing key \"rate\" at the top level"}}},
      {"missing name", Replaced(kOnePlan, "name = \"Простой\"", ""), {{{14, 1}, "missing key \"name\" in [[plan]]"}}},
      {"figure as a string",
       Replaced(kOnePlan, "fee = 0", "fee = \"0\""),
       {{{16, 7}, "\"fee\" must be a number, not a string"}}},
      {"figure as a boolean",
       Replaced(kOnePlan, "minutes = 100", "minutes = true"),
       {{{4, 11}, "\"minutes\" must be a number, not a boolean"}}},
      {"billing as a number",
       Replaced(kOnePlan, "fee = 0", "per_second = 1"),
       {{{16, 14}, "\"per_second\" must be a boolean, not an integer"}}},
      {"name as a number",
       Replaced(kOnePlan, "name = \"Простой\"", "name = 5"),
       {{{15, 8}, "\"name\" must be a string, not an integer"}}},
      {"usage as a number",
       Replaced(Replaced(kOnePlan, "[usage]\nminutes = 100\n", "usage = 5\n"), "[usage.shares]", "[x]"),
       {{{3, 9}, "\"usage\" must be a table, not an integer"}, {{5, 2}, "unknown key \"x\" at the top level"}}},
      {"plan as a table",
       Replaced(kOnePlan, "[[plan]]", "[plan]"),
       {{{14, 1}, "\"plan\" must be an array of tables ([[plan]]), not a table"}}},
      {"inf", Replaced(kOnePlan, "fee = 0", "fee = inf"), {{{16, 7}, "\"fee\" must be a finite number, not inf"}}},
      {"negative nan",
       Replaced(kOnePlan, "out_own = 0.04", "out_own = -nan"),
       {{{18, 11}, "\"out_own\" must be a finite number, not -nan"}}},
      {"empty name", Replaced(kOnePlan, "name = \"Простой\"", "name = \"\""), {{{15, 8}, "the plan name is empty"}}},
      {"repeated name",
       std::string(kOnePlan) + PlanTable("Простой", "1", "0"),
       {{{25, 1}, "plan name \"Простой\" is used already on line 14"}}},
      {"no plan table", noPlans, {{{1, 1}, "no plans: the file needs at least one [[plan]] table"}}},
      {"empty plan list", withPlanKey("[]"), {{{2, 8}, "no plans: the file needs at least one [[plan]] table"}}},
      {"shares adding up to 101",
       Replaced(kOnePlan, "out_own = 40", "out_own = 41"),
       {{{6, 1}, "the shares do not add up to exactly 100"}}},
      {"shares adding up to 99.9999",
       Replaced(kOnePlan, "out_own = 40", "out_own = 39.9999"),
       {{{6, 1}, "the shares do not add up to exactly 100"}}},
      {"syntax error",
       Replaced(kOnePlan, "fee = 0", "fee = 1."),
       {{{16, 9}, "Error while parsing floating-point: expected decimal digit, saw '\\n'"}}},
      {"a key given twice",
       Replaced(kOnePlan, "fee = 0", "fee = 0\nfee = 1"),
       {{{17, 7}, "Error while parsing key-value pair: cannot redefine existing integer 'fee'"}}},
      {"columns in code points after Cyrillic",
       withPlanKey("[{ name = \"Простой\", fee = \"x\" }]"),
       {{{2, 9}, "missing key \"prices\" in [[plan]]"}, {{2, 35}, "\"fee\" must be a number, not a string"}}},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared, so an extra error fails as surely as a missing one.
    EXPECT_EQ(Messages(ReadPlanText(c.text).errors), c.want);
  }
}

// long_seconds: 0 for no long calls, else a minute to a day, checked on
// the digits as written; a file without it reads it as 0.
TEST(ReadPlanText, TakesLongSecondsOfNoneOrAMinuteToADay) {
  const auto withLongSeconds = [](std::string_view value) {
    return Replaced(kOnePlan, "minutes = 100\n", "minutes = 100\nlong_seconds = " + std::string(value) + "\n");
  };
  EXPECT_EQ(ReadPlanText(kOnePlan).file.usage.longSeconds.text, "0");
  // Each pair is the text in the file and the text kept. They differ only for "86_400", which
  // loses its digit separator; exponents and trailing zeros stay.
  const std::pair<std::string_view, std::string_view> taken[] = {
      {"0", "0"},         {"0.0", "0.0"},      {"60", "60"},         {"6e1", "6e1"},
      {"184.5", "184.5"}, {"86_400", "86400"}, {"8.64e4", "8.64e4"}, {"60.0000", "60.0000"},
  };
  for (const auto& [written, text] : taken) {
    SCOPED_TRACE(written);
    const ReadResult read = ReadPlanText(withLongSeconds(written));
    ASSERT_TRUE(read.ok()) << DiagnosticMessage(read.errors.front());
    EXPECT_EQ(read.file.usage.longSeconds.text, text);
    EXPECT_EQ(read.file.usage.longSeconds.position, (SourcePosition{5, 16}));
  }
  // The message ends with the figure as it was written, so each case adds its own digits.
  const std::string range = "\"long_seconds\" must be 0, or from 60 to 86400, not ";
  // The figures just outside, 59.9999 and 86400.0001, show that nothing is rounded before the
  // check, and 1e-30 that a tiny figure is not taken for 0. In the last case the key is refused
  // because it belongs to [usage], not to the shares.
  const ErrorCase refused[] = {
      {"just under a minute", withLongSeconds("59.9999"), {{{5, 16}, range + "59.9999"}}},
      {"a second", withLongSeconds("1"), {{{5, 16}, range + "1"}}},
      {"just over a day", withLongSeconds("86400.0001"), {{{5, 16}, range + "86400.0001"}}},
      {"a tiny figure", withLongSeconds("1e-30"), {{{5, 16}, range + "1e-30"}}},
      {"negative", withLongSeconds("-60"), {{{5, 16}, range + "-60"}}},
      {"a string", withLongSeconds("\"90\""), {{{5, 16}, "\"long_seconds\" must be a number, not a string"}}},
      {"infinite", withLongSeconds("inf"), {{{5, 16}, "\"long_seconds\" must be a finite number, not inf"}}},
      {"in the shares",
       Replaced(kOnePlan, "in_other = 10", "in_other = 10\nlong_seconds = 90"),
       {{{12, 1}, "unknown key \"long_seconds\" in [usage.shares]"}}},
  };
  for (const ErrorCase& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Messages(ReadPlanText(c.text).errors), c.want);
  }
}

// `written` goes into the file, `text` is what the reader must keep, and `value` is that text in
// money counts, 10000 to the unit: "1.5e-2" is 150.
struct FigureCase {
  const char* name;
  std::string_view written;
  std::string_view text;
  calc::TMoney value;
};

// Decimal figures keep their sign, exponent and zeros and lose only the separators, while
// hexadecimal, octal and binary integers are kept as decimal digits. Rounding is left to
// FigureValue: the 30-digit fraction is kept whole, and only its value, 1234.56... counts, becomes
// 1235.
TEST(ReadPlanText, KeepsEachFigureAsWritten) {
  const FigureCase cases[] = {
      {"one tenth is 1000 counts, not a binary fraction", "0.1", "0.1", 1000},
      {"exponent", "1.5e-2", "1.5e-2", 150},
      {"digit separators dropped", "1_000", "1000", 10000000},
      {"30-digit fraction, rounded by the money rules only", "0.123456789012345678901234567890",
       "0.123456789012345678901234567890", 1235},
      {"signs and capital exponent", "+1E2", "+1E2", 1000000},
      {"negative zero", "-0.0", "-0.0", 0},
      {"hexadecimal integer as its decimal", "0xff", "255", 2550000},
      {"octal integer", "0o17", "15", 150000},
      {"binary integer", "0b101", "5", 50000},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fee is used because it has no upper limit, so figures as far apart as 0.015 and 1000 are
    // all in range.
    const ReadResult read = ReadPlanText(Replaced(kOnePlan, "fee = 0", "fee = " + std::string(c.written)));
    ASSERT_TRUE(read.ok()) << DiagnosticMessage(read.errors.front());
    const Figure& fee = read.file.plans.at(0).fee;
    EXPECT_EQ(fee.text, c.text);
    EXPECT_EQ(fee.position, (SourcePosition{16, 7}));
    EXPECT_EQ(FigureValue(fee.text), c.value);
  }
}

// The sample leaves out the short calls and the billing, which gives "0" for both figures and
// false for perSecond. The added plan sets per_second, so the two plans also show that a value is
// not carried from one to the other.
TEST(ReadPlanText, FillsTheDefaultsAndKeepsFileOrder) {
  const ReadResult read = ReadPlanText(std::string(kOnePlan) + PlanTable("Б", "2", "0.5", true));
  ASSERT_TRUE(read.ok());
  const PlanFile& file = read.file;
  EXPECT_EQ(file.rate.text, "28.6");
  EXPECT_EQ(file.usage.shortShare.text, "0");
  EXPECT_EQ(file.usage.shortSeconds.text, "0");
  EXPECT_EQ(file.usage.shares[5].text, "5");
  EXPECT_EQ(file.usage.sharesPosition, (SourcePosition{6, 1}));
  ASSERT_EQ(file.plans.size(), 2u);
  EXPECT_EQ(file.plans[0].name, "Простой");
  EXPECT_FALSE(file.plans[0].perSecond);
  EXPECT_EQ(file.plans[0].prices[0].text, "0.04");
  EXPECT_EQ(file.plans[1].name, "Б");
  EXPECT_TRUE(file.plans[1].perSecond);
  EXPECT_EQ(file.plans[1].fee.text, "2");
  EXPECT_EQ(file.plans[1].position, (SourcePosition{25, 1}));
}

// The mark puts three bytes before the first key and each line end adds one more, so a figure's
// text cut out at a wrong offset would show here. The separator in "1_28.6" has to be dropped as
// well, leaving "128.6".
TEST(ReadPlanText, ReadsWindowsLineEndsAndAByteOrderMark) {
  std::string text = "\xEF\xBB\xBF";
  for (const char c : Replaced(kOnePlan, "rate = 28.6", "rate = 1_28.6")) {
    if (c == '\n') text += '\r';
    text += c;
  }
  const ReadResult read = ReadPlanText(text);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.file.rate.text, "128.6");
  EXPECT_EQ(read.file.plans[0].prices[5].text, "0.14");
}

// Holds one message, not a list: each of these texts must stop the reader with a single error.
struct HostileCase {
  const char* name;
  std::string text;
  Message want;
};

// The limits show in the columns. The 257th bracket after "a = " stands in column 261, one past
// the 256 nested values allowed. A key inside [[plan]] already lies one table deep, so its 32nd
// part is the one too many, in column 63 instead of 65.
TEST(ReadPlanText, AnswersHostileInputWithAnError) {
  const HostileCase cases[] = {
      {"NUL byte",
       Replaced(kOnePlan, "fee = 0", std::string("fee = 0\0", 8)),
       {{16, 8}, "Error while parsing decimal integer: expected digit, saw '\\u0000'"}},
      {"invalid UTF-8", Replaced(kOnePlan, "Простой", "\xFF"), {{15, 8}, "Encountered invalid utf-8 sequence"}},
      {"100 000-digit figure",
       Replaced(kOnePlan, "fee = 0", "fee = 0." + std::string(100000, '1')),
       {{16, 135},
        "Error while parsing floating-point: exceeds length limit of 128 digits (consider using exponent notation)"}},
      {"100 000-digit integer",
       Replaced(kOnePlan, "fee = 0", "fee = " + std::string(100000, '1')),
       {{16, 7}, "Error while parsing value: numeric value too long to identify type - cannot exceed 126 characters"}},
      {"Cyrillic outside quotes",
       "ключ = 1\n",
       {{1, 1}, "Error while parsing root table: expected keys, tables, whitespace or comments, saw 'к'"}},
      {"deep nesting",
       "a = " + std::string(100000, '['),
       {{1, 261}, "Error while parsing value: exceeded maximum nested value depth of 256 (TOML_MAX_NESTED_VALUES)"}},
      {"header 10 000 tables deep",
       "[" + DottedKey(10000) + "]\n",
       {{1, 66}, "table header nested deeper than 32 tables"}},
      {"header 250 000 tables deep",
       "[[" + DottedKey(250000) + "]]\n",
       {{1, 67}, "table header nested deeper than 32 tables"}},
      {"key 250 000 tables deep",
       Replaced(kOnePlan, "fee = 0", DottedKey(250000) + " = 0"),
       {{16, 63}, "key nested deeper than 32 tables"}},
      {"key 10 000 tables deep in an inline table",
       "x = {" + DottedKey(10000) + " = 1}\n",
       {{1, 68}, "key nested deeper than 32 tables"}},
      {"inline tables 250 000 deep",
       "x = " +
           [] {
             std::string text;
             // Each round adds three characters, and x is the first key, so the 32nd "a" is the
             // 33rd key: column 4 + 31 * 3 + 2 = 99.
             for (int i = 0; i < 250000; ++i) text += "{a=";
             return text;
           }(),
       {{1, 99}, "key nested deeper than 32 tables"}},
      // 31 keys and 252 values around the "1", as deep as the parser takes.
      {"the deepest a value may lie",
       Replaced(
           kOnePlan, "rate = 28.6\n",
           "rate = 28.6\nx = " +
               [] {
                 std::string text;
                 // Each round opens an array and an inline table, so 31 rounds give 62 values, and
                 // the 190 arrays below make 252. With x the keys come to 32, just within the
                 // limit. The brackets must be closed in reverse order, or the parser would report
                 // a syntax error instead of the unknown key.
                 for (int i = 0; i < 31; ++i) text += "[{a=";
                 text += std::string(190, '[') + "1" + std::string(190, ']');
                 for (int i = 0; i < 31; ++i) text += "}]";
                 return text + "\n";
               }()),
       {{2, 1}, "unknown key \"x\" at the top level"}},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Messages(ReadPlanText(c.text).errors), std::vector<Message>{c.want});
  }
}

TEST(ReadPlanText, ReadsATenMegabyteFile) {
  std::string text(kOnePlan);
  // Counts the plan of the sample, so the added ones start at "plan 2". Their names must differ,
  // as a repeated name is an error.
  int plans = 1;
  while (text.size() < 10'000'000) text += PlanTable("plan " + std::to_string(++plans), "1", "0.01");
  const ReadResult read = ReadPlanText(text);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.file.plans.size(), static_cast<std::size_t>(plans));
}

// The key lies in a piece of its own when the file is parsed in pieces.
TEST(ReadPlanText, FindsAKeyTooDeepAfterManyPlans) {
  std::string text(kOnePlan);
  for (int plan = 2; plan < 2000; ++plan) text += PlanTable("plan " + std::to_string(plan), "1", "0.01");
  // The text ends with a line break, so the added blank line is one past the count, the plan
  // header two and the key three.
  const auto line = std::count(text.begin(), text.end(), '\n') + 3;
  text += "\n[[plan]]\n" + DottedKey(250000) + " = 1\n";
  EXPECT_EQ(Messages(ReadPlanText(text).errors),
            (std::vector<Message>{{{static_cast<int>(line), 63}, "key nested deeper than 32 tables"}}));
}

// All plans stand on one line, which pushes columns and byte offsets apart: each name has four
// Cyrillic letters of two bytes, so at the last fee the offset is 80000 ahead of the column. The
// last plan is the one checked, since a mistake that adds up along the line is largest there.
TEST(ReadPlanText, ReadsFiguresOfALongLineOfInlineTables) {
  std::string plans = "plan = [";
  constexpr int kPlans = 20000;
  for (int i = 0; i < kPlans; ++i) {
    plans +=
        "{ name = \"План " + std::to_string(i) + "\", fee = " + std::to_string(i) +
        ", prices = { out_own = 1, out_other = 1, out_landline = 1, in_own = 1, in_other = 1, in_landline = 0.5 } },";
  }
  // The comma left after the last plan is allowed in a TOML array.
  plans += "]\n";
  // The [[plan]] table is cut off because TOML does not let a header add to an array written as a
  // literal.
  const std::string text(kOnePlan.substr(0, kOnePlan.find("[[plan]]")));
  const ReadResult read = ReadPlanText(Replaced(text, "rate = 28.6\n", "rate = 28.6\n" + plans));
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.file.plans.size(), static_cast<std::size_t>(kPlans));
  EXPECT_EQ(read.file.plans.back().fee.text, std::to_string(kPlans - 1));
  EXPECT_EQ(read.file.plans.back().prices[5].text, "0.5");
}

// A file that cannot be opened comes back as an ordinary error in the list, with the system's
// error number in it, so callers have one way to handle failures.
TEST(ReadPlanFile, ReportsAFileThatCannotBeRead) {
  const ReadResult read = ReadPlanFile("/nonexistent/plans.toml");
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].kind, DiagnosticKind::kCannotOpen);
  EXPECT_EQ(read.errors[0].number, ENOENT);
  // The name shown is the one passed in here, not the path that was read. This kind of error has
  // no place in the file, so no line and column follow the name, unlike in the next check.
  EXPECT_EQ(DiagnosticText("plans.toml", read.errors.front()),
            "plans.toml: cannot open the file: No such file or directory");
  EXPECT_EQ(DiagnosticText("plans.toml", {{3, 14}, DiagnosticKind::kEmptyName}),
            "plans.toml:3:14: the plan name is empty");
}

// A long file is read a piece at a time; what it gives is what reading it
// whole gives: the same plans at the same places, the same errors, also
// where they come from two pieces or make the file be read whole.
TEST(ReadPlanText, ReadsALongFileInPiecesAsItReadsItWhole) {
  std::string plans(kOnePlan);
  // Each plan's fee is its own number, so "fee = 33" and "plan 33" occur once each and a
  // replacement hits a plan well into the file.
  for (int i = 2; i <= 40; ++i) plans += PlanTable("plan " + std::to_string(i), std::to_string(i), "0.5");
  struct Case {
    const char* name;
    std::string text;
  };
  // No expected errors are listed, because each case is judged only by whether both ways of
  // reading agree. The repeated name needs plans from two pieces to be compared, and [usage.more]
  // adds to a table that was opened before the first plan.
  const Case cases[] = {
      {"plans", plans},
      {"a name repeated in a later piece", Replaced(plans, "name = \"plan 33\"", "name = \"plan 2\"")},
      {"a bad figure in a later piece", Replaced(plans, "fee = 33", "fee = -33")},
      {"an unknown key in a later piece", Replaced(plans, "fee = 33", "fee = 33\nfees = 1")},
      {"a table after the plans", plans + "[usage.more]\nx = 1\n"},
      {"a syntax error in a later piece", Replaced(plans, "fee = 33", "fee = 3 3")},
      {"plans of an array literal before plan headers",
       Replaced(plans, "\n[usage]", "\nplan = [{ name = \"x\" }]\n[usage]")},
  };
  // Puts a result into one string, so that a mismatch prints readably. The line numbers are part
  // of it because a piece has to count its lines from the start of the file, not from its own
  // start.
  const auto text = [](const ReadResult& read) {
    std::string written;
    for (const Plan& plan : read.file.plans) {
      written += plan.name + "@" + std::to_string(plan.position.line) + ":" + plan.fee.text + "@" +
                 std::to_string(plan.fee.position.line) + "\n";
    }
    return written + WriteUsageText(read.file);
  };
  // Pieces on three threads, on any machine.
  const ScopedThreadCount threads(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument sets the size of a piece: the length of the text leaves a single piece,
    // while 1 asks for pieces as small as can be.
    const ReadResult whole = ReadPlanText(c.text, c.text.size());
    const ReadResult pieces = ReadPlanText(c.text, 1);
    EXPECT_EQ(Messages(pieces.errors), Messages(whole.errors));
    EXPECT_EQ(text(pieces), text(whole));
  }
}

}  // namespace
}  // namespace plans
