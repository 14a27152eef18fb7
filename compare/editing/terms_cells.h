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
// they stand, to be checked as typed figures are. The places in a file
// of the terms a plan has are kept when a paste leaves their texts as
// they were.

#include <QString>
#include <optional>
#include <vector>

#include "compare/document/comparison_document.h"
#include "plans/plan_file.h"

namespace compare {

struct BillingCell {
  plans::FeePeriod feePeriod = plans::FeePeriod::kMonth;
  plans::Billing billing;
};

// Nothing when `cell` is not a billing in that form (an empty one is not).
std::optional<BillingCell> ReadBillingCell(const QString& cell);

// A pasted «Billing» cell into `plan`: a billing makes it a billed plan and
// an empty cell one on the fixed formula (without packages); a text that
// begins with a fee period but does not read otherwise is kept in
// PlanRow::pastedBilling. A text that does not even begin with one is no
// billing (a spreadsheet's column of its own, past the prices): false,
// the plan unchanged, and its line's «Packages» cell is not pasted either.
bool PasteBillingCell(PlanRow& plan, const QString& cell);

// A pasted «Packages» cell into `plan`, after its billing: packages only
// for a billed plan; a text that does not read, or packages for a plan on
// the fixed formula, kept in PlanRow::pastedPackages.
void PastePackagesCell(PlanRow& plan, const QString& cell);

// Nothing when `cell` is not a list of packages in that form; an empty cell
// is no packages.
std::optional<std::vector<plans::Package>> ReadPackagesCell(const QString& cell);

}  // namespace compare

#endif  // COMPARE_EDITING_TERMS_CELLS_H
