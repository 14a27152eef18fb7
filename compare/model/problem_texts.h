// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_PROBLEM_TEXTS_H
#define COMPARE_MODEL_PROBLEM_TEXTS_H

// What the window says about a text that is wrong, in the user's language.

#include <QCoreApplication>
#include <QString>

#include "compare/document/document_check.h"
#include "plans/figures.h"

namespace compare {

class ProblemTexts {
  Q_DECLARE_TR_FUNCTIONS(ProblemTexts)

 public:
  // Empty for CellProblem::kNone; `figure` is the figure the cell holds, null
  // for a name. A long `text` is quoted by its first few dozen characters.
  static QString CellProblem(compare::CellProblem problem, const QString& text, const plans::FigureInfo* figure);
  // The same for a figure of a billed plan's billing or packages.
  static QString TermProblem(compare::CellProblem problem, const QString& text, const plans::BilledFigureInfo& figure);
  // Why a plan has no price: a figure named as the window names it, with
  // the separator of a field.
  static QString PricingProblem(const plans::Diagnostic& diagnostic);

 private:
  // `range` is that of the figure the text is, null for a name.
  static QString Problem(compare::CellProblem problem, const QString& text, const plans::FigureRange* range);
};

}  // namespace compare

#endif  // COMPARE_MODEL_PROBLEM_TEXTS_H
