#include "compare/widgets/plan_delegate.h"

#include "compare/widgets/figure_edit.h"

namespace compare {

QWidget* PlanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* edit = new FigureEdit(parent);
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

}  // namespace compare
