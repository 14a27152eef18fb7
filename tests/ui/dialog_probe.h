// SPDX-License-Identifier: MIT
#ifndef TESTS_DIALOG_PROBE_H
#define TESTS_DIALOG_PROBE_H

#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/widgets/placed_dialog.h"

class QDialog;
class QWidget;

// A dialog window of the program, made fresh for each test.
struct DialogKind {
  const char* name;
  std::function<std::unique_ptr<TPlacedDialog>(TControlsAt)> makeAt;

  std::unique_ptr<TPlacedDialog> make() const { return makeAt(TControlsAt::kConstruction); }
};

// The four dialog windows, in start-up order.
const std::vector<DialogKind>& AllDialogKinds();

// The text a control shows: a label's or button's caption, a text box's or
// edit field's text, a group box's title.
QString TextOf(const QWidget* control);

// Presses and releases `key` on the control that has the dialog's focus.
void PressKey(QDialog& dialog, Qt::Key key);

#endif  // TESTS_DIALOG_PROBE_H
