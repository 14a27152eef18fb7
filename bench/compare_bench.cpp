// SPDX-License-Identifier: MIT
// The comparison window's work after one edit, in one process: the editor
// checks every text and ranks 100 plans, and the chart takes the cost
// curves (the edited plan's priced again at every minute up to 1000) and
// the cheapest ranges. No painting: that is the frame's, not the edit's.
//
// One edit of a price (one plan changes) and one of the usage's minutes
// (every plan changes: shown for scale). The aim for a price is 2 ms.
//
// Then the window of a 50 000-plan file made here, of old plans (about
// 9 MB) and of billed ones (about 15 MB): a figure is typed into a price
// cell or the usage's minutes key by key, as a user would, and each key is
// timed until the window has painted its answer, the table ranked again
// and the chart drawn again. The aim is 50 ms a key; and as much for a key
// typed at the end of a name of 100 000 characters.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <string>

#include "bench/plan_files.h"
#include "compare/document/cost_curves.h"
#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/usage_panel.h"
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
    comparison.editor.setUsageText(compare::UsageField::kMinutes, QString::number(100 + ++edit % 9));
    comparison.Redraw();
  }
}
BENCHMARK(BM_EditTheMinutes)->Unit(benchmark::kMillisecond);

constexpr int kManyPlans = 50'000;
constexpr double kKeyAimMs = 50;

// Digits typed into `editor` one key an iteration, the field emptied now
// and then; each key timed until the window has painted.
void TypeDigits(benchmark::State& state, compare::CompareWindow& window, QLineEdit& editor) {
  editor.selectAll();
  int key = 0;
  for (auto _ : state) {
    if (editor.text().size() > 6) {
      QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(&editor, Qt::Key_Backspace);
    }
    QTest::keyClick(&editor, static_cast<char>('0' + ++key % 10));
    window.repaint();
  }
  state.counters["aim_ms"] = kKeyAimMs;
}

// The window shown with the file; false when it does not open.
bool OpenMany(compare::CompareWindow& window, const TTemporaryPlanFile& plans) {
  window.show();
  return !plans.path().empty() && QTest::qWaitForWindowExposed(&window) &&
         window.openFile(QString::fromStdString(plans.path()));
}

// The editor opened on `cell`; null when none opened.
QLineEdit* EditCell(compare::CompareWindow& window, const QModelIndex& cell) {
  window.table()->setCurrentIndex(cell);
  window.table()->edit(cell);
  QApplication::processEvents();
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// A price of plan `row` of `planFile`: its plan is checked and priced
// again, the others are not.
void TypePrice(benchmark::State& state, const std::string& planFile, int row) {
  const TTemporaryPlanFile plans(planFile);
  compare::CompareWindow window;
  if (!OpenMany(window, plans)) {
    state.SkipWithError("the file did not open");
    return;
  }
  QLineEdit* editor = EditCell(window, window.model()->index(row, compare::kFirstPriceColumn));
  if (editor == nullptr) {
    state.SkipWithError("no cell editor");
    return;
  }
  TypeDigits(state, window, *editor);
}

// The usage's minutes of `planFile`: every plan is priced again.
void TypeMinutes(benchmark::State& state, const std::string& planFile) {
  const TTemporaryPlanFile plans(planFile);
  compare::CompareWindow window;
  if (!OpenMany(window, plans)) {
    state.SkipWithError("the file did not open");
    return;
  }
  QLineEdit& minutes = *window.usagePanel()->field(compare::UsageField::kMinutes);
  minutes.setFocus();
  TypeDigits(state, window, minutes);
}

void BM_KeyTypedAmong50000Plans(benchmark::State& state) { TypePrice(state, PlanFileText(kManyPlans), kManyPlans / 2); }
BENCHMARK(BM_KeyTypedAmong50000Plans)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_MinutesTypedAmong50000Plans(benchmark::State& state) { TypeMinutes(state, PlanFileText(kManyPlans)); }
BENCHMARK(BM_MinutesTypedAmong50000Plans)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same among billed plans, a few old ones among them; the price is that
// of a billed plan with three packages, two carried over.
constexpr int kBilledRowWithThreePackages = kManyPlans / 2 + 1;

void BM_KeyTypedAmong50000BilledPlans(benchmark::State& state) {
  TypePrice(state, BilledPlanFileText(kManyPlans, kOldPlanEvery), kBilledRowWithThreePackages);
}
BENCHMARK(BM_KeyTypedAmong50000BilledPlans)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_MinutesTypedAmong50000BilledPlans(benchmark::State& state) {
  TypeMinutes(state, BilledPlanFileText(kManyPlans, kOldPlanEvery));
}
BENCHMARK(BM_MinutesTypedAmong50000BilledPlans)->Unit(benchmark::kMillisecond)->Iterations(40);

// A key typed at the end of a pasted name of 100 000 characters: the name
// is checked against the others, its column sized to it (up to its cap)
// and the cell drawn elided.
void BM_KeyTypedAtTheEndOfAHugeName(benchmark::State& state) {
  compare::CompareWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("no window");
    return;
  }
  const QModelIndex cell = window.model()->index(0, compare::kNameColumn);
  window.model()->setData(cell, QString(100'000, u'Ж'));
  QLineEdit* editor = EditCell(window, cell);
  if (editor == nullptr) {
    state.SkipWithError("no cell editor");
    return;
  }
  editor->end(false);
  int key = 0;
  for (auto _ : state) {
    QTest::keyClick(editor, static_cast<char>('a' + ++key % 26));
    window.repaint();
  }
  state.counters["aim_ms"] = kKeyAimMs;
}
BENCHMARK(BM_KeyTypedAtTheEndOfAHugeName)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
