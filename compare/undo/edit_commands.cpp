/*
 * Wraps changes to the plans and the usage figures as undo commands that work through
 * ComparisonModel. The constructors only store what both directions need; QUndoStack::push() calls
 * redo(), which makes the change for the first time. Plans are addressed by row number, so a
 * command is right only in stack order, with the rows standing as they did when it was made. The
 * model is passed as a plain pointer and has to outlive the commands.
 */
#include "compare/undo/edit_commands.h"

#include "compare/model/comparison_model.h"

namespace compare {

EditCellCommand::EditCellCommand(ComparisonModel* model, int row, int column, std::string before,
                                   std::string after)
    : model_(model), row_(row), column_(column), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Edit plan"));
}

void EditCellCommand::redo() { model_->applyCellText(row_, column_, after_); }
void EditCellCommand::undo() { model_->applyCellText(row_, column_, before_); }

// QUndoStack offers only commands with the same id(), which the cast relies on. The first before_
// stays and the latest after_ is taken: typing “1”, “12”, “120” into one cell undoes in one step
// to the text before “1”.
bool EditCellCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const EditCellCommand*>(other);
  if (edit->row_ != row_ || edit->column_ != column_) return false;
  after_ = edit->after_;
  return true;
}

SetPerSecondCommand::SetPerSecondCommand(ComparisonModel* model, int row, bool perSecond)
    : model_(model), row_(row), perSecond_(perSecond) {
  setText(perSecond ? tr("Bill per second") : tr("Bill per minute"));
}

void SetPerSecondCommand::redo() { model_->applyPerSecond(row_, perSecond_); }
// No earlier value is stored; undo sets the opposite. The command therefore fits only a row whose
// setting differs from `perSecond`, or undo would change what redo had not.
void SetPerSecondCommand::undo() { model_->applyPerSecond(row_, !perSecond_); }

EditUsageCommand::EditUsageCommand(ComparisonModel* model, compare::UsageField field, std::string before,
                                     std::string after)
    : model_(model), field_(field), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Edit usage"));
}

void EditUsageCommand::redo() { model_->applyUsageText(field_, after_); }
void EditUsageCommand::undo() { model_->applyUsageText(field_, before_); }

// Merges as EditCellCommand does, with the field in place of row and column.
bool EditUsageCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const EditUsageCommand*>(other);
  if (edit->field_ != field_) return false;
  after_ = edit->after_;
  return true;
}

InsertPlansCommand::InsertPlansCommand(ComparisonModel* model, int row, std::vector<compare::PlanRow> plans,
                                         const QString& text)
    : model_(model), row_(row), plans_(std::move(plans)) {
  setText(text);
}

void InsertPlansCommand::redo() { model_->insertPlanRows(row_, plans_); }
void InsertPlansCommand::undo() { model_->removePlanRows(row_, static_cast<int>(plans_.size())); }

RemovePlansCommand::RemovePlansCommand(ComparisonModel* model,
                                         std::vector<std::pair<int, compare::PlanRow>> removed)
    : model_(model), removed_(std::move(removed)) {
  setText(removed_.size() == 1 ? tr("Remove plan") : tr("Remove plans"));
}

// Goes from the last row to the first, so the rows still to be removed keep their numbers. With
// rows 1 and 3, 3 goes first; removing 1 first would shift it to 2. This needs removed_ in
// ascending order.
void RemovePlansCommand::redo() {
  for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) model_->removePlanRows(it->first, 1);
}

// Goes upwards, so each plan finds the ones before it back in place: row 1 is restored first, and
// then 3 is the right place again.
void RemovePlansCommand::undo() {
  for (const auto& [row, plan] : removed_) model_->insertPlanRows(row, {plan});
}

MovePlanCommand::MovePlanCommand(ComparisonModel* model, int from, int to)
    : model_(model), from_(from), to_(to) {
  setText(tr("Move plan"));
}

void MovePlanCommand::redo() { model_->movePlanRow(from_, to_); }
// Swapping the two rows undoes the move only while `to` means the row where the plan ends up, not
// a gap counted before it is taken out.
void MovePlanCommand::undo() { model_->movePlanRow(to_, from_); }

PasteCommand::PasteCommand(ComparisonModel* model, int row, std::vector<compare::PlanRow> before,
                             std::vector<compare::PlanRow> after)
    : model_(model), row_(row), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Paste"));
}

// The first before_.size() plans overwrite rows and the rest are inserted below them. Two plans
// before and five after at row 4 replace rows 4 and 5 and insert three at row 6. after_ must not
// be shorter than before_, or the first range would run past its end.
void PasteCommand::redo() {
  const auto kept = static_cast<std::ptrdiff_t>(before_.size());
  model_->replacePlanRows(row_, {after_.begin(), after_.begin() + kept});
  if (after_.size() > before_.size()) {
    model_->insertPlanRows(row_ + static_cast<int>(kept), {after_.begin() + kept, after_.end()});
  }
}

// Takes the steps of redo() backwards: in that example it removes three rows from row 6, then puts
// the old plans back into 4 and 5.
void PasteCommand::undo() {
  if (after_.size() > before_.size()) {
    model_->removePlanRows(row_ + static_cast<int>(before_.size()), static_cast<int>(after_.size() - before_.size()));
  }
  model_->replacePlanRows(row_, before_);
}

}  // namespace compare
