// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_TABLE_CLIPBOARD_H
#define COMPARE_WIDGETS_TABLE_CLIPBOARD_H

// What Copy, Cut and Paste of the plans table work on, and the text a copy
// puts on the clipboard: tab-separated, as a spreadsheet copies and pastes.

#include <QString>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QTableView;
QT_END_NAMESPACE

namespace compare {

// Rows top to bottom and columns left to right, both ends included.
struct CellRange {
  int top = -1;
  int left = -1;
  int bottom = -1;
  int right = -1;
  bool isEmpty() const { return top < 0; }
};

// The smallest rectangle that holds every selected cell; the current cell
// when none is selected; empty when there is no current cell either.
CellRange SelectedRange(const QTableView& table);

// The cells of `range` as shown, a per-second box as the user's yes or no.
// A billed plan's Billing and Packages cells are texts that paste reads
// back into its terms (compare/editing/terms_cells.h).
QString CopyCells(const QAbstractItemModel& model, const CellRange& range);

}  // namespace compare

#endif  // COMPARE_WIDGETS_TABLE_CLIPBOARD_H
