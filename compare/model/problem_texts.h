// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_PROBLEM_TEXTS_H
#define COMPARE_MODEL_PROBLEM_TEXTS_H

// What the window says about a text that is wrong, in the user's language.

#include <QCoreApplication>
#include <QString>

#include "compare/document/comparison_document.h"
#include "compare/document/document_check.h"
#include "plans/figures.h"

namespace compare {

class ProblemTexts {
  Q_DECLARE_TR_FUNCTIONS(ProblemTexts)

 public:
  // Empty for CellProblem::kNone; `figure` is the figure the cell holds, null
  // for a name. A long `text` is quoted by its first few dozen characters.
  static QString CellProblem(compare::CellProblem problem, const QString& text, const plans::FigureInfo* figure);
  // What is wrong with the terms a plan's kBillingColumn or kPackagesColumn
  // shows, each bad term named in a sentence of its own ("Package 2:
  // minutes — “0” must be from 1 to 100000."); empty when nothing is.
  static QString TermsProblem(const PlanRow& plan, const TermsProblems& problems, int column);
  // What is wrong with one figure of a billed plan's billing or packages,
  // as CellProblem says it of a cell.
  static QString TermProblem(compare::CellProblem problem, const QString& text, const plans::BilledFigureInfo& figure);
  // Why a plan has no price: a figure named as the window names it, with
  // the separator of a field.
  static QString PricingProblem(const plans::Diagnostic& diagnostic);

 private:
  // CellProblem of a text, a figure's with its range (null for a name).
  static QString TextProblem(compare::CellProblem problem, const QString& typed, const plans::FigureRange* range);
  static QString BillingProblem(const PlanRow& plan, const TermsProblems& problems);
  static QString PackagesProblem(const PlanRow& plan, const TermsProblems& problems);
};

}  // namespace compare

#endif  // COMPARE_MODEL_PROBLEM_TEXTS_H
