#include "compare/document/document_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "plans/figure_text.h"
#include "plans/usage_shares.h"

namespace compare {
namespace {

constexpr calc::TMoney kAllShares = 100 * calc::kMoneyOne;

// Out of range is still a figure: pricing reports it, and a file may hold it.
bool HasFigure(TCellProblem problem) { return problem != TCellProblem::NotANumber; }

// Reads `text` into `figure`; a text that is no figure leaves it as it is.
TCellProblem Take(const std::string& text, plans::Figure& figure) {
  TFigureCheck check = CheckFigure(text);
  if (check.figure) figure = std::move(*check.figure);
  return check.problem;
}

}  // namespace

TFigureCheck CheckFigure(const std::string& fieldText) {
  std::optional<std::string> text = plans::FieldTextToFigure(fieldText);
  if (!text) return {std::nullopt, TCellProblem::NotANumber};
  const TCellProblem problem = plans::FigureValue(*text) ? TCellProblem::None : TCellProblem::OutOfRange;
  return {plans::Figure{std::move(*text), {}}, problem};
}

bool TDocumentCheck::usageReady() const {
  return std::all_of(usage.begin(), usage.end(), HasFigure) && sharesTotal == kAllShares;
}

bool TDocumentCheck::complete() const {
  return usageReady() && !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const TRowProblems& row) {
           return row[kNameColumn] == TCellProblem::None && std::all_of(row.begin(), row.end(), HasFigure);
         });
}

TDocumentCheck CheckDocument(const TComparisonDocument& document) {
  TDocumentCheck check;
  plans::Usage& usage = check.file.usage;
  const auto field = [&](TUsageField f, plans::Figure& figure) {
    check.usage[static_cast<std::size_t>(f)] = Take(document.Usage(f), figure);
  };
  field(TUsageField::Minutes, usage.minutes);
  bool sharesAreFigures = true;
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
    field(ShareField(i), usage.shares[i]);
    sharesAreFigures = sharesAreFigures && HasFigure(check.usage[static_cast<std::size_t>(ShareField(i))]);
  }
  field(TUsageField::ShortShare, usage.shortShare);
  field(TUsageField::ShortSeconds, usage.shortSeconds);
  field(TUsageField::Rate, check.file.rate);
  if (sharesAreFigures) check.sharesTotal = plans::SharesTotal(usage);

  std::set<std::string> names;
  check.rows.reserve(document.plans.size());
  for (std::size_t row = 0; row < document.plans.size(); ++row) {
    const TPlanRow& source = document.plans[row];
    TRowProblems problems{};
    plans::Plan plan;
    plan.name = source.name;
    plan.perSecond = source.perSecond;
    if (source.name.empty()) {
      problems[kNameColumn] = TCellProblem::EmptyName;
    } else if (!names.insert(source.name).second) {
      problems[kNameColumn] = TCellProblem::RepeatedName;
    }
    problems[kFeeColumn] = Take(source.fee, plan.fee);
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
