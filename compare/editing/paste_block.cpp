// SPDX-License-Identifier: MIT
#include "compare/editing/paste_block.h"

#include <QCoreApplication>

namespace compare {
namespace {

// Turns text from the clipboard into rows of cells and back, and reads and writes the yes or no of
// a per-second cell. Splitting walks the text once with a single position: a cell that opens with
// a quote is tried as a quoted one, and read as plain text if that fails. Joining quotes just the
// cells that splitting would otherwise break up or misread.
constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kQuote = QLatin1Char('"');

bool EndsCell(const QString& text, qsizetype at) {
  return at == text.size() || text[at] == kTab || text[at] == QLatin1Char('\n');
}

// The quoted cell that starts at `at` ("a ""b""" is a "b"), its end after
// the closing quote; false when the quotes do not make a cell, as in
// "Big" plan, which is then taken as typed.
bool ReadQuoted(const QString& text, qsizetype& at, QString& cell) {
  QString unquoted;
  for (qsizetype i = at + 1; i < text.size(); ++i) {
    if (text[i] != kQuote) {
      unquoted += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == kQuote) {
      unquoted += kQuote;
      ++i;
    } else {
      if (!EndsCell(text, i + 1)) return false;
      at = i + 1;
      cell = unquoted;
      return true;
    }
  }
  return false;
}

// A quote further inside a cell needs nothing, as a quoted cell is recognised only by its first
// character.
bool NeedsQuotes(const QString& cell) {
  return cell.contains(kTab) || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
         cell.startsWith(kQuote);
}

}  // namespace

QList<QStringList> SplitPasteBlock(const QString& block) {
  QString text = block;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Only one line end is dropped: "a\n\n" still gives a second row with one empty cell.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  QList<QStringList> cells;
  if (text.isEmpty()) return cells;
  QStringList row;
  qsizetype at = 0;
  while (true) {
    QString cell;
    // `at` may be at the end of the text here, after a closing tab, which gives a last empty cell.
    if (at >= text.size() || text[at] != kQuote || !ReadQuoted(text, at, cell)) {
      const qsizetype start = at;
      while (!EndsCell(text, at)) ++at;
      cell = text.mid(start, at - start).trimmed();
    }
    row.append(cell);
    if (at == text.size()) break;
    // Both ways of reading stop at a tab, a line end or the end of the text, so this steps over
    // exactly one separator.
    if (text[at++] == QLatin1Char('\n')) {
      cells.append(row);
      row.clear();
    }
  }
  cells.append(row);
  return cells;
}

QString JoinCopyBlock(const QList<QStringList>& cells) {
  QString block;
  for (const QStringList& row : cells) {
    for (qsizetype i = 0; i < row.size(); ++i) {
      if (i > 0) block += kTab;
      if (NeedsQuotes(row[i])) {
        block += kQuote + QString(row[i]).replace(kQuote, QStringLiteral("\"\"")) + kQuote;
      } else {
        block += row[i];
      }
    }
    block += QLatin1Char('\n');
  }
  return block;
}

QString PerSecondWord(bool perSecond) {
  return perSecond ? QCoreApplication::translate("PasteBlock", "yes") : QCoreApplication::translate("PasteBlock", "no");
}

// The English words and digits count in every language, beside the translated word.
std::optional<bool> PastedPerSecond(const QString& cell) {
  const QString word = cell.trimmed();
  const auto is = [&word](const QString& option) { return word.compare(option, Qt::CaseInsensitive) == 0; };
  if (is(QStringLiteral("yes")) || is(QStringLiteral("true")) || is(QStringLiteral("1")) || is(PerSecondWord(true))) {
    return true;
  }
  if (word.isEmpty() || is(QStringLiteral("no")) || is(QStringLiteral("false")) || is(QStringLiteral("0")) ||
      is(PerSecondWord(false))) {
    return false;
  }
  return std::nullopt;
}

}  // namespace compare
