#ifndef COMPARE_DOCUMENT_RANKING_H
#define COMPARE_DOCUMENT_RANKING_H

// The plans of a checked document ranked by monthly cost, row by row.

#include <vector>

#include "calc/money.h"
#include "compare/document/document_check.h"
#include "plans/diagnostic.h"

namespace compare {

struct RowResult {
  int rank = 0;  // 1, 2, 3, ...; 0 when not ranked
  calc::TMoney amount = 0;
  calc::TMoney roubles = 0;
  calc::TMoney difference = 0;  // to the cheapest plan
  // Why a row whose texts are all figures could not be priced; kNone
  // otherwise.
  plans::Diagnostic error;
  bool ranked() const { return rank != 0; }
  bool cheapest() const { return ranked() && difference == 0; }
  friend bool operator==(const RowResult&, const RowResult&) = default;
};

// One result per row of `check`; none ranked unless the usage is ready.
std::vector<RowResult> RankRows(const DocumentCheck& check);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_RANKING_H
