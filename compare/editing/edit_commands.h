// SPDX-License-Identifier: MIT
#ifndef COMPARE_EDITING_EDIT_COMMANDS_H
#define COMPARE_EDITING_EDIT_COMMANDS_H

// One undo step per kind of edit of the comparison. Typing in one cell or
// one usage field merges into a single step, as long as nothing else comes
// between.

#include <QCoreApplication>
#include <QUndoCommand>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compare/document/comparison_document.h"

namespace compare {

class DocumentEditor;

// Command ids for merging.
enum EditCommandId { kEditCellId = 1, kEditUsageId, kEditPlanId };

class EditCellCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(EditCellCommand)

 public:
  EditCellCommand(DocumentEditor* editor, int row, int column, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditCellId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  DocumentEditor* editor_;
  int row_;
  int column_;
  std::string before_;
  std::string after_;
};

class SetPerSecondCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(SetPerSecondCommand)

 public:
  // `wordBefore`: the row's per-second word, which the box replaces.
  SetPerSecondCommand(DocumentEditor* editor, int row, bool perSecond, std::string wordBefore);
  void redo() override;
  void undo() override;

 private:
  DocumentEditor* editor_;
  int row_;
  bool perSecond_;
  std::string wordBefore_;
};

// One usage field typed: the imported calls, if any, are left until undone;
// but for the rate, which is not theirs.
class EditUsageCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(EditUsageCommand)

 public:
  EditUsageCommand(DocumentEditor* editor, UsageField field, std::string before, std::string after);
  void redo() override;
  void undo() override;
  int id() const override { return kEditUsageId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void apply(const std::string& text, std::shared_ptr<const ImportedCalls> calls);

  DocumentEditor* editor_;
  UsageField field_;
  std::string before_;
  std::string after_;
  std::shared_ptr<const ImportedCalls> callsBefore_;
};

// All usage fields at once.
class ReplaceUsageCommand : public QUndoCommand {
 public:
  ReplaceUsageCommand(DocumentEditor* editor, UsageTexts before, UsageTexts after, const QString& text);
  void redo() override;
  void undo() override;

 private:
  DocumentEditor* editor_;
  UsageTexts before_;
  UsageTexts after_;
};

// Adding a plan and duplicating one.
class InsertPlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(InsertPlansCommand)

 public:
  InsertPlansCommand(DocumentEditor* editor, int row, std::vector<PlanRow> plans, const QString& text);
  void redo() override;
  void undo() override;

 private:
  DocumentEditor* editor_;
  int row_;
  std::vector<PlanRow> plans_;
};

class RemovePlansCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(RemovePlansCommand)

 public:
  // `removed`: each plan with its row, rows ascending.
  RemovePlansCommand(DocumentEditor* editor, std::vector<std::pair<int, PlanRow>> removed);
  void redo() override;
  void undo() override;

 private:
  DocumentEditor* editor_;
  std::vector<std::pair<int, PlanRow>> removed_;
};

class MovePlanCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(MovePlanCommand)

 public:
  MovePlanCommand(DocumentEditor* editor, int from, int to);
  void redo() override;
  void undo() override;

 private:
  DocumentEditor* editor_;
  int from_;
  int to_;
};

// A pasted block, cut cells or an edit of one whole plan: the rows they
// cover as they were and as they become, the rows past the old last one
// added. Edits of one plan with the same `mergeKey` (a field of it, 0 or
// more) merge into one step, as typing into one cell does.
class ReplacePlansCommand : public QUndoCommand {
 public:
  ReplacePlansCommand(DocumentEditor* editor, int row, std::vector<PlanRow> before, std::vector<PlanRow> after,
                      const QString& text, int mergeKey = -1);
  void redo() override;
  void undo() override;
  int id() const override { return mergeKey_ < 0 ? -1 : kEditPlanId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  DocumentEditor* editor_;
  int row_;
  std::vector<PlanRow> before_;
  std::vector<PlanRow> after_;
  int mergeKey_;
};

}  // namespace compare

#endif  // COMPARE_EDITING_EDIT_COMMANDS_H
