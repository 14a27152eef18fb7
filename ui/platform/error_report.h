#ifndef UI_PLATFORM_ERROR_REPORT_H
#define UI_PLATFORM_ERROR_REPORT_H

#include <QString>
#include <exception>
#include <functional>

// The application's default error report: where a failure that no handler
// catches ends up. Qt must not see exceptions leave a slot or an event
// handler, so every handler of the program's windows runs inside RunHandler,
// which catches what escapes and reports it; the program then goes on.

// The report's text for a failure message: the message, with a full stop
// appended when it is not empty and its last character has a code above that
// of the full stop (so "...value" gains one, "...value." or "...!" does not).
QString ErrorReportText(const QString& message);

// Shows the default error report for `failure`: an error box captioned with
// the application title, the report text of its message, one OK.
void ReportFailure(const std::exception& failure);

// Runs `handler`; any failure it lets escape goes to the default error report.
void RunHandler(const std::function<void()>& handler) noexcept;

// A slot for connect() that runs `receiver->*handler()` inside RunHandler:
//   connect(Edit18, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit18Change));
template <class TReceiver>
auto Guarded(TReceiver* receiver, void (TReceiver::*handler)()) {
  return [receiver, handler] { RunHandler([receiver, handler] { (receiver->*handler)(); }); };
}

#endif  // UI_PLATFORM_ERROR_REPORT_H
