// SPDX-License-Identifier: MIT
#include "compare/files/plan_document_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "compare/model/diagnostic_texts.h"
#include "plans/comparison.h"
#include "plans/csv.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"

namespace compare {

namespace {

OpenedDocument Opened(const plans::ReadResult& read, const QString& shownName) {
  if (read.ok()) return {compare::DocumentFromPlanFile(read.file), {}};
  QStringList lines;
  for (const plans::Diagnostic& error : read.errors) lines.append(DiagnosticTexts::FileMessage(shownName, error));
  return {std::nullopt, lines.join(QLatin1Char('\n'))};
}

}  // namespace

OpenedDocument PlanDocumentFile::Open(const QString& path) {
  return Opened(plans::ReadPlanFile(QFile::encodeName(path).toStdString()), path);
}

OpenedDocument PlanDocumentFile::OpenStandardInput() {
  return Opened(plans::ReadPlanStream(stdin), QStringLiteral("<stdin>"));
}

QString PlanDocumentFile::Save(const compare::DocumentCheck& check, const QString& path) {
  return WriteAtomically(path, QByteArray::fromStdString(plans::WritePlanText(check.file)));
}

QByteArray PlanDocumentFile::ComparisonCsv(const compare::DocumentCheck& check) {
  return QByteArray::fromStdString(plans::ComparisonCsv(check.file, plans::ComparePlans(check.file)));
}

QString PlanDocumentFile::WriteAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered: Qt 6.4's commit() renames the temporary file over the old
  // one even when the flush of its buffer fails, leaving a short file.
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // A write that stops short is tried on, so that the next one fails with
  // the reason (EFBIG, ENOSPC).
  for (qint64 done = 0; written && done < bytes.size();) {
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    written = wrote > 0;
    done += wrote;
  }
  if (written && file.flush() && file.commit()) return {};
  const QString reason = file.errorString();
  file.cancelWriting();
  return tr("%1 cannot be written: %2").arg(path, reason);
}

}  // namespace compare
