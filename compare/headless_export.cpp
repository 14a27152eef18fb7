#include "compare/headless_export.h"

#include <cstdio>

#include "compare/document/cost_curves.h"
#include "compare/document/document_check.h"
#include "compare/files/chart_export.h"
#include "compare/files/plan_document_file.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "zolvex-compare: %s\n", message.toLocal8Bit().constData());
  return 1;
}

}  // namespace

int THeadlessExport::Run(const QString& planFile, const QString& csvPath, const QString& chartPath) {
  const TOpenedDocument opened = TPlanDocumentFile::Open(planFile);
  if (!opened.document) return Fail(opened.error);
  const compare::TDocumentCheck check = compare::CheckDocument(*opened.document);
  if (!csvPath.isEmpty()) {
    const QString error = TPlanDocumentFile::WriteAtomically(csvPath, TPlanDocumentFile::ComparisonCsv(check));
    if (!error.isEmpty()) return Fail(error);
  }
  if (!chartPath.isEmpty()) {
    compare::TCostCurves curves;
    curves.Update(check, TCompareWindow::kDefaultChartMinutes);
    TCostChart chart;
    chart.showCurves(check, curves);
    const QString error = TChartExport::Save(chart, chartPath, kChartSize);
    if (!error.isEmpty()) return Fail(error);
  }
  return 0;
}
