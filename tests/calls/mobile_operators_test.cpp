// SPDX-License-Identifier: MIT
// The operators offered as one's own: those of mobile ranges, each name
// once with the tax numbers beside it.
#include "calls/mobile_operators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/diagnostic_text.h"

namespace calls {
namespace {

// Reads three registry files into one NumberingRegistry and checks the list that MobileOperators
// draws from it. Names reduces that list to its names, so that they and their order can be
// compared at once, and the tax numbers are checked after that.
std::vector<std::string> Names(const std::vector<MobileOperator>& operators) {
  std::vector<std::string> names;
  for (const MobileOperator& entry : operators) names.push_back(entry.name);
  return names;
}

TEST(MobileOperatorsTest, GivesTheMobileRangesOperatorsOfEveryFile) {
  FileDiagnostics errors;
  NumberingRegistry registry;
  // The same operator comes three times, once with spaces around its name and another tax number.
  // The last row has no name.
  registry.AddFile("DEF-9xx.csv",
                   "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                   "916;0000000;0999999;1000000;\"ООО \"\"Т2 Тест\"\"\";Край;7700000001\n"
                   "916;1000000;1999999;1000000;ПАО Пример;Край;7700000002\n"
                   "916;2000000;2999999;1000000;\"ООО \"\"Т2 Тест\"\"\";Край 2;7700000001\n"
                   "916;3000000;3999999;1000000;\" ООО \"\"Т2 Тест\"\" \";Край 3;7700000009\n"
                   "916;4000000;4999999;1000000;;Край;7700000004\n",
                   errors);
  // ПАО Пример has a landline range here too, but must still be listed once.
  registry.AddFile("ABC-4xx.csv",
                   "АВС/ DEF;От;До;Емкость;Оператор;Регион\n"
                   "495;0000000;0999999;1000000;Городская Сеть;г. Москва\n"
                   "495;1000000;1999999;1000000;ПАО Пример;г. Москва\n",
                   errors);
  registry.AddFile("DEF-9xx-old.csv",
                   "АВС/ DEF;От;До;Емкость;Оператор;Регион\n"
                   "917;0000000;0999999;1000000;Старая Сеть;Край\n",
                   errors);
  // The message is built only on failure, so front() is not called on an empty list.
  ASSERT_TRUE(errors.empty()) << FileDiagnosticText(errors.front());

  const std::vector<MobileOperator> operators = MobileOperators(registry);
  EXPECT_EQ(Names(operators), (std::vector<std::string>{"ООО \"Т2 Тест\"", "ПАО Пример", "Старая Сеть"}))
      << "a landline's operator and a row without a name are left out";
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(operators.size(), 3U);
  // The number found in two rows is listed once.
  EXPECT_EQ(operators[0].taxNumbers, (std::vector<std::string>{"7700000001", "7700000009"}));
  EXPECT_EQ(operators[1].taxNumbers, std::vector<std::string>{"7700000002"});
  // Its file has no ИНН column.
  EXPECT_TRUE(operators[2].taxNumbers.empty());
}

}  // namespace
}  // namespace calls
