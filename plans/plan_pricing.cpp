// Pricing a plan with the calculation of the main window.
#include "plans/plan_pricing.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "plans/figure_text.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// Below this many plans a thread is not worth starting.
constexpr std::size_t kPlansPerThread = 250;

// A figure as the calculation reads it, and where it stands.
struct NamedFigure {
  std::string key;
  const Figure* figure;
};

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

// The outcome of `inputs`, and where it failed when it did.
PlanPrice Priced(const PlanFile& file, const Plan& plan, const calc::TPlanInputs& inputs) {
  PlanPrice price;
  price.outcome = calc::CalculatePlanCost(inputs);
  if (price.priced()) return price;
  if (price.outcome.Kind == calc::pkSharesNot100) {
    price.error = {file.usage.sharesPosition, "the shares do not add up to exactly 100"};
    return price;
  }
  // The first figure, in the calculation's order of conversion, that lies
  // outside the money range; else a step of the calculation did.
  const std::vector<NamedFigure> figures = FiguresInOrder(file, plan);
  const auto bad = std::find_if(figures.begin(), figures.end(),
                                [](const NamedFigure& named) { return !FigureValue(named.figure->text); });
  if (bad != figures.end()) {
    price.error = {bad->figure->position,
                   "\"" + bad->key + "\" " + bad->figure->text + " lies outside the range of amounts"};
  } else {
    price.error = {plan.position, "the cost lies outside the range of amounts"};
  }
  return price;
}

}  // namespace

calc::TPlanInputs UsageInputs(const PlanFile& file) {
  calc::TPlanInputs inputs;
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    inputs.Directions[i].ShareText = FigureToFieldText(file.usage.shares[i].text);
  }
  inputs.MinutesText = FigureToFieldText(file.usage.minutes.text);
  inputs.ShortShareText = FigureToFieldText(file.usage.shortShare.text);
  inputs.ShortSecondsText = FigureToFieldText(file.usage.shortSeconds.text);
  inputs.RateText = FigureToFieldText(file.rate.text);
  return inputs;
}

void SetPlanInputs(const Plan& plan, calc::TPlanInputs& inputs) {
  inputs.FeeText = FigureToFieldText(plan.fee.text);
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    inputs.Directions[i].PriceText = FigureToFieldText(plan.prices[i].text);
  }
  inputs.PerSecond = plan.perSecond;
}

calc::TPlanInputs PlanInputs(const PlanFile& file, const Plan& plan) {
  calc::TPlanInputs inputs = UsageInputs(file);
  SetPlanInputs(plan, inputs);
  return inputs;
}

PlanPrice PricePlan(const PlanFile& file, const Plan& plan) { return Priced(file, plan, PlanInputs(file, plan)); }

std::vector<PlanPrice> PricePlans(const PlanFile& file) {
  std::vector<PlanPrice> prices(file.plans.size());
  const auto price = [&file, &prices](std::size_t first, std::size_t last) {
    calc::TPlanInputs inputs = UsageInputs(file);
    for (std::size_t i = first; i < last; ++i) {
      SetPlanInputs(file.plans[i], inputs);
      prices[i] = Priced(file, file.plans[i], inputs);
    }
  };
  const std::size_t share = SharePerThread(file.plans.size(), kPlansPerThread);
  std::vector<std::jthread> workers;
  for (std::size_t first = share; first < file.plans.size(); first += share) {
    workers.emplace_back(price, first, std::min(first + share, file.plans.size()));
  }
  price(0, std::min(share, file.plans.size()));
  return prices;
}

}  // namespace plans
