// SPDX-License-Identifier: MIT
#include "ui/platform/url_opener.h"

#include <QProcess>

// Starts xdg-open with two pairs of connections: those bound to the receiver report failure and
// vanish with it, those bound to the process still free it afterwards.
QProcess* OpenWithDesktop(const QUrl& url, QObject* receiver, std::function<void()> failed) {
  // No parent: deleting a QProcess would kill the opener with it.
  auto* opener = new QProcess;
  QObject::connect(opener, &QProcess::finished, receiver, [failed](int status, QProcess::ExitStatus exit) {
    if (exit != QProcess::NormalExit || status != 0) failed();
  });
  // A process that failed to start emits no finished signal; a crash does, so reporting it here
  // too would call failed twice.
  QObject::connect(opener, &QProcess::errorOccurred, receiver, [failed](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) failed();
  });
  QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) opener->deleteLater();
  });
  opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
  return opener;
}
