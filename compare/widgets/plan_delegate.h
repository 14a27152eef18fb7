// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_PLAN_DELEGATE_H
#define COMPARE_WIDGETS_PLAN_DELEGATE_H

// Edits a cell of the plans table as a field of the usage panel is edited:
// every keystroke reaches the model (and so re-ranks the plans), and undo is
// the window's. Escape leaves the cell as it was before the edit.

#include <QStyledItemDelegate>

namespace compare {

class PlanDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  // A cell shows a few dozen characters at most: measuring and eliding a
  // pasted 100 000 at every key would keep the window from answering.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_PLAN_DELEGATE_H
