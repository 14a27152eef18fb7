// SPDX-License-Identifier: MIT
#include "compare/document/ranking.h"

#include <algorithm>

#include "costs/comparison.h"

namespace compare {

// Keeps one price for each document row and ranks from those prices, so that an edit prices only
// the rows it touched. rank() fills byRow_ from a whole check, rerank() renews a range of it, and
// both end in results(), which compares the plans and writes each outcome to its row. Plans are
// numbered as in check.file, rows as in the document, and rowOfPlan leads from the first to the
// second. Inserted, removed and moved rows must be mirrored here before the next rerank().
std::vector<RowResult> RankRows(const DocumentCheck& check, const costs::CallLog* callLog) {
  return RowRanking().rank(check, callLog);
}

std::vector<RowResult> RowRanking::rank(const DocumentCheck& check, const costs::CallLog* callLog,
                                        const plans::Progress& progress) {
  if (!check.usageReady()) {
    // Blank prices of the right count: rerank() cannot tell them from real ones by size, so a
    // change of the usage has to go through rank().
    byRow_.assign(check.rows.size(), {});
    return results(check);
  }
  std::vector<costs::PlanPrice> prices = costs::PricePlans(check.file, callLog, progress);
  // Every row has its plan, as in a file just opened: the prices are those
  // of the rows already, and a second copy of them is not made.
  if (prices.size() == check.rows.size()) {
    byRow_ = std::move(prices);
  } else {
    byRow_.assign(check.rows.size(), {});
    for (std::size_t i = 0; i < prices.size(); ++i) byRow_[check.rowOfPlan[i]] = std::move(prices[i]);
  }
  return results(check);
}

std::vector<RowResult> RowRanking::rerank(const DocumentCheck& check, std::size_t first, std::size_t last,
                                          const costs::CallLog* callLog) {
  if (!check.usageReady() || byRow_.size() != check.rows.size()) return rank(check, callLog);
  const auto from = std::lower_bound(check.rowOfPlan.begin(), check.rowOfPlan.end(), first);
  // A range with first after last, as 1..0, prices nothing and only ranks again.
  for (auto at = from; at != check.rowOfPlan.end() && *at <= last; ++at) {
    byRow_[*at] =
        costs::PricePlan(check.file, check.file.plans[static_cast<std::size_t>(at - check.rowOfPlan.begin())], callLog);
  }
  return results(check);
}

void RowRanking::insertRows(std::size_t row, std::size_t count) {
  byRow_.insert(byRow_.begin() + static_cast<std::ptrdiff_t>(row), count, costs::PlanPrice{});
}

void RowRanking::removeRows(std::size_t row, std::size_t count) {
  const auto first = byRow_.begin() + static_cast<std::ptrdiff_t>(row);
  byRow_.erase(first, first + static_cast<std::ptrdiff_t>(count));
}

void RowRanking::moveRow(std::size_t from, std::size_t to) {
  const auto at = [this](std::size_t row) { return byRow_.begin() + static_cast<std::ptrdiff_t>(row); };
  if (from < to) {
    // Moving 1 to 3 in A B C D E rotates B past C and D: A C D B E.
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    // Moving 3 to 1 in A B C D E brings D before B: A D B C E.
    std::rotate(at(to), at(from), at(from + 1));
  }
}

std::vector<RowResult> RowRanking::results(const DocumentCheck& check) const {
  std::vector<RowResult> results(check.rows.size());
  if (!check.usageReady()) return results;
  std::vector<const costs::PlanPrice*> prices;
  prices.reserve(check.rowOfPlan.size());
  for (const std::size_t row : check.rowOfPlan) prices.push_back(&byRow_[row]);
  const std::vector<costs::ComparisonRow> rows = costs::RankPrices(check.file, prices);
  for (const costs::ComparisonRow& compared : rows) {
    RowResult& result = results[check.rowOfPlan[compared.plan]];
    result.rank = compared.rank;
    if (compared.ranked()) {
      result.amount = compared.amount;
      result.roubles = compared.roubles;
      result.difference = compared.difference;
      result.cheapest = compared.roubles == rows.front().roubles && compared.difference == 0;
    } else {
      result.error = compared.error;
    }
  }
  return results;
}

}  // namespace compare
