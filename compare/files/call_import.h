// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_CALL_IMPORT_H
#define COMPARE_FILES_CALL_IMPORT_H

// The usage of call logs for the usage panel: the figures as field texts,
// with a summary that says how far to trust them, or the errors that kept
// them from being had.

#include <QCoreApplication>
#include <QString>
#include <array>
#include <string>

#include "calls/usage_import.h"
#include "compare/document/comparison_document.h"

namespace compare {

struct CallImportResult {
  bool ok = false;
  // Every usage field, the rate as `rateText` was, and long_seconds; and
  // the counted calls, which billed plans are priced over.
  UsageTexts usage;
  // For a person: the calls read and counted, why the others were not,
  // the months, how far the shares can be trusted and that the calls are
  // kept nowhere; or the errors, one a line.
  QString text;
};

class CallImport {
  Q_DECLARE_TR_FUNCTIONS(CallImport)

 public:
  static CallImportResult Run(const calls::UsageRequest& request, const std::string& rateText);
};

}  // namespace compare

#endif  // COMPARE_FILES_CALL_IMPORT_H
