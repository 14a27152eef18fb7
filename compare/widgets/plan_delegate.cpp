// SPDX-License-Identifier: MIT
#include "compare/widgets/plan_delegate.h"

#include <QKeyEvent>
#include <QPersistentModelIndex>

#include "compare/model/long_texts.h"
#include "compare/widgets/figure_edit.h"

namespace compare {
namespace {

constexpr int kMostShownChars = 1000;

// A cell's editor, which knows the cell's text from before the edit: Escape
// puts it back, as a spreadsheet does.
class CellEdit : public FigureEdit {
 public:
  CellEdit(const QModelIndex& cell, QWidget* parent)
      : FigureEdit(parent), cell_(cell), before_(cell.data(Qt::EditRole).toString()) {}

  void cancel() {
    if (cell_.isValid()) const_cast<QAbstractItemModel*>(cell_.model())->setData(cell_, before_, Qt::EditRole);
  }

 private:
  QPersistentModelIndex cell_;
  QString before_;
};

}  // namespace

QWidget* PlanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* edit = new CellEdit(index, parent);
  edit->setFrame(false);
  edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { emit const_cast<PlanDelegate*>(this)->commitData(edit); });
  return edit;
}

void PlanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  static_cast<FigureEdit*>(editor)->showText(index.data(Qt::EditRole).toString());
}

void PlanDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  model->setData(index, static_cast<FigureEdit*>(editor)->text(), Qt::EditRole);
}

void PlanDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->text = CutText(option->text, kMostShownChars);
}

bool PlanDelegate::eventFilter(QObject* object, QEvent* event) {
  // Every keystroke is in the model already: Escape takes them out again
  // before the editor closes.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    if (auto* edit = dynamic_cast<CellEdit*>(object)) edit->cancel();
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace compare
