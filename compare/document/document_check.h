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
#include "plans/plan_file.h"

namespace compare {

enum class CellProblem {
  None,
  NotANumber,    // not a figure in the user's decimal separator
  NotYesOrNo,    // a per-second word that is neither yes nor no
  OutOfRange,    // a figure beyond the range of money amounts
  EmptyName,     // a plan file needs a name for every plan
  RepeatedName,  // an earlier plan has the same name
};

using RowProblems = std::array<CellProblem, kInputColumns>;

struct DocumentCheck {
  std::array<CellProblem, kUsageFields> usage{};
  // The sum of the six shares when each of them is a figure in range.
  std::optional<calc::TMoney> sharesTotal;
  std::vector<RowProblems> rows;
  // The usage, and every row whose figures are all figures (names are not
  // needed to price), in row order; rowOfPlan[i] is the row of file.plans[i].
  plans::PlanFile file;
  std::vector<std::size_t> rowOfPlan;

  // Every usage text is a figure and the shares add up to exactly 100.
  bool usageReady() const;
  // `file` is the whole document, and a plan file of it reads back.
  bool complete() const;
};

DocumentCheck CheckDocument(const ComparisonDocument& document);

// The figure of a field text, or the reason it is none.
struct FigureCheck {
  std::optional<plans::Figure> figure;
  CellProblem problem = CellProblem::None;
};
FigureCheck CheckFigure(const std::string& fieldText);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_DOCUMENT_CHECK_H
