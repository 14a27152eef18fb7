// SPDX-License-Identifier: MIT
#include "compare/headless_export.h"

#include <cstdio>

#include "compare/document/chart_minutes.h"
#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "compare/files/plan_document_file.h"
#include "compare/widgets/chart_export.h"
#include "compare/widgets/cost_chart.h"

namespace compare {

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "zolvex-compare: %s\n", message.toLocal8Bit().constData());
  return 1;
}

}  // namespace

int HeadlessExport::Run(const QString& planFile, const QString& csvPath, const QString& chartPath) {
  const OpenedDocument opened = PlanDocumentFile::Open(planFile);
  if (!opened.document) return Fail(opened.error);
  const compare::DocumentCheck check = compare::CheckDocument(*opened.document);
  if (!csvPath.isEmpty()) {
    const QString error = PlanDocumentFile::WriteAtomically(csvPath, PlanDocumentFile::ComparisonCsv(check));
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
