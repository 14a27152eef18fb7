// A document parsed in pieces gives toml::parse's tree or error exactly.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "plans/toml_document.h"
#include "tests/plan_text.h"

namespace plans {
namespace {

using testing::kOnePlan;
using testing::PlanTable;
using testing::Replaced;

// Pieces as small as the document allows.
constexpr std::size_t kTinyPieces = 1;

// Line and column are checked apart, so one run shows both differences; `what` tells which
// position of the node is off.
void ExpectSamePosition(const toml::source_position& got, const toml::source_position& want, std::string_view what) {
  EXPECT_EQ(got.line, want.line) << what;
  EXPECT_EQ(got.column, want.column) << what;
}

// Types, keys, values and where each begins; a value's end as well.
void ExpectSameNode(const toml::node& got, const toml::node& want, const std::string& path) {
  SCOPED_TRACE(path);
  // Stops at this node on a mismatch: as_table(), as_array() and as() below give null for another
  // type, and their results are dereferenced unchecked.
  ASSERT_EQ(got.type(), want.type());
  ExpectSamePosition(got.source().begin, want.source().begin, "begin");
  if (const toml::table* wantTable = want.as_table()) {
    const toml::table& gotTable = *got.as_table();
    // The loop below tests only `w` against its end while both iterators advance, so equal sizes
    // are what keeps `g` inside its own table.
    ASSERT_EQ(gotTable.size(), wantTable->size());
    for (auto g = gotTable.begin(), w = wantTable->begin(); w != wantTable->end(); ++g, ++w) {
      ASSERT_EQ(g->first.str(), w->first.str());
      ExpectSamePosition(g->first.source().begin, w->first.source().begin, "key");
      ExpectSameNode(g->second, w->second, path + "." + std::string(w->first.str()));
    }
  } else if (const toml::array* wantArray = want.as_array()) {
    const toml::array& gotArray = *got.as_array();
    ASSERT_EQ(gotArray.size(), wantArray->size());
    for (std::size_t i = 0; i < wantArray->size(); ++i) {
      ExpectSameNode(gotArray[i], (*wantArray)[i], path + "[" + std::to_string(i) + "]");
    }
  } else {
    // visit() compiles the lambda for tables and arrays too; the if constexpr drops the value
    // comparison for those.
    got.visit([&want](const auto& value) {
      using Value = std::remove_cvref_t<decltype(value)>;
      if constexpr (toml::is_value<Value>) {
        EXPECT_TRUE(value == *want.as<typename Value::value_type>());
      }
    });
    ExpectSamePosition(got.source().end, want.source().end, "end");
  }
}

// The whole parse is the reference, so no expected tree is written out, and the same check serves
// valid and broken texts.
void ExpectSameParse(std::string_view text) {
  const toml::parse_result want = toml::parse(text);
  const toml::parse_result got = ParseTomlDocument(text, kTinyPieces);
  // Both parses must agree on success before going on: error() may be asked only of a failed
  // result and table() only of a good one.
  ASSERT_EQ(static_cast<bool>(got), static_cast<bool>(want));
  if (!want) {
    EXPECT_EQ(got.error().description(), want.error().description());
    ExpectSamePosition(got.error().source().begin, want.error().source().begin, "error");
    return;
  }
  ExpectSameNode(got.table(), want.table(), "");
}

// kOnePlan counts as the first plan, so the numbering starts at 2: ManyPlans(40) appends 39
// tables, "plan 2" to "plan 40".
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
  // Several rows put a [[plan]] line where it is no header. In a string it is plain text; in an
  // array it reads as nested arrays around the bare word plan, which is no TOML value, so that row
  // compares errors instead of trees.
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
    SCOPED_TRACE(c.name);
    ExpectSameParse(c.text);
  }
}

}  // namespace
}  // namespace plans
