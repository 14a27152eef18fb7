// SPDX-License-Identifier: MIT
// The registry files' three headers, their encodings and line ends, and
// ranges that overlap.
#include "calls/numbering_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/classifier.h"
#include "calls/diagnostic_text.h"
#include "calls/prefix_rules.h"
#include "tests/calls/diagnostic_line.h"

namespace calls {
namespace {

// Feeds short registry texts to NumberingRegistry and checks the ranges, operators and diagnostics
// that come out. The layout cases describe the same range in different spellings, so one test body
// serves them, while the RegistryRangesTest cases vary the ranges themselves. The order of calls
// is the same throughout: AddFile for the files, then Finish with the same FileDiagnostics, and
// after that Find, operators() or the errors. A number is looked up as its three-digit code
// followed by seven digits, so code 900 with От 0100000 starts at 9000100000.
struct LayoutCase {
  const char* name;
  std::string text;
  const char* operatorName;
  std::vector<std::string> taxNumbers;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case type; a failing case is then shown by its name instead of a dump of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kTaxHeader = "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n";

// ASCII, А to я and Ё in Windows-1251.
std::string Windows1251(std::u16string_view text) {
  std::string bytes;
  // А to я form one unbroken run in UTF-16 as well as in Windows-1251, so the distance from А
  // carries over: к is 0x2A after А and becomes 0xEA. Ё lies outside that run in both encodings
  // and needs its own branch. A character that is none of these would come out as an unrelated
  // byte.
  for (const char16_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c == u'Ё') {
      bytes += '\xA8';
    } else {
      bytes += static_cast<char>(0xC0 + (c - u'А'));
    }
  }
  return bytes;
}

const LayoutCase kLayouts[] = {
    {"six columns",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион\n900;0100000;0199999;100000;Оператор А;Край\n",
     "Оператор А",
     {}},
    {"seven columns with a tax number",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n900;0100000;0199999;100000;Оператор А;Край;7700000009\n",
     "Оператор А",
     {"7700000009"}},
    {"eight columns with the address territory",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;Территория ГАР;ИНН\n"
     "900;0100000;0199999;100000;Оператор А;Край;\"г. Тест; р-н\";7700000009\n",
     "Оператор А",
     {"7700000009"}},
    {"a byte order mark and CRLF",
     "\xEF\xBB\xBF"
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\r\n900;0100000;0199999;100000;Оператор А;Край;7700000009\r\n",
     "Оператор А",
     {"7700000009"}},
    {"quotes and spaces around the operator",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
     "900;0100000;0199999;100000;\" ООО \"\"Т2 Мобайл\"\" \";Край; 7700000009 \n",
     "ООО \"Т2 Мобайл\"",
     {"7700000009"}},
    {"a name with quotes of its own",
     std::string(kTaxHeader) + "900;0100000;0199999;100000;ООО \"Т2 Мобайл\";Край;7700000009\n",
     "ООО \"Т2 Мобайл\"",
     {"7700000009"}},
    {"a name that starts with a quote of its own",
     std::string(kTaxHeader) + "900;0100000;0199999;100000;\"Эфир-Д\" ООО;Край;7700000009\n",
     "\"Эфир-Д\" ООО",
     {"7700000009"}},
    {"a quote that closes nothing",
     std::string(kTaxHeader) + "900;0100000;0199999;100000;\"Оператор А;Край;7700000009\n",
     "\"Оператор А",
     {"7700000009"}},
    {"quoted fields with spaces around them and last on a CRLF line",
     std::string(kTaxHeader) + "\"900\";0100000;0199999;100000;  \"ООО \"\"Т2\"\"\"  ;Край;\"7700000009\"\r\n",
     "ООО \"Т2\"",
     {"7700000009"}},
    {"Windows-1251 with CRLF",
     Windows1251(
         u"АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\r\n900;0100000;0199999;100000;ООО \"Ёлка\";Край;7700000009\r\n"),
     "ООО \"Ёлка\"",
     {"7700000009"}},
};

class RegistryLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RegistryLayoutTest, ReadsTheRange) {
  const LayoutCase& c = GetParam();
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv", c.text, errors);
  registry.Finish(errors);
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(errors.empty()) << FileDiagnosticText(errors.front());
  // 9000099999 and 9000200000 are the neighbours just outside the range; the loop below takes its
  // first and last number, so both ends are shown to be inclusive.
  EXPECT_EQ(registry.Find(9000099999), nullptr);
  EXPECT_EQ(registry.Find(9000200000), nullptr);
  for (const NationalNumber inside : {9000100000ULL, 9000199999ULL}) {
    const NumberRange* range = registry.Find(inside);
    ASSERT_NE(range, nullptr) << inside;
    EXPECT_TRUE(range->mobile());
    EXPECT_EQ(range->line, 2);
    EXPECT_EQ(registry.operators()[range->operatorIndex].name, c.operatorName);
    EXPECT_EQ(registry.operators()[range->operatorIndex].taxNumbers, c.taxNumbers);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RegistryLayoutTest, ::testing::ValuesIn(kLayouts), testing::CaseName<LayoutCase>);

constexpr const char* kHeader = "АВС/ DEF;От;До;Емкость;Оператор;Регион\n";

TEST(RegistryRangesTest, FindsRangesGivenInAnyOrder) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("ABC-4xx.csv",
                   std::string(kHeader) +
                       "495;5000000;9999999;5000000;B;R\n"
                       "495;0000000;4999999;5000000;A;R\n",
                   errors);
  registry.AddFile("DEF-9xx.csv", std::string(kHeader) + "916;0000000;9999999;10000000;C;R\n", errors);
  registry.Finish(errors);
  ASSERT_TRUE(errors.empty()) << FileDiagnosticText(errors.front());
  EXPECT_EQ(registry.Find(4950000000)->line, 3);
  EXPECT_EQ(registry.Find(4954999999)->line, 3);
  EXPECT_EQ(registry.Find(4955000000)->line, 2);
  EXPECT_FALSE(registry.Find(4955000000)->mobile());
  EXPECT_TRUE(registry.Find(9169999999)->mobile());
  // One number past the last range, and below it a number smaller than the first range: both ends
  // of the lookup have to answer null.
  EXPECT_EQ(registry.Find(9170000000), nullptr);
  EXPECT_EQ(registry.Find(1000000000), nullptr);
}

// The row given later is the one reported, even though it starts at a lower number than the row it
// collides with. The 917 row between them takes no part, and the other range is named by line
// alone because it is in the same file.
TEST(RegistryRangesTest, NamesBothLinesOfAnOverlap) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv",
                   std::string(kHeader) +
                       "916;0500000;0599999;100000;A;R\n"
                       "917;0000000;0999999;1000000;A;R\n"
                       "916;0000000;4999999;5000000;B;R\n",
                   errors);
  registry.Finish(errors);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(errors.front()),
            "DEF-9xx.csv:4:1: the range 9160000000-9164999999 overlaps the range 9160500000-9160599999 on line 2");
}

// The two ranges share the single number 9160000009, the smallest possible overlap, since До
// belongs to its range. With the other range in another file, the message gives file and line.
TEST(RegistryRangesTest, NamesTheOtherFileOfAnOverlap) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("a.csv", std::string(kHeader) + "916;0000000;0000009;10;A;R\n", errors);
  registry.AddFile("b.csv", std::string(kHeader) + "916;0000009;0000019;11;B;R\n", errors);
  registry.Finish(errors);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(errors.front()),
            "b.csv:2:1: the range 9160000009-9160000019 overlaps the range 9160000000-9160000009 on a.csv:2");
}

TEST(RegistryRangesTest, FindsEveryRangeThatOverlapsAnEarlierOne) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv",
                   std::string(kHeader) +
                       "916;0000000;0999999;1000000;A;R\n"
                       "916;0100000;0199999;100000;B;R\n"
                       "916;0500000;0599999;100000;C;R\n",
                   errors);
  registry.Finish(errors);
  std::vector<std::string> texts;
  for (const FileDiagnostic& error : errors) texts.push_back(FileDiagnosticText(error));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "DEF-9xx.csv:3:1: the range 9160100000-9160199999 overlaps the range 9160000000-9160999999 on "
                       "line 2",
                       "DEF-9xx.csv:4:1: the range 9160500000-9160599999 overlaps the range 9160000000-9160999999 on "
                       "line 2"}));
}

TEST(RegistryRangesTest, KeepsAHundredOverlapsAndCountsTheOthers) {
  std::string text = kHeader;
  text += "916;0000000;9999999;10000000;A;R\n";
  // Starting from 1000000 gives seven digits without padding. The 150 one-number ranges lie apart
  // from one another and inside the first row, so there is one error for each: 100 kept and 50
  // counted.
  for (int i = 0; i < 150; ++i)
    text += "916;" + std::to_string(1000000 + i) + ";" + std::to_string(1000000 + i) + ";1;B;R\n";
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv", text, errors);
  registry.Finish(errors);
  EXPECT_EQ(errors.size(), 100U);
  EXPECT_EQ(errors.notKept(), 50U);
  EXPECT_EQ(errors.firstFileNotKept(), "DEF-9xx.csv");
}

// The same code, От, До and operator in one file and in another: one range,
// own by the ИНН of any copy.
TEST(RegistryRangesTest, CountsARowGivenTwiceOnce) {
  // Ends with a semicolon so that the ИНН can be appended, which makes it the one field in which
  // the copies differ.
  constexpr const char* kRow = "916;0000000;0999999;1000000;ООО \"Тест\";R;";
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("a.csv", std::string(kTaxHeader) + kRow + "7700000001\n" + kRow + "7700000001\n", errors);
  registry.AddFile("b.csv", std::string(kTaxHeader) + kRow + "7700000002\n", errors);
  registry.Finish(errors);
  ASSERT_TRUE(errors.empty()) << FileDiagnosticText(errors.front());
  EXPECT_EQ(registry.size(), 1U);
  const NumberRange* range = registry.Find(9160500000);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->line, 2);
  EXPECT_EQ(registry.operators()[range->operatorIndex].taxNumbers,
            (std::vector<std::string>{"7700000001", "7700000002"}));
  const PrefixRules rules;
  Call call;
  call.number = 9160500000;
  // An own value may be the tax number from either file or the operator's name; a tax number that
  // no copy carries leaves the call in kOther.
  for (const char* own : {"7700000001", "7700000002", "ООО \"Тест\""}) {
    EXPECT_EQ(Classifier(rules, registry, {own}).Classify(call).partyClass, PartyClass::kOwn) << own;
  }
  EXPECT_EQ(Classifier(rules, registry, {"7700000003"}).Classify(call).partyClass, PartyClass::kOther);
}

// Equal bounds are merged only when the operator is the same too. Here A and B claim the same
// numbers, so the second row is an error like other overlaps.
TEST(RegistryRangesTest, FindsTheSameRangeOfAnotherOperatorOverlapping) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  registry.AddFile("a.csv", std::string(kHeader) + "916;0000000;0999999;1000000;A;R\n", errors);
  registry.AddFile("b.csv", std::string(kHeader) + "916;0000000;0999999;1000000;B;R\n", errors);
  registry.Finish(errors);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(errors.front()),
            "b.csv:2:1: the range 9160000000-9160999999 overlaps the range 9160000000-9160999999 on a.csv:2");
}

}  // namespace
}  // namespace calls
