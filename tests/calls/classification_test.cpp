// SPDX-License-Identifier: MIT
// Numbers as call logs write them, and the class each rule gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/call_log_reader.h"
#include "calls/classifier.h"
#include "calls/diagnostic_text.h"
#include "calls/phone_number.h"
#include "tests/calls/diagnostic_line.h"

namespace calls {
namespace {

using testing::CamelCase;

// Checks the way from a number as written to the class of its call, in three steps:
// NormaliseNumber on many spellings, the call types of a backup XML, and Classifier on a small
// registry and rule list. The class cases share those two texts and differ in the number, the own
// operators and the class given with the call. Each expects the source of the answer as well as
// the class, so a right class reached by the wrong rule still fails.
struct NumberCase {
  const char* written;
  NationalNumber want;
};

// Ten digits stand alone or after 7, +7 or 8, with spaces, brackets and hyphens ignored. +8, a
// plus sign further in, a letter or a wrong count of digits makes the number unknown. Codes
// starting with 6 or 7 are unknown in either length, while 5999999999, just below them, is
// accepted.
const NumberCase kNumberCases[] = {
    {"+7 916 123-45-67", 9161234567},
    {"8 (916) 123-45-67", 9161234567},
    {"79161234567", 9161234567},
    {"9161234567", 9161234567},
    {"(495) 123-45-67", 4951234567},
    {"+74951234567", 4951234567},
    {"112", kUnknownNumber},
    {"-1", kUnknownNumber},
    {"-2", kUnknownNumber},
    {"", kUnknownNumber},
    {"+380441234567", kUnknownNumber},
    {"+89161234567", kUnknownNumber},
    {"69161234567", kUnknownNumber},
    {"916123456", kUnknownNumber},
    {"991612345678", kUnknownNumber},
    {"+7916123456a", kUnknownNumber},
    {"7+9161234567", kUnknownNumber},
    // Kazakhstan's numbers share the country code 7: foreign.
    {"+7 701 234-56-78", kUnknownNumber},
    {"87272345678", kUnknownNumber},
    {"76123456789", kUnknownNumber},
    {"7012345678", kUnknownNumber},
    {"6123456789", kUnknownNumber},
    {"+7 800 123-45-67", 8001234567},
    {"5999999999", 5999999999},
    {"8 800 000-00-00", 8000000000},
};

TEST(NumberFormTest, GivesTheNationalNumberOrUnknown) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(NormaliseNumber(c.written), c.want);
  }
}

// Types 1 and 2 are talk, 3 to 7 are not. The calls that are no talk time must still be in the
// log, in file order, or the list of kinds would not match.
TEST(NumberFormTest, KnowsEveryCallType) {
  const CallLog log = ReadCallLogText(
      "<calls>\n"
      "<call number=\"1\" duration=\"1\" date=\"0\" type=\"1\"/><call number=\"1\" duration=\"1\" date=\"0\" "
      "type=\"2\"/>"
      "<call number=\"1\" duration=\"1\" date=\"0\" type=\"3\"/><call number=\"1\" duration=\"1\" date=\"0\" "
      "type=\"4\"/>"
      "<call number=\"1\" duration=\"1\" date=\"0\" type=\"5\"/><call number=\"1\" duration=\"1\" date=\"0\" "
      "type=\"6\"/>"
      "<call number=\"1\" duration=\"1\" date=\"0\" type=\"7\"/>\n</calls>");
  ASSERT_TRUE(log.ok());
  std::vector<CallKind> kinds;
  for (const Call& call : log.calls) kinds.push_back(call.kind);
  EXPECT_EQ(kinds, (std::vector<CallKind>{CallKind::kIncoming, CallKind::kOutgoing, CallKind::kNotTalkTime,
                                          CallKind::kNotTalkTime, CallKind::kNotTalkTime, CallKind::kNotTalkTime,
                                          CallKind::kNotTalkTime}));
}

// Code 916 is split at 5000000 between two operators, so 9161234567 belongs to the first and
// 9166000000 to the second. Code 800 has a range as well, which shows that the free-number rule
// comes before the registry.
constexpr const char* kRegistry =
    "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
    "916;0000000;4999999;5000000;\"ООО \"\"Тест Мобайл\"\"\";г. Москва;7700000001\n"
    "916;5000000;9999999;5000000;\"ПАО \"\"Пример Связь\"\"\";г. Москва;7700000002\n"
    "495;0000000;9999999;10000000;\"ПАО \"\"Городская Сеть\"\"\";г. Москва;7700000003\n"
    "800;0000000;9999999;10000000;\"ПАО \"\"Городская Сеть\"\"\";Российская Федерация;7700000003\n";
// 9160000099 is a number moved to another operator; 8005 a free range the
// user pays for after all.
constexpr const char* kRules =
    "prefix,class\n9165,landline\n91655,own\n4951,skip\n9160000099,own\n9160000098,skip\n8005,other\n";

// One number with the settings that may change its class. Entries in own are tax numbers or
// operator names, with blanks around them allowed; given is the class column of the log, empty
// when the call has none.
struct ClassCase {
  const char* name;
  const char* number;
  std::vector<std::string> own;
  std::optional<PartyClass> given;
  Classification want;
};

// GoogleTest finds this by argument lookup and shows the case's name in place of the bytes of the
// struct.
void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.name; }

// Together the cases fix the order of the sources: class column, rules, free 800 numbers,
// registry, and last the number's own code. 9165512345 matches both 9165 and 91655 and takes the
// longer one's class, own. 9160000097 matches no rule, falls in the first 916 range and is other,
// as no own operator is given. A fixed-line range stays landline even when its operator is listed
// as own.
const ClassCase kClassCases[] = {
    {"own operator by tax number",
     "+7 916 123-45-67",
     {" 7700000001 "},
     {},
     {PartyClass::kOwn, ClassSource::kRegistry}},
    {"own operator by name", "9166000000", {"  ПАО \"Пример Связь\""}, {}, {PartyClass::kOwn, ClassSource::kRegistry}},
    {"another mobile operator", "9166000000", {"7700000001"}, {}, {PartyClass::kOther, ClassSource::kRegistry}},
    {"no own operator given", "9161234567", {}, {}, {PartyClass::kOther, ClassSource::kRegistry}},
    {"a fixed-line range", "4950000001", {"7700000003"}, {}, {PartyClass::kLandline, ClassSource::kRegistry}},
    {"a rule beating the registry", "9165000000", {}, {}, {PartyClass::kLandline, ClassSource::kRules}},
    {"the longest prefix winning", "9165512345", {}, {}, {PartyClass::kOwn, ClassSource::kRules}},
    {"a skip rule", "4951000000", {}, {}, {PartyClass::kSkip, ClassSource::kRules}},
    {"the class column beating a rule",
     "9165000000",
     {},
     PartyClass::kOther,
     {PartyClass::kOther, ClassSource::kColumn}},
    {"a whole number as a rule", "+7 916 000-00-99", {}, {}, {PartyClass::kOwn, ClassSource::kRules}},
    {"a whole number beside it", "9160000097", {}, {}, {PartyClass::kOther, ClassSource::kRegistry}},
    {"a whole number skipped by a rule", "9160000098", {}, {}, {PartyClass::kSkip, ClassSource::kRules}},
    {"a free 800 number before the registry", "88001234567", {}, {}, {PartyClass::kSkip, ClassSource::kFreeNumber}},
    {"the last free 800 number", "8009999999", {}, {}, {PartyClass::kSkip, ClassSource::kFreeNumber}},
    {"a rule beating the free number", "8005550000", {}, {}, {PartyClass::kOther, ClassSource::kRules}},
    {"the class column beating the free number",
     "8001234567",
     {},
     PartyClass::kLandline,
     {PartyClass::kLandline, ClassSource::kColumn}},
    {"801 is no free number", "8010000000", {}, {}, {PartyClass::kLandline, ClassSource::kNumber}},
    {"a mobile outside every range", "9990000000", {}, {}, {PartyClass::kOther, ClassSource::kNumber}},
    {"a fixed line outside every range", "3010000000", {}, {}, {PartyClass::kLandline, ClassSource::kNumber}},
};

class ClassificationTest : public ::testing::TestWithParam<ClassCase> {};

// Runs the steps in the order an import needs: the registry is filled and finished and the rules
// are read before the first call is classified.
TEST_P(ClassificationTest, TakesTheFirstRuleThatKnowsTheNumber) {
  const ClassCase& c = GetParam();
  FileDiagnostics registryErrors;
  NumberingRegistry registry;
  registry.AddFile("DEF-9xx.csv", kRegistry, registryErrors);
  registry.Finish(registryErrors);
  // Stops here if the shared texts do not parse, so that a slip in them is not taken for a wrong
  // class.
  ASSERT_TRUE(registryErrors.empty()) << FileDiagnosticText(registryErrors.front());
  DiagnosticList rulesErrors;
  PrefixRules rules;
  rules.Read(kRules, rulesErrors);
  ASSERT_TRUE(rulesErrors.empty());

  Call call;
  // The classifier gets the national number, so cases may be written in any accepted form: +7 916
  // 000-00-99 meets the rule for 9160000099.
  call.number = NormaliseNumber(c.number);
  call.givenClass = c.given;
  EXPECT_EQ(Classifier(rules, registry, c.own).Classify(call), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassificationTest, ::testing::ValuesIn(kClassCases), testing::CaseName<ClassCase>);

}  // namespace
}  // namespace calls
