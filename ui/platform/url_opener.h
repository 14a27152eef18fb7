// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_URL_OPENER_H
#define UI_PLATFORM_URL_OPENER_H

#include <QUrl>
#include <functional>

class QObject;
class QProcess;

// Hands `url` to xdg-open, the desktop's handler for web addresses, and
// returns at once. Should xdg-open not start, or end with a status other than
// 0 (no handler, an address it cannot open), `failed` runs later in the event
// loop; it never runs once `receiver` is gone.
//
// xdg-open may wait for the browser it starts, so it is never stopped: it is
// let run past the end of the program. Returns its process, which deletes
// itself once it has ended and been answered.
QProcess* OpenWithDesktop(const QUrl& url, QObject* receiver, std::function<void()> failed);

#endif  // UI_PLATFORM_URL_OPENER_H
