// SPDX-License-Identifier: MIT
#ifndef UI_COMMAND_LINE_H
#define UI_COMMAND_LINE_H

#include <optional>

// The program's command line, read as a well-behaved Unix tool reads it. It
// has no options of its own beyond --help and --version; Qt's application
// object takes Qt's own (-platform NAME, -style NAME, ...) out of argv, and
// whatever it leaves is an error.

// Answers -h/--help (the usage) or --version on standard output, before any
// display is opened. Returns the status to end with: 0, or 1 when standard
// output cannot be written. Nothing when neither option is given.
std::optional<int> AnswerInformationOptions(int argc, char* argv[]);

// After the application object has taken its options: reports the first
// argument left on standard error and returns 2, the status of bad usage.
// Nothing when no argument is left.
std::optional<int> RejectLeftArguments(int argc, char* argv[]);

#endif  // UI_COMMAND_LINE_H
