// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_FIGURE_TITLES_H
#define COMPARE_MODEL_FIGURE_TITLES_H

// What the window calls each figure of plans::kFigures, in its order: a
// short title (the usage panel's label, the plans table's column header)
// and a longer description for tool tips and screen readers. Each is in the
// translation context of the part of the window that shows it.

#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "plans/figures.h"

namespace compare {

// Pairs the figures of plans::kFigures with their texts by position: entry i of the table here
// belongs to entry i there. The key is repeated only for a check at compile time, which compares
// it with the figure's key at the same index. TitleOf relies on that order when it finds a
// figure's index in one array and uses it in the other. The texts are untranslated literals, so
// whoever shows one has to translate it, with the context that TitleContext gives for the same
// figure.
struct FigureTitle {
  std::string_view key;  // the figure's, to check the order
  const char* title;
  const char* description;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it is. The context
// in each entry has to equal what TitleContext returns for that figure, or the lookup finds no
// translation. out_own and the other five direction keys stand here twice, first as shares and
// then as prices, so a key alone does not identify an entry. An "&" in a title marks the letter
// after it as the label's shortcut.
inline constexpr FigureTitle kFigureTitles[] = {
    {"out_own", QT_TRANSLATE_NOOP("compare::UsagePanel", "To own:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to mobiles of one's own company, per cent")},
    {"out_other", QT_TRANSLATE_NOOP("compare::UsagePanel", "To other:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to other mobiles, per cent")},
    {"out_landline", QT_TRANSLATE_NOOP("compare::UsagePanel", "To landline:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls to landlines, per cent")},
    {"in_own", QT_TRANSLATE_NOOP("compare::UsagePanel", "From own:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from mobiles of one's own company, per cent")},
    {"in_other", QT_TRANSLATE_NOOP("compare::UsagePanel", "From other:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from other mobiles, per cent")},
    {"in_landline", QT_TRANSLATE_NOOP("compare::UsagePanel", "From landline:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of calls from landlines, per cent")},
    {"minutes", QT_TRANSLATE_NOOP("compare::UsagePanel", "&Minutes per month:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Minutes per month")},
    {"fee", QT_TRANSLATE_NOOP("compare::ComparisonModel", "Fee, $"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Monthly fee in conventional units")},
    {"out_own", QT_TRANSLATE_NOOP("compare::ComparisonModel", "To own"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls to mobiles of one's own company")},
    {"out_other", QT_TRANSLATE_NOOP("compare::ComparisonModel", "To other"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls to other mobiles")},
    {"out_landline", QT_TRANSLATE_NOOP("compare::ComparisonModel", "To landline"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls to landlines")},
    {"in_own", QT_TRANSLATE_NOOP("compare::ComparisonModel", "From own"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls from mobiles of one's own company")},
    {"in_other", QT_TRANSLATE_NOOP("compare::ComparisonModel", "From other"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls from other mobiles")},
    {"in_landline", QT_TRANSLATE_NOOP("compare::ComparisonModel", "From landline"),
     QT_TRANSLATE_NOOP("compare::ComparisonModel", "Price per minute of calls from landlines")},
    {"short_share", QT_TRANSLATE_NOOP("compare::UsagePanel", "Calls under a minute, % of &time:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Share of talk time in calls under a minute, per cent")},
    {"short_seconds", QT_TRANSLATE_NOOP("compare::UsagePanel", "Their average &length, s:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Average length of a call under a minute, seconds")},
    {"rate", QT_TRANSLATE_NOOP("compare::UsagePanel", "&Rate, roubles per $:"),
     QT_TRANSLATE_NOOP("compare::UsagePanel", "Exchange rate, roubles per conventional unit")},
};

constexpr bool TitlesFollowTheFigures() {
  // The sizes are compared first because the loop runs over kFigures and would read past the end
  // of a shorter kFigureTitles.
  if (std::size(kFigureTitles) != plans::kFigures.size()) return false;
  for (std::size_t i = 0; i < plans::kFigures.size(); ++i) {
    if (kFigureTitles[i].key != plans::kFigures[i].key) return false;
  }
  return true;
}
// A figure added to plans::kFigures without a title here stops the build, instead of shifting the
// titles after it by one.
static_assert(TitlesFollowTheFigures(), "one title for each figure, in the order of plans::kFigures");

// The title of `figure`, found by its key and table.
constexpr const FigureTitle& TitleOf(const plans::FigureInfo& figure) {
  // Both section and key are compared: by key alone, the price out_own would find the entry of the
  // share out_own, which comes first.
  const auto entry = std::find_if(plans::kFigures.begin(), plans::kFigures.end(), [&](const plans::FigureInfo& info) {
    return info.section == figure.section && info.key == figure.key;
  });
  // The distance from the start is the index in both arrays. `figure` has to be one of
  // plans::kFigures; for another one the search ends at end(), and the index would be one past the
  // last title.
  return kFigureTitles[static_cast<std::size_t>(entry - plans::kFigures.begin())];
}

// The translation context of `figure`'s title: the part that shows it.
constexpr const char* TitleContext(const plans::FigureInfo& figure) {
  // A plan's figures are columns of the plans table and the rest are fields of the usage panel:
  // the fee takes the first context, the minutes the second.
  return plans::IsPlanFigure(figure) ? "compare::ComparisonModel" : "compare::UsagePanel";
}

}  // namespace compare

#endif  // COMPARE_MODEL_FIGURE_TITLES_H
