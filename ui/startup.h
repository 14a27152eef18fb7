// SPDX-License-Identifier: MIT
#ifndef UI_STARTUP_H
#define UI_STARTUP_H

#include <functional>

// The program's start-up: answers --help and --version (ui/command_line.h),
// reads the decimal separator, makes the application object with the title
// "Zolvex" (ending the process with one line and status 1 when it cannot
// open a display), rejects any argument Qt left, creates the windows in their
// fixed order (Form1, Form2, Form3, AboutBox, Form6), shows Form1 and runs the
// event loop until the application is ended. The windows are destroyed in
// the reverse order after the loop, and their pointers are cleared. Returns
// the process's exit code: 0, or 2 for an argument left.
//
// `windowsCreated`, when given, runs once every window exists, just before the
// main window is shown (the start-up benchmark ends the run from there).
int RunZolvex(int argc, char* argv[], const std::function<void()>& windowsCreated = {});

#endif  // UI_STARTUP_H
