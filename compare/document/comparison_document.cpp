#include "compare/document/comparison_document.h"

#include <utility>

#include "calc/plan_defaults.h"
#include "plans/figure_text.h"

namespace compare {

TComparisonDocument DocumentFromPlanFile(const plans::PlanFile& file) {
  TComparisonDocument document;
  const plans::Usage& usage = file.usage;
  document.Usage(TUsageField::Minutes) = plans::FigureToFieldText(usage.minutes.text);
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
    document.Usage(ShareField(i)) = plans::FigureToFieldText(usage.shares[i].text);
  }
  document.Usage(TUsageField::ShortShare) = plans::FigureToFieldText(usage.shortShare.text);
  document.Usage(TUsageField::ShortSeconds) = plans::FigureToFieldText(usage.shortSeconds.text);
  document.Usage(TUsageField::Rate) = plans::FigureToFieldText(file.rate.text);
  document.plans.reserve(file.plans.size());
  for (const plans::Plan& plan : file.plans) {
    TPlanRow row;
    row.name = plan.name;
    row.fee = plans::FigureToFieldText(plan.fee.text);
    row.perSecond = plan.perSecond;
    for (std::size_t i = 0; i < calc::kCallDirections; ++i) row.prices[i] = plans::FigureToFieldText(plan.prices[i].text);
    document.plans.push_back(std::move(row));
  }
  return document;
}

TPlanRow DefaultPlan(std::string name) {
  const calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  TPlanRow row;
  row.name = std::move(name);
  row.fee = defaults.FeeText;
  row.perSecond = defaults.PerSecond;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) row.prices[i] = defaults.Directions[i].PriceText;
  return row;
}

TComparisonDocument DefaultDocument(std::string planName) {
  const calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  TComparisonDocument document;
  document.Usage(TUsageField::Minutes) = defaults.MinutesText;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) document.Usage(ShareField(i)) = defaults.Directions[i].ShareText;
  document.Usage(TUsageField::ShortShare) = defaults.ShortShareText;
  document.Usage(TUsageField::ShortSeconds) = defaults.ShortSecondsText;
  document.Usage(TUsageField::Rate) = defaults.RateText;
  document.plans.push_back(DefaultPlan(std::move(planName)));
  return document;
}

}  // namespace compare
