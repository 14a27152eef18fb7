#include "compare/files/plan_document_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "plans/comparison.h"
#include "plans/csv.h"
#include "plans/diagnostic_text.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"

namespace compare {

OpenedDocument PlanDocumentFile::Open(const QString& path) {
  const plans::ReadResult read = plans::ReadPlanFile(QFile::encodeName(path).toStdString());
  if (read.ok()) return {compare::DocumentFromPlanFile(read.file), {}};
  const std::string name = path.toStdString();
  QStringList lines;
  for (const plans::Diagnostic& error : read.errors) lines.append(QString::fromStdString(plans::DiagnosticText(name, error)));
  return {std::nullopt, lines.join(QLatin1Char('\n'))};
}

QString PlanDocumentFile::Save(const compare::DocumentCheck& check, const QString& path) {
  return WriteAtomically(path, QByteArray::fromStdString(plans::WritePlanText(check.file)));
}

QByteArray PlanDocumentFile::ComparisonCsv(const compare::DocumentCheck& check) {
  return QByteArray::fromStdString(plans::ComparisonCsv(check.file, plans::ComparePlans(check.file)));
}

QString PlanDocumentFile::WriteAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return tr("%1 cannot be written: %2").arg(path, file.errorString());
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return tr("%1 cannot be written: %2").arg(path, reason);
  }
  return {};
}

}  // namespace compare
