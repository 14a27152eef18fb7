// SPDX-License-Identifier: MIT
#ifndef BASE_USAGE_H
#define BASE_USAGE_H

// The usage figures of a plan file's [usage]: what a plan file holds and
// what a call log's calls add up to. Every figure is kept as the exact text
// it was written with.

#include <array>
#include <string>
#include <string_view>

#include "base/source_position.h"
#include "calc/plan_cost.h"

namespace base {

// A figure as written: a TOML decimal integer or float with "." for the
// decimal point and the digit separators dropped ("1000" for 1_000, "1.5e-2").
struct Figure {
  std::string text;
  SourcePosition position;
  friend bool operator==(const Figure&, const Figure&) = default;
};

// The text of a figure the file leaves out (fee, short_share, short_seconds).
inline constexpr std::string_view kDefaultFigure = "0";

// The keys of the call directions, in the order of TPlanInputs::Directions.
inline constexpr std::array<std::string_view, calc::kCallDirections> kDirectionKeys = {
    "out_own", "out_other", "out_landline", "in_own", "in_other", "in_landline",
};

using DirectionFigures = std::array<Figure, calc::kCallDirections>;

// [usage] and [usage.shares].
struct Usage {
  Figure minutes;
  Figure shortShare{std::string(kDefaultFigure), {}};
  Figure shortSeconds{std::string(kDefaultFigure), {}};
  // The average length of the calls of a minute and longer; only billed
  // plans read it, so that no old plan's price depends on it.
  Figure longSeconds{std::string(kDefaultFigure), {}};
  DirectionFigures shares;        // per cent of talk time, adding up to exactly 100
  SourcePosition position;        // the [usage] table
  SourcePosition sharesPosition;  // the [usage.shares] table
};

}  // namespace base

#endif  // BASE_USAGE_H
