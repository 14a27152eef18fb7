// SPDX-License-Identifier: MIT
// --own values that name no mobile operator of a synthetic registry: an
// error before any call is read, with the operators whose names hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/diagnostic_text.h"
#include "calls/usage_import.h"
#include "tests/calls/diagnostic_line.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

// Runs ImportUsage with values in request.own and checks whether they name a mobile operator of
// the registry. A value has to match a tax number or a whole name; otherwise the import stops with
// one kUnknownOwnOperator error that suggests mobile operators whose names contain the value. The
// tests write the registry and a call log to temporary files, because the import takes paths. Two
// operators here share a name but not a tax number, so suggestions have to tell them apart.
constexpr const char* kMobile =
    "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
    "900;0000000;0999999;1000000;ПАО \"Мобильные ТелеСистемы\";Край;7740000076\n"
    "900;1000000;1999999;1000000; ООО \"МТС-Тест\" ;Край;\n"
    "901;0000000;0999999;1000000;ПАО \"Мобильные ТелеСистемы\";Край;7740000077\n"
    "902;0000000;0999999;1000000;ООО \"Другой\";Край;7700000002\n";
// A fixed-line operator: --own names mobile ranges only.
constexpr const char* kFixed =
    "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
    "495;0000000;0999999;1000000;АО \"МТС Проводной\";Москва;7700000005\n";

struct OwnCase {
  const char* name;
  std::string own;
  const char* want;  // the error; empty when there is none
};

void PrintTo(const OwnCase& c, std::ostream* out) { *out << c.name; }

// Containing a value is enough for a suggestion but not for a match: "мтс" is found inside ООО
// "МТС-Тест" whatever the case of its letters, and is still refused. АО "МТС Проводной" contains
// it as well but is not suggested, being a fixed-line operator. The ИНН is shown in brackets where
// the registry gives one.
const OwnCase kOwnCases[] = {
    {"a tax number", "7740000077", ""},
    {"a name with spaces around it", "  ООО \"МТС-Тест\" ", ""},
    {"the same letters in another case", "мтс",
     "--own \"мтс\" names no mobile operator of the registry; operators whose name contains it: ООО \"МТС-Тест\""},
    {"part of a name with two tax numbers", "МОБИЛЬНЫЕ",
     "--own \"МОБИЛЬНЫЕ\" names no mobile operator of the registry; operators whose name contains it: ПАО "
     "\"Мобильные ТелеСистемы\" (ИНН 7740000076), ПАО \"Мобильные ТелеСистемы\" (ИНН 7740000077)"},
    {"a fixed-line operator", "АО \"МТС Проводной\"",
     "--own \"АО \"МТС Проводной\"\" names no mobile operator of the registry, and no operator's name contains it"},
    {"a fixed-line tax number", "7700000005",
     "--own \"7700000005\" names no mobile operator of the registry, and no operator's name contains it"},
};

class OwnOperatorTest : public ::testing::TestWithParam<OwnCase> {};

TEST_P(OwnOperatorTest, TellsAValueThatNamesNoMobileOperator) {
  const testing::TempFiles files;
  UsageRequest request;
  request.numbering = {files.Write("DEF-9xx.csv", kMobile), files.Write("ABC-4xx.csv", kFixed)};
  // The log is valid, so an error in the result can come only from the own value.
  request.callLogs = {
      files.Write("calls.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,in,9000000001,5\n")};
  request.own = {GetParam().own};
  const UsageImport import = ImportUsage(request);
  if (*GetParam().want == '\0') {
    EXPECT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
    return;
  }
  ASSERT_EQ(import.errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(import.errors.front()), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnOperatorTest, ::testing::ValuesIn(kOwnCases), testing::CaseName<OwnCase>);

TEST(OwnOperatorTest, ReadsNoCallForAValueThatNamesNone) {
  const testing::TempFiles files;
  UsageRequest request;
  request.numbering = {files.Write("DEF-9xx.csv", kMobile)};
  // Text that could not be read as a log. The single error about the own value shows that the
  // check comes before the log is parsed.
  request.callLogs = {files.Write("calls.csv", "not a call log")};
  request.own = {"Other"};
  const UsageImport import = ImportUsage(request);
  ASSERT_EQ(import.errors.size(), 1U);
  EXPECT_EQ(import.errors.front().diagnostic.kind, DiagnosticKind::kUnknownOwnOperator);
}

TEST(OwnOperatorTest, ListsTenOperatorsAtMost) {
  std::string registry = "АВС/ DEF;От;До;Емкость;Оператор;Регион\n";
  // Twelve operators, with codes 910 to 921, whose names all contain the value.
  for (int i = 0; i < 12; ++i) {
    registry += "9" + std::to_string(10 + i) + ";0000000;0999999;1000000;Оператор " + std::to_string(i) + ";Край\n";
  }
  const testing::TempFiles files;
  UsageRequest request;
  request.numbering = {files.Write("DEF-9xx.csv", registry)};
  request.callLogs = {files.Write("calls.csv", "")};
  request.own = {"ОПЕРАТОР"};
  const UsageImport import = ImportUsage(request);
  ASSERT_EQ(import.errors.size(), 1U);
  EXPECT_EQ(import.errors.front().diagnostic.operators.size(), 10U);
  // Suggestions keep the order of the registry, 0 to 9. Sorted as text, 10 and 11 would come
  // before 2 and the tenth name would be Оператор 7.
  EXPECT_EQ(import.errors.front().diagnostic.operators.back().name, "Оператор 9");
}

}  // namespace
}  // namespace calls
