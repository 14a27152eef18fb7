// SPDX-License-Identifier: MIT
#ifndef COMPARE_EDITING_PASTE_BLOCK_H
#define COMPARE_EDITING_PASTE_BLOCK_H

// A block of cells as spreadsheets copy and paste them: lines of
// tab-separated cells, a cell that holds a tab, a line end or starts with a
// quote in quotes, its quotes doubled.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace compare {

// The cells line by line, each without the blanks around it unless quoted;
// "\r\n" and "\n" both end a line, and the last line's end is not a line of
// its own.
QList<QStringList> SplitPasteBlock(const QString& block);

// The block SplitPasteBlock reads back as `cells`, every line ended.
QString JoinCopyBlock(const QList<QStringList>& cells);

// The user's own word for yes or no, as a copied per-second cell says.
QString PerSecondWord(bool perSecond);

// A pasted per-second cell: yes, true, 1 or the user's own word for yes is
// per second; no, false, 0, an empty cell or the user's own word for no is
// per minute; anything else is neither (the plan keeps the word, marked).
std::optional<bool> PastedPerSecond(const QString& cell);

}  // namespace compare

#endif  // COMPARE_EDITING_PASTE_BLOCK_H
