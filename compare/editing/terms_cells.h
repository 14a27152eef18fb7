// SPDX-License-Identifier: MIT
#ifndef COMPARE_EDITING_TERMS_CELLS_H
#define COMPARE_EDITING_TERMS_CELLS_H

// A billed plan's terms read back from the texts its «Billing» and
// «Packages» cells show (compare/model/plan_terms_texts.h), which is how a
// copy of rows carries them: in English, in Russian or in the language of
// the window, whatever the language of the window they are pasted into.
//
//   Billing:  PERIOD; STEPS[, free under N s]
//             "per month; per minute", "в день; 60/6, до 3 с бесплатно"
//             PERIOD is "per month" or "per day"; STEPS "per minute",
//             "per second", "from the 61st second" or FIRST/NEXT.
//   Packages: PACKAGE[ + PACKAGE]...
//             "600 min: out own, out other; carry-over + 100 мин: вх. другие"
//             PACKAGE is MINUTES min: DIRECTION[, DIRECTION]...[; carry-over].
//
// Words match whatever their case and blanks. The figures are taken as
// they stand, to be checked as typed figures are.

#include <QString>
#include <optional>
#include <vector>

#include "plans/plan_file.h"

namespace compare {

struct BillingCell {
  plans::FeePeriod feePeriod = plans::FeePeriod::kMonth;
  plans::Billing billing;
};

// Nothing when `cell` is not a billing in that form (an empty one is not).
std::optional<BillingCell> ReadBillingCell(const QString& cell);

// True when `cell` begins with a fee period and a semicolon: meant for a
// billing, whether the rest of it reads or not.
bool StartsWithFeePeriod(const QString& cell);

// Nothing when `cell` is not a list of packages in that form; an empty cell
// is no packages.
std::optional<std::vector<plans::Package>> ReadPackagesCell(const QString& cell);

}  // namespace compare

#endif  // COMPARE_EDITING_TERMS_CELLS_H
