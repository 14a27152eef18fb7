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

// Turns the typed texts into a plan file's figures and a problem for each cell, both kept in one
// DocumentCheck. CheckDocument builds it whole, and RecheckRows brings it up to date for a span of
// edited rows: first the usage, then the rows, then the names. Each row has an entry in rows and
// in terms, but only a row that can be priced has a plan in check.file. rowOfPlan links the two:
// it rises, and its entry i is the row of file.plans[i].
constexpr calc::TMoney kAllShares = 100 * calc::kMoneyOne;

// Reads `text` into `figure`; a text that is no figure leaves it as it is.
CellProblem Take(const std::string& text, const plans::FigureInfo& info, plans::Figure& figure) {
  FigureCheck check = CheckFigure(text, info.range);
  // A number outside its range is stored too, with its problem returned beside it.
  if (check.figure) figure = std::move(*check.figure);
  return check.problem;
}

}  // namespace

// The figure comes back even with a range problem, and is missing only when the text is no number.
// The range is tested first, so a text that fails both tests is reported as kOutsideItsRange.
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

// Unlike CheckFigure, gives a figure only when there is no problem, so that a caller can leave a
// bad text as typed.
FigureCheck CheckWholeFigure(const std::string& fieldText, const plans::FigureRange& range) {
  const std::string text = TypedNumberToFieldText(fieldText);
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '+' || negative)) digits.remove_prefix(1);
  // A sign alone leaves no digits and ends here, as an empty text does.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // A text that would pass as an ordinary figure, such as a fraction, is told apart from one
    // that is no number at all.
    const bool number = CheckFigure(fieldText, range).figure.has_value();
    return {std::nullopt, number ? CellProblem::kNotAWholeNumber : CellProblem::kNotANumber};
  }
  // A plan file's integer has no leading zeros.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // Zero takes no minus: -0 becomes 0, while -007 becomes -7. A text of zeros alone still has its
  // last digit here.
  std::string figure = negative && digits != "0" ? "-" : "";
  figure += digits;
  if (!plans::InRange(figure, range)) return {std::nullopt, CellProblem::kOutsideItsRange};
  return {plans::Figure{std::move(figure), {}}, CellProblem::kNone};
}

bool TermsProblems::billingGood() const {
  return first == CellProblem::kNone && next == CellProblem::kNone && freeUnder == CellProblem::kNone && !pastedBilling;
}

bool TermsProblems::packagesGood() const {
  const auto none = [](CellProblem problem) { return problem == CellProblem::kNone; };
  // Without packages both lists are empty and count as good.
  return !pastedPackages && std::all_of(packageMinutes.begin(), packageMinutes.end(), none) &&
         std::all_of(packageCovers.begin(), packageCovers.end(), none);
}

bool DocumentCheck::termsGood() const {
  return std::all_of(terms.begin(), terms.end(), [](const TermsProblems& row) { return row.good(); });
}

bool DocumentCheck::usageReady() const {
  // The total must be exactly 100, and a missing total equals nothing, so a share that is no
  // number also makes the usage not ready.
  return std::all_of(usage.begin(), usage.end(), FileMayHold) && sharesTotal == kAllShares;
}

bool DocumentCheck::complete() const {
  // Asks more than pricing does: at least one row, and every name present and unique.
  return usageReady() && !rows.empty() && termsGood() &&
         std::all_of(rows.begin(), rows.end(), [](const RowProblems& row) {
           return row[kNameColumn] == CellProblem::kNone && std::all_of(row.begin(), row.end(), FileMayHold);
         });
}

namespace {

void CheckUsage(const ComparisonDocument& document, DocumentCheck& check) {
  bool sharesAreNumbers = true;
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    const auto field = static_cast<std::size_t>(info->windowPlace);
    // A text that is no number leaves the earlier figure in check.file, so the file's usage counts
    // only while usageReady holds.
    check.usage[field] = Take(document.usage[field], *info, info->ofFile(check.file));
    if (info->section == plans::Section::kShares) {
      sharesAreNumbers = sharesAreNumbers && check.usage[field] != CellProblem::kNotANumber;
    }
  }
  check.file.usage.longSeconds = {document.longSeconds, {}};
  // RecheckRows passes in an earlier check, whose total must not outlast a share that no longer
  // reads as a number.
  check.sharesTotal.reset();
  if (sharesAreNumbers) check.sharesTotal = plans::SharesTotal(check.file.usage);
}

CellProblem& ProblemOf(TermsProblems& problems, const plans::BilledFigureInfo& billingFigure) {
  // The figures are told apart by their accessor. Whatever is neither First nor Next lands in
  // freeUnder, so a further billing figure in the table needs a branch of its own.
  if (billingFigure.ofBilling == &plans::places::First) return problems.first;
  if (billingFigure.ofBilling == &plans::places::Next) return problems.next;
  return problems.freeUnder;
}

// A billed plan's whole numbers into `billing` and `packages`: each good
// one as its file writes it.
TermsProblems CheckTerms(plans::Billing& billing, std::vector<plans::Package>& packages) {
  TermsProblems problems;
  const auto take = [](const plans::BilledFigureInfo& info, plans::Figure& figure) {
    FigureCheck check = CheckWholeFigure(figure.text, info.range);
    // Reads and writes the same figure: a good text is replaced by its normal form, a bad one
    // stays as typed.
    if (check.figure) figure.text = std::move(check.figure->text);
    return check.problem;
  };
  for (const plans::BilledFigureInfo& info : plans::kBilledFigures) {
    if (info.section == plans::Section::kBilling) ProblemOf(problems, info) = take(info, info.ofBilling(billing));
  }
  problems.packageMinutes.reserve(packages.size());
  problems.packageCovers.reserve(packages.size());
  for (plans::Package& package : packages) {
    const bool covers = std::find(package.covers.begin(), package.covers.end(), true) != package.covers.end();
    problems.packageCovers.push_back(covers ? CellProblem::kNone : CellProblem::kNoDirections);
    for (const plans::BilledFigureInfo& info : plans::kBilledFigures) {
      // packageMinutes lines up with the packages by index only as long as the table holds one
      // package figure.
      if (info.section == plans::Section::kPackage)
        problems.packageMinutes.push_back(take(info, info.ofPackage(package)));
    }
  }
  return problems;
}

// The row's figures into `plan`, its terms' problems into `terms`; its name
// is checked with the others'.
RowProblems CheckRow(const PlanRow& source, plans::Plan& plan, TermsProblems& terms) {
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
  terms = plan.billing ? CheckTerms(*plan.billing, plan.packages) : TermsProblems{};
  // Set after the line above, which replaces the whole of `terms`.
  terms.pastedBilling = !source.pastedBilling.empty();
  terms.pastedPackages = !source.pastedPackages.empty();
  return problems;
}

bool Priceable(const RowProblems& problems, const TermsProblems& terms) {
  // Columns before the fee do not keep a plan from being priced.
  return terms.good() && std::all_of(problems.begin() + kFeeColumn, problems.end(), FileMayHold);
}

// Every name needs to be there, and only once.
void CheckNames(const ComparisonDocument& document, DocumentCheck& check) {
  // The views point into the document's own names, so the set must not outlive this call.
  std::unordered_set<std::string_view> names;
  names.reserve(document.plans.size());
  for (std::size_t row = 0; row < document.plans.size(); ++row) {
    const std::string& name = document.plans[row].name;
    CellProblem& problem = check.rows[row][kNameColumn];
    problem = CellProblem::kNone;
    if (name.empty()) {
      problem = CellProblem::kEmptyName;
    } else if (!names.insert(name).second) {
      // Only the later rows are marked: of the names A, B, A, the third.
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
    // The terms entry is added in the same step as the row's, which keeps both lists at one entry
    // for each row.
    check.rows.push_back(CheckRow(document.plans[row], plan, check.terms.emplace_back()));
    if (Priceable(check.rows.back(), check.terms.back())) {
      check.file.plans.push_back(std::move(plan));
      // With three rows of which the middle one cannot be priced, rowOfPlan becomes 0, 2.
      check.rowOfPlan.push_back(row);
    }
  }
  CheckNames(document, check);
  return check;
}

// `last` is included. `check` must come from a document with the same rows in the same places;
// after rows are added, removed or moved, CheckDocument has to build it anew.
void RecheckRows(const ComparisonDocument& document, std::size_t first, std::size_t last, DocumentCheck& check) {
  CheckUsage(document, check);
  // The names only when one may have changed: the plan file keeps the
  // name of each row it has a plan of.
  bool sameNames = true;
  for (std::size_t row = first; row <= last && row < document.plans.size(); ++row) {
    // CheckRow replaces the whole row of problems, so the name's is carried over in case
    // CheckNames does not run.
    const CellProblem nameProblem = check.rows[row][kNameColumn];
    plans::Plan plan;
    check.rows[row] = CheckRow(document.plans[row], plan, check.terms[row]);
    check.rows[row][kNameColumn] = nameProblem;
    // Finds the row's plan, or the place where it belongs. With rowOfPlan 0, 2 and row 1 now
    // priceable, `at` points to the 2 and index is 1, so inserting there gives 0, 1, 2.
    const auto at = std::lower_bound(check.rowOfPlan.begin(), check.rowOfPlan.end(), row);
    const auto index = at - check.rowOfPlan.begin();
    const bool was = at != check.rowOfPlan.end() && *at == row;
    // Must come before the plan is moved from below. A row that had no plan has no earlier name to
    // compare with, so it counts as changed.
    sameNames = sameNames && was && check.file.plans[static_cast<std::size_t>(index)].name == plan.name;
    if (Priceable(check.rows[row], check.terms[row])) {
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
  // Goes over all rows, since a new name can make or end a repetition in a row outside the span.
  if (!sameNames) CheckNames(document, check);
}

}  // namespace compare
