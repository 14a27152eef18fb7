// SPDX-License-Identifier: MIT
// The comparison window on small screens: a laptop's 1366 x 768, and
// 1600 x 1000 at scale factor 2 (800 x 500 in the window's pixels), in
// English and in Russian, with a billed plan's terms open too; and a
// remembered place that is off the screen.
// Run on the offscreen platform with one of the screens of
// tests/compare/screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "compare/model/comparison_model.h"
#include "compare/translations.h"
#include "compare/widgets/compare_settings.h"
#include "compare/widgets/compare_window.h"
#include "compare/widgets/plan_terms_panel.h"
#include "compare/widgets/screen_fit.h"
#include "tests/compare/compare_fixture.h"
#include "tests/compare/installed_translations.h"
#include "tests/qt_printers.h"

namespace compare {
namespace {

// Room for a window manager's title and borders around the window.
constexpr QSize kFrameAllowance(16, 40);

bool Fits(const QSize& window, const QSize& screen) {
  const QSize framed = window + kFrameAllowance;
  return framed.width() <= screen.width() && framed.height() <= screen.height();
}

class CompareScreenTest : public ::testing::TestWithParam<QLocale::Language> {
 protected:
  // A first start: no size remembered.
  void SetUp() override { CompareSettings().clear(); }
  void TearDown() override { compare::testing::RemoveTranslations(); }
};

TEST_P(CompareScreenTest, TheWindowFitsTheScreenFirstAndAtItsSmallest) {
  InstallCompareTranslations(*qApp, QLocale(GetParam()));
  CompareWindow window;
  const QSize screen = window.screen()->availableGeometry().size();
  ASSERT_TRUE(screen == QSize(1366, 768) || screen == QSize(800, 500)) << ::testing::PrintToString(screen);
  EXPECT_TRUE(Fits(window.size(), screen)) << ::testing::PrintToString(window.size());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Shown, the chart and the labels know their least sizes.
  EXPECT_TRUE(Fits(window.minimumSizeHint(), screen)) << ::testing::PrintToString(window.minimumSizeHint());
  EXPECT_TRUE(Fits(window.minimumSize(), screen)) << ::testing::PrintToString(window.minimumSize());
  EXPECT_TRUE(Fits(window.size(), screen)) << ::testing::PrintToString(window.size());
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
      << ::testing::PrintToString(window.frameGeometry());
}

// With the panel open on a billed plan: the window still fits, the panel
// beside the chart shows its every control whole, and on a laptop's screen
// it needs no scrolling.
TEST_P(CompareScreenTest, TheWindowFitsWithABilledPlansTermsOpen) {
  InstallCompareTranslations(*qApp, QLocale(GetParam()));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = compare::testing::WrittenPlanFile(folder, "plans.toml", testing::kBilledPlans);
  ASSERT_FALSE(file.isEmpty());
  CompareWindow window;
  ASSERT_TRUE(window.openFile(file));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.table()->selectionModel()->setCurrentIndex(window.model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
  PlanTermsPanel& panel = *window.termsPanel();
  ASSERT_TRUE(panel.isVisible()) << "open at a first start";
  const QSize screen = window.screen()->availableGeometry().size();
  EXPECT_TRUE(Fits(window.size(), screen)) << ::testing::PrintToString(window.size());
  EXPECT_TRUE(Fits(window.minimumSizeHint(), screen)) << ::testing::PrintToString(window.minimumSizeHint());
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
  // Each control no smaller than it needs, in the panel's scrolled area.
  for (const QWidget* control : panel.tabOrder()) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(control->isVisibleTo(&panel));
    EXPECT_GE(control->width(), control->minimumSizeHint().width());
    EXPECT_TRUE(panel.widget()->rect().contains(QRect(control->mapTo(panel.widget(), QPoint()), control->size())));
  }
  if (screen.width() >= 1366) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return panel.viewport()->height() >= panel.widget()->minimumSizeHint().height();
    })) << panel.viewport()->height()
        << " for " << panel.widget()->minimumSizeHint().height();
    EXPECT_GE(panel.viewport()->width(), panel.widget()->minimumWidth());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CompareScreenTest, ::testing::Values(QLocale::English, QLocale::Russian),
                         [](const auto& language) { return QLocale::languageToString(language.param).toStdString(); });

// On a 1366 x 768 screen with a frame of 8 pixels around and a title of 32:
// room from 8,32 to 1357,759.
TEST(FitOnScreen, ShrinksAndMovesAPlaceOntoTheScreen) {
  const struct {
    const char* name;
    QRect saved;
    QSize least;
    QRect fitted;
  } cases[] = {
      {"a place that fits stays", QRect(100, 100, 800, 600), QSize(500, 400), QRect(100, 100, 800, 600)},
      {"too large, from the middle", QRect(683, 384, 1566, 868), QSize(500, 400), QRect(8, 32, 1350, 728)},
      {"over the right edge", QRect(1000, 100, 800, 600), QSize(500, 400), QRect(558, 100, 800, 600)},
      {"over the bottom edge", QRect(100, 500, 800, 600), QSize(500, 400), QRect(100, 160, 800, 600)},
      {"left of the screen", QRect(-500, 100, 800, 600), QSize(500, 400), QRect(8, 100, 800, 600)},
      {"the title above the screen", QRect(100, -50, 800, 600), QSize(500, 400), QRect(100, 32, 800, 600)},
      {"never under the least size; the title stays on the screen", QRect(100, 100, 800, 600), QSize(900, 800),
       QRect(100, 32, 900, 800)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitOnScreen(c.saved, QRect(0, 0, 1366, 768), QMargins(8, 32, 8, 8), c.least), c.fitted);
  }
}

// The screen has become smaller since the window was closed, or the window
// was left hanging over its edge: the next window is wholly on the screen.
TEST(CompareScreenPlaceTest, APlaceThatNoLongerFitsComesBackOnTheScreen) {
  CompareSettings().clear();
  {
    CompareWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.center(), screen.size() + QSize(200, 100)));
    ASSERT_FALSE(screen.contains(window.frameGeometry())) << ::testing::PrintToString(window.frameGeometry());
    ASSERT_TRUE(window.close());
  }
  CompareWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
      << ::testing::PrintToString(window.frameGeometry());
}

}  // namespace
}  // namespace compare
