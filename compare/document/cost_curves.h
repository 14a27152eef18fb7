// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_COST_CURVES_H
#define COMPARE_DOCUMENT_COST_CURVES_H

// The chart's figures: the ranges of minutes where each plan is cheapest,
// and the lines of the plans the chart draws. What a plan was priced at is
// kept from one edit to the next, by the plan's figures, until a figure of
// the usage but its minutes changes: an edit prices the edited plan again,
// not all of them.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compare/document/document_check.h"
#include "compare/document/plan_samples.h"
#include "costs/cheapest.h"

namespace compare {

// A plan's cost at a few minutes from 0 to the chart's end, in order, in
// the chart's unit (CostsInRoubles).
using CostLine = std::vector<std::pair<int, calc::TMoney>>;

// Whether the chart shows roubles rather than conventional units: as soon
// as the file holds a billed plan, whose prices are roubles.
bool CostsInRoubles(const plans::PlanFile& file);

class CostCurves {
 public:
  // A line has this many points at most (and the chart's end): a plan's cost
  // grows in proportion to the minutes but for the rounding of its steps, so
  // a line through 100 of its points looks no different from one through all.
  static constexpr int kMostPointsPerLine = 100;

  // The ranges for the plans of check.file up to `upTo` minutes; none when
  // the usage is not ready.
  void update(const DocumentCheck& check, int upTo);

  // As costs::CheapestByMinutes gives them for the checked file.
  const std::vector<costs::MinuteRange>& ranges() const { return ranges_; }
  int upTo() const { return upTo_; }

  // The line of plan `plan` of the file last checked (none where it cannot
  // be priced), for each of `plans`.
  std::vector<CostLine> lines(const DocumentCheck& check, std::span<const std::size_t> plans);

  // How many times a plan has been priced at a minute, in all.
  std::size_t pricings() const { return pricings_; }

 private:
  PriceAtMinutes pricing(const DocumentCheck& check, std::span<const std::size_t> planOf) const;

  std::string usageKey_;
  int upTo_ = 0;
  struct Kept {
    std::unique_ptr<PlanSamples> samples;
    unsigned generation = 0;  // of the last update that used them
  };
  // Looked up by a key's text without making a string of it.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  // By the plan's figures; plan i of the checked file is planSamples_[i].
  std::unordered_map<std::string, Kept, KeyHash, std::equal_to<>> byPlan_;
  unsigned generation_ = 0;
  std::vector<PlanSamples*> planSamples_;
  std::vector<costs::MinuteRange> ranges_;
  std::size_t pricings_ = 0;
};

}  // namespace compare

#endif  // COMPARE_DOCUMENT_COST_CURVES_H
