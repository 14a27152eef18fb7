// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_CHART_MINUTES_H
#define COMPARE_DOCUMENT_CHART_MINUTES_H

// How far the chart of cost by minutes reaches at first.

namespace compare {

// When the window opens, and in a chart exported without a window.
inline constexpr int kDefaultChartMinutes = 1000;

}  // namespace compare

#endif  // COMPARE_DOCUMENT_CHART_MINUTES_H
