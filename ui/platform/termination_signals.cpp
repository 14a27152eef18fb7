// SPDX-License-Identifier: MIT
#include "ui/platform/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

// Turns a signal into one byte on a socket pair, which the event loop reads as an ordinary event
// before it quits the application. The pair and its notifier exist before the handlers are
// installed, and the destructor takes the handlers away before it closes the pair.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair the handler writes to ([0]) and the loop reads from ([1]);
// a signal handler can reach nothing but such a global.
int signalSockets[2] = {-1, -1};

extern "C" void WriteSignal(int number) {
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

TQuitOnTerminationSignals::TQuitOnTerminationSignals() {
  // On failure notifier_ stays null, no handler is installed and the destructor does nothing.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
  notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    unsigned char byte = 0;
    // Taking the byte out keeps the notifier from firing again for the same signal.
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) sigaction(number, &action, nullptr);
}

TQuitOnTerminationSignals::~TQuitOnTerminationSignals() {
  if (notifier_ == nullptr) return;
  for (const int number : kSignals) std::signal(number, SIG_DFL);
  delete notifier_;
  ::close(signalSockets[0]);
  ::close(signalSockets[1]);
  signalSockets[0] = signalSockets[1] = -1;
}
