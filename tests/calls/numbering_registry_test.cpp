// SPDX-License-Identifier: MIT
// The registry files' three headers, their encodings and line ends, and
// ranges that overlap.
#include "calls/numbering_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/diagnostic_text.h"
#include "tests/calls/diagnostic_line.h"

namespace calls {
namespace {

struct LayoutCase {
  const char* name;
  std::string text;
  const char* operatorName;
  const char* taxNumber;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

const LayoutCase kLayouts[] = {
    {"six columns", "АВС/ DEF;От;До;Емкость;Оператор;Регион\n900;0100000;0199999;100000;Оператор А;Край\n",
     "Оператор А", ""},
    {"seven columns with a tax number",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n900;0100000;0199999;100000;Оператор А;Край;7700000009\n",
     "Оператор А", "7700000009"},
    {"eight columns with the address territory",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;Территория ГАР;ИНН\n"
     "900;0100000;0199999;100000;Оператор А;Край;\"г. Тест; р-н\";7700000009\n",
     "Оператор А", "7700000009"},
    {"a byte order mark and CRLF",
     "\xEF\xBB\xBF"
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\r\n900;0100000;0199999;100000;Оператор А;Край;7700000009\r\n",
     "Оператор А", "7700000009"},
    {"quotes and spaces around the operator",
     "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
     "900;0100000;0199999;100000;\" ООО \"\"Т2 Мобайл\"\" \";Край; 7700000009 \n",
     "ООО \"Т2 Мобайл\"", "7700000009"},
};

class RegistryLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RegistryLayoutTest, ReadsTheRange) {
  const LayoutCase& c = GetParam();
  std::vector<FileDiagnostic> errors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv", c.text, errors);
  registry.Finish(errors);
  ASSERT_TRUE(errors.empty()) << FileDiagnosticText(errors.front());
  EXPECT_EQ(registry.Find(9000099999), nullptr);
  EXPECT_EQ(registry.Find(9000200000), nullptr);
  for (const NationalNumber inside : {9000100000ULL, 9000199999ULL}) {
    const NumberRange* range = registry.Find(inside);
    ASSERT_NE(range, nullptr) << inside;
    EXPECT_TRUE(range->mobile());
    EXPECT_EQ(range->line, 2);
    EXPECT_EQ(registry.operators()[range->operatorIndex].name, c.operatorName);
    EXPECT_EQ(registry.operators()[range->operatorIndex].taxNumber, c.taxNumber);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RegistryLayoutTest, ::testing::ValuesIn(kLayouts), testing::CaseName<LayoutCase>);

constexpr const char* kHeader = "АВС/ DEF;От;До;Емкость;Оператор;Регион\n";

TEST(RegistryRangesTest, FindsRangesGivenInAnyOrder) {
  std::vector<FileDiagnostic> errors;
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
  EXPECT_EQ(registry.Find(9170000000), nullptr);
  EXPECT_EQ(registry.Find(1000000000), nullptr);
}

TEST(RegistryRangesTest, NamesBothLinesOfAnOverlap) {
  std::vector<FileDiagnostic> errors;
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

TEST(RegistryRangesTest, NamesTheOtherFileOfAnOverlap) {
  std::vector<FileDiagnostic> errors;
  NumberingRegistry registry;
  registry.AddFile("a.csv", std::string(kHeader) + "916;0000000;0000009;10;A;R\n", errors);
  registry.AddFile("b.csv", std::string(kHeader) + "916;0000009;0000019;11;B;R\n", errors);
  registry.Finish(errors);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(errors.front()),
            "b.csv:2:1: the range 9160000009-9160000019 overlaps the range 9160000000-9160000009 on a.csv:2");
}

}  // namespace
}  // namespace calls
