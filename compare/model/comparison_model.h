// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_COMPARISON_MODEL_H
#define COMPARE_MODEL_COMPARISON_MODEL_H

// The plans of a DocumentEditor as a table: one row per plan, its texts,
// its problems and its ranking, with the roles the views show them in. An
// edit of a cell goes to the editor as an undo step; the editor's changes
// come back as the model's signals.

#include <QAbstractTableModel>
#include <QString>

namespace compare {

class DocumentEditor;
struct PlanRow;

class ComparisonModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ComparisonModel(DocumentEditor* editor, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit of a plan's text or of its per-second box, as one undo step.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  DocumentEditor* editor() const { return editor_; }

 private:
  void announceCell(int row, int column);
  void announceRows(int first, int last);
  const PlanRow& plan(int row) const;
  // Why a billed plan's per-second cell is empty.
  static QString billedPerSecond();
  QString cellText(int row, int column) const;
  QString cellProblem(int row, int column) const;
  QString resultProblem(int row) const;
  // What a plan's terms cell, or its fee or box, means beyond its text.
  QString termsTip(const PlanRow& plan, int column) const;
  // What a screen reader calls the cell: its text, or what an empty or
  // unranked cell is.
  QString accessibleText(int row, int column) const;

  DocumentEditor* editor_;
};

}  // namespace compare

#endif  // COMPARE_MODEL_COMPARISON_MODEL_H
