// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_MONTH_COSTS_MODEL_H
#define COMPARE_MODEL_MONTH_COSTS_MODEL_H

// The cost of each plan in each month of the imported calls as a table:
// the plan's name, then the roubles of each month, the plans in the order
// of the ranking. Texts are made as the view asks, so that many plans cost
// nothing until shown.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "compare/document/month_table.h"

namespace compare {

class MonthCostsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `names`: the plan name of each row of the document.
  MonthCostsModel(MonthTable table, std::vector<std::string> names, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  MonthTable table_;
  std::vector<std::string> names_;
};

}  // namespace compare

#endif  // COMPARE_MODEL_MONTH_COSTS_MODEL_H
