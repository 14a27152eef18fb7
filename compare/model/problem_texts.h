#ifndef COMPARE_MODEL_PROBLEM_TEXTS_H
#define COMPARE_MODEL_PROBLEM_TEXTS_H

// What the window says about a text that is wrong, in the user's language.

#include <QCoreApplication>
#include <QString>

#include "compare/document/document_check.h"

class TProblemTexts {
  Q_DECLARE_TR_FUNCTIONS(TProblemTexts)

 public:
  // Empty for TCellProblem::None.
  static QString CellProblem(compare::TCellProblem problem, const QString& text);
};

#endif  // COMPARE_MODEL_PROBLEM_TEXTS_H
