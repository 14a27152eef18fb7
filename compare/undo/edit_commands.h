#ifndef COMPARE_UNDO_EDIT_COMMANDS_H
#define COMPARE_UNDO_EDIT_COMMANDS_H

// One undo step per kind of edit of the comparison. Typing in one cell or
// one usage field merges into a single step, as long as nothing else comes
// between.

#include <QCoreApplication>
#include <QUndoCommand>
#include <string>
#include <utility>
#include <vector>

#include "compare/document/comparison_document.h"

namespace compare {

class ComparisonModel;

// Command ids for merging.
enum EditCommandId { kEditCellId = 1, kEditUsageId };

class EditCellCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(EditCellCommand)

 public:
  EditCellCommand(ComparisonModel* model, int row, int column, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditCellId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  ComparisonModel* model_;
  int row_;
  int column_;
  std::string before_;
  std::string after_;
};

class SetPerSecondCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(SetPerSecondCommand)

 public:
  SetPerSecondCommand(ComparisonModel* model, int row, bool perSecond);
  void redo() override;
  void undo() override;

 private:
  ComparisonModel* model_;
  int row_;
  bool perSecond_;
};

class EditUsageCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(EditUsageCommand)

 public:
  EditUsageCommand(ComparisonModel* model, compare::UsageField field, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditUsageId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  ComparisonModel* model_;
  compare::UsageField field_;
  std::string before_;
  std::string after_;
};

// Adding a plan and duplicating one.
class InsertPlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(InsertPlansCommand)

 public:
  InsertPlansCommand(ComparisonModel* model, int row, std::vector<compare::PlanRow> plans, const QString& text);
  void redo() override;
  void undo() override;

 private:
  ComparisonModel* model_;
  int row_;
  std::vector<compare::PlanRow> plans_;
};

class RemovePlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(RemovePlansCommand)

 public:
  // `removed`: each plan with its row, rows ascending.
  RemovePlansCommand(ComparisonModel* model, std::vector<std::pair<int, compare::PlanRow>> removed);
  void redo() override;
  void undo() override;

 private:
  ComparisonModel* model_;
  std::vector<std::pair<int, compare::PlanRow>> removed_;
};

class MovePlanCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(MovePlanCommand)

 public:
  MovePlanCommand(ComparisonModel* model, int from, int to);
  void redo() override;
  void undo() override;

 private:
  ComparisonModel* model_;
  int from_;
  int to_;
};

// A pasted block: the rows it covers as they were and as they become, the
// rows past the old last one added.
class PasteCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(PasteCommand)

 public:
  PasteCommand(ComparisonModel* model, int row, std::vector<compare::PlanRow> before,
                std::vector<compare::PlanRow> after);
  void redo() override;
  void undo() override;

 private:
  ComparisonModel* model_;
  int row_;
  std::vector<compare::PlanRow> before_;
  std::vector<compare::PlanRow> after_;
};

}  // namespace compare

#endif  // COMPARE_UNDO_EDIT_COMMANDS_H
