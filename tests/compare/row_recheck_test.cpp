// SPDX-License-Identifier: MIT
// An edit checks and ranks the edited rows again, not all: after random
// edits the kept check and ranking equal those of the whole document made
// anew.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "compare/document/document_check.h"
#include "compare/document/plan_cells.h"
#include "compare/document/ranking.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/test_seed.h"

namespace compare {
namespace {

// Compares part by part, so a failure names the part that went stale. Figures are compared by
// their text, which is what the document holds.
void ExpectSameCheck(const DocumentCheck& kept, const DocumentCheck& anew) {
  EXPECT_EQ(kept.usage, anew.usage);
  EXPECT_EQ(kept.sharesTotal, anew.sharesTotal);
  EXPECT_EQ(kept.rows, anew.rows);
  EXPECT_EQ(kept.rowOfPlan, anew.rowOfPlan);
  // Stops here on a difference, because the loop below indexes both lists by the length of the
  // first.
  ASSERT_EQ(kept.file.plans.size(), anew.file.plans.size());
  for (std::size_t i = 0; i < kept.file.plans.size(); ++i) {
    const plans::Plan& a = kept.file.plans[i];
    const plans::Plan& b = anew.file.plans[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.perSecond, b.perSecond);
    EXPECT_EQ(a.fee.text, b.fee.text);
    for (std::size_t p = 0; p < a.prices.size(); ++p) EXPECT_EQ(a.prices[p].text, b.prices[p].text);
  }
}

TEST(RowRecheckTest, EditedRowsCheckAndRankAsTheWholeDocument) {
  // The figures below are written with a comma, as in "12,5", so the test must not depend on the
  // machine's separator.
  const calc::testing::ScopedDecimalSeparator comma(',');
  std::mt19937 random(TestSeed(20261231));
  // Draws an index from 0 to size - 1, each equally likely; the list must not be empty.
  const auto pick = [&random](const auto& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  // Figures, bad texts, figures out of range; names empty and repeated.
  const char* const figures[] = {"0", "0,04", "0,14", "1", "5", "12,5", "x", "", "1e30", "0,1"};
  // Five different names for twelve rows, so renaming soon repeats one, and "a" is drawn twice as
  // often as the others.
  const char* const names[] = {"a", "b", "c", "d", "", "a"};
  ComparisonDocument document = DefaultDocument("a");
  document.plans.clear();
  for (int i = 0; i < 12; ++i) {
    PlanRow row = DefaultPlan(std::string("p") + std::to_string(i));
    row.fee = pick(figures);
    document.plans.push_back(row);
  }
  // The last full check that kept gets. From here on it is only brought up to date, so an error in
  // one edit stays and shows in the comparisons after it.
  DocumentCheck kept = CheckDocument(document);
  RowRanking ranking;
  std::vector<RowResult> results = ranking.rank(kept);
  for (int edit = 0; edit < 300; ++edit) {
    SCOPED_TRACE("edit " + std::to_string(edit));
    const auto row = std::uniform_int_distribution<std::size_t>(0, document.plans.size() - 1)(random);
    // The last column drawn is kInputColumns - 1. The name and the per-second choice are no
    // figures, so they are set apart from the cells that CellOf reaches.
    const int column = std::uniform_int_distribution(0, kInputColumns - 1)(random);
    if (column == kNameColumn) {
      document.plans[row].name = pick(names);
    } else if (column == kPerSecondColumn) {
      document.plans[row].perSecond = !document.plans[row].perSecond;
    } else {
      CellOf(document.plans[row], column) = pick(figures);
    }
    // The order matters: the document is changed, then its check, then the ranking made from that
    // check. Both ends of the range count, so row, row means one row.
    RecheckRows(document, row, row, kept);
    results = ranking.rerank(kept, row, row);
    const DocumentCheck anew = CheckDocument(document);
    ExpectSameCheck(kept, anew);
    EXPECT_EQ(results, RankRows(anew));
  }
}

// Rows added, removed and moved keep the prices of the others: the ranking
// is that of the whole document made anew.
TEST(RowRecheckTest, RowsThatComeGoOrMoveKeepThePricesOfTheOthers) {
  const calc::testing::ScopedDecimalSeparator comma(',');
  std::mt19937 random(TestSeed(20270104));
  const char* const fees[] = {"0", "1", "5", "12,5", "x", "0,1", "3", "7"};
  const auto fee = [&] { return fees[std::uniform_int_distribution<std::size_t>(0, std::size(fees) - 1)(random)]; };
  ComparisonDocument document = DefaultDocument("p0");
  DocumentCheck kept = CheckDocument(document);
  RowRanking ranking;
  // The result is dropped; the call gives the ranking its prices to keep, which the steps below
  // rely on.
  ranking.rank(kept);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::size_t rows = document.plans.size();
    const auto anyRow = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // With fewer than two rows the step can only add, so a removal leaves at least one row and
    // anyRow never gets a count of zero.
    const int kind = rows < 2 ? 0 : std::uniform_int_distribution(0, 3)(random);
    std::vector<RowResult> results;
    if (kind == 0) {
      // One more place than there are rows, so that adding at the end is drawn too: five rows give
      // 0 to 5.
      const std::size_t row = anyRow(rows + 1);
      const std::size_t count = 1 + anyRow(3);
      for (std::size_t i = 0; i < count; ++i) {
        PlanRow plan = DefaultPlan("p" + std::to_string(step) + "." + std::to_string(i));
        plan.fee = fee();
        document.plans.insert(document.plans.begin() + static_cast<std::ptrdiff_t>(row + i), plan);
      }
      // The ranking hears of the shift before it ranks again, or the kept prices would belong to
      // the wrong rows. Three rows added at 2 then need prices for 2 to 4.
      ranking.insertRows(row, count);
      kept = CheckDocument(document);
      results = ranking.rerank(kept, row, row + count - 1);
    } else if (kind == 1) {
      const std::size_t row = anyRow(rows);
      document.plans.erase(document.plans.begin() + static_cast<std::ptrdiff_t>(row));
      ranking.removeRows(row, 1);
      kept = CheckDocument(document);
      // A range whose first row is after its last is empty: no remaining plan has changed, so none
      // needs a new price, yet the places are worked out again.
      results = ranking.rerank(kept, 1, 0);
    } else if (kind == 2) {
      const std::size_t from = anyRow(rows);
      // A place in the list after the row was taken out. With four rows, three remain, and 3 puts
      // the row at the end.
      const std::size_t to = anyRow(rows);
      PlanRow plan = document.plans[from];
      document.plans.erase(document.plans.begin() + static_cast<std::ptrdiff_t>(from));
      document.plans.insert(document.plans.begin() + static_cast<std::ptrdiff_t>(to), plan);
      ranking.moveRow(from, to);
      kept = CheckDocument(document);
      results = ranking.rerank(kept, 1, 0);
    } else {
      const std::size_t row = anyRow(rows);
      document.plans[row].fee = fee();
      RecheckRows(document, row, row, kept);
      results = ranking.rerank(kept, row, row);
    }
    // Both the check and the ranking are made anew here, so nothing kept from earlier steps can
    // slip into the expected result.
    EXPECT_EQ(results, RankRows(CheckDocument(document)));
  }
}

}  // namespace
}  // namespace compare
