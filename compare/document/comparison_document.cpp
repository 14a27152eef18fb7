#include "compare/document/comparison_document.h"

#include <utility>

#include "calc/plan_defaults.h"
#include "plans/figure_text.h"

namespace compare {

ComparisonDocument DocumentFromPlanFile(const plans::PlanFile& file) {
  ComparisonDocument document;
  const plans::Usage& usage = file.usage;
  document.Usage(UsageField::Minutes) = plans::FigureToFieldText(usage.minutes.text);
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
    document.Usage(ShareField(i)) = plans::FigureToFieldText(usage.shares[i].text);
  }
  document.Usage(UsageField::ShortShare) = plans::FigureToFieldText(usage.shortShare.text);
  document.Usage(UsageField::ShortSeconds) = plans::FigureToFieldText(usage.shortSeconds.text);
  document.Usage(UsageField::Rate) = plans::FigureToFieldText(file.rate.text);
  document.plans.reserve(file.plans.size());
  for (const plans::Plan& plan : file.plans) {
    PlanRow row;
    row.name = plan.name;
    row.fee = plans::FigureToFieldText(plan.fee.text);
    row.perSecond = plan.perSecond;
    for (std::size_t i = 0; i < calc::kCallDirections; ++i) row.prices[i] = plans::FigureToFieldText(plan.prices[i].text);
    document.plans.push_back(std::move(row));
  }
  return document;
}

PlanRow DefaultPlan(std::string name) {
  const calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  PlanRow row;
  row.name = std::move(name);
  row.fee = defaults.FeeText;
  row.perSecond = defaults.PerSecond;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) row.prices[i] = defaults.Directions[i].PriceText;
  return row;
}

ComparisonDocument DefaultDocument(std::string planName) {
  const calc::TPlanInputs defaults = calc::DefaultPlanInputs();
  ComparisonDocument document;
  document.Usage(UsageField::Minutes) = defaults.MinutesText;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) document.Usage(ShareField(i)) = defaults.Directions[i].ShareText;
  document.Usage(UsageField::ShortShare) = defaults.ShortShareText;
  document.Usage(UsageField::ShortSeconds) = defaults.ShortSecondsText;
  document.Usage(UsageField::Rate) = defaults.RateText;
  document.plans.push_back(DefaultPlan(std::move(planName)));
  return document;
}

}  // namespace compare
