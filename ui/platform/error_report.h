// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_ERROR_REPORT_H
#define UI_PLATFORM_ERROR_REPORT_H

#include <QString>
#include <exception>
#include <functional>

#include "ui/platform/message_dialog.h"

// The application's default error report: where a failure that no handler
// catches ends up. Qt must not see exceptions leave a slot or an event
// handler, so every handler of the program's windows runs inside RunHandler,
// which catches what escapes and reports it; the program then goes on.

// The report's text for a failure message: the message, with a full stop
// appended when it is not empty and its last character has a code above that
// of the full stop (so "...value" gains one, "...value." or "...!" does not).
QString ErrorReportText(const QString& message);

// Shows the default error report for `failure` through `show`: an error box
// captioned with the application title, the report text of its message, one OK.
void ReportFailure(const std::exception& failure, TMessageShower show);

// Runs `handler`; any failure it lets escape goes to the default error report,
// shown through `show`.
void RunHandler(const std::function<void()>& handler, const TMessageShower& show) noexcept;

// A slot for connect() that runs `receiver->*handler()` inside RunHandler,
// reporting through `*show`, which the receiver holds (it may be replaced,
// not destroyed, while the connection lasts):
//   connect(Edit18, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit18Change, &show_));
template <class TReceiver>
auto Guarded(TReceiver* receiver, void (TReceiver::*handler)(), const TMessageShower* show) {
  return [receiver, handler, show] { RunHandler([receiver, handler] { (receiver->*handler)(); }, *show); };
}

#endif  // UI_PLATFORM_ERROR_REPORT_H
