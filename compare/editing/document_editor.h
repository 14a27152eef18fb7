// SPDX-License-Identifier: MIT
#ifndef COMPARE_EDITING_DOCUMENT_EDITOR_H
#define COMPARE_EDITING_DOCUMENT_EDITOR_H

// The comparison window's one document with its undo history: the usage
// and the plans, the check of every text and the ranking that follow from
// them. Every change is an undo step; the steps (edit_commands.h) are the
// only code that changes the document, and every change checks and ranks
// again before comparisonChanged() is emitted. The signals say what changed
// in the order views need it: before and after rows come, go or move.

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "compare/document/comparison_document.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "plans/progress.h"

QT_BEGIN_NAMESPACE
class QUndoStack;
QT_END_NAMESPACE

namespace compare {

class DocumentEditor : public QObject {
  Q_OBJECT

 public:
  explicit DocumentEditor(QObject* parent = nullptr);

  const ComparisonDocument& document() const { return document_; }
  const DocumentCheck& check() const { return check_; }
  const std::vector<RowResult>& results() const { return results_; }
  const RowRanking& ranking() const { return ranking_; }
  int planCount() const { return static_cast<int>(document_.plans.size()); }
  QUndoStack* undoStack() const { return undoStack_; }

  // Told now and then while the usage changes and the plans are priced
  // over imported calls, which may take seconds (an import, its undo).
  void setPricingProgress(plans::Progress progress) { pricingProgress_ = std::move(progress); }

  // A new document; the undo history starts anew, with nothing unsaved.
  void reset(ComparisonDocument document);

  // Edits, each one undo step; false (and no step) when nothing changes.
  // Typing into one cell or one usage field merges into the step before.
  bool setCellText(int row, int column, const QString& text);
  bool setPerSecond(int row, bool perSecond);
  // A usage figure typed leaves the imported calls: the plans are priced
  // for the figures typed until Undo brings the calls back. The rate is
  // not theirs: a new one keeps them.
  bool setUsageText(UsageField field, const QString& text);
  // All the usage at once, as one step called `stepText` (an import, which
  // brings its calls).
  bool replaceUsage(const UsageTexts& usage, const QString& stepText);
  void addPlan(int row);
  void duplicatePlan(int row);
  void removePlans(QList<int> rows);
  void movePlan(int row, int to);
  // Tab-separated lines, their first cell at (row, column); plans are added
  // below the last one as needed. The «Billing» and «Packages» cells are
  // read as they are shown (terms_cells.h): a billing makes the plan a
  // billed one, an empty «Billing» cell one on the fixed formula, and a
  // text that does not read is kept in the plan, marked. A «Billing» cell
  // that does not begin with a fee period is no billing at all: the terms
  // cells of its line are left out, as any cell past them is.
  bool pasteCells(int row, int column, const QString& block);
  // Empties the input cells of rows `first` to `last`, columns `left` to
  // `right` (a cut): texts become empty, boxes unticked, and the terms
  // cells as if empty ones were pasted (a plan without its billing is on
  // the fixed formula).
  bool clearCells(int first, int last, int left, int right);
  // The whole of one plan at once, as one step called `stepText`: a change
  // of its kind, billing or packages. Edits of one row with the same
  // `mergeKey` (0 or more: a field of the plan, as the caller numbers
  // them) one after the other merge into the first one's step, as typing
  // into one cell does. A change of the billing or fee period drops a
  // pasted billing text that did not read, a change of the packages a
  // pasted packages text.
  bool editPlan(int row, PlanRow after, const QString& stepText, int mergeKey = -1);

  // "Plan 3", or "Plan 3 (2)" when that is taken: `base` with a number.
  std::string unusedName(const QString& base) const;

 signals:
  void aboutToReset();
  void documentReset();
  void plansAboutToBeInserted(int row, int count);
  void plansInserted();
  void plansAboutToBeRemoved(int row, int count);
  void plansRemoved();
  void planAboutToBeMoved(int from, int to);
  void planMoved();
  // The text or box of one input cell.
  void cellChanged(int row, int column);
  // Rows whose texts, problems or results may have changed, first to last.
  void rowsChanged(int first, int last);
  void usageTextChanged(compare::UsageField field);
  void comparisonChanged();

 private:
  friend class EditCellCommand;
  friend class SetPerSecondCommand;
  friend class EditUsageCommand;
  friend class ReplaceUsageCommand;
  friend class InsertPlansCommand;
  friend class RemovePlansCommand;
  friend class MovePlanCommand;
  friend class ReplacePlansCommand;

  // What the undo steps do and undo.
  void applyCellText(int row, int column, const std::string& text);
  void applyPerSecond(int row, bool perSecond, const std::string& word);
  void applyUsage(const UsageTexts& usage);
  void insertPlanRows(int row, const std::vector<PlanRow>& plans);
  void removePlanRows(int row, int count);
  void movePlanRow(int from, int to);
  void replacePlanRows(int row, const std::vector<PlanRow>& plans);

  // Checks and ranks again.
  void recheck();
  // The same after rows came, went or moved: only rows first..last are
  // priced (none when first > last), the others keep their prices.
  void recheckPricing(std::size_t first, std::size_t last);
  // After a change of the texts of rows first..last: checks and ranks
  // again, and announces the rows whose problems or results changed.
  void refreshRows(int first, int last);
  // After a change of the usage, which prices every plan again.
  void refreshUsage();
  // Announces the rows whose problems (were `problems`) or results changed.
  void announceChanges(bool wasReady, const std::vector<RowProblems>& problems, std::vector<RowResult> results);
  // After rows came, went or moved.
  void announceAllRows();

  ComparisonDocument document_;
  DocumentCheck check_;
  std::vector<RowResult> results_;
  RowRanking ranking_;
  plans::Progress pricingProgress_;
  QUndoStack* undoStack_;
};

}  // namespace compare

#endif  // COMPARE_EDITING_DOCUMENT_EDITOR_H
