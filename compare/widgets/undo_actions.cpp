// SPDX-License-Identifier: MIT
#include "compare/widgets/undo_actions.h"

#include <QAction>
#include <QUndoStack>

namespace compare {
namespace {

// The stack's members for one direction.
struct Direction {
  // Pointers to members let undo and redo share MakeStepAction; the entries must all be of the
  // same direction.
  void (QUndoStack::*go)();
  void (QUndoStack::*canChanged)(bool);
  void (QUndoStack::*textChanged)(const QString&);
  bool (QUndoStack::*can)() const;
  QString (QUndoStack::*text)() const;
};

// An action that follows the stack: `named` with the step's name for %1,
// or `plain` when there is no step.
QAction* MakeStepAction(QUndoStack* stack, const Direction& direction, const QString& plain, const QString& named,
                        QObject* parent) {
  auto* action = new QAction(parent);
  // The texts are captured by value, as the lambda is called long after MakeStepAction returns.
  const auto name = [action, plain, named](const QString& step) {
    // With "&Undo: %1" the step "price change" gives "&Undo: price change". A step without a text
    // gets the plain name as well.
    action->setText(step.isEmpty() ? plain : named.arg(step));
  };
  // The stack's signals tell only of later changes, so the name and state of this moment are set
  // by hand.
  name((stack->*direction.text)());
  action->setEnabled((stack->*direction.can)());
  QObject::connect(action, &QAction::triggered, stack, direction.go);
  QObject::connect(stack, direction.canChanged, action, &QAction::setEnabled);
  // The action is the context of the connection, which ends with it, so the lambda is not called
  // on a deleted action.
  QObject::connect(stack, direction.textChanged, action, name);
  return action;
}

}  // namespace

QAction* UndoActions::MakeUndo(QUndoStack* stack, QObject* parent) {
  const Direction back{&QUndoStack::undo, &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged,
                       &QUndoStack::canUndo, &QUndoStack::undoText};
  QAction* undo = MakeStepAction(stack, back, tr("&Undo"), tr("&Undo: %1"), parent);
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  return undo;
}

QAction* UndoActions::MakeRedo(QUndoStack* stack, QObject* parent) {
  const Direction forward{&QUndoStack::redo, &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged,
                          &QUndoStack::canRedo, &QUndoStack::redoText};
  QAction* redo = MakeStepAction(stack, forward, tr("&Redo"), tr("&Redo: %1"), parent);
  // The first shortcut is the one the menu shows; the second works just the same.
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  return redo;
}

}  // namespace compare
