// SPDX-License-Identifier: MIT
#include "compare/editing/document_editor.h"

#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "compare/document/plan_cells.h"
#include "compare/editing/edit_commands.h"
#include "compare/editing/paste_block.h"
#include "compare/editing/terms_cells.h"

namespace compare {

// Owns the document with its check, prices and results, and makes each user edit an undo step. The
// public edit methods validate their arguments, work out the texts before and after, and push a
// command; they leave document_ itself alone. The apply, insert, remove, move and replace methods
// further down are what changes it, for the commands to call. They bring check_, ranking_ and
// results_ back in step and signal the rows affected. Only reset() replaces the whole document,
// outside the undo history.
DocumentEditor::DocumentEditor(QObject* parent) : QObject(parent), undoStack_(new QUndoStack(this)) { recheck(); }

void DocumentEditor::reset(ComparisonDocument document) {
  emit aboutToReset();
  document_ = std::move(document);
  // The check and results are renewed before documentReset, so that whoever reads them on that
  // signal finds those of the new document.
  recheck();
  emit documentReset();
  // The steps hold row numbers and texts of the former document and would not fit this one.
  undoStack_->clear();
  undoStack_->setClean();
  for (std::size_t i = 0; i < kUsageFields; ++i) emit usageTextChanged(static_cast<UsageField>(i));
  emit comparisonChanged();
}

bool DocumentEditor::setCellText(int row, int column, const QString& text) {
  if (row < 0 || row >= planCount() || !IsTextColumn(column)) return false;
  std::string after = text.toStdString();
  const std::string& before = CellOf(document_.plans[static_cast<std::size_t>(row)], column);
  if (after == before) return false;
  // push() runs the command's redo() at once, so the edit is not left waiting when this returns.
  undoStack_->push(new EditCellCommand(this, row, column, before, std::move(after)));
  return true;
}

bool DocumentEditor::setPerSecond(int row, bool perSecond) {
  if (row < 0 || row >= planCount()) return false;
  const PlanRow& plan = document_.plans[static_cast<std::size_t>(row)];
  // A billed plan's billing says how its calls are billed.
  if (plan.billed()) return false;
  // A kept word makes even the same value a change: setting "no" over an unread word replaces that
  // word.
  if (plan.perSecond == perSecond && plan.perSecondWord.empty()) return false;
  undoStack_->push(new SetPerSecondCommand(this, row, perSecond, plan.perSecondWord));
  return true;
}

bool DocumentEditor::setUsageText(UsageField field, const QString& text) {
  std::string after = text.toStdString();
  const std::string& before = document_.Usage(field);
  if (after == before) return false;
  undoStack_->push(new EditUsageCommand(this, field, before, std::move(after)));
  return true;
}

bool DocumentEditor::replaceUsage(const UsageTexts& usage, const QString& stepText) {
  if (usage == document_.usageTexts()) return false;
  undoStack_->push(new ReplaceUsageCommand(this, document_.usageTexts(), usage, stepText));
  return true;
}

void DocumentEditor::addPlan(int row) {
  // A row equal to planCount() is allowed and appends.
  row = std::clamp(row, 0, planCount());
  // With three plans the new one is "Plan 4", or "Plan 4 (2)" when that name is taken.
  const QString base = tr("Plan %1").arg(planCount() + 1);
  undoStack_->push(new InsertPlansCommand(this, row, {DefaultPlan(unusedName(base))}, tr("new plan")));
}

void DocumentEditor::duplicatePlan(int row) {
  if (row < 0 || row >= planCount()) return;
  PlanRow copy = document_.plans[static_cast<std::size_t>(row)];
  copy.name = unusedName(QString::fromStdString(copy.name));
  undoStack_->push(new InsertPlansCommand(this, row + 1, {std::move(copy)}, tr("plan copy")));
}

void DocumentEditor::removePlans(QList<int> rows) {
  std::sort(rows.begin(), rows.end());
  // A row listed twice would otherwise be removed twice, the second time taking a neighbour.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<std::pair<int, PlanRow>> removed;
  for (int row : rows) {
    if (row >= 0 && row < planCount()) removed.emplace_back(row, document_.plans[static_cast<std::size_t>(row)]);
  }
  if (!removed.empty()) undoStack_->push(new RemovePlansCommand(this, std::move(removed)));
}

void DocumentEditor::movePlan(int row, int to) {
  // `to` is the row the plan has after the move, so it must be an existing row number.
  if (row < 0 || row >= planCount() || to < 0 || to >= planCount() || row == to) return;
  undoStack_->push(new MovePlanCommand(this, row, to));
}

// Works on copies of the rows the block covers and pushes them as one step. Lines past the last
// plan become new plans, so `after` can be longer than `before`.
bool DocumentEditor::pasteCells(int row, int column, const QString& block) {
  const QList<QStringList> cells = SplitPasteBlock(block);
  if (cells.isEmpty() || column < 0 || column > kPackagesColumn) return false;
  row = std::clamp(row, 0, planCount());
  // With 5 plans, pasting 4 lines at row 3 overwrites 2 rows and adds 2, first named "Plan 6" and
  // "Plan 7" when those are free.
  const int existing = std::min(planCount() - row, static_cast<int>(cells.size()));
  std::vector<PlanRow> before(document_.plans.begin() + row, document_.plans.begin() + row + existing);
  std::vector<PlanRow> after = before;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (i >= existing) after.push_back(DefaultPlan(unusedName(tr("Plan %1").arg(row + i + 1))));
    PlanRow& plan = after[static_cast<std::size_t>(i)];
    const QStringList& line = cells[i];
    // The terms first: they say whether the per-second cell means anything.
    const auto covers = [&](int target) { return target >= column && target - column < line.size(); };
    // Billing is column 9 and packages column 10, so a line of three cells pasted at column 8 has
    // them at 1 and 2. A billing cell that PasteBillingCell refuses keeps the packages cell from
    // being pasted; a line without a billing cell does not.
    const bool terms = !covers(kBillingColumn) || PasteBillingCell(plan, line[kBillingColumn - column]);
    if (terms && covers(kPackagesColumn)) PastePackagesCell(plan, line[kPackagesColumn - column]);
    // Stops before the terms columns, which are dealt with above.
    for (int j = 0; j < line.size() && column + j < kInputColumns; ++j) {
      const int target = column + j;
      if (target == kPerSecondColumn) {
        // billed() already reflects the billing cell of this same line.
        if (plan.billed()) continue;
        // A word that is neither yes nor no is kept, to be marked.
        const std::optional<bool> perSecond = PastedPerSecond(line[j]);
        plan.perSecond = perSecond.value_or(false);
        plan.perSecondWord = perSecond ? std::string() : line[j].toStdString();
      } else {
        CellOf(plan, target) = line[j].toStdString();
      }
    }
  }
  if (after == before) return false;
  undoStack_->push(new ReplacePlansCommand(this, row, std::move(before), std::move(after), tr("paste")));
  return true;
}

bool DocumentEditor::clearCells(int first, int last, int left, int right) {
  first = std::max(first, 0);
  // An empty document gives -1 here, and the range check below then returns false.
  last = std::min(last, planCount() - 1);
  // Result columns to the right are left out, since they are worked out and hold no text of the
  // plan.
  right = std::min(right, static_cast<int>(kPackagesColumn));
  if (first > last || left > right) return false;
  std::vector<PlanRow> before(document_.plans.begin() + first, document_.plans.begin() + last + 1);
  std::vector<PlanRow> after = before;
  for (PlanRow& plan : after) {
    for (int column = left; column <= right; ++column) {
      // The terms as if empty cells were pasted, the billing first.
      if (column == kBillingColumn) {
        PasteBillingCell(plan, {});
      } else if (column == kPackagesColumn) {
        PastePackagesCell(plan, {});
      } else if (column == kPerSecondColumn) {
        // Cleared for a billed plan too, where a paste would skip this cell.
        plan.perSecond = false;
        plan.perSecondWord.clear();
      } else {
        CellOf(plan, column).clear();
      }
    }
  }
  if (after == before) return false;
  undoStack_->push(new ReplacePlansCommand(this, first, std::move(before), std::move(after), tr("cut")));
  return true;
}

bool DocumentEditor::editPlan(int row, PlanRow after, const QString& stepText, int mergeKey) {
  if (row < 0 || row >= planCount()) return false;
  const PlanRow& before = document_.plans[static_cast<std::size_t>(row)];
  // The terms are set anew: what was pasted for them gives way.
  if (after.billing != before.billing || after.feePeriod != before.feePeriod) after.pastedBilling.clear();
  if (after.packages != before.packages) after.pastedPackages.clear();
  if (after == before) return false;
  undoStack_->push(new ReplacePlansCommand(this, row, {before}, {std::move(after)}, stepText, mergeKey));
  return true;
}

std::string DocumentEditor::unusedName(const QString& base) const {
  const auto taken = [this](const std::string& name) {
    return std::any_of(document_.plans.begin(), document_.plans.end(),
                       [&name](const PlanRow& plan) { return plan.name == name; });
  };
  std::string name = base.toStdString();
  // Numbering starts at 2: if "Plan 4" and "Plan 4 (2)" exist, the result is "Plan 4 (3)".
  for (int n = 2; taken(name); ++n) name = tr("%1 (%2)").arg(base).arg(n).toStdString();
  return name;
}

void DocumentEditor::applyCellText(int row, int column, const std::string& text) {
  CellOf(document_.plans[static_cast<std::size_t>(row)], column) = text;
  // At this signal the text is new but check_ and results_ are still the old ones; refreshRows()
  // renews them and signals the rows whose outcome changed.
  emit cellChanged(row, column);
  refreshRows(row, row);
}

void DocumentEditor::applyPerSecond(int row, bool perSecond, const std::string& word) {
  PlanRow& plan = document_.plans[static_cast<std::size_t>(row)];
  plan.perSecond = perSecond;
  plan.perSecondWord = word;
  emit cellChanged(row, kPerSecondColumn);
  refreshRows(row, row);
}

void DocumentEditor::applyUsage(const UsageTexts& usage) {
  // The old texts are kept so that only fields whose text differs are signalled.
  const std::array<std::string, kUsageFields> before = std::exchange(document_.usage, usage.fields);
  document_.longSeconds = usage.longSeconds;
  document_.calls = usage.calls;
  for (std::size_t i = 0; i < kUsageFields; ++i) {
    if (usage.fields[i] != before[i]) emit usageTextChanged(static_cast<UsageField>(i));
  }
  // Comes after longSeconds and calls are set, because the pricing reads the call log from the
  // document.
  refreshUsage();
}

void DocumentEditor::insertPlanRows(int row, const std::vector<PlanRow>& plans) {
  emit plansAboutToBeInserted(row, static_cast<int>(plans.size()));
  document_.plans.insert(document_.plans.begin() + row, plans.begin(), plans.end());
  // Makes room in the prices first: with a differing row count rerank() would price every row
  // again.
  ranking_.insertRows(static_cast<std::size_t>(row), plans.size());
  // Two plans inserted at row 3 are priced as rows 3..4; the others keep their prices.
  recheckPricing(static_cast<std::size_t>(row), static_cast<std::size_t>(row) + plans.size() - 1);
  emit plansInserted();
  announceAllRows();
}

void DocumentEditor::removePlanRows(int row, int count) {
  emit plansAboutToBeRemoved(row, count);
  document_.plans.erase(document_.plans.begin() + row, document_.plans.begin() + row + count);
  ranking_.removeRows(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
  // The empty range 1..0 prices nothing, but the ranks and differences are worked out anew without
  // the removed plans.
  recheckPricing(1, 0);
  emit plansRemoved();
  announceAllRows();
}

void DocumentEditor::movePlanRow(int from, int to) {
  emit planAboutToBeMoved(from, to);
  PlanRow plan = std::move(document_.plans[static_cast<std::size_t>(from)]);
  document_.plans.erase(document_.plans.begin() + from);
  // `to` counts rows after the erase: moving 0 to 2 in A B C D gives B C A D, the same order
  // moveRow() gives the prices.
  document_.plans.insert(document_.plans.begin() + to, std::move(plan));
  ranking_.moveRow(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  recheckPricing(1, 0);
  emit planMoved();
  announceAllRows();
}

void DocumentEditor::replacePlanRows(int row, const std::vector<PlanRow>& plans) {
  if (plans.empty()) return;
  // Overwrites in place, so the rows from `row` on must already exist for all of `plans`.
  std::copy(plans.begin(), plans.end(), document_.plans.begin() + row);
  emit rowsChanged(row, row + static_cast<int>(plans.size()) - 1);
  refreshRows(row, row + static_cast<int>(plans.size()) - 1);
}

void DocumentEditor::recheck() {
  check_ = CheckDocument(document_);
  results_ = ranking_.rank(check_, document_.callLog());
}

void DocumentEditor::recheckPricing(std::size_t first, std::size_t last) {
  // The whole document is checked because rows have shifted and rowOfPlan with them; only
  // first..last are priced.
  check_ = CheckDocument(document_);
  results_ = ranking_.rerank(check_, first, last, document_.callLog());
}

void DocumentEditor::announceAllRows() {
  // Without plans the range would be 0..-1, so only the comparison is signalled.
  if (planCount() > 0) emit rowsChanged(0, planCount() - 1);
  emit comparisonChanged();
}

void DocumentEditor::refreshRows(int first, int last) {
  const bool wasReady = check_.usageReady();
  // Copied because RecheckRows() overwrites check_ in place, and the old problems are needed to
  // find the rows that changed.
  const std::vector<RowProblems> problems = check_.rows;
  RecheckRows(document_, static_cast<std::size_t>(first), static_cast<std::size_t>(last), check_);
  announceChanges(
      wasReady, problems,
      ranking_.rerank(check_, static_cast<std::size_t>(first), static_cast<std::size_t>(last), document_.callLog()));
}

void DocumentEditor::refreshUsage() {
  const bool wasReady = check_.usageReady();
  // The empty range 1..0 reads the usage again and no row.
  RecheckRows(document_, 1, 0, check_);
  // The rows stay as they are while the progress is told, which lets the
  // window paint them: the results they show are those of before.
  const costs::CallLog* callLog = document_.callLog();
  // The current problems stand for the old ones too, as no row text changed. Every price depends
  // on the usage, hence rank() and not rerank(); progress is told only when there is a call log.
  announceChanges(wasReady, check_.rows,
                  ranking_.rank(check_, callLog, callLog ? pricingProgress_ : plans::Progress()));
}

void DocumentEditor::announceChanges(bool wasReady, const std::vector<RowProblems>& problems,
                                     std::vector<RowResult> results) {
  // From here `results` holds the old results and results_ the new, so that slots reading results_
  // during the signals see the current ones.
  std::swap(results_, results);
  const bool readinessChanged = wasReady != check_.usageReady();
  const auto changed = [&](std::size_t row) {
    // The size test must come before results[row], as there may be fewer old results than rows.
    return readinessChanged || row >= results.size() || results[row] != results_[row] ||
           problems[row] != check_.rows[row];
  };
  // Runs of changed rows in one signal each: a new cheapest plan changes
  // the difference of every row.
  for (std::size_t row = 0; row < results_.size(); ++row) {
    if (!changed(row)) continue;
    const std::size_t first = row;
    while (row + 1 < results_.size() && changed(row + 1)) ++row;
    // Changed rows 2, 3 and 5 give two signals, 2..3 and 5..5.
    emit rowsChanged(static_cast<int>(first), static_cast<int>(row));
  }
  emit comparisonChanged();
}

}  // namespace compare
