// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_DIAGNOSTIC_TEXTS_H
#define COMPARE_MODEL_DIAGNOSTIC_TEXTS_H

// The problems plans/ finds in a plan file or in pricing it, worded in the
// user's language.

#include <QCoreApplication>
#include <QString>

#include "plans/diagnostic.h"
#include "plans/figures.h"

namespace compare {

class DiagnosticTexts {
  Q_DECLARE_TR_FUNCTIONS(DiagnosticTexts)

 public:
  // "unknown key “x” in [[plan]]"; empty for DiagnosticKind::kNone.
  static QString Message(const plans::Diagnostic& diagnostic);
  // "FILE:LINE:COLUMN: message", or "FILE: message" without a position.
  static QString FileMessage(const QString& fileName, const plans::Diagnostic& diagnostic);
  // "FILE:LINE:COLUMN", or "FILE" without a position.
  static QString Place(const QString& fileName, plans::SourcePosition position);
  // "from 0 to 100", "0 or more", "more than 0".
  static QString Range(const plans::FigureRange& range);
  // What the system's error number `errorNumber` means.
  static QString SystemError(int errorNumber);
};

}  // namespace compare

#endif  // COMPARE_MODEL_DIAGNOSTIC_TEXTS_H
