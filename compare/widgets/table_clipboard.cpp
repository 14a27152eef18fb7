// SPDX-License-Identifier: MIT
#include "compare/widgets/table_clipboard.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "compare/document/plan_columns.h"
#include "compare/editing/paste_block.h"

namespace compare {

// Turns a table's selection into one rectangle, and a rectangle into the text of a copy.
// SelectedRange starts at one cell and widens to each other: cells (1, 2) and (3, 0) give rows 1
// to 3 and columns 0 to 2. CopyCells then takes every cell inside, selected or not.
CellRange SelectedRange(const QTableView& table) {
  QModelIndexList cells = table.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && table.currentIndex().isValid()) cells.append(table.currentIndex());
  CellRange range;
  for (const QModelIndex& cell : cells) {
    if (range.isEmpty()) {
      range = {cell.row(), cell.column(), cell.row(), cell.column()};
      continue;
    }
    range.top = std::min(range.top, cell.row());
    range.bottom = std::max(range.bottom, cell.row());
    range.left = std::min(range.left, cell.column());
    range.right = std::max(range.right, cell.column());
  }
  return range;
}

QString CopyCells(const QAbstractItemModel& model, const CellRange& range) {
  QList<QStringList> cells;
  // An empty range has top and bottom both at -1, which alone would let the loop run once.
  for (int row = range.top; row <= range.bottom && !range.isEmpty(); ++row) {
    QStringList line;
    for (int column = range.left; column <= range.right; ++column) {
      const QModelIndex cell = model.index(row, column);
      QString text = cell.data(Qt::DisplayRole).toString();
      // A cell with a box and no text would copy as blank, so its word comes from the check state.
      if (column == kPerSecondColumn && text.isEmpty()) {
        text = PerSecondWord(cell.data(Qt::CheckStateRole).toInt() == Qt::Checked);
      }
      line.append(text);
    }
    cells.append(line);
  }
  return JoinCopyBlock(cells);
}

}  // namespace compare
