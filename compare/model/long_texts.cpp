// SPDX-License-Identifier: MIT
#include "compare/model/long_texts.h"

#include <QStringList>
#include <QTextDocument>

namespace compare {
namespace {

// How many of the first `most` code units of `text` keep its characters
// whole.
qsizetype WholeLength(const QString& text, qsizetype most) {
  if (most >= text.size()) return text.size();
  // A high surrogate in the last place would lose its partner, so it is left out too: with `most`
  // 72 and a pair at indexes 71 and 72, 71 units are kept.
  return most > 0 && text.at(most - 1).isHighSurrogate() ? most - 1 : most;
}

}  // namespace

QString CutText(const QString& text, int most) {
  if (text.size() <= most) return text;
  return text.left(WholeLength(text, most)) + QStringLiteral("…");
}

QString ToolTipText(const QString& text) {
  QStringList lines;
  QString line;
  // Line breaks and tabs become single spaces here, so only the loop below decides where lines
  // end.
  for (QString word : CutText(text, kToolTipMostChars).simplified().split(u' ', Qt::SkipEmptyParts)) {
    while (!word.isEmpty()) {
      // The 1 is the space before the word: a line of 60 has room for 11 more.
      const qsizetype room = line.isEmpty() ? kToolTipLineChars : kToolTipLineChars - line.size() - 1;
      if (word.size() <= room) {
        if (!line.isEmpty()) line += u' ';
        line += word;
        word.clear();
      } else if (line.isEmpty()) {
        const qsizetype length = WholeLength(word, kToolTipLineChars);
        lines.append(word.left(length));
        word.remove(0, length);
      } else {
        // The word is kept, and the next pass tries it on an empty line.
        lines.append(line);
        line.clear();
      }
    }
  }
  if (!line.isEmpty()) lines.append(line);
  const QString plain = lines.join(u'\n');
  return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal) : plain;
}

}  // namespace compare
