#include "compare/undo/edit_commands.h"

#include "compare/model/comparison_model.h"

TEditCellCommand::TEditCellCommand(TComparisonModel* model, int row, int column, std::string before,
                                   std::string after)
    : model_(model), row_(row), column_(column), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Edit plan"));
}

void TEditCellCommand::redo() { model_->applyCellText(row_, column_, after_); }
void TEditCellCommand::undo() { model_->applyCellText(row_, column_, before_); }

bool TEditCellCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const TEditCellCommand*>(other);
  if (edit->row_ != row_ || edit->column_ != column_) return false;
  after_ = edit->after_;
  return true;
}

TSetPerSecondCommand::TSetPerSecondCommand(TComparisonModel* model, int row, bool perSecond)
    : model_(model), row_(row), perSecond_(perSecond) {
  setText(perSecond ? tr("Bill per second") : tr("Bill per minute"));
}

void TSetPerSecondCommand::redo() { model_->applyPerSecond(row_, perSecond_); }
void TSetPerSecondCommand::undo() { model_->applyPerSecond(row_, !perSecond_); }

TEditUsageCommand::TEditUsageCommand(TComparisonModel* model, compare::TUsageField field, std::string before,
                                     std::string after)
    : model_(model), field_(field), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Edit usage"));
}

void TEditUsageCommand::redo() { model_->applyUsageText(field_, after_); }
void TEditUsageCommand::undo() { model_->applyUsageText(field_, before_); }

bool TEditUsageCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const TEditUsageCommand*>(other);
  if (edit->field_ != field_) return false;
  after_ = edit->after_;
  return true;
}

TInsertPlansCommand::TInsertPlansCommand(TComparisonModel* model, int row, std::vector<compare::TPlanRow> plans,
                                         const QString& text)
    : model_(model), row_(row), plans_(std::move(plans)) {
  setText(text);
}

void TInsertPlansCommand::redo() { model_->insertPlanRows(row_, plans_); }
void TInsertPlansCommand::undo() { model_->removePlanRows(row_, static_cast<int>(plans_.size())); }

TRemovePlansCommand::TRemovePlansCommand(TComparisonModel* model,
                                         std::vector<std::pair<int, compare::TPlanRow>> removed)
    : model_(model), removed_(std::move(removed)) {
  setText(removed_.size() == 1 ? tr("Remove plan") : tr("Remove plans"));
}

void TRemovePlansCommand::redo() {
  for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) model_->removePlanRows(it->first, 1);
}

void TRemovePlansCommand::undo() {
  for (const auto& [row, plan] : removed_) model_->insertPlanRows(row, {plan});
}

TMovePlanCommand::TMovePlanCommand(TComparisonModel* model, int from, int to)
    : model_(model), from_(from), to_(to) {
  setText(tr("Move plan"));
}

void TMovePlanCommand::redo() { model_->movePlanRow(from_, to_); }
void TMovePlanCommand::undo() { model_->movePlanRow(to_, from_); }

TPasteCommand::TPasteCommand(TComparisonModel* model, int row, std::vector<compare::TPlanRow> before,
                             std::vector<compare::TPlanRow> after)
    : model_(model), row_(row), before_(std::move(before)), after_(std::move(after)) {
  setText(tr("Paste"));
}

void TPasteCommand::redo() {
  const auto kept = static_cast<std::ptrdiff_t>(before_.size());
  model_->replacePlanRows(row_, {after_.begin(), after_.begin() + kept});
  if (after_.size() > before_.size()) {
    model_->insertPlanRows(row_ + static_cast<int>(kept), {after_.begin() + kept, after_.end()});
  }
}

void TPasteCommand::undo() {
  if (after_.size() > before_.size()) {
    model_->removePlanRows(row_ + static_cast<int>(before_.size()), static_cast<int>(after_.size() - before_.size()));
  }
  model_->replacePlanRows(row_, before_);
}
