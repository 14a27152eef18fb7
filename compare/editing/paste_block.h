#ifndef COMPARE_EDITING_PASTE_BLOCK_H
#define COMPARE_EDITING_PASTE_BLOCK_H

// A block of cells copied from a spreadsheet: lines of tab-separated cells.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace compare {

// The cells line by line, each without the blanks around it; "\r\n" and
// "\n" both end a line, and the last line's end is not a line of its own.
QList<QStringList> SplitPasteBlock(const QString& block);

// A pasted per-second cell: yes, true, 1 or the user's own word for yes is
// per second; no, false, 0, an empty cell or the user's own word for no is
// per minute; anything else leaves the plan as it was.
std::optional<bool> PastedPerSecond(const QString& cell);

}  // namespace compare

#endif  // COMPARE_EDITING_PASTE_BLOCK_H
