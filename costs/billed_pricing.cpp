// SPDX-License-Identifier: MIT
#include "costs/billed_pricing.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "plans/figure_text.h"
#include "pricing/figure_value.h"

namespace costs {
namespace {

using pricing::Quantity;

// The figure a problem is about, where it stands.
struct FigurePlace {
  // Points into the PlanFile or Plan given to PlaceOf, so a place must not outlive them. Null
  // means that no figure could be found.
  const plans::Figure* figure = nullptr;
  plans::Section section = plans::Section::kTop;
  std::string_view key;
  int element = 0;  // the package, from 1
};

// `index` counts from 0 and is read as a direction for prices and shares and as a package for the
// package quantities; the other quantities ignore it. It is checked against the arrays before it
// is used, and the billing figures are looked up only when the plan has a billing, so a quantity
// that does not fit the plan ends at the empty place.
FigurePlace PlaceOf(const plans::PlanFile& file, const plans::Plan& plan, Quantity quantity, std::int64_t index) {
  // A negative index wraps to a huge number here, which is why both tests below look at the sign
  // of `index` first.
  const auto direction = static_cast<std::size_t>(index);
  const bool isDirection = index >= 0 && direction < plans::kDirectionKeys.size();
  const bool isPackage = index >= 0 && static_cast<std::size_t>(index) < plan.packages.size();
  switch (quantity) {
    case Quantity::kFee: return {&plan.fee, plans::Section::kPlan, "fee"};
    case Quantity::kPrice:
      if (isDirection) return {&plan.prices[direction], plans::Section::kPrices, plans::kDirectionKeys[direction]};
      break;
    case Quantity::kFirst:
      if (plan.billing) return {&plan.billing->first, plans::Section::kBilling, "first"};
      break;
    case Quantity::kNext:
      if (plan.billing) return {&plan.billing->next, plans::Section::kBilling, "next"};
      break;
    case Quantity::kFreeUnder:
      if (plan.billing) return {&plan.billing->freeUnder, plans::Section::kBilling, "free_under"};
      break;
    // Either problem of a package is shown at its minutes figure.
    case Quantity::kPackageMinutes:
    case Quantity::kPackageCovers:
      if (isPackage) {
        const auto j = static_cast<std::size_t>(index);
        // Index 0 is reported as package 1, which leaves element 0 to mean that the place is not
        // in a package.
        return {&plan.packages[j].minutes, plans::Section::kPackage, "minutes", static_cast<int>(j + 1)};
      }
      break;
    case Quantity::kUsageMinutes: return {&file.usage.minutes, plans::Section::kUsage, "minutes"};
    case Quantity::kShortShare: return {&file.usage.shortShare, plans::Section::kUsage, "short_share"};
    case Quantity::kShortSeconds: return {&file.usage.shortSeconds, plans::Section::kUsage, "short_seconds"};
    case Quantity::kLongSeconds: return {&file.usage.longSeconds, plans::Section::kUsage, "long_seconds"};
    case Quantity::kShare:
      if (isDirection)
        return {&file.usage.shares[direction], plans::Section::kShares, plans::kDirectionKeys[direction]};
      break;
    case Quantity::kRate: return {&file.rate, plans::Section::kTop, "rate"};
    default: break;
  }
  // The null figure makes ProblemDiagnostic fall back to the position of the plan.
  return {};
}

// The count of a figure, or the diagnostic of its problem.
template <class Place>
bool Take(const plans::Figure& figure, pricing::TenThousandths& count, plans::Diagnostic& error, const Place& place) {
  // `place` is a callable that turns the problem into a diagnostic and is called only on failure.
  // `count` is written only on success and `error` only on failure, so calls can be chained with
  // && and leave the first failure in `error`.
  const pricing::Priced<pricing::TenThousandths> value = pricing::FigureTenThousandths(figure.text);
  if (value.ok()) {
    count = *value.value;
    return true;
  }
  error = place(value.problem);
  return false;
}

// A whole number of the billing or of a package.
template <class Place>
bool TakeWhole(const plans::Figure& figure, int& whole, plans::Diagnostic& error, const Place& place) {
  pricing::TenThousandths count = 0;
  if (!Take(figure, count, error, place)) return false;
  // The cast may lose digits, so the whole is compared with the quotient afterwards: 3000000000
  // does not fit a 32-bit int and comes back as another number. A figure such as 1.5 fails the
  // remainder test instead. `whole` is written even when the figure is refused, so callers must
  // drop it then.
  whole = static_cast<int>(count / pricing::kOne);
  if (count % pricing::kOne == 0 && whole == count / pricing::kOne) return true;
  // The quantity is left empty because the callables passed as `place` take only the kind from the
  // problem and supply quantity and index themselves.
  error = place({pricing::ProblemKind::kOutOfRange, {}, 0});
  return false;
}

}  // namespace

// Problems of the result, the roubles or the amount, belong to no single figure and are answered
// first, at the plan. The others are looked up with PlaceOf and reported at the figure's own
// position together with its text.
plans::Diagnostic ProblemDiagnostic(const plans::PlanFile& file, const plans::Plan& plan,
                                    const pricing::Problem& problem, pricing::TenThousandths roubles) {
  if (problem.quantity == Quantity::kRoubles) return {plan.position, plans::DiagnosticKind::kRoublesBeyondAmounts};
  if (problem.quantity == Quantity::kAmount) {
    return {plan.position, plans::DiagnosticKind::kAmountBeyondAmounts, plans::Section::kTop, file.rate.text,
            plans::MoneyToDotText(roubles)};
  }
  const FigurePlace place = PlaceOf(file, plan, problem.quantity, problem.index);
  // Reached when PlaceOf finds nothing, for example for a price whose index is not a direction.
  if (!place.figure) return {plan.position, plans::DiagnosticKind::kRoublesBeyondAmounts};
  // Must come before the general mapping below, which would report this case as a plain
  // kOutOfRange.
  if (problem.quantity == Quantity::kRate && problem.kind == pricing::ProblemKind::kOutOfRange) {
    return {place.figure->position, plans::DiagnosticKind::kRateRoundsToZero, plans::Section::kTop, "rate",
            place.figure->text};
  }
  // A figure the reader let through lies beyond the engine's counts; one
  // outside its range has come from elsewhere than a plan file.
  const plans::DiagnosticKind kind = problem.kind == pricing::ProblemKind::kOutOfRange
                                         ? plans::DiagnosticKind::kOutOfRange
                                         : plans::DiagnosticKind::kFigureBeyondAmounts;
  plans::Diagnostic diagnostic(place.figure->position, kind, place.section, std::string(place.key), place.figure->text);
  // Only places in a package have an element above 0. Their diagnostics also name the plan, since
  // a package number alone does not tell which plan it belongs to.
  if (place.element > 0) {
    diagnostic.element = place.element;
    diagnostic.plan = plan.name;
  }
  return diagnostic;
}

Converted<BilledUsage> BilledUsageOf(const plans::PlanFile& file) {
  Converted<BilledUsage> converted;
  BilledUsage usage;
  // Stands in for the plan that ProblemDiagnostic asks for; the quantities converted here have
  // their figures in the file itself.
  const plans::Plan none;
  // Binds a quantity and index now and gives back the callable that Take calls on failure. Both
  // are captured by value because the parameters of `at` are gone by then.
  const auto at = [&file, &none](Quantity quantity, std::size_t index = 0) {
    return [&file, &none, quantity, index](const pricing::Problem& problem) {
      return ProblemDiagnostic(file, none, {problem.kind, quantity, static_cast<std::int64_t>(index)});
    };
  };
  plans::Diagnostic& error = converted.error;
  // The chain stops at the first figure that fails, so `error` describes the earliest one in this
  // order, with the shares coming last.
  bool ok = Take(file.usage.minutes, usage.usage.minutes, error, at(Quantity::kUsageMinutes)) &&
            Take(file.usage.shortShare, usage.usage.shortShare, error, at(Quantity::kShortShare)) &&
            Take(file.usage.shortSeconds, usage.usage.shortSeconds, error, at(Quantity::kShortSeconds)) &&
            Take(file.usage.longSeconds, usage.usage.longSeconds, error, at(Quantity::kLongSeconds)) &&
            Take(file.rate, usage.rate, error, at(Quantity::kRate));
  for (std::size_t d = 0; ok && d < pricing::kDirections; ++d) {
    ok = Take(file.usage.shares[d], usage.usage.shares[d], error, at(Quantity::kShare, d));
  }
  // A usage filled only in part is dropped: the value is set once every figure has converted.
  if (ok) converted.value = usage;
  return converted;
}

Converted<pricing::TenThousandths> BilledRateOf(const plans::PlanFile& file) {
  Converted<pricing::TenThousandths> converted;
  const plans::Plan none;
  pricing::TenThousandths rate = 0;
  // Keeps the kind of the problem and names the rate as its quantity, so the diagnostic lands on
  // the file's rate.
  const auto at = [&file, &none](const pricing::Problem& problem) {
    return ProblemDiagnostic(file, none, {problem.kind, Quantity::kRate, 0});
  };
  if (Take(file.rate, rate, converted.error, at)) converted.value = rate;
  return converted;
}

// Works as BilledUsageOf does, but with the real plan passed on, so that PlaceOf can reach its
// fee, prices, billing and packages.
Converted<pricing::BilledTerms> BilledTermsOf(const plans::PlanFile& file, const plans::Plan& plan) {
  Converted<pricing::BilledTerms> converted;
  pricing::BilledTerms terms;
  const auto at = [&file, &plan](Quantity quantity, std::size_t index = 0) {
    return [&file, &plan, quantity, index](const pricing::Problem& problem) {
      return ProblemDiagnostic(file, plan, {problem.kind, quantity, static_cast<std::int64_t>(index)});
    };
  };
  plans::Diagnostic& error = converted.error;
  // A plan without billing yields no value and an `error` left at its default. The check has to
  // stay ahead of the chain below, which dereferences the billing.
  if (!plan.billing) return converted;
  terms.feePeriod = plan.feePeriod == plans::FeePeriod::kDay ? pricing::FeePeriod::kDay : pricing::FeePeriod::kMonth;
  // The fee may have a fraction, while the three billing figures must be whole numbers that fit an
  // int.
  bool ok = Take(plan.fee, terms.fee, error, at(Quantity::kFee)) &&
            TakeWhole(plan.billing->first, terms.billing.first, error, at(Quantity::kFirst)) &&
            TakeWhole(plan.billing->next, terms.billing.next, error, at(Quantity::kNext)) &&
            TakeWhole(plan.billing->freeUnder, terms.billing.freeUnder, error, at(Quantity::kFreeUnder));
  for (std::size_t d = 0; ok && d < pricing::kDirections; ++d) {
    ok = Take(plan.prices[d], terms.prices[d], error, at(Quantity::kPrice, d));
  }
  terms.packages.reserve(plan.packages.size());
  for (std::size_t j = 0; ok && j < plan.packages.size(); ++j) {
    pricing::Package package;
    // A package whose minutes fail is still appended below, but `ok` then ends the loop and the
    // terms are never handed out.
    ok = TakeWhole(plan.packages[j].minutes, package.minutes, error, at(Quantity::kPackageMinutes, j));
    package.covers = plan.packages[j].covers;
    package.carryOver = plan.packages[j].carryOver;
    terms.packages.push_back(package);
  }
  if (ok) converted.value = std::move(terms);
  return converted;
}

}  // namespace costs
