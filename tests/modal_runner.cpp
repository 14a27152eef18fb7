// SPDX-License-Identifier: MIT
#include "tests/modal_runner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kWatchdogMs = 20000;

void CloseModal(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->done(0);
  } else {
    modal->close();
  }
}

// Runs on the event loop until a modal window is there, then steps it.
void StepWhenModal(QPointer<QObject> guard, std::function<void(QWidget*)> step) {
  QTimer::singleShot(0, qApp, [guard, step = std::move(step)]() mutable {
    if (guard == nullptr) return;  // the watchdog gave up
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      StepWhenModal(guard, std::move(step));
      return;
    }
    step(modal);
    if (modal->isVisible()) CloseModal(modal);
    delete guard.data();  // stops the watchdog
  });
}

}  // namespace

void WhenModal(std::function<void(QWidget* modal)> step) {
  // The step and the watchdog share a guard: whichever runs first deletes it,
  // and the other then does nothing.
  QPointer<QObject> guard = new QObject(qApp);
  QTimer::singleShot(kWatchdogMs, qApp, [guard] {
    if (guard == nullptr) return;
    delete guard.data();
    ADD_FAILURE() << "watchdog: the modal window did not come or did not close";
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->isModal()) CloseModal(window);
    }
  });
  StepWhenModal(guard, std::move(step));
}

bool ExecAndRun(QDialog& dialog, const std::function<void()>& step) {
  bool closedByStep = false;
  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &dialog) << "another modal window is active";
    step();
    closedByStep = !dialog.isVisible();
  });
  dialog.exec();
  return closedByStep;
}
