#include "compare/document/ranking.h"

#include "plans/comparison.h"

namespace compare {

std::vector<RowResult> RankRows(const DocumentCheck& check) {
  std::vector<RowResult> results(check.rows.size());
  if (!check.usageReady()) return results;
  for (const plans::ComparisonRow& compared : plans::ComparePlans(check.file)) {
    RowResult& result = results[check.rowOfPlan[compared.plan]];
    result.rank = compared.rank;
    if (compared.ranked()) {
      result.amount = compared.amount;
      result.roubles = compared.roubles;
      result.difference = compared.difference;
    } else {
      result.error = compared.error;
    }
  }
  return results;
}

}  // namespace compare
