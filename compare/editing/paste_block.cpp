#include "compare/editing/paste_block.h"

#include <QCoreApplication>

namespace compare {

QList<QStringList> SplitPasteBlock(const QString& block) {
  QString text = block;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  QList<QStringList> cells;
  if (text.isEmpty()) return cells;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    QStringList row = line.split(QLatin1Char('\t'));
    for (QString& cell : row) cell = cell.trimmed();
    cells.append(row);
  }
  return cells;
}

std::optional<bool> PastedPerSecond(const QString& cell) {
  const QString word = cell.trimmed();
  const auto is = [&word](const QString& option) { return word.compare(option, Qt::CaseInsensitive) == 0; };
  if (is(QStringLiteral("yes")) || is(QStringLiteral("true")) || is(QStringLiteral("1")) ||
      is(QCoreApplication::translate("PasteBlock", "yes"))) {
    return true;
  }
  if (word.isEmpty() || is(QStringLiteral("no")) || is(QStringLiteral("false")) || is(QStringLiteral("0")) ||
      is(QCoreApplication::translate("PasteBlock", "no"))) {
    return false;
  }
  return std::nullopt;
}

}  // namespace compare
