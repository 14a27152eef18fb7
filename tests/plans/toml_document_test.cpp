// SPDX-License-Identifier: MIT
// A document parsed in pieces gives toml::parse's tree or error exactly.
#include "plans/toml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "plans/work_sharing.h"
#include "tests/plans/plan_text.h"
#include "tests/plans/toml_tree.h"

namespace plans {
namespace {

using testing::kOnePlan;
using testing::PlanTable;
using testing::Replaced;

// Pieces as small as the document allows.
constexpr std::size_t kTinyPieces = 1;

// The whole parse by toml::parse is the yardstick. Both results are compared as text, so a failed
// parse is compared too, by its message and place, and positions must count from the start of the
// document and not of a piece.
void ExpectSameParse(std::string_view text) {
  // As many pieces as threads, on any machine.
  const ScopedThreadCount threads(8);
  EXPECT_EQ(testing::TomlTreeText(ParseTomlDocument(text, kTinyPieces)), testing::TomlTreeText(toml::parse(text)));
}

// The count includes the plan in kOnePlan, hence the start at 2. Each added plan's fee is its own
// number, which lets a case aim at one plan: the first "fee = 3" is in plan 3 and "fee = 33" is in
// plan 33, near the end.
std::string ManyPlans(int count) {
  std::string text(kOnePlan);
  for (int i = 2; i <= count; ++i) text += PlanTable("plan " + std::to_string(i), std::to_string(i), "0.5");
  return text;
}

TEST(ParseTomlDocument, GivesTheTreeOfAWholeParse) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string plans = ManyPlans(40);
  // The string and array cases put [[plan]] at the start of a line where it is no table header, so
  // cutting the text there would change its meaning.
  const Case cases[] = {
      {"plans", plans},
      {"plans with Windows line ends and comments", Replaced(Replaced(plans, "\n", "\r\n"), "fee = 7", "fee = 7 # x")},
      {"a table after the plans", plans + "[usage.more]\nx = 1\n"},
      {"a plan's subtable in a later piece", plans + "[plan.prices.extra]\nx = 1\n"},
      {"a plan header in a multi-line string", Replaced(plans, "fee = 3", "fee = 3\nnote = \"\"\"\n[[plan]]\n\"\"\"")},
      {"a plan header in a multi-line literal", Replaced(plans, "fee = 3", "fee = 3\nnote = '''\n[[plan]]\n'''")},
      {"a plan header in a multi-line array", Replaced(plans, "fee = 3", "fee = [\n[[plan]]\n]")},
      {"plans of an array literal before plan headers",
       Replaced(plans, "\n[usage]", "\nplan = [{ name = \"x\" }]\n[usage]")},
      {"an error in a later piece", Replaced(plans, "fee = 33", "fee = 3 3")},
      {"a redefined key in a later piece", Replaced(plans, "fee = 33", "fee = 33\nfee = 1")},
      {"no plan in the first piece", std::string(400, '#') + "\n" + plans},
  };
  for (const Case& c : cases) {
    // The checks fail inside the helper, on the same line for every case, so the trace is what
    // tells the cases apart.
    SCOPED_TRACE(c.name);
    ExpectSameParse(c.text);
  }
}

}  // namespace
}  // namespace plans
