// zolvex-compare with 50 000 plans (a file of about 9 MB, made here), in one
// process: the window opens the file and is shown, then a figure is typed
// into a price cell key by key, as a user would; each key is timed until
// the window has painted its answer: the table ranked again, the chart drawn
// again. The aim is 50 ms a key.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <string>

#include "bench/plan_files.h"
#include "compare/document/plan_columns.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/compare_window.h"

namespace {

constexpr int kPlans = 50'000;
constexpr double kKeyAimMs = 50;

void BM_KeyTypedAmong50000Plans(benchmark::State& state) {
  const TTemporaryPlanFile plans(kPlans);
  compare::CompareWindow window;
  window.show();
  if (plans.path().empty() || !QTest::qWaitForWindowExposed(&window) ||
      !window.openFile(QString::fromStdString(plans.path()))) {
    state.SkipWithError("the file did not open");
    return;
  }
  QTableView& table = *window.table();
  const QModelIndex cell = window.model()->index(kPlans / 2, compare::kFirstPriceColumn);
  table.setCurrentIndex(cell);
  table.edit(cell);
  QApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (editor == nullptr) {
    state.SkipWithError("no cell editor");
    return;
  }
  editor->selectAll();
  int key = 0;
  for (auto _ : state) {
    // Digits, then back to an empty cell now and then.
    if (editor->text().size() > 6) {
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(editor, Qt::Key_Backspace);
    }
    QTest::keyClick(editor, static_cast<char>('0' + ++key % 10));
    window.repaint();
  }
  state.counters["aim_ms"] = kKeyAimMs;
}
BENCHMARK(BM_KeyTypedAmong50000Plans)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
