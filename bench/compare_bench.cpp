// The comparison window's work after one edit, in one process: the editor
// checks every text and ranks 100 plans, and the chart takes the cost
// curves (the edited plan's priced again at every minute up to 1000) and
// the cheapest ranges. No painting: that is the frame's, not the edit's.
//
// One edit of a price (one plan changes) and one of the usage's minutes
// (every plan changes: shown for scale). The aim for a price is 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/plan_files.h"
#include "compare/document/cost_curves.h"
#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/cost_chart.h"
#include "plans/plan_reader.h"

namespace {

constexpr int kPlans = 100;
constexpr int kChartMinutes = 1000;

struct TComparison {
  TComparison() {
    const plans::ReadResult read = plans::ReadPlanText(PlanFileText(kPlans));
    editor.reset(compare::DocumentFromPlanFile(read.file));
    Redraw();
  }
  void Redraw() {
    curves.update(editor.check(), kChartMinutes);
    chart.showCurves(editor.check(), editor.results(), curves);
  }
  compare::DocumentEditor editor;
  compare::ComparisonModel model{&editor};
  compare::CostCurves curves;
  compare::CostChart chart;
};

void BM_EditOnePrice(benchmark::State& state) {
  TComparison comparison;
  const QModelIndex price = comparison.model.index(kPlans / 2, compare::kFirstPriceColumn);
  int edit = 0;
  for (auto _ : state) {
    comparison.model.setData(price, QStringLiteral("0.0%1").arg(++edit % 9 + 1));
    comparison.Redraw();
  }
}
BENCHMARK(BM_EditOnePrice)->Unit(benchmark::kMillisecond);

void BM_EditTheMinutes(benchmark::State& state) {
  TComparison comparison;
  int edit = 0;
  for (auto _ : state) {
    comparison.editor.setUsageText(compare::UsageField::Minutes, QString::number(100 + ++edit % 9));
    comparison.Redraw();
  }
}
BENCHMARK(BM_EditTheMinutes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
