// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_AXIS_TICKS_H
#define COMPARE_WIDGETS_AXIS_TICKS_H

// Round numbers along a chart's axis: the axis from 0 to a little past the
// highest value, ticked every 1, 2, 2.5 or 5 times a power of ten.

namespace compare {

struct AxisTicks {
  double end = 1;       // where the axis ends, a whole number of intervals
  double interval = 1;  // between two ticks
};

// From 0 to at least `highest` in 3 to 6 intervals, the axis as short as can
// be (at equal length the fewer ticks). `wholeNumbers` leaves out intervals
// below 1 and of 2.5.
AxisTicks RoundTicks(double highest, bool wholeNumbers);

}  // namespace compare

#endif  // COMPARE_WIDGETS_AXIS_TICKS_H
