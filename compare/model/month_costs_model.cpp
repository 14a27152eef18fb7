// SPDX-License-Identifier: MIT
#include "compare/model/month_costs_model.h"

#include <utility>

#include "calc/money.h"

namespace compare {

// Serves a finished table of costs by plan and month to a view, out of its own copy of the data,
// which no method changes. Column 0 is the plan's name and column c after it is month c - 1, in
// the header as in the cells. Each line's row is an index into names_, so the names have to reach
// as far as the highest row in the table.
MonthCostsModel::MonthCostsModel(MonthTable table, std::vector<std::string> names, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), names_(std::move(names)) {}

int MonthCostsModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(table_.lines.size());
}

int MonthCostsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.months.size()) + 1;
}

QVariant MonthCostsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const MonthTableLine& line = table_.lines[static_cast<std::size_t>(index.row())];
  if (index.column() == 0) {
    // The view's row is a place in the ranking, while line.row is the plan's row in the document,
    // by which the names are ordered.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return QString::fromStdString(names_[line.row]);
    return {};
  }
  const std::optional<calc::TMoney>& cost = line.roubles[static_cast<std::size_t>(index.column() - 1)];
  switch (role) {
    case Qt::DisplayRole: return cost ? QString::fromStdString(calc::MoneyToText(*cost)) : QString();
    case Qt::AccessibleTextRole:
      return cost ? QString::fromStdString(calc::MoneyToText(*cost)) : tr("cannot be priced");
    // An empty cost shows as a blank cell, so the reason is given in the tooltip and, above, to
    // screen readers.
    case Qt::ToolTipRole: return cost ? QVariant() : tr("This month cannot be priced.");
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant MonthCostsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  return section == 0 ? tr("Plan") : QString::fromStdString(table_.months[static_cast<std::size_t>(section - 1)]);
}

}  // namespace compare
