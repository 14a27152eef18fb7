// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_LINE_COLOURS_H
#define COMPARE_WIDGETS_LINE_COLOURS_H

// The colours of the chart's lines, each kept by its plan for as long as the
// plan is drawn, whatever else is added, removed or ranked anew.

#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "compare/document/drawn_plans.h"

namespace compare {

class LineColours {
 public:
  // As many as the chart draws lines.
  static constexpr std::size_t kColours = kCheapestLinesDrawn + 1;

  // Colour `slot` of the palette: told apart under the common kinds of
  // colour blindness (Paul Tol's "muted" scheme).
  static QColor Colour(std::size_t slot);
  // The band's colour where the cheapest plan has no line.
  static QColor NotDrawnColour();

  // The slot of each plan (by name, with its row in the table; at most
  // kColours): a plan drawn before keeps its slot, a new one takes that of
  // its row when free, else the first free one. So a chart drawn afresh
  // gives plan 2 the second colour, whether or not plan 1 can be priced.
  std::vector<std::size_t> assign(const std::vector<QString>& names, const std::vector<std::size_t>& rows);

 private:
  std::array<QString, kColours> names_;  // of each slot; empty when free
  std::array<bool, kColours> used_{};
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_LINE_COLOURS_H
