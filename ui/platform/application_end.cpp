// SPDX-License-Identifier: MIT
#include "ui/platform/application_end.h"

#include <QCoreApplication>
#include <QMetaObject>

void EndApplication() {
  // Queued, so that the handler that asks for the end returns before the loop stops.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
