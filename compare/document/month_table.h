// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_MONTH_TABLE_H
#define COMPARE_DOCUMENT_MONTH_TABLE_H

// Each plan's cost in each month used of the imported calls, as
// `zolvex-calc compare --by-month` gives it: the plans in the order of the
// ranking, the roubles of each month.

#include <cstddef>
#include <string>
#include <vector>

#include "compare/document/document_check.h"
#include "compare/document/imported_calls.h"
#include "compare/document/ranking.h"
#include "costs/month_costs.h"

namespace compare {

struct MonthTableLine {
  std::size_t row = 0;        // of the document
  costs::MonthCosts roubles;  // one for each month
};

struct MonthTable {
  std::vector<std::string> months;  // "2026-02"
  std::vector<MonthTableLine> lines;
};

// The plans of `check` as `ranking` last priced them over `calls`.
MonthTable MonthCostTable(const DocumentCheck& check, const RowRanking& ranking, const ImportedCalls& calls);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_MONTH_TABLE_H
