#include "ui/platform/application_end.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace {

// Queued, so that the handler that asks for the end returns before the loop stops.
void QueueQuit() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

std::function<void()>& CurrentEnder() {
  static std::function<void()> ender = QueueQuit;
  return ender;
}

}  // namespace

void EndApplication() {
  const std::function<void()> ender = CurrentEnder();
  ender();
}

std::function<void()> SetApplicationEnder(std::function<void()> ender) {
  if (!ender) ender = QueueQuit;
  return std::exchange(CurrentEnder(), std::move(ender));
}
