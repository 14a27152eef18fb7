// SPDX-License-Identifier: MIT
#ifndef COMPARE_TERMINAL_MESSAGE_H
#define COMPARE_TERMINAL_MESSAGE_H

// zolvex-compare's messages on standard error, made harmless for a
// terminal: a plan's or a file's name cannot move the cursor, recolour or
// reorder what the user sees.

#include <QByteArray>
#include <QString>

namespace compare {

// `text` in UTF-8, each of its lines with every control character and
// bidirectional control written as an escape ("\x1B"), and each byte of a
// file name that is not UTF-8 too ("\xFF").
QByteArray TerminalText(const QString& text);

// "zolvex-compare: " and `message` on standard error, with a line end.
void PrintMessage(const QString& message);

}  // namespace compare

#endif  // COMPARE_TERMINAL_MESSAGE_H
