// SPDX-License-Identifier: MIT
#include "compare/model/problem_texts.h"

#include "calc/money.h"
#include "compare/model/diagnostic_texts.h"
#include "compare/model/figure_titles.h"
#include "compare/model/long_texts.h"
#include "plans/figure_text.h"

namespace compare {
namespace {

// A cell's text in a message: enough to recognise it by.
constexpr int kMostQuotedChars = 40;

}  // namespace

QString ProblemTexts::CellProblem(compare::CellProblem problem, const QString& typed, const plans::FigureInfo* figure) {
  return Problem(problem, typed, figure ? &figure->range : nullptr);
}

QString ProblemTexts::TermProblem(compare::CellProblem problem, const QString& typed,
                                  const plans::BilledFigureInfo& figure) {
  return Problem(problem, typed, &figure.range);
}

QString ProblemTexts::Problem(compare::CellProblem problem, const QString& typed, const plans::FigureRange* range) {
  const QString text = CutText(typed, kMostQuotedChars);
  switch (problem) {
    case compare::CellProblem::kNone: return {};
    case compare::CellProblem::kNotANumber:
      return tr("“%1” is not a number: write digits, with “%2” before any decimals.")
          .arg(text, QChar::fromLatin1(calc::DecimalSeparator()));
    case compare::CellProblem::kNotYesOrNo:
      return tr("“%1” is neither yes nor no: tick the box for billing per second or leave it empty.").arg(text);
    case compare::CellProblem::kOutsideItsRange:
      if (!range) break;
      return tr("“%1” must be %2.").arg(text, DiagnosticTexts::Range(*range));
    case compare::CellProblem::kOutOfRange: return tr("“%1” lies outside the range of amounts.").arg(text);
    case compare::CellProblem::kEmptyName: return tr("Every plan needs a name.");
    case compare::CellProblem::kRepeatedName: return tr("A plan above has the same name “%1”.").arg(text);
  }
  return {};
}

QString ProblemTexts::PricingProblem(const plans::Diagnostic& diagnostic) {
  const plans::FigureInfo* figure = plans::FindFigure(diagnostic.section, diagnostic.key);
  if (diagnostic.kind != plans::DiagnosticKind::kFigureBeyondAmounts || !figure) {
    return DiagnosticTexts::Message(diagnostic);
  }
  const QString name = QCoreApplication::translate(TitleContext(*figure), TitleOf(*figure).description);
  const QString value = QString::fromStdString(plans::FigureToFieldText(diagnostic.value));
  return tr("the figure “%1”, %2, lies outside the range of amounts").arg(name, CutText(value, kMostQuotedChars));
}

}  // namespace compare
