#ifndef COMPARE_DOCUMENT_COST_CURVES_H
#define COMPARE_DOCUMENT_COST_CURVES_H

// The chart's figures: every plan's monthly cost at each whole minute from 0
// to a maximum, and the ranges where each plan is cheapest. Kept from one
// edit to the next: a plan is priced again only when its own figures, the
// usage or the maximum changed, so that an edit reprices one plan, not all.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compare/document/document_check.h"
#include "plans/cheapest.h"
#include "plans/cost_by_minutes.h"

namespace compare {

class CostCurves {
 public:
  // Prices the plans of check.file up to `upTo` minutes; none when the
  // usage is not ready.
  void update(const DocumentCheck& check, int upTo);

  // One per plan of the checked file, in its order.
  const std::vector<std::shared_ptr<const plans::CostCurve>>& curves() const { return curves_; }
  // As plans::CheapestByMinutes gives them for the checked file.
  const std::vector<plans::MinuteRange>& ranges() const { return ranges_; }
  int upTo() const { return upTo_; }

 private:
  std::string usageKey_;
  int upTo_ = 0;
  std::map<std::string, std::shared_ptr<const plans::CostCurve>> byPlan_;  // by the plan's figures
  std::vector<std::shared_ptr<const plans::CostCurve>> curves_;
  std::vector<plans::MinuteRange> ranges_;
};

}  // namespace compare

#endif  // COMPARE_DOCUMENT_COST_CURVES_H
