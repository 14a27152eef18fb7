// SPDX-License-Identifier: MIT
#include "compare/headless_export.h"

#include <QFile>
#include <cstdio>

#include "compare/document/chart_minutes.h"
#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "compare/files/file_identity.h"
#include "compare/files/plan_document_file.h"
#include "compare/terminal_message.h"
#include "compare/widgets/chart_export.h"
#include "compare/widgets/cost_chart.h"

namespace compare {

namespace {

int Fail(const QString& message) {
  PrintMessage(message);
  return 1;
}

// All of `bytes` on standard output.
QString WriteToStandardOutput(const QByteArray& bytes) {
  QFile out;
  if (out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()) return {};
  return HeadlessExport::tr("the CSV cannot be written to standard output: %1").arg(out.errorString());
}

}  // namespace

QString HeadlessExport::ClashingPaths(const QString& planFile, const QString& csvPath, const QString& chartPath) {
  for (const QString& out : {csvPath, chartPath}) {
    if (!out.isEmpty() && out != kStandardStream && planFile != kStandardStream && SameFile(out, planFile)) {
      return tr("%1 is the plan file: an export is never written over it").arg(out);
    }
  }
  if (!csvPath.isEmpty() && !chartPath.isEmpty() && SameFile(csvPath, chartPath)) {
    return tr("%1 and %2 are one file: each export needs a file of its own").arg(csvPath, chartPath);
  }
  return {};
}

int HeadlessExport::Run(const QString& planFile, const QString& csvPath, const QString& chartPath) {
  if (const QString clash = ClashingPaths(planFile, csvPath, chartPath); !clash.isEmpty()) return Fail(clash);
  const OpenedDocument opened =
      planFile == kStandardStream ? PlanDocumentFile::OpenStandardInput() : PlanDocumentFile::Open(planFile);
  if (!opened.document) return Fail(opened.error);
  const compare::DocumentCheck check = compare::CheckDocument(*opened.document);
  if (!csvPath.isEmpty()) {
    const QByteArray csv = PlanDocumentFile::ComparisonCsv(check);
    const QString error =
        csvPath == kStandardStream ? WriteToStandardOutput(csv) : PlanDocumentFile::WriteAtomically(csvPath, csv);
    if (!error.isEmpty()) return Fail(error);
  }
  if (!chartPath.isEmpty()) {
    compare::CostCurves curves;
    curves.update(check, kDefaultChartMinutes);
    CostChart chart;
    chart.showCurves(check, compare::RankRows(check), curves);
    const QString error = ChartExport::Save(chart, chartPath, kChartSize);
    if (!error.isEmpty()) return Fail(error);
  }
  return 0;
}

}  // namespace compare
