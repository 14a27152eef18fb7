#ifndef COMPARE_MODEL_COMPARISON_MODEL_H
#define COMPARE_MODEL_COMPARISON_MODEL_H

// The comparison window's one document: the usage and the plans, with the
// check of every text and the ranking that follow from them. The plans are
// the rows of the table; the usage panel edits the usage through the same
// model, so that every edit goes through one undo stack and every change
// re-ranks the plans before comparisonChanged() is emitted.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <string>
#include <vector>

#include "compare/document/comparison_document.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"

QT_BEGIN_NAMESPACE
class QUndoStack;
QT_END_NAMESPACE

namespace compare {

class ComparisonModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ComparisonModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit of a plan's text or of its per-second box, as one undo step.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const compare::ComparisonDocument& document() const { return document_; }
  const compare::DocumentCheck& check() const { return check_; }
  const std::vector<compare::RowResult>& results() const { return results_; }
  QUndoStack* undoStack() const { return undoStack_; }

  // A new document; the undo history starts anew, with nothing unsaved.
  void resetDocument(compare::ComparisonDocument document);

  // Edits, each one undo step.
  void setUsageText(compare::UsageField field, const QString& text);
  void addPlan(int row);
  void duplicatePlan(int row);
  void removePlans(QList<int> rows);
  void movePlan(int row, int to);
  // Tab-separated lines, their first cell at (row, column); plans are added
  // below the last one as needed. False when there is nothing to paste.
  bool pasteCells(int row, int column, const QString& block);

  // What the undo steps do and undo.
  void applyCellText(int row, int column, const std::string& text);
  void applyPerSecond(int row, bool perSecond);
  void applyUsageText(compare::UsageField field, const std::string& text);
  void insertPlanRows(int row, const std::vector<compare::PlanRow>& plans);
  void removePlanRows(int row, int count);
  void movePlanRow(int from, int to);
  void replacePlanRows(int row, const std::vector<compare::PlanRow>& plans);

  // "Plan 3", or "Plan 3 (2)" when that is taken: `base` with a number.
  std::string unusedName(const QString& base) const;

 signals:
  void usageTextChanged(compare::UsageField field);
  void comparisonChanged();

 private:
  // Checks and ranks again.
  void recheck();
  // After a change of cells: checks and ranks again, and announces the rows
  // whose problems or results changed.
  void refresh();
  // After rows came, went or moved.
  void announceAllRows();
  QString cellText(int row, int column) const;
  QString cellProblem(int row, int column) const;
  QString resultProblem(int row) const;

  compare::ComparisonDocument document_;
  compare::DocumentCheck check_;
  std::vector<compare::RowResult> results_;
  QUndoStack* undoStack_;
};

}  // namespace compare

#endif  // COMPARE_MODEL_COMPARISON_MODEL_H
