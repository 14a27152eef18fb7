// SPDX-License-Identifier: MIT
#include "compare/widgets/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace compare {
namespace {

constexpr int kFewestIntervals = 3;
constexpr int kMostIntervals = 6;

}  // namespace

AxisTicks RoundTicks(double highest, bool wholeNumbers) {
  if (!(highest > 0) || !std::isfinite(highest)) return {};
  AxisTicks best;
  bool found = false;
  // The powers of ten around highest / kMostIntervals.
  const int top = static_cast<int>(std::floor(std::log10(highest))) + 1;
  for (int power = top - 3; power <= top; ++power) {
    const double scale = std::pow(10.0, power);
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
      const double interval = mantissa * scale;
      if (wholeNumbers && (interval < 1 || (mantissa == 2.5 && interval < 10))) continue;
      // A count of intervals; the small allowance keeps 0.3 / 0.1 at 3.
      const double intervals = std::ceil(highest / interval - 1e-9);
      if (intervals < kFewestIntervals || intervals > kMostIntervals) continue;
      const double end = intervals * interval;
      const bool sameEnd = found && std::abs(end - best.end) <= best.end * 1e-9;
      if (!found || (!sameEnd && end < best.end) || (sameEnd && interval > best.interval)) best = {end, interval};
      found = true;
    }
  }
  if (found) return best;
  // Below 3 whole numbers: every one ticked.
  return {std::max(1.0, std::ceil(highest)), 1};
}

}  // namespace compare
