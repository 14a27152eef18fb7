#include "compare/document/document_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "compare/document/plan_cells.h"
#include "compare/document/typed_number.h"
#include "plans/figure_text.h"
#include "plans/usage_shares.h"

namespace compare {
namespace {

constexpr calc::TMoney kAllShares = 100 * calc::kMoneyOne;

// Reads `text` into `figure`; a text that is no figure leaves it as it is.
CellProblem Take(const std::string& text, const plans::FigureInfo& info, plans::Figure& figure) {
  FigureCheck check = CheckFigure(text, info.range);
  if (check.figure) figure = std::move(*check.figure);
  return check.problem;
}

}  // namespace

FigureCheck CheckFigure(const std::string& fieldText, const plans::FigureRange& range) {
  std::optional<std::string> text = plans::FieldTextToFigure(TypedNumberToFieldText(fieldText));
  if (!text) return {std::nullopt, CellProblem::NotANumber};
  CellProblem problem = CellProblem::None;
  if (!plans::InRange(*text, range)) {
    problem = CellProblem::OutsideItsRange;
  } else if (!plans::FigureValue(*text)) {
    problem = CellProblem::OutOfRange;
  }
  return {plans::Figure{std::move(*text), {}}, problem};
}

bool DocumentCheck::usageReady() const {
  return std::all_of(usage.begin(), usage.end(), FileMayHold) && sharesTotal == kAllShares;
}

bool DocumentCheck::complete() const {
  return usageReady() && !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const RowProblems& row) {
           return row[kNameColumn] == CellProblem::None && std::all_of(row.begin(), row.end(), FileMayHold);
         });
}

DocumentCheck CheckDocument(const ComparisonDocument& document) {
  DocumentCheck check;
  bool sharesAreNumbers = true;
  for (const plans::FigureInfo& info : plans::kFigures) {
    if (plans::IsPlanFigure(info)) continue;
    const auto field = static_cast<std::size_t>(info.windowPlace);
    check.usage[field] = Take(document.usage[field], info, info.ofFile(check.file));
    if (info.section == plans::Section::kShares) {
      sharesAreNumbers = sharesAreNumbers && check.usage[field] != CellProblem::NotANumber;
    }
  }
  if (sharesAreNumbers) check.sharesTotal = plans::SharesTotal(check.file.usage);

  std::set<std::string> names;
  check.rows.reserve(document.plans.size());
  for (std::size_t row = 0; row < document.plans.size(); ++row) {
    const PlanRow& source = document.plans[row];
    RowProblems problems{};
    plans::Plan plan;
    plan.name = source.name;
    plan.perSecond = source.perSecond;
    if (source.name.empty()) {
      problems[kNameColumn] = CellProblem::EmptyName;
    } else if (!names.insert(source.name).second) {
      problems[kNameColumn] = CellProblem::RepeatedName;
    }
    if (!source.perSecondWord.empty()) problems[kPerSecondColumn] = CellProblem::NotYesOrNo;
    for (const plans::FigureInfo& info : plans::kFigures) {
      if (plans::IsPlanFigure(info)) {
        problems[static_cast<std::size_t>(info.windowPlace)] = Take(CellOf(source, info.windowPlace), info, info.ofPlan(plan));
      }
    }
    if (std::all_of(problems.begin() + kFeeColumn, problems.end(), FileMayHold)) {
      check.file.plans.push_back(std::move(plan));
      check.rowOfPlan.push_back(row);
    }
    check.rows.push_back(problems);
  }
  return check;
}

}  // namespace compare
