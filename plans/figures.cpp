// SPDX-License-Identifier: MIT
#include "plans/figures.h"

#include <algorithm>

#include "plans/figure_text.h"

namespace plans {

// Tests figure texts against ranges and finds table entries by section and key. InRange accepts a
// permitted zero first, since 0 would fail a lower limit of 60, and then checks both ends.
bool InRange(std::string_view figure, const FigureRange& range) {
  if (range.zeroToo && CompareFigure(figure, 0) == 0) return true;
  const int low = CompareFigure(figure, range.lowest);
  if (low < 0 || (low == 0 && !range.lowestIncluded)) return false;
  return !range.bounded || CompareFigure(figure, range.highest) <= 0;
}

const FigureInfo* FindFigure(Section section, std::string_view key) {
  // This figure is not in kFigures, so the search below would miss it.
  if (section == kLongSecondsFigure.section && key == kLongSecondsFigure.key) return &kLongSecondsFigure;
  const auto found = std::find_if(kFigures.begin(), kFigures.end(),
                                  [&](const FigureInfo& info) { return info.section == section && info.key == key; });
  return found == kFigures.end() ? nullptr : &*found;
}

// The section matters as much as the key: "minutes" stands in both tables.
const FigureRange* FindRange(Section section, std::string_view key) {
  if (const FigureInfo* info = FindFigure(section, key)) return &info->range;
  const auto found = std::find_if(kBilledFigures.begin(), kBilledFigures.end(), [&](const BilledFigureInfo& info) {
    return info.section == section && info.key == key;
  });
  return found == kBilledFigures.end() ? nullptr : &found->range;
}

}  // namespace plans
