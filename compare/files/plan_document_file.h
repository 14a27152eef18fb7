// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_PLAN_DOCUMENT_FILE_H
#define COMPARE_FILES_PLAN_DOCUMENT_FILE_H

// The comparison as a plan file of zolvex-calc, read with its reader and
// written with its writer. Writing goes through a temporary file renamed over
// the old one, so that a failure never leaves half a file.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "compare/document/comparison_document.h"
#include "compare/document/document_check.h"
#include "costs/call_log.h"

namespace compare {

struct OpenedDocument {
  std::optional<compare::ComparisonDocument> document;
  QString error;  // the reader's problems as "FILE:LINE:COLUMN: message" lines when none
};

class PlanDocumentFile {
  Q_DECLARE_TR_FUNCTIONS(PlanDocumentFile)

 public:
  static OpenedDocument Open(const QString& path);
  // All that is left of standard input, "<stdin>" in the messages.
  static OpenedDocument OpenStandardInput();

  // The canonical plan file of a complete check; an empty error when saved.
  static QString Save(const compare::DocumentCheck& check, const QString& path);

  // The comparison as zolvex-calc compare --format csv writes it; with a
  // call log, as it writes it with --calls: billed plans priced call by
  // call, the others from the usage the calls gave.
  static QByteArray ComparisonCsv(const compare::DocumentCheck& check, const costs::CallLog* callLog = nullptr);

  // Writes `bytes` to `path` atomically: the whole of them, or nothing and
  // the old file as it was; the reason when it fails.
  static QString WriteAtomically(const QString& path, const QByteArray& bytes);
};

}  // namespace compare

#endif  // COMPARE_FILES_PLAN_DOCUMENT_FILE_H
