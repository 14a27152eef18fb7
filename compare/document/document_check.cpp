// SPDX-License-Identifier: MIT
#include "compare/document/document_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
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
  if (!text) return {std::nullopt, CellProblem::kNotANumber};
  CellProblem problem = CellProblem::kNone;
  if (!plans::InRange(*text, range)) {
    problem = CellProblem::kOutsideItsRange;
  } else if (!plans::FigureValue(*text)) {
    problem = CellProblem::kOutOfRange;
  }
  return {plans::Figure{std::move(*text), {}}, problem};
}

bool DocumentCheck::usageReady() const {
  return std::all_of(usage.begin(), usage.end(), FileMayHold) && sharesTotal == kAllShares;
}

bool DocumentCheck::complete() const {
  return usageReady() && !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const RowProblems& row) {
           return row[kNameColumn] == CellProblem::kNone && std::all_of(row.begin(), row.end(), FileMayHold);
         });
}

namespace {

void CheckUsage(const ComparisonDocument& document, DocumentCheck& check) {
  bool sharesAreNumbers = true;
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    const auto field = static_cast<std::size_t>(info->windowPlace);
    check.usage[field] = Take(document.usage[field], *info, info->ofFile(check.file));
    if (info->section == plans::Section::kShares) {
      sharesAreNumbers = sharesAreNumbers && check.usage[field] != CellProblem::kNotANumber;
    }
  }
  check.file.usage.longSeconds = {document.longSeconds, {}};
  check.sharesTotal.reset();
  if (sharesAreNumbers) check.sharesTotal = plans::SharesTotal(check.file.usage);
}

// The row's figures into `plan`; its name is checked with the others'.
RowProblems CheckRow(const PlanRow& source, plans::Plan& plan) {
  RowProblems problems{};
  plan.name = source.name;
  plan.perSecond = source.perSecond;
  plan.billing = source.billing;
  plan.feePeriod = source.feePeriod;
  plan.packages = source.packages;
  if (!source.perSecondWord.empty()) problems[kPerSecondColumn] = CellProblem::kNotYesOrNo;
  for (const plans::FigureInfo* info : plans::kPlanFigures) {
    problems[static_cast<std::size_t>(info->windowPlace)] =
        Take(CellOf(source, info->windowPlace), *info, info->ofPlan(plan));
  }
  return problems;
}

bool Priceable(const RowProblems& problems) {
  return std::all_of(problems.begin() + kFeeColumn, problems.end(), FileMayHold);
}

// Every name needs to be there, and only once.
void CheckNames(const ComparisonDocument& document, DocumentCheck& check) {
  std::unordered_set<std::string_view> names;
  names.reserve(document.plans.size());
  for (std::size_t row = 0; row < document.plans.size(); ++row) {
    const std::string& name = document.plans[row].name;
    CellProblem& problem = check.rows[row][kNameColumn];
    problem = CellProblem::kNone;
    if (name.empty()) {
      problem = CellProblem::kEmptyName;
    } else if (!names.insert(name).second) {
      problem = CellProblem::kRepeatedName;
    }
  }
}

}  // namespace

DocumentCheck CheckDocument(const ComparisonDocument& document) {
  DocumentCheck check;
  CheckUsage(document, check);
  check.rows.reserve(document.plans.size());
  check.file.plans.reserve(document.plans.size());
  for (std::size_t row = 0; row < document.plans.size(); ++row) {
    plans::Plan plan;
    check.rows.push_back(CheckRow(document.plans[row], plan));
    check.terms.emplace_back();
    if (Priceable(check.rows.back())) {
      check.file.plans.push_back(std::move(plan));
      check.rowOfPlan.push_back(row);
    }
  }
  CheckNames(document, check);
  return check;
}

void RecheckRows(const ComparisonDocument& document, std::size_t first, std::size_t last, DocumentCheck& check) {
  CheckUsage(document, check);
  // The names only when one may have changed: the plan file keeps the
  // name of each row it has a plan of.
  bool sameNames = true;
  for (std::size_t row = first; row <= last && row < document.plans.size(); ++row) {
    const CellProblem nameProblem = check.rows[row][kNameColumn];
    plans::Plan plan;
    check.rows[row] = CheckRow(document.plans[row], plan);
    check.rows[row][kNameColumn] = nameProblem;
    const auto at = std::lower_bound(check.rowOfPlan.begin(), check.rowOfPlan.end(), row);
    const auto index = at - check.rowOfPlan.begin();
    const bool was = at != check.rowOfPlan.end() && *at == row;
    sameNames = sameNames && was && check.file.plans[static_cast<std::size_t>(index)].name == plan.name;
    if (Priceable(check.rows[row])) {
      if (was) {
        check.file.plans[static_cast<std::size_t>(index)] = std::move(plan);
      } else {
        check.file.plans.insert(check.file.plans.begin() + index, std::move(plan));
        check.rowOfPlan.insert(at, row);
      }
    } else if (was) {
      check.file.plans.erase(check.file.plans.begin() + index);
      check.rowOfPlan.erase(at);
    }
  }
  if (!sameNames) CheckNames(document, check);
}

}  // namespace compare
