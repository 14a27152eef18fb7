// SPDX-License-Identifier: MIT
#include "compare/editing/edit_commands.h"

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"

namespace compare {

// Carries out the undo steps of the comparison: a command holds the state before and after its
// edit, or enough to work it out, and hands it to the editor's functions, which change the
// document. QUndoStack calls redo() when a command is pushed, so that call makes the edit in the
// first place. Stored row numbers stay right because the stack undoes and redoes steps strictly in
// order. A pushed command with the same id as the one before is offered to mergeWith(), which
// takes the newer result and keeps its own starting state.
EditCellCommand::EditCellCommand(DocumentEditor* editor, int row, int column, std::string before, std::string after)
    : editor_(editor), row_(row), column_(column), before_(std::move(before)), after_(std::move(after)) {
  // Nouns, as the Undo and Redo actions put them after a colon.
  setText(column == kNameColumn  ? tr("plan name change")
          : column == kFeeColumn ? tr("fee change")
                                 : tr("price change"));
}

void EditCellCommand::redo() { editor_->applyCellText(row_, column_, after_); }
void EditCellCommand::undo() { editor_->applyCellText(row_, column_, before_); }

// Qt offers only a command with the same id(), so the cast holds. The other edit is already
// applied here, so only after_ has to follow it; Qt drops a step marked obsolete.
bool EditCellCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const EditCellCommand*>(other);
  if (edit->row_ != row_ || edit->column_ != column_) return false;
  after_ = edit->after_;
  // Typed back to what it was (Escape does so): no step at all.
  setObsolete(after_ == before_);
  return true;
}

SetPerSecondCommand::SetPerSecondCommand(DocumentEditor* editor, int row, bool perSecond, std::string wordBefore)
    : editor_(editor), row_(row), perSecond_(perSecond), wordBefore_(std::move(wordBefore)) {
  setText(perSecond ? tr("billing per second") : tr("billing per minute"));
}

// The box replaces any word the cell held, so the word is cleared; undo() puts it back from
// wordBefore_.
void SetPerSecondCommand::redo() { editor_->applyPerSecond(row_, perSecond_, {}); }
// A box that held a word was unticked.
void SetPerSecondCommand::undo() { editor_->applyPerSecond(row_, wordBefore_.empty() && !perSecond_, wordBefore_); }

// Takes the calls from the document now, so the command must be built before the new text is
// applied.
EditUsageCommand::EditUsageCommand(DocumentEditor* editor, UsageField field, std::string before, std::string after)
    : editor_(editor),
      field_(field),
      before_(std::move(before)),
      after_(std::move(after)),
      callsBefore_(editor->document().calls) {
  setText(tr("usage change"));
}

// The calls say nothing of the exchange rate: a new rate keeps them.
void EditUsageCommand::redo() { apply(after_, field_ == UsageField::kRate ? callsBefore_ : nullptr); }
void EditUsageCommand::undo() { apply(before_, callsBefore_); }

// Starts from the usage as it stands and swaps one field and the calls, so the other fields keep
// their texts.
void EditUsageCommand::apply(const std::string& text, std::shared_ptr<const ImportedCalls> calls) {
  UsageTexts usage = editor_->document().usageTexts();
  usage.fields[static_cast<std::size_t>(field_)] = text;
  usage.calls = std::move(calls);
  editor_->applyUsage(usage);
}

// Keeps its own before_ and callsBefore_: the first figure typed already dropped the calls, so
// only the first command still holds them. Text typed back to before_ does not make the step
// obsolete, as undoing it may still have calls to restore.
bool EditUsageCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const EditUsageCommand*>(other);
  if (edit->field_ != field_) return false;
  after_ = edit->after_;
  return true;
}

ReplaceUsageCommand::ReplaceUsageCommand(DocumentEditor* editor, UsageTexts before, UsageTexts after,
                                         const QString& text)
    : editor_(editor), before_(std::move(before)), after_(std::move(after)) {
  setText(text);
}

void ReplaceUsageCommand::redo() { editor_->applyUsage(after_); }
void ReplaceUsageCommand::undo() { editor_->applyUsage(before_); }

InsertPlansCommand::InsertPlansCommand(DocumentEditor* editor, int row, std::vector<PlanRow> plans, const QString& text)
    : editor_(editor), row_(row), plans_(std::move(plans)) {
  setText(text);
}

void InsertPlansCommand::redo() { editor_->insertPlanRows(row_, plans_); }
void InsertPlansCommand::undo() { editor_->removePlanRows(row_, static_cast<int>(plans_.size())); }

RemovePlansCommand::RemovePlansCommand(DocumentEditor* editor, std::vector<std::pair<int, PlanRow>> removed)
    : editor_(editor), removed_(std::move(removed)) {
  setText(removed_.size() == 1 ? tr("plan removal") : tr("removal of plans"));
}

// Goes from the last row to the first, so a removal does not shift the rows still to go. With rows
// 1 and 3, removing 1 first would leave the other plan at row 2.
void RemovePlansCommand::redo() {
  for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) editor_->removePlanRows(it->first, 1);
}

// Ascending order puts each plan back at its old row: once row 1 is back, row 3 is again the right
// place for the next.
void RemovePlansCommand::undo() {
  for (const auto& [row, plan] : removed_) editor_->insertPlanRows(row, {plan});
}

MovePlanCommand::MovePlanCommand(DocumentEditor* editor, int from, int to) : editor_(editor), from_(from), to_(to) {
  setText(tr("plan move"));
}

void MovePlanCommand::redo() { editor_->movePlanRow(from_, to_); }
void MovePlanCommand::undo() { editor_->movePlanRow(to_, from_); }

ReplacePlansCommand::ReplacePlansCommand(DocumentEditor* editor, int row, std::vector<PlanRow> before,
                                         std::vector<PlanRow> after, const QString& text, int mergeKey)
    : editor_(editor), row_(row), before_(std::move(before)), after_(std::move(after)), mergeKey_(mergeKey) {
  setText(text);
}

// Differing sizes do not merge, since redo() and undo() work out the added rows from the sizes of
// before_ and after_.
bool ReplacePlansCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const ReplacePlansCommand*>(other);
  if (edit->row_ != row_ || edit->mergeKey_ != mergeKey_ || edit->before_.size() != before_.size() ||
      edit->after_.size() != after_.size()) {
    return false;
  }
  after_ = edit->after_;
  // Typed back to what it was: no step at all.
  setObsolete(after_ == before_);
  return true;
}

// Rows that existed are replaced and the rest inserted below them: with row_ 4, two plans before
// and five after, rows 4 and 5 are replaced and three plans inserted at row 6. after_ must not be
// shorter than before_.
void ReplacePlansCommand::redo() {
  const auto kept = static_cast<std::ptrdiff_t>(before_.size());
  editor_->replacePlanRows(row_, {after_.begin(), after_.begin() + kept});
  if (after_.size() > before_.size()) {
    editor_->insertPlanRows(row_ + static_cast<int>(kept), {after_.begin() + kept, after_.end()});
  }
}

// Reverses redo(): the added rows go first, then the old contents return to the rows that were
// there.
void ReplacePlansCommand::undo() {
  if (after_.size() > before_.size()) {
    editor_->removePlanRows(row_ + static_cast<int>(before_.size()), static_cast<int>(after_.size() - before_.size()));
  }
  editor_->replacePlanRows(row_, before_);
}

}  // namespace compare
