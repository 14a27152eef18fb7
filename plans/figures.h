// SPDX-License-Identifier: MIT
#ifndef PLANS_FIGURES_H
#define PLANS_FIGURES_H

// Every figure of a plan file once, in one of two tables. kFigures holds
// those the main window's calculation reads: its key, where a PlanFile
// keeps it, the text of TPlanInputs it becomes, its sensible range and its
// place in the comparison window; the reader, the writer, the pricing and
// the window walk it, so that such a figure is added there and nowhere
// else. kBilledFigures holds the whole-number figures of a billed plan's
// [plan.billing] and [[plan.package]] tables, which the calculation and the
// window's cells know nothing of; the reader and the writer walk it.
// Neither covers the keys that are not figures (name, per_second,
// fee_period, covers, carry_over): the reader and the writer handle each
// of them by hand.
//
// kFigures does not hold long_seconds of [usage] (kLongSecondsFigure): no
// text of TPlanInputs takes it, since the calculation of the main window
// never reads it, and the window has no field for it. The reader and the
// writer name it themselves, the writer leaving it out at its default, and
// the window keeps it beside its fields.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/plan_cost.h"
#include "plans/diagnostic.h"
#include "plans/plan_file.h"

namespace plans {

// The values a figure may take: from `lowest` (itself included or not), up
// to and including `highest` when `bounded`.
struct FigureRange {
  int lowest = 0;
  bool lowestIncluded = true;
  bool bounded = false;
  int highest = 0;
  bool zeroToo = false;  // 0 is allowed besides the range
};

inline constexpr FigureRange kNotNegative{0, true, false, 0};
inline constexpr FigureRange kPositive{0, false, false, 0};
inline constexpr FigureRange kPercent{0, true, true, 100};
inline constexpr FigureRange kSecondsOfAMinute{0, true, true, 60};
inline constexpr FigureRange kMinuteToADay{60, true, true, 86400, true};
inline constexpr FigureRange kBillingStep{1, true, true, 3600};
inline constexpr FigureRange kPackageMinutes{1, true, true, 100'000};

struct FigureInfo {
  std::string_view key;  // in its table
  Section section;
  bool required;       // else it defaults to kDefaultFigure
  bool perMinuteOnly;  // the calculation reads it only when billing by the minute
  FigureRange range;
  // Where it is kept: in the file (the usage and the rate) or in a plan; the
  // other one is null.
  Figure& (*ofFile)(PlanFile&);
  Figure& (*ofPlan)(Plan&);
  std::string& (*input)(calc::TPlanInputs&);
  // In the comparison window: the usage panel's field (its TUsageField) for
  // a figure of the file, the plans table's column for a plan's.
  int windowPlace;
};

namespace places {
inline Figure& Rate(PlanFile& file) { return file.rate; }
inline Figure& Minutes(PlanFile& file) { return file.usage.minutes; }
inline Figure& ShortShare(PlanFile& file) { return file.usage.shortShare; }
inline Figure& ShortSeconds(PlanFile& file) { return file.usage.shortSeconds; }
inline Figure& LongSeconds(PlanFile& file) { return file.usage.longSeconds; }
template <std::size_t I>
Figure& Share(PlanFile& file) {
  return file.usage.shares[I];
}
inline Figure& Fee(Plan& plan) { return plan.fee; }
template <std::size_t I>
Figure& Price(Plan& plan) {
  return plan.prices[I];
}

inline std::string& RateText(calc::TPlanInputs& inputs) { return inputs.RateText; }
inline std::string& MinutesText(calc::TPlanInputs& inputs) { return inputs.MinutesText; }
inline std::string& ShortShareText(calc::TPlanInputs& inputs) { return inputs.ShortShareText; }
inline std::string& ShortSecondsText(calc::TPlanInputs& inputs) { return inputs.ShortSecondsText; }
inline std::string& FeeText(calc::TPlanInputs& inputs) { return inputs.FeeText; }
template <std::size_t I>
std::string& ShareText(calc::TPlanInputs& inputs) {
  return inputs.Directions[I].ShareText;
}
template <std::size_t I>
std::string& PriceText(calc::TPlanInputs& inputs) {
  return inputs.Directions[I].PriceText;
}

template <std::size_t I>
constexpr FigureInfo ShareInfo() {
  return {.key = kDirectionKeys[I],
          .section = Section::kShares,
          .required = true,
          .perMinuteOnly = false,
          .range = kPercent,
          .ofFile = &Share<I>,
          .ofPlan = nullptr,
          .input = &ShareText<I>,
          .windowPlace = static_cast<int>(1 + I)};
}
template <std::size_t I>
constexpr FigureInfo PriceInfo() {
  return {.key = kDirectionKeys[I],
          .section = Section::kPrices,
          .required = true,
          .perMinuteOnly = false,
          .range = kNotNegative,
          .ofFile = nullptr,
          .ofPlan = &Price<I>,
          .input = &PriceText<I>,
          .windowPlace = static_cast<int>(3 + I)};
}
}  // namespace places

// In the order the calculation converts them, which is the order in which
// pricing names the first one out of range.
inline constexpr std::array kFigures = {
    places::ShareInfo<0>(),
    places::ShareInfo<1>(),
    places::ShareInfo<2>(),
    places::ShareInfo<3>(),
    places::ShareInfo<4>(),
    places::ShareInfo<5>(),
    FigureInfo{.key = "minutes",
               .section = Section::kUsage,
               .required = true,
               .perMinuteOnly = false,
               .range = kNotNegative,
               .ofFile = &places::Minutes,
               .ofPlan = nullptr,
               .input = &places::MinutesText,
               .windowPlace = 0},
    FigureInfo{.key = "fee",
               .section = Section::kPlan,
               .required = false,
               .perMinuteOnly = false,
               .range = kNotNegative,
               .ofFile = nullptr,
               .ofPlan = &places::Fee,
               .input = &places::FeeText,
               .windowPlace = 1},
    places::PriceInfo<0>(),
    places::PriceInfo<1>(),
    places::PriceInfo<2>(),
    places::PriceInfo<3>(),
    places::PriceInfo<4>(),
    places::PriceInfo<5>(),
    FigureInfo{.key = "short_share",
               .section = Section::kUsage,
               .required = false,
               .perMinuteOnly = true,
               .range = kPercent,
               .ofFile = &places::ShortShare,
               .ofPlan = nullptr,
               .input = &places::ShortShareText,
               .windowPlace = 7},
    FigureInfo{.key = "short_seconds",
               .section = Section::kUsage,
               .required = false,
               .perMinuteOnly = true,
               .range = kSecondsOfAMinute,
               .ofFile = &places::ShortSeconds,
               .ofPlan = nullptr,
               .input = &places::ShortSecondsText,
               .windowPlace = 8},
    FigureInfo{.key = "rate",
               .section = Section::kTop,
               .required = true,
               .perMinuteOnly = false,
               .range = kPositive,
               .ofFile = &places::Rate,
               .ofPlan = nullptr,
               .input = &places::RateText,
               .windowPlace = 9},
};

inline constexpr std::string_view kLongSecondsKey = "long_seconds";

// The average length of the calls of a minute and longer, 0 when there are
// none; outside kFigures (see above).
inline constexpr FigureInfo kLongSecondsFigure{.key = kLongSecondsKey,
                                               .section = Section::kUsage,
                                               .required = false,
                                               .perMinuteOnly = false,
                                               .range = kMinuteToADay,
                                               .ofFile = &places::LongSeconds,
                                               .ofPlan = nullptr,
                                               .input = nullptr,
                                               .windowPlace = -1};

constexpr bool IsPlanFigure(const FigureInfo& info) { return info.ofPlan != nullptr; }

// A whole number of a billed plan: of its billing, or of one package.
struct BilledFigureInfo {
  std::string_view key;  // in its table
  Section section;       // kBilling or kPackage
  bool required;         // else it defaults to kDefaultFigure
  FigureRange range;
  // Where it is kept; the other one is null.
  Figure& (*ofBilling)(Billing&);
  Figure& (*ofPackage)(Package&);
};

namespace places {
inline Figure& First(Billing& billing) { return billing.first; }
inline Figure& Next(Billing& billing) { return billing.next; }
inline Figure& FreeUnder(Billing& billing) { return billing.freeUnder; }
inline Figure& PackageMinutes(Package& package) { return package.minutes; }
}  // namespace places

// In the order the canonical file writes them.
inline constexpr std::array kBilledFigures = {
    BilledFigureInfo{"first", Section::kBilling, true, kBillingStep, &places::First, nullptr},
    BilledFigureInfo{"next", Section::kBilling, true, kBillingStep, &places::Next, nullptr},
    BilledFigureInfo{"free_under", Section::kBilling, false, kSecondsOfAMinute, &places::FreeUnder, nullptr},
    BilledFigureInfo{"minutes", Section::kPackage, true, kPackageMinutes, nullptr, &places::PackageMinutes},
};

namespace places {
template <bool kOfPlan>
constexpr auto FiguresOf() {
  constexpr std::size_t kCount = static_cast<std::size_t>(std::count_if(
      kFigures.begin(), kFigures.end(), [](const FigureInfo& info) { return IsPlanFigure(info) == kOfPlan; }));
  std::array<const FigureInfo*, kCount> figures{};
  std::size_t n = 0;
  for (const FigureInfo& info : kFigures) {
    if (IsPlanFigure(info) == kOfPlan) figures[n++] = &info;
  }
  return figures;
}
}  // namespace places

// The entries of kFigures that a file keeps for all its plans (the usage
// and the rate), and those of one plan, each in the order of kFigures.
inline constexpr auto kFileFigures = places::FiguresOf<false>();
inline constexpr auto kPlanFigures = places::FiguresOf<true>();

// The figure `info` of a file, a plan, a billing or a package. (The accessors change
// nothing; one of each serves both constnesses.)
inline const Figure& FileFigure(const FigureInfo& info, const PlanFile& file) {
  return info.ofFile(const_cast<PlanFile&>(file));
}
inline const Figure& PlanFigure(const FigureInfo& info, const Plan& plan) {
  return info.ofPlan(const_cast<Plan&>(plan));
}
inline const Figure& BillingFigure(const BilledFigureInfo& info, const Billing& billing) {
  return info.ofBilling(const_cast<Billing&>(billing));
}
inline const Figure& PackageFigure(const BilledFigureInfo& info, const Package& package) {
  return info.ofPackage(const_cast<Package&>(package));
}

// True when the figure text (IsFigureText) lies in `range`, compared on its
// digits, so that 100.0001 is beyond 100 and 1e2 is 100.
bool InRange(std::string_view figure, const FigureRange& range);

// The entry for `key` in `section`, kLongSecondsFigure too, or null.
const FigureInfo* FindFigure(Section section, std::string_view key);
// The range of the figure `key` in `section`, of either table, or null.
const FigureRange* FindRange(Section section, std::string_view key);

}  // namespace plans

#endif  // PLANS_FIGURES_H
