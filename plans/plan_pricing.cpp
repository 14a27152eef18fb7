// Pricing a plan with the calculation of the main window.
#include "plans/plan_pricing.h"

#include <string>
#include <vector>

#include "plans/figure_text.h"

namespace plans {
namespace {

// A figure as the calculation reads it, and where it stands.
struct NamedFigure {
  std::string key;
  const Figure* figure;
};

// The first figure, in the calculation's order of conversion, that lies
// outside the money range; null when every one converts.
const NamedFigure* FirstOutOfRange(const std::vector<NamedFigure>& figures) {
  for (const NamedFigure& named : figures) {
    if (!FigureValue(named.figure->text)) return &named;
  }
  return nullptr;
}

std::vector<NamedFigure> FiguresInOrder(const PlanFile& file, const Plan& plan) {
  std::vector<NamedFigure> figures;
  const Usage& usage = file.usage;
  for (std::size_t i = 0; i < usage.shares.size(); ++i) figures.push_back({"shares." + std::string(kDirectionKeys[i]), &usage.shares[i]});
  figures.push_back({"minutes", &usage.minutes});
  figures.push_back({"fee", &plan.fee});
  for (std::size_t i = 0; i < plan.prices.size(); ++i) figures.push_back({"prices." + std::string(kDirectionKeys[i]), &plan.prices[i]});
  if (!plan.perSecond) {
    figures.push_back({"short_share", &usage.shortShare});
    figures.push_back({"short_seconds", &usage.shortSeconds});
  }
  figures.push_back({"rate", &file.rate});
  return figures;
}

}  // namespace

calc::TPlanInputs PlanInputs(const PlanFile& file, const Plan& plan) {
  calc::TPlanInputs inputs;
  inputs.FeeText = FigureToFieldText(plan.fee.text);
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    inputs.Directions[i] = {FigureToFieldText(file.usage.shares[i].text), FigureToFieldText(plan.prices[i].text)};
  }
  inputs.MinutesText = FigureToFieldText(file.usage.minutes.text);
  inputs.ShortShareText = FigureToFieldText(file.usage.shortShare.text);
  inputs.ShortSecondsText = FigureToFieldText(file.usage.shortSeconds.text);
  inputs.RateText = FigureToFieldText(file.rate.text);
  inputs.PerSecond = plan.perSecond;
  return inputs;
}

PlanPrice PricePlan(const PlanFile& file, const Plan& plan) {
  PlanPrice price;
  price.outcome = calc::CalculatePlanCost(PlanInputs(file, plan));
  if (price.priced()) return price;
  if (price.outcome.Kind == calc::pkSharesNot100) {
    price.error = {file.usage.sharesPosition, "the shares do not add up to exactly 100"};
  } else if (const NamedFigure* bad = FirstOutOfRange(FiguresInOrder(file, plan))) {
    price.error = {bad->figure->position,
                   "\"" + bad->key + "\" " + bad->figure->text + " lies outside the range of amounts"};
  } else {
    price.error = {plan.position, "the cost lies outside the range of amounts"};
  }
  return price;
}

}  // namespace plans
