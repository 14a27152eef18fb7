// The comparison's model: ranking on every edit, bad cells, the shares'
// sum, paste, and undo of every kind of edit.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>
#include <string>

#include "compare/document/plan_columns.h"
#include "compare/model/comparison_model.h"
#include "plans/plan_reader.h"
#include "tests/compare/compare_fixture.h"
#include "tests/qt_printers.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

using compare::UsageField;

class ComparisonModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plans::ReadResult read = plans::ReadPlanText(compare::testing::kTwoPlans.toStdString());
    ASSERT_TRUE(read.ok());
    model_.resetDocument(compare::DocumentFromPlanFile(read.file));
  }

  QString Cell(int row, int column, int role = Qt::DisplayRole) const {
    return model_.index(row, column).data(role).toString();
  }
  bool Highlighted(int row) const {
    return model_.index(row, compare::kAmountColumn).data(Qt::BackgroundRole).isValid();
  }
  void Type(int row, int column, const QString& text) { model_.setData(model_.index(row, column), text); }

  calc::testing::ScopedDecimalSeparator comma_{','};
  ComparisonModel model_;
};

TEST_F(ComparisonModelTest, EditingAPriceReranksAndMovesTheHighlight) {
  EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(0, compare::kAmountColumn), "6,018");
  EXPECT_EQ(Cell(0, compare::kRoublesColumn), "172,1148");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "2");
  EXPECT_EQ(Cell(1, compare::kDifferenceColumn), "2,5724");
  EXPECT_TRUE(Highlighted(0));
  EXPECT_FALSE(Highlighted(1));

  // 40 of 100 minutes to one's own mobiles at 0,1 $ more: 4 $ more, before the 18 %.
  Type(0, compare::kFirstPriceColumn, QStringLiteral("0,14"));
  EXPECT_EQ(Cell(0, compare::kRankColumn), "2");
  EXPECT_EQ(Cell(0, compare::kAmountColumn), "10,738");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(1, compare::kDifferenceColumn), "0");
  EXPECT_FALSE(Highlighted(0));
  EXPECT_TRUE(Highlighted(1));
}

TEST_F(ComparisonModelTest, ABadCellKeepsItsTextAndMessageWhileTheOthersRank) {
  struct Case {
    const char* name;
    int column;
    QString text;
    QString messagePart;
  };
  const Case cases[] = {
      {"letters in a price", compare::kFirstPriceColumn, QStringLiteral("0,o4"), QStringLiteral("is not a number")},
      {"a point under a comma separator", compare::kFeeColumn, QStringLiteral("0.5"), QStringLiteral("is not a number")},
      {"an empty fee", compare::kFeeColumn, QString(), QStringLiteral("is not a number")},
      {"beyond the money range", compare::kFeeColumn, QStringLiteral("1e20"), QStringLiteral("outside the range")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Type(0, c.column, c.text);
    EXPECT_EQ(Cell(0, c.column), c.text);
    const QString tip = Cell(0, c.column, Qt::ToolTipRole);
    EXPECT_TRUE(tip.contains(c.messagePart)) << tip.toStdString();
    EXPECT_EQ(Cell(0, c.column, Qt::AccessibleDescriptionRole), tip);
    EXPECT_TRUE(model_.index(0, c.column).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(Cell(0, compare::kRankColumn), "—");
    EXPECT_TRUE(Cell(0, compare::kRankColumn, Qt::ToolTipRole).startsWith("Not priced"));
    EXPECT_EQ(Cell(0, compare::kAmountColumn), "");
    EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
    EXPECT_EQ(Cell(1, compare::kAmountColumn), "8,5904");
    EXPECT_TRUE(Highlighted(1));
  }
}

TEST_F(ComparisonModelTest, NamesMustBeThereAndDiffer) {
  Type(1, compare::kNameColumn, QStringLiteral("Простой"));
  EXPECT_TRUE(Cell(1, compare::kNameColumn, Qt::ToolTipRole).contains("same name"));
  EXPECT_EQ(Cell(0, compare::kNameColumn, Qt::ToolTipRole), "");
  Type(0, compare::kNameColumn, QString());
  EXPECT_TRUE(Cell(0, compare::kNameColumn, Qt::ToolTipRole).contains("needs a name"));
  EXPECT_EQ(Cell(1, compare::kNameColumn, Qt::ToolTipRole), "");
  EXPECT_FALSE(model_.check().complete());
}

TEST_F(ComparisonModelTest, SharesThatDoNotAddUpTo100StopTheRanking) {
  model_.setUsageText(UsageField::OutOwnShare, QStringLiteral("39,5"));
  ASSERT_TRUE(model_.check().sharesTotal.has_value());
  EXPECT_EQ(*model_.check().sharesTotal, 995'000);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(row, compare::kRankColumn), "");
    EXPECT_EQ(Cell(row, compare::kAmountColumn), "");
    EXPECT_FALSE(Highlighted(row));
  }
  model_.setUsageText(UsageField::OutOtherShare, QStringLiteral("15,5"));
  EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
}

TEST_F(ComparisonModelTest, APastedBlockFillsCellsAndAddsPlans) {
  // From the second plan's name on: two lines, the second one new, the
  // third cell of the first line a word for per second.
  const QString block = QStringLiteral(
      "Ночной\t1,5\t1\t0\t0,1\n"
      "Дневной\t2\tno\t0,2\t0,2\t0,2\t0\t0\t0\textra\r\n");
  ASSERT_TRUE(model_.pasteCells(1, compare::kNameColumn, block));
  ASSERT_EQ(model_.rowCount(), 3);
  const compare::PlanRow& night = model_.document().plans[1];
  EXPECT_EQ(night.name, "Ночной");
  EXPECT_EQ(night.fee, "1,5");
  EXPECT_TRUE(night.perSecond);
  EXPECT_EQ(night.prices[0], "0");
  EXPECT_EQ(night.prices[1], "0,1");
  EXPECT_EQ(night.prices[2], "0,1");  // beyond the block: as it was
  const compare::PlanRow& day = model_.document().plans[2];
  EXPECT_EQ(day.name, "Дневной");
  EXPECT_FALSE(day.perSecond);
  EXPECT_EQ(day.prices[5], "0");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_EQ(Cell(2, compare::kRankColumn), "3");

  model_.undoStack()->undo();
  EXPECT_EQ(model_.rowCount(), 2);
  EXPECT_EQ(model_.document().plans[1].name, "Безлимит");
}

// Each kind of edit, undone and redone.
TEST_F(ComparisonModelTest, EveryKindOfEditIsUndoneAndRedone) {
  struct Case {
    const char* name;
    std::function<void(ComparisonModel&)> edit;
  };
  const Case cases[] = {
      {"typing in a cell",
       [](ComparisonModel& m) {
         for (const char* text : {"0", "0,", "0,5"}) m.setData(m.index(1, compare::kFeeColumn), QString(text));
       }},
      {"per-second box", [](ComparisonModel& m) { m.setData(m.index(0, compare::kPerSecondColumn), Qt::Checked, Qt::CheckStateRole); }},
      {"typing in a usage field",
       [](ComparisonModel& m) {
         for (const char* text : {"1", "12", "120"}) m.setUsageText(UsageField::Minutes, text);
       }},
      {"adding a plan", [](ComparisonModel& m) { m.addPlan(1); }},
      {"duplicating a plan", [](ComparisonModel& m) { m.duplicatePlan(0); }},
      {"removing two plans", [](ComparisonModel& m) { m.removePlans({1, 0}); }},
      {"moving a plan down", [](ComparisonModel& m) { m.movePlan(0, 1); }},
      {"moving a plan up", [](ComparisonModel& m) { m.movePlan(1, 0); }},
      {"pasting", [](ComparisonModel& m) { m.pasteCells(0, compare::kFeeColumn, "7\tyes\n8\tyes\n9\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const compare::ComparisonDocument before = model_.document();
    c.edit(model_);
    const compare::ComparisonDocument after = model_.document();
    ASSERT_NE(after, before);
    EXPECT_EQ(model_.undoStack()->count(), 1) << "one step";
    EXPECT_FALSE(model_.undoStack()->isClean());
    model_.undoStack()->undo();
    EXPECT_EQ(model_.document(), before);
    EXPECT_TRUE(model_.undoStack()->isClean());
    EXPECT_EQ(Cell(0, compare::kRankColumn), "1");
    model_.undoStack()->redo();
    EXPECT_EQ(model_.document(), after);
  }
}

TEST_F(ComparisonModelTest, MovedPlansKeepTheirFiguresAndNames) {
  model_.movePlan(0, 1);
  EXPECT_EQ(model_.document().plans[0].name, "Безлимит");
  EXPECT_EQ(model_.document().plans[1].name, "Простой");
  EXPECT_EQ(Cell(1, compare::kRankColumn), "1");
  EXPECT_TRUE(Highlighted(1));
}

TEST_F(ComparisonModelTest, NewAndDuplicatedPlansGetUnusedNames) {
  model_.duplicatePlan(0);
  model_.duplicatePlan(0);
  model_.addPlan(0);
  Type(0, compare::kNameColumn, QStringLiteral("Plan 6"));
  model_.addPlan(0);
  QStringList names;
  for (const compare::PlanRow& plan : model_.document().plans) names.append(QString::fromStdString(plan.name));
  EXPECT_EQ(names, (QStringList{"Plan 6 (2)", "Plan 6", "Простой", "Простой (3)", "Простой (2)", "Безлимит"}));
}

}  // namespace
}  // namespace compare
