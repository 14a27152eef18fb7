// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_MESSAGE_DIALOG_H
#define UI_PLATFORM_MESSAGE_DIALOG_H

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

// The program's modal error boxes: the error message dialog of the windows'
// own messages (caption "Error") and the default error report (caption: the
// application title). Both block the whole application while open, show the
// error icon, the text and one centred "OK" that Enter and Esc also press.

// How a window shows an error box: modally, returning when it has been
// closed. The window that shows them holds one, so that tests can record the
// messages instead of waiting for a person to close them.
using TMessageShower = std::function<void(const QString& caption, const QString& text)>;

// The real dialog, not yet shown: error icon, `text`, one centred "OK",
// application modal, centred on the screen when shown.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

// The real shower: makes the dialog and shows it modally.
void ExecErrorBox(const QString& caption, const QString& text);

#endif  // UI_PLATFORM_MESSAGE_DIALOG_H
