// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_CALL_DIAGNOSTIC_TEXTS_H
#define COMPARE_MODEL_CALL_DIAGNOSTIC_TEXTS_H

// The problems calls/ finds in call logs, registry and rules files, worded
// in the user's language.

#include <QCoreApplication>
#include <QString>

#include "calls/diagnostic.h"

namespace compare {

class CallDiagnosticTexts {
  Q_DECLARE_TR_FUNCTIONS(CallDiagnosticTexts)

 public:
  // "unknown column “note”"; empty for DiagnosticKind::kNone.
  static QString Message(const calls::Diagnostic& diagnostic);
  // "FILE:LINE:COLUMN: message", "FILE: message" without a position, or the
  // message alone without a file.
  static QString FileMessage(const calls::FileDiagnostic& error);
};

}  // namespace compare

#endif  // COMPARE_MODEL_CALL_DIAGNOSTIC_TEXTS_H
