// SPDX-License-Identifier: MIT
// Billed plans in the comparison window: shown, ranked and drawn in
// roubles with the figures of zolvex-calc, and kept through every edit of
// the other cells, undo and Save.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"
#include "plans/plan_reader.h"
#include "tests/compare/compare_fixture.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

using testing::kBilledPlans;

constexpr int kBilledRow = 2;  // "Пакет 600"

class BilledPlansTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString file = compare::testing::WrittenPlanFile(folder_, "plans.toml", kBilledPlans);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(window_.openFile(file));
  }
  DocumentEditor& Editor() { return *window_.editor(); }
  QString Cell(int row, int column) { return window_.model()->index(row, column).data().toString(); }
  QByteArray Saved() {
    const QString path = folder_.filePath("saved.toml");
    if (!window_.saveFile(path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  calc::testing::ScopedDecimalSeparator comma_{','};
  QTemporaryDir folder_;
  CompareWindow window_;
};

TEST_F(BilledPlansTest, OpensShowsAndSavesThemUnchanged) {
  ASSERT_EQ(window_.model()->rowCount(), 4);
  EXPECT_EQ(Cell(kBilledRow, kNameColumn), QStringLiteral("Пакет 600"));
  EXPECT_EQ(Cell(kBilledRow, kFeeColumn), QStringLiteral("510"));
  EXPECT_EQ(Cell(kBilledRow, kFirstPriceColumn + 1), QStringLiteral("1,8"));
  // At 100 minutes without short calls "Пакет 600" pays its fee and 5
  // minutes to landlines at 3 р.: 525 р., 525 ÷ 28.6 = 18.3566 $;
  // "Посуточный" 9 × 30 = 270 р., 55 minutes at 1.5 р. and 5 at 2.5 р.:
  // 365 р., 12.7622 $. Ranked by roubles after the old plans' 172.1148 and
  // 245.6854 р.
  const struct {
    int row;
    const char* rank;
    const char* amount;
    const char* roubles;
  } ranks[] = {
      {0, "1", "6,018", "172,1148"},
      {1, "2", "8,5904", "245,6854"},
      {2, "4", "18,3566", "525"},
      {3, "3", "12,7622", "365"},
  };
  for (const auto& r : ranks) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Cell(r.row, kRankColumn), QString::fromUtf8(r.rank));
    EXPECT_EQ(Cell(r.row, kAmountColumn), QString::fromUtf8(r.amount));
    EXPECT_EQ(Cell(r.row, kRoublesColumn), QString::fromUtf8(r.roubles));
  }
  // The whole title or, on a plot too low for it, its unit alone.
  const auto costTitle = [this] { return window_.chart()->chart()->axes(Qt::Vertical).front()->titleText(); };
  EXPECT_TRUE(costTitle().contains(QStringLiteral("roubles"))) << costTitle().toStdString();
  EXPECT_EQ(Saved(), kBilledPlans);

  // Without billed plans the chart is in conventional units again.
  Editor().removePlans({2, 3});
  EXPECT_TRUE(costTitle().contains(QStringLiteral("$"))) << costTitle().toStdString();
}

// A billed plan bills by its billing: the per-second box is not its to set.
// The status bar names the cheapest in the ranking's unit: roubles beside
// a billed plan, the old plans' amount without one.
TEST_F(BilledPlansTest, TheStatusBarSaysTheCheapestInRoubles) {
  const auto* status = window_.findChild<QLabel*>("cheapestStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), QStringLiteral("Cheapest: Простой, 172,1148 roubles a month."));
  Editor().removePlans({kBilledRow, kBilledRow + 1});
  EXPECT_EQ(status->text(), QStringLiteral("Cheapest: Простой, 6,018 $ a month."));
}

TEST_F(BilledPlansTest, TheirPerSecondBoxCannotBeSet) {
  EXPECT_FALSE(window_.model()->flags(window_.model()->index(kBilledRow, kPerSecondColumn)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(window_.model()->flags(window_.model()->index(1, kPerSecondColumn)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(Editor().setPerSecond(kBilledRow, true));
  EXPECT_TRUE(Editor().pasteCells(kBilledRow, kFeeColumn, QStringLiteral("520\tyes")));
  EXPECT_FALSE(Editor().document().plans[kBilledRow].perSecond);
  const QByteArray saved = Saved();
  EXPECT_TRUE(saved.contains("fee = 520\nfee_period = \"month\"\n[plan.billing]")) << saved.toStdString();
}

TEST_F(BilledPlansTest, KeepTheirTermsThroughEditsUndoAndSave) {
  const plans::ReadResult original = plans::ReadPlanText(kBilledPlans.toStdString());
  ASSERT_TRUE(original.ok());
  const plans::Plan& package600 = original.file.plans[2];

  ASSERT_TRUE(Editor().setCellText(kBilledRow, kFeeColumn, QStringLiteral("600")));
  ASSERT_TRUE(Editor().setCellText(kBilledRow, kNameColumn, QStringLiteral("Пакет 700")));
  Editor().duplicatePlan(kBilledRow);                                           // the copy at row 3
  Editor().addPlan(0);                                                          // the billed plans move down a row
  ASSERT_TRUE(Editor().pasteCells(4, kFirstPriceColumn, QStringLiteral("2")));  // the copy
  Editor().removePlans({1});                                                    // "Простой"

  const plans::ReadResult saved = plans::ReadPlanText(Saved().toStdString());
  ASSERT_TRUE(saved.ok()) << ::testing::PrintToString(saved.errors.front().kind);
  ASSERT_EQ(saved.file.plans.size(), 5U);
  for (const std::size_t copy : {2U, 3U}) {
    const plans::Plan& plan = saved.file.plans[copy];
    SCOPED_TRACE(plan.name);
    ASSERT_TRUE(plan.billed());
    EXPECT_EQ(plan.fee.text, "600");
    EXPECT_EQ(plan.billing->first.text, package600.billing->first.text);
    EXPECT_EQ(plan.billing->next.text, package600.billing->next.text);
    EXPECT_EQ(plan.billing->freeUnder.text, "3");
    ASSERT_EQ(plan.packages.size(), 2U);
    EXPECT_EQ(plan.packages[0].minutes.text, "600");
    EXPECT_EQ(plan.packages[0].covers, package600.packages[0].covers);
    EXPECT_TRUE(plan.packages[0].carryOver);
    EXPECT_EQ(plan.packages[1].covers, package600.packages[1].covers);
  }
  EXPECT_EQ(saved.file.plans[3].prices[0].text, "2");
  EXPECT_EQ(saved.file.plans[4].name, "Посуточный");
  EXPECT_EQ(saved.file.plans[4].feePeriod, plans::FeePeriod::kDay);
  EXPECT_FALSE(saved.file.plans[0].billed());

  // Undone step by step, the file is as it was; redone, as it was saved.
  const QByteArray edited = Saved();
  while (Editor().undoStack()->canUndo()) Editor().undoStack()->undo();
  EXPECT_EQ(Saved(), kBilledPlans);
  while (Editor().undoStack()->canRedo()) Editor().undoStack()->redo();
  EXPECT_EQ(Saved(), edited);
}

#ifdef ZOLVEX_CALC
// What zolvex-calc prints for `arguments`, under the decimal comma.
QString CalcOutput(const QStringList& arguments) {
  QProcess calc;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
  calc.setProcessEnvironment(environment);
  calc.start(QStringLiteral(ZOLVEX_CALC), arguments);
  if (!calc.waitForFinished(30'000) || calc.exitCode() != 0) return {};
  return QString::fromUtf8(calc.readAllStandardOutput());
}

// The window's ranks, amounts, roubles and differences, and the minutes
// where its chart's cheapest plan changes, are those zolvex-calc prints for
// the same file, digit for digit.
TEST(BilledPlansWindow, RanksAndDrawsAsZolvexCalcPrices) {
  const calc::testing::ScopedDecimalSeparator comma{','};
  const QString file = QStringLiteral(ZOLVEX_SOURCE_DIR "/examples/plans-today.toml");
  CompareWindow window;
  ASSERT_TRUE(window.openFile(file));

  const QStringList lines = CalcOutput({QStringLiteral("compare"), file}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
  for (const QString& line : lines.mid(1)) {
    // "   1  Посуточный    19,3059    552,15              0"
    const QStringList fields = line.split(QStringLiteral("  "), Qt::SkipEmptyParts);
    ASSERT_EQ(fields.size(), 5) << line.toStdString();
    const QString name = fields[1].trimmed();
    int row = 0;
    while (row < window.model()->rowCount() && window.model()->index(row, kNameColumn).data().toString() != name) {
      ++row;
    }
    ASSERT_LT(row, window.model()->rowCount()) << name.toStdString();
    SCOPED_TRACE(name.toStdString());
    const auto cell = [&](int column) { return window.model()->index(row, column).data().toString(); };
    EXPECT_EQ(cell(kRankColumn), fields[0].trimmed());
    EXPECT_EQ(cell(kAmountColumn), fields[2].trimmed());
    EXPECT_EQ(cell(kRoublesColumn), fields[3].trimmed());
    EXPECT_EQ(cell(kDifferenceColumn), fields[4].trimmed());
  }

  // "0–191: Простой" a line: the chart reaches 1000 minutes, as cheapest.
  QList<int> crossings;
  const QStringList ranges = CalcOutput({QStringLiteral("cheapest"), file}).split('\n', Qt::SkipEmptyParts);
  for (const QString& range : ranges.mid(1)) crossings.append(range.section(QChar(0x2013), 0, 0).toInt());
  EXPECT_EQ(crossings, (QList<int>{192, 312}));
  EXPECT_EQ(window.chart()->crossingMinutes(), crossings);
}
#endif

}  // namespace
}  // namespace compare
