// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_MONTH_COSTS_DIALOG_H
#define COMPARE_WIDGETS_MONTH_COSTS_DIALOG_H

// View > By Month: the cost of each plan in roubles in each month of the
// imported calls, the plans in the order of the ranking.

#include <QDialog>

QT_BEGIN_NAMESPACE
class QTableView;
QT_END_NAMESPACE

namespace compare {

class DocumentEditor;

class MonthCostsDialog : public QDialog {
  Q_OBJECT

 public:
  // The costs as `editor` prices them now, over its imported calls.
  explicit MonthCostsDialog(const DocumentEditor& editor, QWidget* parent = nullptr);

  QTableView* table() const { return table_; }

 private:
  QTableView* table_;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_MONTH_COSTS_DIALOG_H
