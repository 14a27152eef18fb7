// SPDX-License-Identifier: MIT
#ifndef TESTS_MODAL_RUNNER_H
#define TESTS_MODAL_RUNNER_H

#include <functional>

class QDialog;
class QWidget;

// Once the next modal window is running (exec() has entered its loop), calls
// `step` with it; afterwards closes the window if it is still open. A
// watchdog fails the test and closes the modal windows if no modal window
// appears or the step never returns to the loop, so a test cannot hang.
void WhenModal(std::function<void(QWidget* modal)> step);

// Shows `dialog` with exec() and runs `step` inside its modal loop. Returns
// true when `step` closed the dialog, false when it was still open after the
// step (it is then closed, so the call always returns).
bool ExecAndRun(QDialog& dialog, const std::function<void()>& step);

#endif  // TESTS_MODAL_RUNNER_H
