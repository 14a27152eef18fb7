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

class TComparisonModel;

// Command ids for merging.
enum TEditCommandId { kEditCellId = 1, kEditUsageId };

class TEditCellCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TEditCellCommand)

 public:
  TEditCellCommand(TComparisonModel* model, int row, int column, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditCellId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  TComparisonModel* model_;
  int row_;
  int column_;
  std::string before_;
  std::string after_;
};

class TSetPerSecondCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TSetPerSecondCommand)

 public:
  TSetPerSecondCommand(TComparisonModel* model, int row, bool perSecond);
  void redo() override;
  void undo() override;

 private:
  TComparisonModel* model_;
  int row_;
  bool perSecond_;
};

class TEditUsageCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TEditUsageCommand)

 public:
  TEditUsageCommand(TComparisonModel* model, compare::TUsageField field, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditUsageId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  TComparisonModel* model_;
  compare::TUsageField field_;
  std::string before_;
  std::string after_;
};

// Adding a plan and duplicating one.
class TInsertPlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TInsertPlansCommand)

 public:
  TInsertPlansCommand(TComparisonModel* model, int row, std::vector<compare::TPlanRow> plans, const QString& text);
  void redo() override;
  void undo() override;

 private:
  TComparisonModel* model_;
  int row_;
  std::vector<compare::TPlanRow> plans_;
};

class TRemovePlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TRemovePlansCommand)

 public:
  // `removed`: each plan with its row, rows ascending.
  TRemovePlansCommand(TComparisonModel* model, std::vector<std::pair<int, compare::TPlanRow>> removed);
  void redo() override;
  void undo() override;

 private:
  TComparisonModel* model_;
  std::vector<std::pair<int, compare::TPlanRow>> removed_;
};

class TMovePlanCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TMovePlanCommand)

 public:
  TMovePlanCommand(TComparisonModel* model, int from, int to);
  void redo() override;
  void undo() override;

 private:
  TComparisonModel* model_;
  int from_;
  int to_;
};

// A pasted block: the rows it covers as they were and as they become, the
// rows past the old last one added.
class TPasteCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(TPasteCommand)

 public:
  TPasteCommand(TComparisonModel* model, int row, std::vector<compare::TPlanRow> before,
                std::vector<compare::TPlanRow> after);
  void redo() override;
  void undo() override;

 private:
  TComparisonModel* model_;
  int row_;
  std::vector<compare::TPlanRow> before_;
  std::vector<compare::TPlanRow> after_;
};

#endif  // COMPARE_UNDO_EDIT_COMMANDS_H
