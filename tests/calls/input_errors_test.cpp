// SPDX-License-Identifier: MIT
// Each kind of bad input, reported at its line and column (code points).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/call_log_reader.h"
#include "calls/numbering_registry.h"
#include "calls/prefix_rules.h"
#include "tests/calls/diagnostic_line.h"

namespace calls {
namespace {

using testing::CamelCase;
using testing::DiagnosticLine;

// Feeds small broken texts to the readers of call logs, prefix rules and registry files, and
// compares the first error, place included, with the line wanted. Errors picks the reader by the
// Input of the case and brings the readers' different error lists into one vector, so that a
// single parameterized test serves the whole table. The tests after it call the readers directly
// for what a first error can't show: how many problems are kept or only counted, that a repeated
// column is reported once, and that a log with an error yields no calls.
enum class Input { kCallLog, kRules, kRegistry };

struct ErrorCase {
  // Becomes the test's name through CamelCase, which drops spaces and punctuation. GoogleTest
  // needs these names to be unique, so two cases must differ in their letters or digits.
  const char* name;
  Input input;
  // A std::string because many texts are put together from a header and a row, some with 100,000
  // separators.
  std::string text;
  const char* want;  // the first error, "LINE:COLUMN: message"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kHeader = "start,direction,number,seconds\n";

std::string CallRow(const char* row) { return std::string(kHeader) + row + "\n"; }
std::string XmlCall(const char* element) { return std::string("<calls>\n") + element + "\n</calls>\n"; }
constexpr const char* kRegistryHeader = "АВС/ DEF;От;До;Емкость;Оператор;Регион\n";

// Columns start at 1 and point at the faulty field: a start of 19 characters and a comma put the
// direction at 21, and "Иван," before it moves it by 5 to 26. A line with too few fields is
// reported just past its end, 33 characters giving 34, and one with too many at the first extra
// field. In the header of 100004 columns the first four fill 30 characters and each later one is
// empty, so column 1001 starts at 30 + 997 + 1 = 1028.
const ErrorCase kErrorCases[] = {
    {"an empty call log", Input::kCallLog, "", "1:1: the file is empty: it holds no call log"},
    {"a missing column", Input::kCallLog, "start,direction,number\n", "1:1: the header names no column \"seconds\""},
    {"a column named twice", Input::kCallLog, "start,direction,number,seconds,start\n",
     "1:32: the column \"start\" is named twice"},
    {"a bad direction", Input::kCallLog, CallRow("2024-05-01 10:00:00,up,9160000001,60"),
     "2:21: the direction must be \"in\" or \"out\", not \"up\""},
    {"a column counted in code points", Input::kCallLog,
     "name,start,direction,number,seconds\nИван,2024-05-01 10:00:00,up,9160000001,60\n",
     "2:26: the direction must be \"in\" or \"out\", not \"up\""},
    {"negative seconds", Input::kCallLog, CallRow("2024-05-01 10:00:00,in,9160000001,-5"),
     "2:35: the seconds must be a whole number, not \"-5\""},
    {"a bad month in the start", Input::kCallLog, CallRow("2024-13-01 10:00:00,in,9160000001,5"),
     "2:1: the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not \"2024-13-01 10:00:00\""},
    {"a bad offset in the start", Input::kCallLog, CallRow("2024-05-01 10:00:00+3,in,9160000001,5"),
     "2:1: the start must be YYYY-MM-DD HH:MM:SS, with an optional Z or +HH:MM, not \"2024-05-01 10:00:00+3\""},
    {"an unknown class", Input::kCallLog,
     "start,direction,number,seconds,class\n2024-05-01 10:00:00,in,9160000001,5,friend\n",
     "2:37: unknown class \"friend\" (own, other, landline or skip)"},
    {"a short line", Input::kCallLog, CallRow("2024-05-01 10:00:00,in,9160000001"),
     "2:34: the line has 3 fields, the header 4"},
    {"a quoted field not closed", Input::kCallLog,
     CallRow("2024-05-01 10:00:00,in,9160000001,5") + "\"2024-05-01 10:00:00,in,9160000001,5\n",
     "3:1: a quoted field is not closed"},
    {"a quote inside a field", Input::kCallLog, CallRow("2024-05-01 10:00:00,in,91\"6,5"),
     "2:26: a quote inside a field that does not start with one"},
    {"a call list not in UTF-8", Input::kCallLog, CallRow("2024-05-01 10:00:00,in,\xFF,5"),
     "2:24: the file is not UTF-8"},
    {"malformed XML", Input::kCallLog, XmlCall("<call number=\"1\" duration=5/>"),
     "2:27: malformed XML: Error parsing element attribute"},
    {"another root element", Input::kCallLog, "<sms/>\n", "1:1: the root element is <sms>, not <calls>"},
    {"an unexpected element", Input::kCallLog, "<calls>\n  <sms/>\n</calls>\n",
     "2:3: unexpected element <sms> in <calls>"},
    {"text in the calls", Input::kCallLog, "<calls>hello</calls>", "1:8: unexpected text in <calls>"},
    {"a missing attribute", Input::kCallLog, XmlCall("<call number=\"9160000001\" duration=\"5\" type=\"1\"/>"),
     "2:1: the <call> element has no attribute \"date\""},
    {"a duration with a fraction", Input::kCallLog,
     XmlCall("<call number=\"9160000001\" duration=\"1.5\" date=\"1714550400000\" type=\"1\"/>"),
     "2:37: the duration must be a whole number of seconds, not \"1.5\""},
    {"a date that is no number", Input::kCallLog,
     XmlCall("<call number=\"9160000001\" duration=\"5\" date=\"yesterday\" type=\"1\"/>"),
     "2:46: the date must be whole milliseconds since 1970, not \"yesterday\""},
    {"an unknown call type", Input::kCallLog,
     XmlCall("<call number=\"9160000001\" duration=\"5\" date=\"1714550400000\" type=\"9\"/>"),
     "2:67: unknown call type \"9\" (1 to 7)"},
    {"an unknown rules column", Input::kRules, "prefix,class,note\n", "1:14: unknown column \"note\""},
    {"a prefix that is not digits", Input::kRules, "prefix,class\n91a,own\n",
     "2:1: a prefix must be 1 to 10 digits, not \"91a\""},
    {"an unknown rules class", Input::kRules, "prefix,class\n916,mobile\n",
     "2:5: unknown class \"mobile\" (own, other, landline or skip)"},
    {"a prefix given twice", Input::kRules, "prefix,class\n916,own\n916,other\n",
     "3:1: the prefix 916 is given already on line 2"},
    {"another header", Input::kRegistry, "Код;От;До\n",
     "1:1: not a numbering-plan registry file: the header must be \"АВС/ DEF;От;До;Емкость;Оператор;Регион\", "
     "followed by \";ИНН\" or \";Территория ГАР;ИНН\""},
    {"a code of two digits", Input::kRegistry, std::string(kRegistryHeader) + "91;0000000;0999999;1000000;A;B\n",
     "2:1: the code must be 3 digits"},
    {"a short range start", Input::kRegistry, std::string(kRegistryHeader) + "916;123;0999999;1000000;A;B\n",
     "2:5: \"От\" must be 7 digits"},
    {"a range ending before its start", Input::kRegistry, std::string(kRegistryHeader) + "916;5000000;4999999;1;A;B\n",
     "2:13: \"До\" is less than \"От\""},
    {"a header of many columns", Input::kCallLog, "start,direction,number,seconds" + std::string(100'000, ','),
     "1:1028: the header has 100004 columns, more than 1000"},
    {"a call line of many fields", Input::kCallLog, CallRow("2024-05-01 10:00:00,in,1,5") + std::string(100'000, ','),
     "3:5: the line has 100001 fields, the header 4"},
    {"a registry line of many fields", Input::kRegistry, std::string(kRegistryHeader) + std::string(100'000, ';'),
     "2:7: the line has 100001 fields, the header 6"},
    {"a registry line too long", Input::kRegistry, std::string(kRegistryHeader) + "916;0000000;0999999;1000000;A;B;C\n",
     "2:33: the line has 7 fields, the header 6"},
    {"a bad row of a registry file in Windows-1251", Input::kRegistry,
     "\xC0\xC2\xD1/ DEF;\xCE\xF2;\xC4\xEE;\xC5\xEC\xEA\xEE\xF1\xF2\xFC;\xCE\xEF\xE5\xF0\xE0\xF2\xEE\xF0;"
     "\xD0\xE5\xE3\xE8\xEE\xED\n\xC0;916;0000000;1;A;B\n",
     "2:1: the code must be 3 digits"},
    {"another header in Windows-1251", Input::kRegistry, "\xCA\xEE\xE4;\xCE\xF2\n", "1:1: the file is not UTF-8"},
    {"a repeated column in a rules file", Input::kRules, "prefix,class,prefix,prefix\n",
     "1:14: the column \"prefix\" is named twice"},
    {"a registry file in another encoding", Input::kRegistry,
     std::string(kRegistryHeader) + "916;0000000;0999999;1000000;\xFE;B\n", "2:29: the file is not UTF-8"},
};

std::vector<Diagnostic> Errors(const ErrorCase& c) {
  switch (c.input) {
    case Input::kCallLog: {
      // The list gets a name so that begin() and end() below belong to the same object; two calls
      // of the reader would give iterators into two different lists.
      const DiagnosticList errors = ReadCallLogText(c.text).errors;
      return {errors.begin(), errors.end()};
    }
    case Input::kRules: {
      DiagnosticList errors;
      // Only the errors matter here, so the rules are read into a temporary and dropped.
      PrefixRules().Read(c.text, errors);
      return {errors.begin(), errors.end()};
    }
    case Input::kRegistry: {
      FileDiagnostics found;
      NumberingRegistry().AddFile("DEF-9xx.csv", c.text, found);
      std::vector<Diagnostic> errors;
      // The file name is left behind, which is why the wanted texts of registry cases start with
      // the line like the others.
      for (const FileDiagnostic& error : found) errors.push_back(error.diagnostic);
      return errors;
    }
  }
  // Not reached for the three inputs, each of which returns above. An Input added without a branch
  // would end here, and its cases would fail on the empty list.
  return {};
}

class InputErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(InputErrorTest, ReportsTheFirstProblemAtItsPlace) {
  const std::vector<Diagnostic> errors = Errors(GetParam());
  // Must stop the test, since front() of an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(DiagnosticLine(errors.front()), GetParam().want);
}

// Each case runs as a test of its own, with "a bad direction" shown as ABadDirection. The prefix
// puts them in the suite Cases/InputErrorTest, apart from the plain tests below.
INSTANTIATE_TEST_SUITE_P(Cases, InputErrorTest, ::testing::ValuesIn(kErrorCases), testing::CaseName<ErrorCase>);

// A file of many bad lines costs the memory of the problems shown.
TEST(InputErrorTest, KeepsAHundredProblemsAndCountsTheOthers) {
  constexpr int kBadLines = 5000;
  // Needs no capture, because kBadLines is a constexpr whose value alone is used.
  const auto repeated = [](std::string text, const char* line) {
    for (int i = 0; i < kBadLines; ++i) text += line;
    return text;
  };
  // Each repeated line, here and in the three texts below, has exactly one fault. The counts rely
  // on that: a second fault in a line would raise notKept() above the number of lines left over.
  const std::string csv = repeated(kHeader, "2024-05-01 10:00:00,up,9160000001,5\n");
  const std::string xml =
      repeated("<calls>\n", "<call number=\"1\" duration=\"x\" date=\"1\" type=\"1\"/>\n") + "</calls>\n";
  const std::string rules = repeated("prefix,class\n", "91a,own\n");
  const std::string registry = repeated(kRegistryHeader, "91;0000000;0999999;1000000;A;B\n");

  for (const std::string* log : {&csv, &xml}) {
    const CallLog read = ReadCallLogText(*log);
    EXPECT_EQ(read.errors.size(), kMostDiagnosticsKept);
    // With 100 problems kept, 5000 - 100 = 4900 are only counted.
    EXPECT_EQ(read.errors.notKept(), kBadLines - kMostDiagnosticsKept);
    EXPECT_TRUE(read.calls.empty());
  }
  DiagnosticList rulesErrors;
  PrefixRules().Read(rules, rulesErrors);
  EXPECT_EQ(rulesErrors.size(), kMostDiagnosticsKept);
  EXPECT_EQ(rulesErrors.notKept(), kBadLines - kMostDiagnosticsKept);
  FileDiagnostics registryErrors;
  NumberingRegistry().AddFile("DEF-9xx.csv", registry, registryErrors);
  EXPECT_EQ(registryErrors.size(), kMostDiagnosticsKept);
  EXPECT_EQ(registryErrors.notKept(), kBadLines - kMostDiagnosticsKept);
  // Only one file was added, so the first problem that was not kept comes from it too.
  EXPECT_EQ(registryErrors.firstFileNotKept(), "DEF-9xx.csv");
}

TEST(InputErrorTest, ReportsAColumnNamedManyTimesOnce) {
  std::string header = "start,direction,number,seconds";
  // Makes 904 columns, below the limit of 1000, so that the header is not reported for its size
  // instead.
  for (int i = 0; i < 900; ++i) header += ",start";
  const CallLog read = ReadCallLogText(header + "\n");
  ASSERT_EQ(read.errors.size(), 1U);
  // The other 899 repeats must not be counted as problems left out either.
  EXPECT_EQ(read.errors.notKept(), 0U);
  EXPECT_EQ(DiagnosticLine(read.errors.front()), "1:32: the column \"start\" is named twice");
}

TEST(InputErrorTest, KeepsNoCallsOfALogWithErrors) {
  const CallLog log =
      ReadCallLogText(CallRow("2024-05-01 10:00:00,in,9160000001,5") + "2024-05-01 10:00:00,in,9160000001,x\n");
  EXPECT_EQ(log.errors.size(), 1U);
  EXPECT_TRUE(log.calls.empty());
}

}  // namespace
}  // namespace calls
