// SPDX-License-Identifier: MIT
// Billed plans in the comparison window: shown, not priced yet, and kept
// through every edit of the other cells, undo and Save.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/compare_window.h"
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
    QFile file(folder_.filePath("plans.toml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kBilledPlans);
    file.close();
    ASSERT_TRUE(window_.openFile(file.fileName()));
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
  // Not priced yet, and the old plans still ranked.
  EXPECT_EQ(Cell(kBilledRow, kRankColumn), QStringLiteral("—"));
  EXPECT_TRUE(window_.model()
                  ->index(kBilledRow, kRankColumn)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .contains(QStringLiteral("not priced yet")));
  EXPECT_EQ(Cell(0, kRankColumn), QStringLiteral("1"));
  EXPECT_EQ(Cell(1, kRankColumn), QStringLiteral("2"));
  EXPECT_EQ(Saved(), kBilledPlans);
}

// A billed plan bills by its billing: the per-second box is not its to set.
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

}  // namespace
}  // namespace compare
