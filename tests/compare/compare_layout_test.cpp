// SPDX-License-Identifier: MIT
// The comparison window on small screens and with long texts: columns that
// stay in the window, tooltips of a readable width, icons sharp at any
// pixel ratio, and the size, place and splitter remembered.
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "compare/document/plan_columns.h"
#include "compare/model/comparison_model.h"
#include "compare/model/long_texts.h"
#include "compare/translations.h"
#include "compare/widgets/cheapest_status.h"
#include "compare/widgets/compare_settings.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/cost_chart.h"
#include "compare/widgets/message_boxes.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/modal_runner.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

TEST(ToolTipText, BreaksLinesAndCutsWhatIsTooLong) {
  const QString digits = QString(100'000, u'7');
  const QString line(72, u'7');
  const struct {
    const char* name;
    QString text;
    QString tip;
  } cases[] = {
      {"a short text as it is", QStringLiteral("Простой"), QStringLiteral("Простой")},
      {"nothing", QString(), QString()},
      {"100 000 digits: four lines and the cut", digits,
       line + '\n' + line + '\n' + line + '\n' + line + '\n' + QString(12, u'7') + QStringLiteral("…")},
      {"words broken at a space", QString(70, u'x') + QStringLiteral(" yy  zz"),
       QString(70, u'x') + QStringLiteral("\nyy zz")},
      {"a character of two code units kept whole", QString(71, u'a') + QStringLiteral("😀b"),
       QString(71, u'a') + QStringLiteral("\n😀b")},
      {"what looks like rich text escaped", QStringLiteral("<b>Cheap</b>"),
       QStringLiteral("<p>&lt;b&gt;Cheap&lt;/b&gt;</p>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToolTipText(c.text), c.tip);
  }
}

class CompareLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A screen's width the columns fit in; the window's own first size fits
    // the offscreen screen, which is narrower.
    window_.resize(1120, 780);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  QTableView& Table() { return *window_.table(); }
  void Type(int column, const QString& text) { window_.model()->setData(window_.model()->index(0, column), text); }
  QString ToolTip(int column) { return window_.model()->index(0, column).data(Qt::ToolTipRole).toString(); }

  CompareWindow window_;
};

// However long a name or a figure, the last column, the difference to the
// cheapest, stays inside the table.
TEST_F(CompareLayoutTest, ALongTextKeepsTheCostsInTheWindow) {
  const struct {
    const char* name;
    int column;
    QString text;
  } cases[] = {
      {"a name of 48 characters", kNameColumn, QStringLiteral("Очень выгодный тариф для звонков по всей России")},
      {"a pasted name of 100 000 characters", kNameColumn, QString(100'000, u'Ж')},
      {"a fee of 100 000 digits", kFeeColumn, QString(100'000, u'9')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Table().columnWidth(c.column);
    Type(c.column, c.text);
    QTRY_VERIFY(Table().columnWidth(c.column) > before);
    EXPECT_LE(Table().columnWidth(c.column), Table().viewport()->width() / 4);
    EXPECT_LE(Table().columnViewportPosition(kDifferenceColumn) + Table().columnWidth(kDifferenceColumn),
              Table().viewport()->width());
    Type(c.column, c.column == kNameColumn ? QStringLiteral("Plan 1") : QStringLiteral("0"));
    QTRY_COMPARE(Table().columnWidth(c.column), before);
  }
}

// A billed plan's terms, the widest cells of the table, leave the costs in
// the window too, and show whole in their tooltips.
TEST_F(CompareLayoutTest, BilledPlansKeepTheCostsInTheWindow) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = compare::testing::WrittenPlanFile(folder, "plans.toml", testing::kBilledPlans);
  ASSERT_FALSE(file.isEmpty());
  ASSERT_TRUE(window_.openFile(file));
  const QModelIndex packages = window_.model()->index(2, kPackagesColumn);
  QTRY_VERIFY(Table().columnWidth(kPackagesColumn) > 0);
  EXPECT_LE(Table().columnViewportPosition(kDifferenceColumn) + Table().columnWidth(kDifferenceColumn),
            Table().viewport()->width());
  EXPECT_EQ(packages.data(Qt::ToolTipRole).toString(), ToolTipText(packages.data().toString()));
}

TEST_F(CompareLayoutTest, ANameShowsWholeInItsTooltip) {
  const QString name = QStringLiteral("Очень выгодный тариф для звонков по всей России");
  Type(kNameColumn, name);
  EXPECT_EQ(ToolTip(kNameColumn), name);
  Type(kNameColumn, QString(100'000, u'Ж'));
  EXPECT_EQ(ToolTip(kNameColumn).size(), 300 + 4 + 1) << "the cut and the line breaks";
}

// A message quotes a long text by its beginning.
TEST_F(CompareLayoutTest, AMessageQuotesAHugeValueByItsBeginning) {
  Type(kFeeColumn, QString(100'000, u'9'));
  EXPECT_EQ(ToolTip(kFeeColumn),
            QStringLiteral("“") + QString(40, u'9') + QStringLiteral("…” lies outside the range of\namounts."));
}

// Shown, the tooltip of a 100 000-character name is a few lines no wider
// than 80 of its characters.
TEST_F(CompareLayoutTest, TheTooltipOfAHugeNameStaysNarrow) {
  Type(kNameColumn, QString(100'000, u'Ж'));
  const QRect cell = Table().visualRect(window_.model()->index(0, kNameColumn));
  QToolTip::showText(Table().viewport()->mapToGlobal(cell.center()), ToolTip(kNameColumn), Table().viewport());
  QTRY_VERIFY(QToolTip::isVisible());
  QWidget* label = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) label = widget;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_LE(label->width(), label->fontMetrics().horizontalAdvance(QString(80, u'Ж')));
  EXPECT_GE(label->height(), label->fontMetrics().height() * 5);
  QToolTip::hideText();
}

// A pasted name of 100 000 characters is drawn, table, chart and all, as
// soon as the window has run its events once; the legend shows its
// beginning.
TEST_F(CompareLayoutTest, AHugeNameIsLaidOutAtOnce) {
  Type(kNameColumn, QString(100'000, u'W'));
  QApplication::processEvents();
  EXPECT_EQ(window_.model()->index(0, kNameColumn).data().toString().size(), 100'000);
  QStringList legend;
  for (QAbstractSeries* series : window_.chart()->chart()->series()) legend.append(series->name());
  EXPECT_TRUE(legend.contains(QString(40, u'W') + QStringLiteral("…"))) << legend.join(u'|').toStdString();
}

// The status bar holds the beginning of a huge cheapest name, not all of
// it: a label lays out its whole text at every paint.
TEST_F(CompareLayoutTest, TheStatusBarHoldsTheBeginningOfAHugeName) {
  Type(kNameColumn, QString(100'000, u'Ж'));
  const auto* status = window_.findChild<CheapestStatus*>();
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().contains(QString(5000, u'Ж'))) << status->text().left(80).toStdString();
  EXPECT_LT(status->text().size(), 20'000);
}

TEST_F(CompareLayoutTest, TheStatusBarShowsAMarkedUpNameAsTyped) {
  Type(kNameColumn, QStringLiteral("<b>x</b>"));
  const auto* status = window_.findChild<CheapestStatus*>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  EXPECT_TRUE(status->text().contains(QStringLiteral("<b>x</b>")));
}

// An SVG icon is drawn at the pixels asked for; a picture would stop at its
// largest size.
TEST_F(CompareLayoutTest, IconsAreDrawnAtAnyPixelRatio) {
  Type(kFeeColumn, QStringLiteral("x"));
  const QIcon mark = window_.model()->index(0, kFeeColumn).data(Qt::DecorationRole).value<QIcon>();
  EXPECT_EQ(mark.pixmap(QSize(16, 16), 4.0).size(), QSize(64, 64));
  for (const MessageKind kind : {MessageKind::kInformation, MessageKind::kCaution, MessageKind::kError}) {
    EXPECT_EQ(MessageIcon(kind).pixmap(QSize(32, 32), 3.0).size(), QSize(96, 96));
  }
  qreal ratio = 0;
  WhenModal([&](QWidget* modal) { ratio = qobject_cast<QMessageBox*>(modal)->iconPixmap().devicePixelRatio(); });
  window_.saveFile(QStringLiteral("/nonexistent/plans.toml"));
  EXPECT_EQ(ratio, window_.devicePixelRatioF());
}

// 1366 x 768, and 1600 x 1000 at scale 2 (800 x 500), less a frame of
// openbox's size, in both languages; and never larger than the screen it
// opens on, when that can hold it.
TEST(CompareWindowSize, TheWindowFitsSmallScreens) {
  for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    CompareSettings().clear();
    InstallCompareTranslations(*qApp, locale);
    CompareWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(least.width(), 800 - 10);
    EXPECT_LE(least.height(), 500 - 30);
    const QSize screen = window.screen()->availableGeometry().size();
    if (least.width() <= screen.width() && least.height() <= screen.height()) {
      EXPECT_LE(window.width(), screen.width());
      EXPECT_LE(window.height(), screen.height());
    }
    compare::testing::RemoveTranslations();
  }
}

TEST(CompareWindowSize, SizePlaceAndSplitterAreRemembered) {
  CompareSettings().clear();
  QList<int> sizes;
  QList<int> termsSizes;
  QPoint place;
  {
    CompareWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(QRect(QPoint(30, 40), QSize(700, 560)));
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("plansAndChart"));
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({120, 280});
    sizes = splitter->sizes();
    auto* terms = window.findChild<QSplitter*>(QStringLiteral("chartAndTerms"));
    ASSERT_NE(terms, nullptr);
    terms->setSizes({250, 440});
    termsSizes = terms->sizes();
    place = window.pos();
    ASSERT_TRUE(window.close());
  }
  CompareWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.size(), QSize(700, 560));
  EXPECT_EQ(window.pos(), place);
  EXPECT_EQ(window.findChild<QSplitter*>(QStringLiteral("plansAndChart"))->sizes(), sizes);
  EXPECT_EQ(window.findChild<QSplitter*>(QStringLiteral("chartAndTerms"))->sizes(), termsSizes);
}

}  // namespace
}  // namespace compare
