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
//
// All of them go through one replaceable shower, so that tests can record
// the messages instead of waiting for a person to close them.

using TMessageShower = std::function<void(const QString& caption, const QString& text)>;

// Installs `shower` as the way error boxes are shown and returns the one it
// replaces; an empty function restores the real dialog.
TMessageShower SetMessageShower(TMessageShower shower);

// The real dialog, not yet shown: error icon, `text`, one centred "OK",
// application modal, centred on the screen when shown.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

// Shows an error box modally through the current shower; returns when it has
// been closed.
void ShowErrorBox(const QString& caption, const QString& text);

// The error message dialog of the windows' own messages.
void ShowErrorMessage(const QString& text);

#endif  // UI_PLATFORM_MESSAGE_DIALOG_H
