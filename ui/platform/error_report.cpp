// SPDX-License-Identifier: MIT
#include "ui/platform/error_report.h"

#include <QCoreApplication>

#include "calc/errors.h"

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

namespace {

// The whole message: our own failures may carry a NUL from the user's text,
// where what() would stop.
QString FailureMessage(const std::exception& failure) {
  if (const auto* own = dynamic_cast<const calc::Exception*>(&failure)) {
    const std::string& message = own->Message();
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  }
  return QString::fromUtf8(failure.what());
}

}  // namespace

// `show` is a copy: the shower it came from may be replaced while it runs.
void ReportFailure(const std::exception& failure, TMessageShower show) {
  show(QCoreApplication::applicationName(), ErrorReportText(FailureMessage(failure)));
}

void RunHandler(const std::function<void()>& handler, const TMessageShower& show) noexcept {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(failure, show);
  } catch (...) {
    const TMessageShower copy = show;
    copy(QCoreApplication::applicationName(), ErrorReportText(QStringLiteral("Unknown exception")));
  }
}
