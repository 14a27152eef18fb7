// SPDX-License-Identifier: MIT
// The chart in the window: a handful of lines however many plans, colours
// that stay with their plans, labels clear of the lines and of the usage
// marker, and what a screen reader finds.
#include "compare/widgets/cost_chart.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <map>
#include <set>
#include <string>

#include "compare/document/plan_columns.h"
#include "compare/editing/document_editor.h"
#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_window.h"
#include "plans/plan_reader.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/scoped_decimal_separator.h"

namespace compare {
namespace {

// Plan "p<i>" costs i $ a month and 0,1 $ a minute: ranked by its number.
std::string ManyPlans(int count) {
  std::string text =
      "rate = 28.6\n[usage]\nminutes = 100\n[usage.shares]\nout_own = 100\nout_other = 0\nout_landline = 0\n"
      "in_own = 0\nin_other = 0\nin_landline = 0\n";
  for (int i = 0; i < count; ++i) {
    text += "[[plan]]\nname = \"p" + std::to_string(i) + "\"\nfee = " + std::to_string(i) +
            "\n[plan.prices]\nout_own = 0.1\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\n"
            "in_landline = 0\n";
  }
  return text;
}

class CostChartTest : public ::testing::Test {
 protected:
  void Open(const std::string& text) {
    const plans::ReadResult read = plans::ReadPlanText(text);
    ASSERT_TRUE(read.ok());
    window_.editor()->reset(DocumentFromPlanFile(read.file));
  }
  // Each drawn plan's colour, by name.
  std::map<QString, QRgb> Colours() const {
    std::map<QString, QRgb> colours;
    for (QLineSeries* line : window_.chart()->lines()) colours[line->name()] = line->color().rgb();
    return colours;
  }

  calc::testing::ScopedDecimalSeparator comma_{','};
  CompareWindow window_;
};

TEST_F(CostChartTest, FiftyPlansGiveNineLinesAndSayHowManyAreLeftOut) {
  Open(ManyPlans(50));
  EXPECT_EQ(window_.chart()->lines().size(), 8);
  EXPECT_EQ(window_.chart()->leftOutText(), "Plans not drawn: 42");
  // The current plan besides the eight cheapest.
  window_.table()->setCurrentIndex(window_.model()->index(30, kNameColumn));
  ASSERT_EQ(window_.chart()->lines().size(), 9);
  EXPECT_EQ(Colours().count("p30"), 1u);
  EXPECT_EQ(window_.chart()->leftOutText(), "Plans not drawn: 41");
  // Every line in a colour of its own.
  std::set<QRgb> distinct;
  for (const auto& [name, colour] : Colours()) distinct.insert(colour);
  EXPECT_EQ(distinct.size(), 9u);

  Open(ManyPlans(3));
  EXPECT_EQ(window_.chart()->lines().size(), 3);
  EXPECT_EQ(window_.chart()->leftOutText(), "");
}

TEST_F(CostChartTest, APlanKeepsItsColourWhenOthersAreAddedRemovedOrRankedAnew) {
  Open(ManyPlans(20));
  const std::map<QString, QRgb> before = Colours();
  ASSERT_EQ(before.count("p3"), 1u);
  ASSERT_EQ(before.count("p5"), 1u);
  DocumentEditor& editor = *window_.editor();
  editor.addPlan(0);
  editor.removePlans({2});  // p1, now on row 2
  // p5 for 0,5 $ a month: second after p0.
  editor.setCellText(5, kFeeColumn, QStringLiteral("0,5"));
  const std::map<QString, QRgb> after = Colours();
  EXPECT_EQ(after.at("p3"), before.at("p3"));
  EXPECT_EQ(after.at("p5"), before.at("p5"));
  EXPECT_EQ(after.count("p1"), 0u);
}

// A typo leaves a plan out of the pricing, or its figures price nothing:
// the others keep their colours all the same, and it gets its own back.
TEST_F(CostChartTest, APlanKeepsItsColourWhenAnotherCannotBePriced) {
  const struct {
    const char* name;
    int column;
    const char* text;
  } cases[] = {
      {"a fee that is no number", kFeeColumn, "1x"},
      {"a fee beyond the money range", kFeeColumn, "1e15"},
      {"an empty name", kNameColumn, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(ManyPlans(3));
    const std::map<QString, QRgb> before = Colours();
    ASSERT_EQ(before.size(), 3u);
    window_.model()->setData(window_.model()->index(0, c.column), QString::fromUtf8(c.text));
    const std::map<QString, QRgb> after = Colours();
    EXPECT_EQ(after.at("p1"), before.at("p1"));
    EXPECT_EQ(after.at("p2"), before.at("p2"));
    window_.editor()->undoStack()->undo();
    EXPECT_EQ(Colours(), before);

    // Drawn afresh, with the typo already there: plan 2 has the second
    // colour still, as in an exported chart.
    window_.model()->setData(window_.model()->index(0, c.column), QString::fromUtf8(c.text));
    CompareWindow fresh;
    fresh.editor()->reset(window_.editor()->document());
    int checked = 0;
    for (QLineSeries* line : fresh.chart()->lines()) {
      if (line->name() != "p1" && line->name() != "p2") continue;
      EXPECT_EQ(line->color().rgb(), before.at(line->name())) << line->name().toStdString();
      ++checked;
    }
    EXPECT_EQ(checked, 2);
  }
}

// The texts the chart's scene draws, as drawn (Qt Charts cuts a title that
// does not fit with "...").
QStringList DrawnTexts(const CostChart& chart) {
  QStringList texts;
  for (const QGraphicsItem* item : chart.scene()->items()) {
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible()) {
      texts.append(text->toPlainText());
    }
  }
  return texts;
}

TEST_F(CostChartTest, TheCostAxisTitleIsWholeInTheLeastWindowAndWithLargeCosts) {
  const struct {
    const char* name;
    const char* fee;
  } cases[] = {{"small costs", "1"}, {"large costs", "123456789012"}};
  for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
    InstallCompareTranslations(*qApp, locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(locale.name().toStdString() + ", " + c.name);
      CompareWindow window;
      window.show();
      window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      window.model()->setData(window.model()->index(0, kFeeColumn), QString::fromLatin1(c.fee));
      const QAbstractAxis* costAxis = window.chart()->chart()->axes(Qt::Vertical).value(0);
      // The chart lays itself out in events of its own.
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return !costAxis->titleText().isEmpty() && DrawnTexts(*window.chart()).contains(costAxis->titleText());
      })) << DrawnTexts(*window.chart()).join(" | ").toStdString();
      // With room, the whole title.
      window.resize(1120, 780);
      const QString whole = CostChart::tr("Monthly cost, $");
      EXPECT_TRUE(QTest::qWaitFor([&] { return DrawnTexts(*window.chart()).contains(whole); }))
          << DrawnTexts(*window.chart()).join(" | ").toStdString();
    }
    compare::testing::RemoveTranslations();
  }
}

bool Crosses(const QLineF& vertical, const QRectF& rect) {
  return vertical.x1() >= rect.left() && vertical.x1() <= rect.right() &&
         std::max(vertical.y1(), vertical.y2()) >= rect.top() &&
         std::min(vertical.y1(), vertical.y2()) <= rect.bottom();
}

// The usage on the crossing minute and on either side of it, crossings
// close together: no label on a line, none on the usage marker or its label.
TEST_F(CostChartTest, LabelsStandClearOfTheirLinesAndOfTheUsageMarker) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  Open(testing::kTwoPlans.toStdString());
  CostChart& chart = *window_.chart();
  const QList<int> crossings = chart.crossingMinutes();
  ASSERT_EQ(crossings.size(), 1);
  for (const int minutes : {crossings[0] - 5, crossings[0], crossings[0] + 1, 0, 1000}) {
    SCOPED_TRACE(minutes);
    window_.editor()->setUsageText(UsageField::kMinutes, QString::number(minutes));
    QTRY_VERIFY(!chart.foreground(QFontMetricsF(chart.font())).band.isNull());
    const CostChart::Foreground drawn = chart.foreground(QFontMetricsF(chart.font()));
    const QRectF plot = chart.chart()->mapRectToScene(chart.chart()->plotArea());
    EXPECT_LE(drawn.band.bottom(), plot.top()) << "the band covers no line";
    ASSERT_TRUE(drawn.usageLine.has_value());
    ASSERT_EQ(drawn.crossingLabels.size(), drawn.crossingLines.size());
    for (qsizetype i = 0; i < drawn.crossingLabels.size(); ++i) {
      const QRectF label = drawn.crossingLabels[i];
      EXPECT_FALSE(Crosses(drawn.crossingLines[i], label));
      EXPECT_FALSE(Crosses(*drawn.usageLine, label));
      EXPECT_FALSE(label.intersects(drawn.usageLabel));
      EXPECT_FALSE(label.intersects(drawn.band));
    }
  }
}

TEST_F(CostChartTest, AScreenReaderFindsAChartWithItsDescriptionAndNamedParts) {
  Open(testing::kTwoPlans.toStdString());
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window_.chart());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  EXPECT_EQ(chart->text(QAccessible::Name), "Monthly cost by minutes");
  EXPECT_TRUE(chart->text(QAccessible::Description).startsWith("Cheapest by minutes: 0–"))
      << chart->text(QAccessible::Description).toStdString();
  for (int i = 0; i < chart->childCount(); ++i) {
    QAccessibleInterface* child = chart->child(i);
    SCOPED_TRACE(child->role());
    if (child->state().focusable) {
      EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
    }
  }
}

// A Tab stop on the chart shows that it has the focus.
TEST_F(CostChartTest, TheChartShowsItsFocus) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  Open(testing::kTwoPlans.toStdString());
  CostChart& chart = *window_.chart();
  window_.chartMinutes()->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(window_.chartMinutes()->hasFocus());
  const QImage without = chart.grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTRY_VERIFY(chart.hasFocus());
  EXPECT_NE(chart.grab().toImage(), without);
}

}  // namespace
}  // namespace compare
