/*
 * Runs a handler, catches what it throws and shows the failure's text in an error box, so that the
 * caller can go on.
 */
#include "ui/error_report.h"

#include <QCoreApplication>

#include "ui/message_dialog.h"

QString ErrorReportText(const QString& message) {
  // The emptiness test comes first because back() needs a character. "Bad value" gains a full
  // stop; "Bad value!" does not, as "!" has a lower code.
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ReportFailure(const std::exception& failure) {
  ShowErrorBox(QCoreApplication::applicationName(), ErrorReportText(QString::fromUtf8(failure.what())));
}

void RunHandler(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  } catch (...) {
    ShowErrorBox(QCoreApplication::applicationName(), ErrorReportText(QStringLiteral("Unknown exception")));
  }
}
