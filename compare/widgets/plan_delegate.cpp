#include "compare/widgets/plan_delegate.h"

#include "compare/widgets/figure_edit.h"

QWidget* TPlanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* edit = new TFigureEdit(parent);
  edit->setFrame(false);
  edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { emit const_cast<TPlanDelegate*>(this)->commitData(edit); });
  return edit;
}

void TPlanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  static_cast<TFigureEdit*>(editor)->showText(index.data(Qt::EditRole).toString());
}

void TPlanDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  model->setData(index, static_cast<TFigureEdit*>(editor)->text(), Qt::EditRole);
}
