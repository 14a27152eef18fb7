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
  // Why a plan has no price: a figure named as the window names it, with
  // the separator of a field.
  static QString PricingProblem(const plans::Diagnostic& diagnostic);
};

}  // namespace compare

#endif  // COMPARE_MODEL_PROBLEM_TEXTS_H
