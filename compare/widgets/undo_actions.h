// SPDX-License-Identifier: MIT
#ifndef COMPARE_WIDGETS_UNDO_ACTIONS_H
#define COMPARE_WIDGETS_UNDO_ACTIONS_H

// Undo and Redo as the menu names them: "Undo: price change", the step's
// own name after a colon, which reads in Russian as well as in English
// (QUndoStack's own actions only put the name after a space).

#include <QCoreApplication>

QT_BEGIN_NAMESPACE
class QAction;
class QObject;
class QUndoStack;
QT_END_NAMESPACE

namespace compare {

class UndoActions {
  Q_DECLARE_TR_FUNCTIONS(UndoActions)

 public:
  // Ctrl+Z; enabled while there is a step to undo.
  static QAction* MakeUndo(QUndoStack* stack, QObject* parent);
  // Ctrl+Y and Ctrl+Shift+Z; enabled while there is a step to redo.
  static QAction* MakeRedo(QUndoStack* stack, QObject* parent);
};

}  // namespace compare

#endif  // COMPARE_WIDGETS_UNDO_ACTIONS_H
