#include "compare/model/problem_texts.h"

#include "calc/money.h"

QString TProblemTexts::CellProblem(compare::TCellProblem problem, const QString& text) {
  switch (problem) {
    case compare::TCellProblem::None:
      return {};
    case compare::TCellProblem::NotANumber:
      return tr("“%1” is not a number: write digits, with “%2” before any decimals.")
          .arg(text, QChar::fromLatin1(calc::DecimalSeparator()));
    case compare::TCellProblem::OutOfRange:
      return tr("“%1” lies outside the range of amounts.").arg(text);
    case compare::TCellProblem::EmptyName:
      return tr("Every plan needs a name.");
    case compare::TCellProblem::RepeatedName:
      return tr("A plan above has the same name “%1”.").arg(text);
  }
  return {};
}
