// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_RANKING_H
#define COMPARE_DOCUMENT_RANKING_H

// The plans of a checked document ranked by monthly cost, row by row.

#include <cstddef>
#include <vector>

#include "calc/money.h"
#include "compare/document/document_check.h"
#include "costs/plan_pricing.h"
#include "plans/diagnostic.h"
#include "plans/progress.h"

namespace compare {

struct RowResult {
  int rank = 0;  // 1, 2, 3, ...; 0 when not ranked
  calc::TMoney amount = 0;
  calc::TMoney roubles = 0;
  calc::TMoney difference = 0;  // to the first-ranked plan's amount
  // Why a row whose texts are all figures could not be priced; kNone
  // otherwise.
  plans::Diagnostic error;
  // Ranked, and as cheap as the first in roubles and amount.
  bool cheapest = false;
  bool ranked() const { return rank != 0; }
  friend bool operator==(const RowResult&, const RowResult&) = default;
};

// One result per row of `check`; none ranked unless the usage is ready.
// With a call log, billed plans are priced call by call over it, the others
// from the usage.
std::vector<RowResult> RankRows(const DocumentCheck& check, const costs::CallLog* callLog = nullptr);

// The same while a document is edited: each row's price is kept, so that an
// edit of some rows prices those again, not all.
class RowRanking {
 public:
  // Every row priced anew, telling `progress` how far when the pricing
  // takes long.
  std::vector<RowResult> rank(const DocumentCheck& check, const costs::CallLog* callLog = nullptr,
                              const plans::Progress& progress = {});
  // After the texts of rows first..last changed, and no other row, nor the
  // usage, nor the call log.
  std::vector<RowResult> rerank(const DocumentCheck& check, std::size_t first, std::size_t last,
                                const costs::CallLog* callLog = nullptr);
  // Rows came, went or moved, the texts of each as they were: every row
  // keeps its price, and rerank() of the rows that came prices them. A
  // row's price depends on its own texts, the usage and the call log only.
  void insertRows(std::size_t row, std::size_t count);
  void removeRows(std::size_t row, std::size_t count);
  void moveRow(std::size_t from, std::size_t to);
  // The price of a row with a plan in the check last ranked.
  const costs::PlanPrice& priceOfRow(std::size_t row) const { return byRow_[row]; }

 private:
  std::vector<RowResult> results(const DocumentCheck& check) const;

  std::vector<costs::PlanPrice> byRow_;  // of each row with a plan in the check
};

}  // namespace compare

#endif  // COMPARE_DOCUMENT_RANKING_H
