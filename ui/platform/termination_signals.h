// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_TERMINATION_SIGNALS_H
#define UI_PLATFORM_TERMINATION_SIGNALS_H

#include <QObject>

class QSocketNotifier;

// While it lives, SIGTERM, SIGINT and SIGHUP (the system shutting down, Ctrl+C
// in a terminal, the terminal closing) end the application as the exit
// button does: the event loop stops and start-up ends in order, so what it
// set up is undone (the user's keyboard layout given back). The signal's
// handler only writes to a socket that the event loop watches, which is all a
// handler may safely do. One at a time.
class TQuitOnTerminationSignals : public QObject {
 public:
  TQuitOnTerminationSignals();
  ~TQuitOnTerminationSignals() override;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

#endif  // UI_PLATFORM_TERMINATION_SIGNALS_H
