// SPDX-License-Identifier: MIT
#ifndef PLANS_PLAN_FILE_H
#define PLANS_PLAN_FILE_H

// The contents of a plan file: the subscriber's usage and the plans to
// compare. Every figure is kept as the exact text it was written with, so
// that pricing reads the same digits as the main window would, and writing
// the file back changes none of them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/source_position.h"
#include "base/usage.h"
#include "calc/plan_cost.h"

namespace plans {

// What calls/ writes as well, under the names plans/ has always used.
using base::DirectionFigures;
using base::Figure;
using base::kDefaultFigure;
using base::kDirectionKeys;
using base::SourcePosition;
using base::Usage;

// How a billed plan bills a call, in whole seconds ([plan.billing]): a
// call of 1 to `first` seconds is billed `first`, then blocks of `next`;
// calls shorter than `freeUnder` are free.
struct Billing {
  Figure first;
  Figure next;
  Figure freeUnder{std::string(kDefaultFigure), {}};
  SourcePosition position;  // its [plan.billing] header
  friend bool operator==(const Billing&, const Billing&) = default;
};

enum class FeePeriod : std::uint8_t { kMonth, kDay };
// The words of `fee_period`, by FeePeriod.
inline constexpr std::array<std::string_view, 2> kFeePeriodWords = {"month", "day"};

// One [[plan.package]]: included minutes a month for the directions it
// covers, drawn in file order.
struct Package {
  Figure minutes;
  std::array<bool, calc::kCallDirections> covers{};  // by direction
  bool carryOver = false;                            // unused minutes move to the next month
  SourcePosition position;                           // its [[plan.package]] header
  friend bool operator==(const Package&, const Package&) = default;
};

// One [[plan]] table with its [plan.prices]. A plan with billing is a
// billed plan: its fee and prices are roubles as the operator states them.
struct Plan {
  std::string name;  // UTF-8, not empty, unique in its file
  Figure fee{std::string(kDefaultFigure), {}};
  bool perSecond = false;
  DirectionFigures prices;  // per minute, in conventional units (roubles for a billed plan)
  SourcePosition position;  // its [[plan]] header
  std::optional<Billing> billing;
  FeePeriod feePeriod = FeePeriod::kMonth;
  std::vector<Package> packages;
  bool billed() const { return billing.has_value(); }
};

struct PlanFile {
  Figure rate;  // roubles per conventional unit
  Usage usage;
  std::vector<Plan> plans;  // in file order, at least one
};

}  // namespace plans

#endif  // PLANS_PLAN_FILE_H
