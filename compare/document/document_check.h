// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_DOCUMENT_CHECK_H
#define COMPARE_DOCUMENT_DOCUMENT_CHECK_H

// Which texts of a document are figures, and the plan file they make.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/money.h"
#include "compare/document/comparison_document.h"
#include "compare/document/plan_columns.h"
#include "plans/figures.h"
#include "plans/plan_file.h"

namespace compare {

enum class CellProblem {
  kNone,
  kNotANumber,       // not a figure in the user's decimal separator
  kNotYesOrNo,       // a per-second word that is neither yes nor no
  kOutsideItsRange,  // a figure the reader rejects, as a negative price (plans::FigureRange)
  kNotAWholeNumber,  // a number where a billed plan's term takes an integer
  kNoDirections,     // a package that covers no direction
  kOutOfRange,       // a figure beyond the range of money amounts
  kEmptyName,        // a plan file needs a name for every plan
  kRepeatedName,     // an earlier plan has the same name
};

// A figure a plan file may hold: out of the money range is still one, which
// pricing reports. A per-second word that means neither yes nor no stops
// the pricing as a bad figure does.
constexpr bool FileMayHold(CellProblem problem) {
  return problem != CellProblem::kNotANumber && problem != CellProblem::kNotYesOrNo &&
         problem != CellProblem::kOutsideItsRange && problem != CellProblem::kNotAWholeNumber &&
         problem != CellProblem::kNoDirections;
}

using RowProblems = std::array<CellProblem, kInputColumns>;

// The problems of a billed plan's terms, which the table shows as one text
// each: the billing's figures, each package's minutes and directions. All
// kNone for an old plan. Any of them stops the pricing of the plan, as a bad cell does.
struct TermsProblems {
  CellProblem first = CellProblem::kNone;
  CellProblem next = CellProblem::kNone;
  CellProblem freeUnder = CellProblem::kNone;
  std::vector<CellProblem> packageMinutes;  // by package
  std::vector<CellProblem> packageCovers;   // by package: kNoDirections or kNone
  // A pasted text kept unread (PlanRow::pastedBilling, pastedPackages).
  bool pastedBilling = false;
  bool pastedPackages = false;
  bool billingGood() const;
  bool packagesGood() const;
  bool good() const { return billingGood() && packagesGood(); }
  friend bool operator==(const TermsProblems&, const TermsProblems&) = default;
};

struct DocumentCheck {
  std::array<CellProblem, kUsageFields> usage{};
  // The sum of the six shares when each of them is a number in the money
  // range.
  std::optional<calc::TMoney> sharesTotal;
  std::vector<RowProblems> rows;
  std::vector<TermsProblems> terms;  // by row, as `rows`
  // The usage, and every row whose figures are all figures (names are not
  // needed to price), in row order; rowOfPlan[i] is the row of file.plans[i].
  plans::PlanFile file;
  std::vector<std::size_t> rowOfPlan;

  // Every usage text is a figure and the shares add up to exactly 100.
  bool usageReady() const;
  // `file` is the whole document, and a plan file of it reads back.
  bool complete() const;
  // Every row's terms are good.
  bool termsGood() const;
};

DocumentCheck CheckDocument(const ComparisonDocument& document);
// `check` of `document` again after the texts of rows first..last changed
// (and perhaps the usage's), no row added or removed: those rows are read
// again, not all.
void RecheckRows(const ComparisonDocument& document, std::size_t first, std::size_t last, DocumentCheck& check);

// The figure of a field text, or the reason it is none; a figure outside
// `range` or the money range is given with its problem.
struct FigureCheck {
  std::optional<plans::Figure> figure;
  CellProblem problem = CellProblem::kNone;
};
FigureCheck CheckFigure(const std::string& fieldText, const plans::FigureRange& range);
// The same for a whole number of a billed plan's terms (plans::kBilledFigures):
// its figure, written as a plan file's integer ("060" is 60), only when it
// is in `range`.
FigureCheck CheckWholeFigure(const std::string& fieldText, const plans::FigureRange& range);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_DOCUMENT_CHECK_H
