#ifndef COMPARE_MODEL_PROBLEM_TEXTS_H
#define COMPARE_MODEL_PROBLEM_TEXTS_H

// What the window says about a text that is wrong, in the user's language.

#include <QCoreApplication>
#include <QString>

#include "compare/document/document_check.h"

namespace compare {

class ProblemTexts {
  Q_DECLARE_TR_FUNCTIONS(ProblemTexts)

 public:
  // Empty for CellProblem::None.
  static QString CellProblem(compare::CellProblem problem, const QString& text);
};

}  // namespace compare

#endif  // COMPARE_MODEL_PROBLEM_TEXTS_H
