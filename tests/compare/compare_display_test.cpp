// SPDX-License-Identifier: MIT
// The comparison window for the keyboard, screen readers and screens of any
// pixel ratio: tab order as the screen reads, a name for every field,
// header and the chart, a shortcut for every action, and drawing at the
// screen's full resolution.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/widgets/chart_export.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"
#include "compare/widgets/figure_edit.h"
#include "compare/widgets/plan_terms_panel.h"
#include "compare/widgets/usage_panel.h"
#include "tests/compare/tab_walk.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

using compare::UsageField;

// The 2 x 2 pixel blocks, from the top left, that hold more than one colour.
int BlocksOfMoreThanOneColour(const QImage& image) {
  int count = 0;
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) ++count;
    }
  }
  return count;
}

class CompareDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  QWidget* Field(UsageField field) const { return window_.usagePanel()->field(field); }

  CompareWindow window_;
};

// The usage's left column down, then its shares row by row, then the table,
// the current plan's terms, and the chart below.
TEST_F(CompareDisplayTest, TabGoesThroughTheWindowAsTheScreenReads) {
  // An old plan's terms are its kind alone.
  const PlanTermsPanel& terms = *window_.termsPanel();
  const std::vector<QWidget*> expected = {
      Field(UsageField::kMinutes),
      Field(UsageField::kShortShare),
      Field(UsageField::kShortSeconds),
      Field(UsageField::kRate),
      Field(UsageField::kOutOwnShare),
      Field(UsageField::kOutOtherShare),
      Field(UsageField::kOutLandlineShare),
      Field(UsageField::kInOwnShare),
      Field(UsageField::kInOtherShare),
      Field(UsageField::kInLandlineShare),
      window_.table(),
      terms.kind(),
      window_.chartMinutes(),
      window_.chart(),
  };
  expected.front()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(compare::testing::TabStops(expected.size()), expected);
}

TEST_F(CompareDisplayTest, FieldsHeadersAndTheChartHaveAccessibleNames) {
  QStringList names;
  for (std::size_t i = 0; i < compare::kUsageFields; ++i) {
    const QString name = Field(static_cast<UsageField>(i))->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << i;
    names.append(name);
  }
  names.removeDuplicates();
  EXPECT_EQ(names.size(), static_cast<qsizetype>(compare::kUsageFields)) << "each name its own";
  const ComparisonModel& model = *window_.model();
  for (int column = 0; column < compare::kPlanColumns; ++column) {
    EXPECT_FALSE(model.headerData(column, Qt::Horizontal).toString().isEmpty()) << column;
    EXPECT_FALSE(model.headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString().isEmpty())
        << column;
  }
  EXPECT_FALSE(window_.table()->accessibleName().isEmpty());
  EXPECT_EQ(window_.chart()->accessibleName(), "Monthly cost by minutes");
  EXPECT_EQ(window_.chart()->accessibleDescription(), "Cheapest by minutes: 0–1000 minutes: Plan 1.");
}

TEST_F(CompareDisplayTest, EveryActionHasItsShortcut) {
  const struct {
    const char* text;
    QKeySequence keys;
  } expected[] = {
      {"&New", QKeySequence::New},
      {"&Open…", QKeySequence::Open},
      {"&Save", QKeySequence::Save},
      {"Save &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"Export &CSV…", QKeySequence(Qt::CTRL | Qt::Key_E)},
      {"Export C&hart…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
      {"&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
      {"Cu&t", QKeySequence::Cut},
      {"&Copy", QKeySequence::Copy},
      {"&Paste", QKeySequence::Paste},
      {"&Add Plan", QKeySequence(Qt::Key_Insert)},
      {"&Duplicate Plan", QKeySequence(Qt::CTRL | Qt::Key_D)},
      {"Re&move Plan", QKeySequence(Qt::Key_Delete)},
      {"Move Plan &Up", QKeySequence(Qt::CTRL | Qt::Key_Up)},
      {"Move Plan Do&wn", QKeySequence(Qt::CTRL | Qt::Key_Down)},
      {"Plan &Terms", QKeySequence(Qt::CTRL | Qt::Key_T)},
  };
  const QList<QAction*> actions = window_.findChildren<QAction*>();
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* a) {
      return a->text() == e.text || a->text().startsWith(QString(e.text) + ' ');  // Undo and Redo name their step
    });
    ASSERT_NE(found, actions.end());
    EXPECT_EQ((*found)->shortcut(), e.keys);
  }
}

TEST_F(CompareDisplayTest, InsertAndDeleteAddAndRemovePlansFromTheTable) {
  window_.table()->setFocus();
  window_.table()->setCurrentIndex(window_.model()->index(0, compare::kRankColumn));
  QTest::keyClick(window_.table(), Qt::Key_Insert);
  EXPECT_EQ(window_.model()->rowCount(), 2);
  QTest::keyClick(window_.table(), Qt::Key_Delete);
  EXPECT_EQ(window_.model()->rowCount(), 1);
  QTest::keyClick(window_.table(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.model()->rowCount(), 2);
}

// Typing in a cell ranks on every key, as typing in a field does; Space
// ticks the per-second box.
TEST_F(CompareDisplayTest, TypingInACellRanksThePlansAtEveryKey) {
  ComparisonModel& model = *window_.model();
  window_.editor()->addPlan(1);
  QTableView* table = window_.table();
  table->setFocus();
  table->setCurrentIndex(model.index(1, compare::kFeeColumn));
  QTest::keyClicks(table, "9");  // opens the editor with the key
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<FigureEdit*>(editor), nullptr);
  EXPECT_EQ(window_.editor()->document().plans[1].fee, "9");
  EXPECT_EQ(model.index(0, compare::kRankColumn).data().toString(), "1");
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(window_.editor()->document().plans[1].fee, "");
  EXPECT_EQ(model.index(1, compare::kRankColumn).data().toString(), "—") << "an empty fee is no number";
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.editor()->document().plans[1].fee, "0") << "the typing is one undo step";
  EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "0");
  QTest::keyClick(editor, Qt::Key_Escape);

  table->setFocus();
  table->setCurrentIndex(model.index(1, compare::kPerSecondColumn));
  QTest::keyClick(table, Qt::Key_Space);
  EXPECT_TRUE(window_.editor()->document().plans[1].perSecond);
}

// The window and a chart picture have the screen's pixels, not a picture of
// fewer pixels scaled up.
TEST_F(CompareDisplayTest, TheWindowAndTheChartAreDrawnAtTheScreensPixelRatio) {
  const qreal ratio = window_.devicePixelRatioF();
  const QImage window = window_.grab().toImage();
  EXPECT_EQ(window.size(), (window_.size().toSizeF() * ratio).toSize());
  QTemporaryDir folder;
  const QString path = folder.filePath("chart.png");
  ASSERT_EQ(ChartExport::Save(*window_.chart(), path, window_.chart()->size(), ratio), "");
  const QImage chart(path);
  EXPECT_EQ(chart.size(), (window_.chart()->size().toSizeF() * ratio).toSize());
  // A picture drawn at half the pixels and doubled would have every 2 x 2
  // block of one colour.
  if (ratio == 2) {
    EXPECT_GT(BlocksOfMoreThanOneColour(window), 0);
  }
}

}  // namespace
}  // namespace compare
