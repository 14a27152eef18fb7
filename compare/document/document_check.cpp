#include "compare/document/document_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "compare/document/typed_number.h"
#include "plans/figure_text.h"
#include "plans/usage_shares.h"

namespace compare {
namespace {

constexpr calc::TMoney kAllShares = 100 * calc::kMoneyOne;

// Out of range is still a figure: pricing reports it, and a file may hold it.
// A per-second word that means neither stops the pricing as a bad figure does.
bool HasFigure(CellProblem problem) { return problem != CellProblem::NotANumber && problem != CellProblem::NotYesOrNo; }

// Reads `text` into `figure`; a text that is no figure leaves it as it is.
CellProblem Take(const std::string& text, plans::Figure& figure) {
  FigureCheck check = CheckFigure(text);
  if (check.figure) figure = std::move(*check.figure);
  return check.problem;
}

}  // namespace

FigureCheck CheckFigure(const std::string& fieldText) {
  std::optional<std::string> text = plans::FieldTextToFigure(TypedNumberToFieldText(fieldText));
  if (!text) return {std::nullopt, CellProblem::NotANumber};
  const CellProblem problem = plans::FigureValue(*text) ? CellProblem::None : CellProblem::OutOfRange;
  return {plans::Figure{std::move(*text), {}}, problem};
}

bool DocumentCheck::usageReady() const {
  return std::all_of(usage.begin(), usage.end(), HasFigure) && sharesTotal == kAllShares;
}

bool DocumentCheck::complete() const {
  return usageReady() && !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const RowProblems& row) {
           return row[kNameColumn] == CellProblem::None && std::all_of(row.begin(), row.end(), HasFigure);
         });
}

DocumentCheck CheckDocument(const ComparisonDocument& document) {
  DocumentCheck check;
  plans::Usage& usage = check.file.usage;
  const auto field = [&](UsageField f, plans::Figure& figure) {
    check.usage[static_cast<std::size_t>(f)] = Take(document.Usage(f), figure);
  };
  field(UsageField::Minutes, usage.minutes);
  bool sharesAreFigures = true;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
    field(ShareField(i), usage.shares[i]);
    sharesAreFigures = sharesAreFigures && HasFigure(check.usage[static_cast<std::size_t>(ShareField(i))]);
  }
  field(UsageField::ShortShare, usage.shortShare);
  field(UsageField::ShortSeconds, usage.shortSeconds);
  field(UsageField::Rate, check.file.rate);
  if (sharesAreFigures) check.sharesTotal = plans::SharesTotal(usage);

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
    problems[kFeeColumn] = Take(source.fee, plan.fee);
    if (!source.perSecondWord.empty()) problems[kPerSecondColumn] = CellProblem::NotYesOrNo;
    for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
      problems[kFirstPriceColumn + static_cast<int>(i)] = Take(source.prices[i], plan.prices[i]);
    }
    if (std::all_of(problems.begin() + kFeeColumn, problems.end(), HasFigure)) {
      check.file.plans.push_back(std::move(plan));
      check.rowOfPlan.push_back(row);
    }
    check.rows.push_back(problems);
  }
  return check;
}

}  // namespace compare
